// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorin/files/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <thread>

namespace quorin {

int FileCalls::OpenRead(const char* path) { return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

int FileCalls::CreateExclusive(const char* path) {
  return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

int FileCalls::OpenTemporary(const char* folder) {
  // Any user links it in through /proc (linking by descriptor alone needs a
  // privilege); without /proc it would never get a name, so none is made.
  if (::access("/proc/self/fd", X_OK) != 0) {
    errno = EOPNOTSUPP;
    return -1;
  }
  return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

int FileCalls::LinkTemporary(int fd, const char* to) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to, AT_SYMLINK_FOLLOW);
}

int FileCalls::Link(const char* from, const char* to) { return ::link(from, to); }
long FileCalls::Read(int fd, char* buf, std::size_t n) { return ::read(fd, buf, n); }
int FileCalls::Fstat(int fd, struct stat* st) { return ::fstat(fd, st); }
long FileCalls::Write(int fd, const char* buf, std::size_t n) { return ::write(fd, buf, n); }
long FileCalls::WriteAt(int fd, const char* buf, std::size_t n, off_t offset) { return ::pwrite(fd, buf, n, offset); }
long FileCalls::ReadAt(int fd, char* buf, std::size_t n, off_t offset) { return ::pread(fd, buf, n, offset); }
int FileCalls::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }
int FileCalls::Fsync(int fd) { return ::fsync(fd); }
int FileCalls::Close(int fd) { return ::close(fd); }
int FileCalls::Rename(const char* from, const char* to) { return std::rename(from, to); }
int FileCalls::Unlink(const char* path) { return ::unlink(path); }

// Locks of the open file, not of the process (F_OFD_*): two holders in one
// process see each other, and closing some other descriptor of the same file
// releases nothing. Network file systems pass them to the server.
int FileCalls::LockWhole(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  return ::fcntl(fd, F_OFD_SETLK, &lock);
}

int FileCalls::LockedElsewhere(int fd) {
  struct flock lock {};
  // A read lock conflicts with a write lock alone, and needs no write access.
  lock.l_type = F_RDLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_GETLK, &lock) != 0) return -1;
  return lock.l_type == F_UNLCK ? 0 : 1;
}

int FileCalls::SyncFolder(const char* folder) {
  const int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int result = ::fsync(fd);
  const int err = errno;
  ::close(fd);
  errno = err;
  return result;
}

FileCalls::Clock::time_point FileCalls::Now() { return Clock::now(); }
void FileCalls::Sleep(std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); }

FileCalls& FileCalls::System() {
  static FileCalls calls;
  return calls;
}

}  // namespace quorin
