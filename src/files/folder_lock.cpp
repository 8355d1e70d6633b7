// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace quorin {

FolderLock::FolderLock(const std::filesystem::path& folder, FileCalls& calls, std::chrono::milliseconds wait) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  // The deadline is looked at only after a failed try, so a wait of zero still makes one attempt.
  const FileCalls::Clock::time_point give_up = calls.Now() + wait;
  for (;;) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      held_ = true;
      return;
    }
    if (errno == EINTR) continue;
    // Only a lock held elsewhere is worth another try; other errors end the wait at once, with
    // held_ still false and fd_ left for the destructor.
    if (errno != EWOULDBLOCK || calls.Now() >= give_up) return;
    calls.Sleep(std::chrono::milliseconds(10));
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // and the lock goes with it
}

}  // namespace quorin
