// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/memory_file/memory_on_disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "quorin/files/atomic_file.h"
#include "quorin/memory_file/record_codec.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

// Long enough for another copy to write a large memory; a saver that holds
// the lock longer is taken to be stuck, and the save goes ahead.
constexpr std::chrono::seconds kLockWait{10};

std::string Quoted(const fs::path& file) { return '"' + file.string() + '"'; }

// Savers of memory files in one folder take turns: each holds a lock on the
// folder itself from looking at the file until the new one is in place. The
// folder, not a file beside the memory, so that nothing is left there.
class FolderLock {
 public:
  FolderLock(const fs::path& folder, FileCalls& calls) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    const FileCalls::Clock::time_point give_up = calls.Now() + kLockWait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      // Where folders cannot be locked, or the holder is stuck, the save
      // goes ahead unlocked: it is still whole or not at all.
      if (errno != EWOULDBLOCK || calls.Now() >= give_up) break;
      calls.Sleep(std::chrono::milliseconds(10));
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // and the lock goes with it
  }

 private:
  int fd_ = -1;
};

// The twelve view cells of a record.
using Key = std::array<std::uint8_t, 12>;
Key KeyOf(const BrainRec& r) {
  Key k{};
  for (int i = 1; i <= 6; ++i) k[i - 1] = r.Cells[i];
  for (int i = 8; i <= 13; ++i) k[i - 2] = r.Cells[i];
  return k;
}
struct KeyHash {
  std::size_t operator()(const Key& k) const {
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(k.data()), k.size()));
  }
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
  std::unordered_map<Key, std::size_t, KeyHash> first;
  first.reserve(merged.size() + now.size());
  for (std::size_t i = 0; i < merged.size(); ++i) {
    merged[i].Mark = 0;
    first.emplace(KeyOf(merged[i]), i);  // a later equal position keeps the first's place
  }
  std::unordered_set<Key, KeyHash> seen;
  seen.reserve(now.size());
  now.ForEach([&](const BrainRec& r) {
    const Key key = KeyOf(r);
    // A later record of a position already met is never played from.
    if (!seen.insert(key).second) return;
    const std::optional<BrainRec> before = base.Find(r.Cells, kTurnSide1);
    BrainRec learnt = r;
    learnt.Mark = 0;
    bool any = false;
    for (int j = 1; j <= 6; ++j) {
      learnt.Played[j] = std::max(0, r.Played[j] - (before ? before->Played[j] : 0));
      learnt.Won[j] = std::min(learnt.Played[j], std::max(0, r.Won[j] - (before ? before->Won[j] : 0)));
      any = any || learnt.Played[j] > 0;
    }
    if (const auto it = first.find(key); it != first.end()) {
      BrainRec& into = merged[it->second];
      for (int j = 1; j <= 6; ++j) {
        into.Played[j] += learnt.Played[j];
        into.Won[j] += learnt.Won[j];
      }
      return;
    }
    // Read here but gone from the file now, and nothing learnt of it since:
    // whoever wrote the file left it out.
    if (before && !any) return;
    first.emplace(key, merged.size());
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
    for (const std::string& m : reading.messages) report.Report(m);
    if (found == MemoryFileState::kUnread) {
      report.Report("The computer's memory was not saved to " + Quoted(file) +
                    ": another copy of the game changed the file since it was read, and it cannot be read now.");
      return false;
    }
    if (found == MemoryFileState::kDamaged &&
        !KeepDamagedFile(file, DamagedCopyName(file, std::time(nullptr)), report, calls))
      return false;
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

bool SaveBrainAtExit(const GameState& s, const fs::path& file, ErrorReport& report, MemoryOnDisk& disk,
                     const fs::path& damaged_copy, bool plays_on) {
  if (s.OwnNo != 1 || s.Brain.empty()) return true;
  // Reported at start-up: a file that could not be read is not ours to replace.
  if (disk.state == MemoryFileState::kUnread) return true;
  if (disk.state == MemoryFileState::kDamaged) {
    const fs::path copy = damaged_copy.empty() ? DamagedCopyName(file, std::time(nullptr)) : damaged_copy;
    if (!KeepDamagedFile(file, copy, report)) return false;
  }
  return SaveLearnt(s.Brain, file, report, disk, plays_on);
}

}  // namespace quorin
