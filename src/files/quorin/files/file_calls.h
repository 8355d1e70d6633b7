// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The handful of system calls the game's files make, behind one seam. Tests
// override single calls to fail the way the system would; running as root,
// permissions alone can never make a file undeletable.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>

namespace quorin {

class FileCalls {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~FileCalls() = default;

  // Each returns what the POSIX call does (-1 on failure) and leaves errno set.
  // Never blocks, so that a FIFO under a file's name cannot hang the caller.
  virtual int OpenRead(const char* path);
  // Creates a file that must not exist yet; never follows a symbolic link.
  virtual int CreateExclusive(const char* path);
  // A file without a name in `folder` (O_TMPFILE), for LinkTemporary.
  virtual int OpenTemporary(const char* folder);
  // Gives the unnamed file `fd` the name `to`, which must not exist yet.
  virtual int LinkTemporary(int fd, const char* to);
  // A second name `to`, which must not exist yet, for the file `from`.
  virtual int Link(const char* from, const char* to);
  virtual long Read(int fd, char* buf, std::size_t n);
  virtual int Fstat(int fd, struct stat* st);
  virtual long Write(int fd, const char* buf, std::size_t n);
  // Writes at `offset` without moving the file position (pwrite).
  virtual long WriteAt(int fd, const char* buf, std::size_t n, off_t offset);
  // Reads at `offset` without moving the file position (pread); safe from
  // several threads at once on one file.
  virtual long ReadAt(int fd, char* buf, std::size_t n, off_t offset);
  virtual int Fchmod(int fd, mode_t mode);
  virtual int Fsync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
  // A write lock on the whole file `fd` (opened for writing), held by the
  // open file itself: it ends when the file is closed or its process dies,
  // however that happens. Never waits: -1 with EAGAIN when it is held.
  virtual int LockWhole(int fd);
  // 1 when another open file holds a lock on the file `fd`, 0 when none
  // does, -1 when it cannot be told.
  virtual int LockedElsewhere(int fd);
  // Flushes the entries of `folder` (a rename reaches the disk with them).
  virtual int SyncFolder(const char* folder);

  // Retries wait between tries; tests replace the clock so they need not.
  virtual Clock::time_point Now();
  virtual void Sleep(std::chrono::milliseconds pause);

  // The real calls.
  static FileCalls& System();
};

}  // namespace quorin
