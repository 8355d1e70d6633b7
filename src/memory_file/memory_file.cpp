// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/memory_file/memory_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "file_reasons.h"
#include "quorin/engine/game_state.h"
#include "quorin/files/atomic_file.h"
#include "quorin/memory_file/memory_on_disk.h"
#include "quorin/memory_file/record_codec.h"
#include "quorin/parallel/parallel.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

using file_reasons::Because;
using file_reasons::KindOf;
using file_reasons::StepFailed;

// Closes a descriptor on every way out.
class Fd {
 public:
  Fd(FileCalls& calls, int fd) : calls_(calls), fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) calls_.Close(fd_);
  }
  int get() const { return fd_; }
  int Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  FileCalls& calls_;
  int fd_;
};

Why TooLarge(std::uint64_t size) {
  Why why = Because(Cause::kTooLarge);
  why.size = size;
  return why;
}

Problem About(FileFailure failure, const fs::path& file, Why why) {
  Problem p;
  p.failure = failure;
  p.file = file.string();
  p.why = std::move(why);
  return p;
}

// Opens `file` to be read as a memory: a regular file below the size
// limit, opened without blocking so that a named pipe under the file's name
// cannot hang start-up. -1 with `why` otherwise, and `open_error` when the
// open itself failed. Nothing is read or reserved before these checks.
int OpenMemoryFile(FileCalls& calls, const fs::path& file, std::uint64_t& size, int& open_error, Why& why,
                   FileStamp* stamp = nullptr) {
  Fd fd(calls, calls.OpenRead(file.c_str()));
  if (fd.get() < 0) {
    open_error = errno;
    why = Because(Cause::kCannotOpen, errno);
    return -1;
  }
  struct stat st {};
  if (calls.Fstat(fd.get(), &st) != 0) {
    why = Because(Cause::kCannotExamine, errno);
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    why = KindOf(st.st_mode);
    return -1;
  }
  size = static_cast<std::uint64_t>(st.st_size);
  if (stamp) *stamp = StampOf(st);
  if (size >= kMaxMemoryFileBytes) {
    why = TooLarge(size);
    return -1;
  }
  return fd.Release();
}

// The bytes of the regular file `file`, up to kMaxMemoryFileBytes; nullopt
// with `why` when they cannot be had.
std::optional<std::vector<std::uint8_t>> ReadMemoryBytes(FileCalls& calls, const fs::path& file, Why& why) {
  int open_error = 0;
  std::uint64_t size = 0;
  Fd fd(calls, OpenMemoryFile(calls, file, size, open_error, why));
  if (fd.get() < 0) return std::nullopt;
  try {
    std::vector<std::uint8_t> bytes(size);
    FdSource source(fd.get(), calls);
    std::size_t have = 0;
    for (;;) {
      // A file that grows meanwhile is read up to the limit.
      if (have == bytes.size()) bytes.resize(std::min<std::uint64_t>(have + (1 << 16), kMaxMemoryFileBytes));
      const std::ptrdiff_t n = source.Read(bytes.data() + have, bytes.size() - have);
      if (n < 0) {
        why = source.TooLarge() ? TooLarge(source.BytesRead()) : Because(Cause::kCannotRead, errno);
        return std::nullopt;
      }
      if (n == 0) break;
      have += static_cast<std::size_t>(n);
    }
    bytes.resize(have);
    return bytes;
  } catch (const std::bad_alloc&) {
    why = Because(Cause::kNoMemoryToRead);
    return std::nullopt;
  }
}

Problem NotRead(const fs::path& file, Why why) { return About(FileFailure::kMemoryNotRead, file, std::move(why)); }

// The whole of `source` into `bytes`, followed by kHeldPad zero bytes, as
// DecodeHeldBrain reads them; the bytes read (those before a failed read,
// whose errno goes to `error`).
std::size_t ReadHeld(ByteSource& source, std::size_t size_hint, std::vector<std::uint8_t>& bytes, int& error) {
  bytes.clear();
  // Room for the end to be seen without growing when the size is right.
  bytes.reserve(size_hint + 4096 + kHeldPad);
  MapPagesInParallel(bytes.data(), bytes.capacity(), WorkerThreads(8));
  bytes.resize(bytes.capacity());
  std::size_t have = 0;
  for (;;) {
    // A file that grows meanwhile is read on (up to the source's limit).
    if (have + kHeldPad == bytes.size()) bytes.resize(bytes.size() + bytes.size() / 2);
    const std::ptrdiff_t n = source.Read(bytes.data() + have, bytes.size() - kHeldPad - have);
    if (n < 0) {
      error = errno;
      break;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(have),
            bytes.begin() + static_cast<std::ptrdiff_t>(have + kHeldPad), std::uint8_t{0});
  return have;
}

// Opens `file` and decodes it with `decode` (given the source and the file's
// size) as LoadMemoryFile describes, reporting what it says; `taken` tells
// how many records were taken. With `seen`, which file it was and its bytes
// are kept there.
template <class Decode, class Count>
MemoryFileState ReadMemoryFile(FileCalls& calls, const fs::path& file, ErrorReport& report, Decode&& decode,
                               Count&& taken, MemoryOnDisk* seen = nullptr) {
  int open_error = 0;
  std::uint64_t size = 0;
  Why why;
  if (seen) *seen = MemoryOnDisk{};
  Fd fd(calls, OpenMemoryFile(calls, file, size, open_error, why, seen ? &seen->stamp : nullptr));
  if (fd.get() < 0) {
    if (open_error == ENOENT) return MemoryFileState::kAbsent;  // no memory yet: start afresh
    report.Report(NotRead(file, why));
    return MemoryFileState::kUnread;
  }
  FdSource source(fd.get(), calls);
  DecodeOutcome outcome;
  try {
    if (seen) {
      // The bytes are kept for the saves to come: read once, and decoded
      // where they lie. A file that cannot be read whole is no memory.
      int error = 0;
      const std::size_t have = ReadHeld(source, static_cast<std::size_t>(size), seen->bytes, error);
      if (error == 0) outcome = decode(nullptr, std::span<const std::uint8_t>(seen->bytes.data(), have), have);
      outcome.read_error = error;
      seen->bytes.resize(have);
    } else {
      outcome = decode(&source, std::span<const std::uint8_t>(), static_cast<std::size_t>(size));
    }
  } catch (const std::bad_alloc&) {
    report.Report(NotRead(file, Because(Cause::kNoMemoryToHold)));
    return MemoryFileState::kUnread;
  }
  if (outcome.read_error != 0) {
    report.Report(NotRead(
        file, source.TooLarge() ? TooLarge(source.BytesRead()) : Because(Cause::kCannotRead, outcome.read_error)));
    return MemoryFileState::kUnread;
  }
  if (!outcome.damage) return MemoryFileState::kWhole;
  Problem damaged = About(FileFailure::kMemoryDamaged, file, std::move(outcome.why));
  damaged.records = taken();
  report.Report(damaged);
  return MemoryFileState::kDamaged;
}

// Removes what saves of `file` that were killed on the way left beside it:
// a save's temporary has a name for a moment even where the file system
// can hold one without (between its link and its rename), and for the
// whole save where it cannot. A temporary still locked is a live save's.
void RemoveKilledSaves(const fs::path& file) {
  int error = 0;
  const std::optional<fs::path> target = FollowLinks(file, error);
  if (!target) return;
  RemoveStaleTemporaries(FileCalls::System(), target->has_parent_path() ? target->parent_path() : fs::path("."),
                         target->filename().string());
}

}  // namespace

std::ptrdiff_t FdSource::Read(std::uint8_t* into, std::size_t max) {
  for (;;) {
    const long n = calls_.Read(fd_, reinterpret_cast<char*>(into), max);
    if (n < 0 && errno == EINTR) continue;
    if (n > 0) read_ += static_cast<std::uint64_t>(n);
    if (read_ >= kMaxMemoryFileBytes) {
      too_large_ = true;
      errno = EFBIG;
      return -1;
    }
    return n;
  }
}

MemoryFileState LoadMemoryFile(PositionMemory& brain, const fs::path& file, ErrorReport& report) {
  return LoadMemoryFile(brain, file, report, nullptr);
}

MemoryFileState LoadMemoryFile(PositionMemory& brain, const fs::path& file, ErrorReport& report, MemoryOnDisk* seen,
                               FileCalls& calls) {
  brain.Clear();
  const MemoryFileState state = ReadMemoryFile(
      calls, file, report,
      [&](ByteSource* source, std::span<const std::uint8_t> held, std::size_t size) {
        return source ? DecodeBrain(*source, brain, size) : DecodeHeldBrain(held, brain);
      },
      [&] { return brain.size(); }, seen);
  // What was read of a file that is not used is not used either.
  if (state == MemoryFileState::kUnread) brain.Clear();
  RemoveKilledSaves(file);
  if (seen) seen->state = state;
  return state;
}

bool LoadBrain(PositionMemory& brain, const fs::path& file, ErrorReport& report) {
  const MemoryFileState state = LoadMemoryFile(brain, file, report);
  return state == MemoryFileState::kAbsent || state == MemoryFileState::kWhole;
}

MemoryFileState ReadRecordStrings(const fs::path& file, const RecordStringSink& sink, ErrorReport& report) {
  std::size_t taken = 0;
  return ReadMemoryFile(
      FileCalls::System(), file, report,
      [&](ByteSource* source, std::span<const std::uint8_t>, std::size_t) {
        // Never given held bytes: none are kept here.
        return DecodeRecordStrings(*source, [&](std::string_view record) {
          ++taken;
          sink(record);
        });
      },
      [&] { return taken; });
}

bool SaveBrain(const PositionMemory& brain, const fs::path& file, ErrorReport& report, FileCalls& calls) {
  return SavePackedFile(EncodeBrain(brain), file, report, calls);
}

bool SavePackedFile(const std::vector<std::uint8_t>& bytes, const fs::path& file, ErrorReport& report,
                    FileCalls& calls) {
  auto fail = [&](Why why) {
    report.Report(About(FileFailure::kMemoryNotSaved, file, std::move(why)));
    return false;
  };

  // The link stays a link: what it points to is replaced.
  int link_error = 0;
  const std::optional<fs::path> target = FollowLinks(file, link_error);
  if (!target) return fail(Because(Cause::kFollowingLink, link_error));
  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return fail(KindOf(old.st_mode));
  // A rename would get past a read-only file, which is meant to stay.
  if (exists && ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0) {
    return fail(Because(Cause::kOpeningToWrite, errno));
  }

  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The replacement keeps the old file's permissions.
  const std::optional<unsigned> mode = exists ? std::optional<unsigned>(old.st_mode & 07777) : std::nullopt;
  const AtomicWrite w = WriteWhole(calls, *target, content, Placing::kReplace, mode);
  if (!w.Placed()) return fail(StepFailed(w.failed, w.error));
  if (!w.ok()) {
    report.Report(About(FileFailure::kFolderNotFlushed, file, Because(Cause::kSystemError, w.error)));
    return false;
  }
  return true;
}

fs::path DamagedCopyName(const fs::path& file, std::time_t now) {
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const fs::path base = file.string() + ".damaged-" + stamp;
  fs::path name = base;
  std::error_code ec;
  for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = base.string() + "-" + std::to_string(n);
  return name;
}

bool KeepDamagedFile(const fs::path& file, const fs::path& copy, ErrorReport& report, FileCalls& calls) {
  auto fail = [&](Why why) {
    Problem p = About(FileFailure::kDamagedNotKept, file, std::move(why));
    p.other = copy.string();
    report.Report(p);
    return false;
  };
  int link_error = 0;
  const std::optional<fs::path> source = FollowLinks(file, link_error);
  if (!source) return fail(Because(Cause::kSystemError, link_error));
  fs::path name = copy;
  for (int n = 2;; ++n) {
    // A second name costs nothing and is the file itself, byte for byte.
    if (calls.Link(source->c_str(), name.c_str()) == 0) {
      calls.SyncFolder(name.has_parent_path() ? name.parent_path().c_str() : ".");
      return true;
    }
    if (errno == ENOENT) return true;  // gone meanwhile: nothing left to keep
    if (errno != EEXIST) break;
    name = copy.string() + "-" + std::to_string(n);
  }
  // Where the file system has no second names, a copy.
  Why why;
  const std::optional<std::vector<std::uint8_t>> bytes = ReadMemoryBytes(calls, *source, why);
  if (!bytes) return fail(why);
  const std::string_view content(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  for (int n = 2;; ++n) {
    const AtomicWrite w = WriteWhole(calls, name, content, Placing::kCreateNew);
    if (w.Placed()) return true;
    if (w.failed != AtomicWrite::Step::kPlace || w.error != EEXIST) {
      return fail(StepFailed(w.failed, w.error));
    }
    name = copy.string() + "-" + std::to_string(n);
  }
}

bool SaveBrainAtExit(const LinkState& s, const PositionMemory& brain, const fs::path& file, ErrorReport& report,
                     MemoryFileState loaded, const fs::path& damaged_copy) {
  if (s.OwnNo != 1 || brain.empty()) return true;
  // Reported at start-up: a file that could not be read is not ours to replace.
  if (loaded == MemoryFileState::kUnread) return true;
  if (loaded == MemoryFileState::kDamaged) {
    const fs::path copy = damaged_copy.empty() ? DamagedCopyName(file, std::time(nullptr)) : damaged_copy;
    if (!KeepDamagedFile(file, copy, report)) return false;
  }
  return SaveBrain(brain, file, report);
}

}  // namespace quorin
