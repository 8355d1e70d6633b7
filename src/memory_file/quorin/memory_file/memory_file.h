// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The position memory on disk, "dataqrn.dat" in the working directory:
// read once at start-up (packed or legacy text form), written once at exit
// (always packed), replaced whole so that a failed save never loses it.
// A file that is there but cannot be read as a memory is never written
// over; a damaged one is kept whole under another name before it is.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <vector>

#include "quorin/engine/error_report.h"
#include "quorin/engine/position_memory.h"
#include "quorin/files/file_calls.h"
#include "quorin/memory_file/record_codec.h"

namespace quorin {

struct LinkState;

inline constexpr char kMemoryFileName[] = "dataqrn.dat";
// No memory comes near it (a record takes about 13 bytes); a file this
// large or larger is not read.
inline constexpr std::uint64_t kMaxMemoryFileBytes = std::uint64_t{1} << 30;

// An open file read from where it stands; the descriptor stays the caller's.
// A file that grows past kMaxMemoryFileBytes while it is read fails there.
class FdSource final : public ByteSource {
 public:
  explicit FdSource(int fd, FileCalls& calls = FileCalls::System()) : calls_(calls), fd_(fd) {}
  std::ptrdiff_t Read(std::uint8_t* into, std::size_t max) override;
  // Whether reading failed because the file had grown too large.
  bool TooLarge() const { return too_large_; }
  std::uint64_t BytesRead() const { return read_; }

 private:
  FileCalls& calls_;
  int fd_;
  std::uint64_t read_ = 0;
  bool too_large_ = false;
};

// What reading found, and so what a save may do to the file.
enum class MemoryFileState {
  kAbsent,   // no file yet: a save creates it
  kWhole,    // read whole
  kDamaged,  // read up to the damage: kept under another name before a save
  kUnread,   // there, but not readable as a memory: never written over
};

// Empties `brain` and fills it from `file`. A missing file leaves the memory
// empty and is no failure; every other way the file is not read whole is
// reported once, the records before any damage kept. What a save of `file`
// killed on the way left beside it is removed.
MemoryFileState LoadMemoryFile(PositionMemory& brain, const std::filesystem::path& file, ErrorReport& report);

// LoadMemoryFile, true when the file was read whole or is not there.
bool LoadBrain(PositionMemory& brain, const std::filesystem::path& file, ErrorReport& report);

// Reads `file` as LoadMemoryFile does, with the same failures and reports,
// but hands each record's string to `sink` in file order instead of
// building a memory: a file of any size in little memory.
MemoryFileState ReadRecordStrings(const std::filesystem::path& file, const RecordStringSink& sink, ErrorReport& report);

// Writes `brain` in the packed form (save filter applied) in place of
// `file`, whole or not at all; a symbolic link stays and its target is
// replaced. On failure the old file is untouched, the failure is reported
// and false returned. Something there that is not a regular file, or that
// may not be written, is left alone the same way.
bool SaveBrain(const PositionMemory& brain, const std::filesystem::path& file, ErrorReport& report,
               FileCalls& calls = FileCalls::System());

// The same save for a packed file already built (PackedFileEncoder).
bool SavePackedFile(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file, ErrorReport& report,
                    FileCalls& calls = FileCalls::System());

// A name beside `file` that nothing has yet, for keeping the damaged file:
// "dataqrn.dat.damaged-YYYYMMDD-HHMMSS" from the local time `now`, with
// "-2", "-3", ... after it where that is taken.
std::filesystem::path DamagedCopyName(const std::filesystem::path& file, std::time_t now);

// Keeps `file` whole as `copy` (or the next free name after it), never
// writing over anything. False, reported, when it could not be kept.
bool KeepDamagedFile(const std::filesystem::path& file, const std::filesystem::path& copy, ErrorReport& report,
                     FileCalls& calls = FileCalls::System());

// The save at exit: only a copy that started a game itself (OwnNo 1) with
// a memory that is not empty writes, and never over a file that was there
// but unread; a damaged file is first kept as `damaged_copy`. True when
// nothing needed writing or the memory was saved.
bool SaveBrainAtExit(const LinkState& s, const PositionMemory& brain, const std::filesystem::path& file,
                     ErrorReport& report, MemoryFileState loaded = MemoryFileState::kWhole,
                     const std::filesystem::path& damaged_copy = {});

}  // namespace quorin
