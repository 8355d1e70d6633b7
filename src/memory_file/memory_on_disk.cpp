// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/memory_file/memory_on_disk.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string>
#include <string_view>

#include "quorin/engine/game_state.h"
#include "quorin/files/atomic_file.h"
#include "quorin/files/folder_lock.h"
#include "quorin/memory_file/record_codec.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

// The twelve view cells of a record, as two words.
struct Key {
  std::uint64_t lo = 0;
  std::uint32_t hi = 0;
  bool operator==(const Key&) const = default;
};
Key KeyOf(const BrainRec& r) {
  Key k;
  for (int i = 1; i <= 6; ++i) k.lo |= std::uint64_t{r.Cells[i]} << (8 * (i - 1));
  k.lo |= std::uint64_t{r.Cells[8]} << 48 | std::uint64_t{r.Cells[9]} << 56;
  for (int i = 10; i <= 13; ++i) k.hi |= std::uint32_t{r.Cells[i]} << (8 * (i - 10));
  return k;
}

// Where each position stands in the merged list, and whether this copy's
// memory has met it yet: one open-addressed table for both, as a merge of
// millions of records would spend most of its time in the allocator of a
// node-based map.
class PositionTable {
 public:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  explicit PositionTable(std::size_t most) {
    std::size_t capacity = 16;
    while (capacity < 2 * most) capacity *= 2;
    slots_.resize(capacity);
  }
  struct Entry {
    Key key;
    std::size_t place = kNone;  // in the merged list
    bool used = false;
    bool met = false;  // by this copy's memory
  };
  // The entry of `key`, made empty when it is new.
  Entry& At(const Key& key) {
    std::uint64_t h = (key.lo ^ (std::uint64_t{key.hi} << 29)) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
    for (std::size_t i = h & (slots_.size() - 1);; i = (i + 1) & (slots_.size() - 1)) {
      Entry& e = slots_[i];
      if (!e.used) {
        e.used = true;
        e.key = key;
        return e;
      }
      if (e.key == key) return e;
    }
  }

 private:
  std::vector<Entry> slots_;
};

PositionMemory Decoded(const std::vector<std::uint8_t>& bytes) {
  PositionMemory m;
  if (!bytes.empty()) DecodeBrain(std::span<const std::uint8_t>(bytes), m);
  return m;
}

}  // namespace

FileStamp StampOf(const struct stat& st) {
  FileStamp f;
  f.exists = true;
  f.device = static_cast<std::uint64_t>(st.st_dev);
  f.inode = static_cast<std::uint64_t>(st.st_ino);
  f.size = static_cast<std::uint64_t>(st.st_size);
  f.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  return f;
}

FileStamp StampNow(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return {};
  return StampOf(st);
}

std::vector<BrainRec> MergeLearnt(const std::vector<BrainRec>& on_disk, const PositionMemory& base,
                                  const PositionMemory& now) {
  std::vector<BrainRec> merged = on_disk;
  PositionTable table(merged.size() + now.size());
  for (std::size_t i = 0; i < merged.size(); ++i) {
    merged[i].Mark = 0;
    PositionTable::Entry& e = table.At(KeyOf(merged[i]));
    if (e.place == PositionTable::kNone) e.place = i;  // a later equal position keeps the first's place
  }
  now.ForEach([&](const BrainRec& r) {
    PositionTable::Entry& e = table.At(KeyOf(r));
    // A later record of a position already met is never played from.
    if (e.met) return;
    e.met = true;
    const std::optional<BrainRec> before = base.Find(r.Cells, kTurnSide1);
    BrainRec learnt = r;
    learnt.Mark = 0;
    bool any = false;
    for (int j = 1; j <= 6; ++j) {
      learnt.Played[j] = std::max(0, r.Played[j] - (before ? before->Played[j] : 0));
      learnt.Won[j] = std::min(learnt.Played[j], std::max(0, r.Won[j] - (before ? before->Won[j] : 0)));
      any = any || learnt.Played[j] > 0;
    }
    if (e.place != PositionTable::kNone) {
      BrainRec& into = merged[e.place];
      for (int j = 1; j <= 6; ++j) {
        into.Played[j] += learnt.Played[j];
        into.Won[j] += learnt.Won[j];
      }
      return;
    }
    // Read here but gone from the file now, and nothing learnt of it since:
    // whoever wrote the file left it out.
    if (before && !any) return;
    e.place = merged.size();
    merged.push_back(learnt);
  });
  return merged;
}

bool SaveLearnt(const PositionMemory& brain, const fs::path& file, ErrorReport& report, MemoryOnDisk& disk,
                bool plays_on, FileCalls& calls) {
  int link_error = 0;
  const std::optional<fs::path> target = FollowLinks(file, link_error);
  // Without the file behind the link there is nothing to compare; the save
  // itself says why it cannot be made.
  if (!target) return SaveBrain(brain, file, report, calls);
  FolderLock lock(target->has_parent_path() ? target->parent_path() : fs::path("."), calls);

  bool saved = false;
  if (disk.holds_ours && StampNow(*target) == disk.stamp) {
    saved = SaveBrain(brain, file, report, calls);
  } else {
    // Another copy saved since this one read the file (or this one merged
    // before): what is there now stays, and this copy's learning joins it.
    CollectingErrorReport reading;
    PositionMemory there;
    const MemoryFileState found = LoadMemoryFile(there, *target, reading);
    for (const Problem& p : reading.problems) report.Report(p);
    if (found == MemoryFileState::kUnread) {
      Problem unreadable;
      unreadable.failure = FileFailure::kChangedUnreadable;
      unreadable.file = file.string();
      report.Report(unreadable);
      return false;
    }
    if (found == MemoryFileState::kDamaged) {
      const fs::path copy = DamagedCopyName(file, std::time(nullptr));
      if (!KeepDamagedFile(file, copy, report, calls)) return false;
      Problem kept;
      kept.failure = FileFailure::kChangedDamaged;
      kept.file = file.string();
      kept.other = copy.string();
      report.Report(kept);
    }
    std::vector<BrainRec> on_disk;
    on_disk.reserve(there.size());
    there.ForEach([&](const BrainRec& r) { on_disk.push_back(r); });
    there.Clear();
    const PositionMemory base = disk.saved ? std::move(*disk.saved) : Decoded(disk.bytes);
    disk.saved.reset();
    const std::vector<BrainRec> merged = MergeLearnt(on_disk, base, brain);
    PackedFileEncoder encoder(merged.size());
    for (const BrainRec& r : merged) encoder.Add(r);
    saved = SavePackedFile(encoder.Finish(), file, report, calls);
    if (!saved) {
      // Next time this is merged again, from the same memory as before.
      disk.saved = base;
      disk.holds_ours = false;
      return false;
    }
    disk.holds_ours = false;
  }
  if (!saved) return false;
  disk.state = MemoryFileState::kWhole;
  disk.stamp = StampNow(*target);
  disk.bytes.clear();
  disk.bytes.shrink_to_fit();
  if (plays_on) {
    disk.saved = brain;
  } else {
    disk.saved.reset();
  }
  return true;
}

bool SaveBrainAtExit(const LinkState& s, const PositionMemory& brain, const fs::path& file, ErrorReport& report,
                     MemoryOnDisk& disk, const fs::path& damaged_copy, bool plays_on) {
  if (s.OwnNo != 1 || brain.empty()) return true;
  // Reported at start-up: a file that could not be read is not ours to replace.
  if (disk.state == MemoryFileState::kUnread) return true;
  if (disk.state == MemoryFileState::kDamaged) {
    const fs::path copy = damaged_copy.empty() ? DamagedCopyName(file, std::time(nullptr)) : damaged_copy;
    if (!KeepDamagedFile(file, copy, report)) return false;
  }
  return SaveLearnt(brain, file, report, disk, plays_on);
}

}  // namespace quorin
