// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The real file calls with faults injected where a test asks, and a clock
// that moves only when a retry sleeps: the memory file's and the move
// file's tests fail every step of a write through it.
#pragma once

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "quorin/files/file_calls.h"

namespace quorin::testing {

// One call failing with `err` for the next `times` calls (-1: for ever).
struct Fault {
  int err = 0;
  int times = 0;
  bool Hit() {
    if (times == 0) return false;
    if (times > 0) --times;
    errno = err;
    return true;
  }
};

class FaultyCalls : public FileCalls {
 public:
  // `create` fails both ways of making a temporary; `open_temporary` only the
  // unnamed one (EOPNOTSUPP there is a file system without it); `place`
  // every link and rename that puts a file in place.
  Fault open_read, open_temporary, create, write, fsync, place, sync_folder, unlink_move_file;
  // Taking a lock, and telling whether another holds one.
  Fault lock, look;
  std::function<void()> on_write;
  // Each write takes at most this many bytes (0: all it is given).
  std::size_t max_write = 0;
  // Skips flushing to disk, for tests that write thousands of lines.
  bool skip_sync = false;
  int creates = 0;
  std::vector<std::chrono::milliseconds> pauses;

  int OpenRead(const char* path) override { return open_read.Hit() ? -1 : FileCalls::OpenRead(path); }
  int OpenTemporary(const char* folder) override {
    ++creates;
    return create.Hit() || open_temporary.Hit() ? -1 : FileCalls::OpenTemporary(folder);
  }
  int CreateExclusive(const char* path) override {
    ++creates;
    return create.Hit() ? -1 : FileCalls::CreateExclusive(path);
  }
  long Write(int fd, const char* buf, std::size_t n) override {
    if (on_write) on_write();
    return write.Hit() ? -1 : FileCalls::Write(fd, buf, max_write != 0 && n > max_write ? max_write : n);
  }
  int LockWhole(int fd) override { return lock.Hit() ? -1 : FileCalls::LockWhole(fd); }
  int LockedElsewhere(int fd) override { return look.Hit() ? -1 : FileCalls::LockedElsewhere(fd); }
  int Fsync(int fd) override { return fsync.Hit() ? -1 : skip_sync ? 0 : FileCalls::Fsync(fd); }
  int LinkTemporary(int fd, const char* to) override { return place.Hit() ? -1 : FileCalls::LinkTemporary(fd, to); }
  int Link(const char* from, const char* to) override { return place.Hit() ? -1 : FileCalls::Link(from, to); }
  int Rename(const char* from, const char* to) override { return place.Hit() ? -1 : FileCalls::Rename(from, to); }
  int SyncFolder(const char* folder) override {
    return sync_folder.Hit() ? -1 : skip_sync ? 0 : FileCalls::SyncFolder(folder);
  }
  int Unlink(const char* path) override {
    const bool move_file = std::filesystem::path(path).filename() == "quorin.snd";
    return move_file && unlink_move_file.Hit() ? -1 : FileCalls::Unlink(path);
  }
  Clock::time_point Now() override { return now_; }
  void Sleep(std::chrono::milliseconds pause) override {
    pauses.push_back(pause);
    now_ += pause;
  }
  std::chrono::milliseconds Slept() const {
    std::chrono::milliseconds total{0};
    for (auto p : pauses) total += p;
    return total;
  }

 private:
  Clock::time_point now_{};
};

}  // namespace quorin::testing
