// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorin/files/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>

namespace quorin {
namespace {

namespace fs = std::filesystem;
using Step = AtomicWrite::Step;

constexpr std::string_view kTempMark = ".new-";
constexpr int kNameAttempts = 100;

fs::path TempName(const fs::path& folder, const std::string& name, int attempt) {
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  return folder /
         (name + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
          std::to_string(static_cast<unsigned long long>(now) % 1000000007ULL) + "-" + std::to_string(attempt));
}

// A temporary's lock tells the cleaners of later writers that it is in use.
// The lock goes with the open file, so it ends when the writer does.
void Lock(int fd) {
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

}  // namespace

std::string_view StepName(Step step) {
  switch (step) {
    case Step::kNone:
      return "nothing";
    case Step::kCreate:
      return "creating a temporary file beside it";
    case Step::kWrite:
      return "writing the temporary file";
    case Step::kSync:
      return "flushing the temporary file to disk";
    case Step::kPlace:
      return "putting the new file in place";
    case Step::kSyncFolder:
      return "flushing the folder to disk";
  }
  return "writing";
}

void RemoveStaleTemporaries(FileCalls& calls, const fs::path& folder, std::string_view name) {
  const std::string prefix = std::string(name) + std::string(kTempMark);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path p = it->path();
    if (!p.filename().string().starts_with(prefix)) continue;
    const int fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    // Unlocked: its writer is gone. Still the file that was opened: no new
    // writer has taken the name since.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(p.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
      calls.Unlink(p.c_str());
    }
    ::close(fd);
  }
}

AtomicWrite WriteWhole(FileCalls& calls, const fs::path& target, std::string_view bytes, Placing placing,
                       std::optional<unsigned> mode, struct stat* written) {
  return WriteWhole(calls, target, std::span<const std::string_view>(&bytes, 1), placing, mode, written);
}

AtomicWrite WriteWhole(FileCalls& calls, const fs::path& target, std::span<const std::string_view> parts,
                       Placing placing, std::optional<unsigned> mode, struct stat* written) {
  // Beside the file, so that the rename stays within one file system.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string name = target.filename().string();
  RemoveStaleTemporaries(calls, folder, name);

  fs::path temp;  // the temporary's name, while it has one
  int fd = calls.OpenTemporary(folder.c_str());
  const bool unnamed = fd >= 0;
  if (unnamed) {
    Lock(fd);
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return {Step::kCreate, errno};
  }
  for (int attempt = 0; fd < 0; ++attempt) {
    temp = TempName(folder, name, attempt);
    fd = calls.CreateExclusive(temp.c_str());
    if (fd < 0) {
      if (errno == EEXIST && attempt < kNameAttempts) continue;
      return {Step::kCreate, errno};
    }
    Lock(fd);
    // A cleaner that opened it before the lock may have removed it.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_nlink == 0 && attempt < kNameAttempts) {
      calls.Close(fd);
      fd = -1;
    }
  }
  auto fail = [&](Step step, int err) {
    calls.Close(fd);
    if (!temp.empty()) calls.Unlink(temp.c_str());
    return AtomicWrite{step, err};
  };

  if (mode) calls.Fchmod(fd, static_cast<mode_t>(*mode));
  for (const std::string_view bytes : parts) {
    for (std::size_t done = 0; done < bytes.size();) {
      const long n = calls.Write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return fail(Step::kWrite, n < 0 ? errno : ENOSPC);
      done += static_cast<std::size_t>(n);
    }
  }
  if (calls.Fsync(fd) != 0) return fail(Step::kSync, errno);
  if (written && ::fstat(fd, written) != 0) *written = {};

  if (unnamed && placing == Placing::kCreateNew) {
    // A link never replaces: the file appears here, or the old one stays.
    if (calls.LinkTemporary(fd, target.c_str()) != 0) return fail(Step::kPlace, errno);
  } else if (unnamed) {
    // A rename replaces, but only a named file; the name lives a moment.
    for (int attempt = 0;; ++attempt) {
      temp = TempName(folder, name, attempt);
      if (calls.LinkTemporary(fd, temp.c_str()) == 0) break;
      const int err = errno;
      if (err != EEXIST || attempt >= kNameAttempts) {
        temp.clear();
        return fail(Step::kPlace, err);
      }
    }
    if (calls.Rename(temp.c_str(), target.c_str()) != 0) return fail(Step::kPlace, errno);
  } else if (placing == Placing::kCreateNew) {
    if (calls.Link(temp.c_str(), target.c_str()) != 0) return fail(Step::kPlace, errno);
    calls.Unlink(temp.c_str());
  } else {
    if (calls.Rename(temp.c_str(), target.c_str()) != 0) return fail(Step::kPlace, errno);
  }
  // Closed only now: until the file is in place its lock marks it as in use.
  calls.Close(fd);
  if (calls.SyncFolder(folder.c_str()) != 0) return {Step::kSyncFolder, errno};
  return {};
}

std::optional<fs::path> FollowLinks(fs::path path, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return path;
      error = errno;
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return path;
    std::error_code ec;
    const fs::path to = fs::read_symlink(path, ec);
    if (ec) {
      error = ec.value();
      return std::nullopt;
    }
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
  error = ELOOP;
  return std::nullopt;
}

}  // namespace quorin
