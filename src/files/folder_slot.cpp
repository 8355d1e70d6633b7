// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/files/folder_slot.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace quorin {

namespace {

// A lock of the open file itself, not of the process: two windows of one
// process, as in the tests, count as two copies, and closing the file lets
// go of it.
bool LockByte(int fd, int at, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = at;
  lock.l_len = 1;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

}  // namespace

std::optional<FolderSlot> FolderSlot::Take(const std::filesystem::path& file) {
  // Never blocks on a FIFO and never follows a link planted under the name.
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    if (LockByte(fd, slot, F_WRLCK)) return FolderSlot(fd, slot);
    if (errno != EAGAIN && errno != EACCES) {
      // Locks do not work here (a network folder without them): no slots.
      close(fd);
      return std::nullopt;
    }
  }
  // Every slot is held: this copy is one too many to keep clear of all the
  // others, and takes the last place without holding it.
  close(fd);
  return FolderSlot(-1, kSlots - 1);
}

FolderSlot::FolderSlot(FolderSlot&& other) noexcept : fd_(std::exchange(other.fd_, -1)), number_(other.number_) {}

FolderSlot& FolderSlot::operator=(FolderSlot&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    number_ = other.number_;
  }
  return *this;
}

FolderSlot::~FolderSlot() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace quorin
