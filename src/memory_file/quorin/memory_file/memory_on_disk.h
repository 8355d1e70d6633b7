// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving without writing over another copy's learning. Two copies of the
// game in one folder each read "dataqrn.dat" at their start. A copy keeps
// which file it read (or last wrote) and what that held; when it saves and
// finds another file there, another copy has saved in between, and what
// this copy learnt since its read is added to that file record by record
// instead of replacing it. Savers in one folder take turns under a lock.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "quorin/engine/error_report.h"
#include "quorin/engine/position_memory.h"
#include "quorin/files/file_calls.h"
#include "quorin/memory_file/memory_file.h"

namespace quorin {

struct LinkState;

// Which file a name held: a file replaced whole is another inode, and one
// written in place has another modification time.
struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0, inode = 0, size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const struct stat& st);
// The stamp of what `file` names now (links followed); not `exists` when
// nothing is there or it cannot be looked at.
FileStamp StampNow(const std::filesystem::path& file);

// What this copy last saw in the memory file, and what it holds.
struct MemoryOnDisk {
  MemoryFileState state = MemoryFileState::kAbsent;
  FileStamp stamp;
  // The file's bytes as read at start-up, until this copy saves.
  std::vector<std::uint8_t> bytes;
  // Once this copy has saved and plays on: its memory as it was at that
  // save, exactly (the file holds counters above 999 only scaled down).
  std::optional<PositionMemory> saved;
  // The file holds the memory above as it is, with nobody else's learning
  // added (not so after a save that merged).
  bool holds_ours = true;
};

// LoadMemoryFile, keeping in `seen` which file was read and its bytes, and
// reading through `calls`.
MemoryFileState LoadMemoryFile(PositionMemory& brain, const std::filesystem::path& file, ErrorReport& report,
                               MemoryOnDisk* seen, FileCalls& calls = FileCalls::System());

// What one copy playing all the games would have learnt: the records of
// `on_disk` in their order, each with what `now` learnt since `base` (the
// memory as read, or as last saved) added to its counters; then the
// positions `now` holds that `on_disk` does not, in `now`'s order, with what
// was learnt of them since `base` (a position new since `base` whole, even
// with no game finished yet). Only the first of equal positions counts,
// in every list.
std::vector<BrainRec> MergeLearnt(const std::vector<BrainRec>& on_disk, const PositionMemory& base,
                                  const PositionMemory& now);

// Saves `brain` to `file` knowing `disk`: written whole when the file is
// still the one `disk` saw and holds that memory alone; otherwise merged
// (MergeLearnt) with the file as it is now. A damaged file found there is
// kept whole under another name first; one that cannot be read is left
// alone and nothing is saved. `disk` then describes the file written; with
// `plays_on`, it keeps the memory as saved for the next save.
bool SaveLearnt(const PositionMemory& brain, const std::filesystem::path& file, ErrorReport& report, MemoryOnDisk& disk,
                bool plays_on, FileCalls& calls = FileCalls::System());

// SaveBrainAtExit knowing what was read: the same rules for whether to
// write (OwnNo 1, a memory not empty, never over a file that was not read,
// a damaged one kept first as `damaged_copy`), then SaveLearnt.
bool SaveBrainAtExit(const LinkState& s, const PositionMemory& brain, const std::filesystem::path& file,
                     ErrorReport& report, MemoryOnDisk& disk, const std::filesystem::path& damaged_copy = {},
                     bool plays_on = false);

}  // namespace quorin
