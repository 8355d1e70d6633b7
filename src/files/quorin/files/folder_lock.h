// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writers that read a file of the game's, change it and put it back take
// turns in its folder: each holds an exclusive lock on the folder itself
// from reading the file until the new one is in place. The folder, not a
// file beside it, so that nothing is left there. The memory's save and the
// record of games share it, so one copy's save never drops what another
// copy wrote in between.
#pragma once

#include <chrono>
#include <filesystem>

#include "quorin/files/file_calls.h"

namespace quorin {

class FolderLock {
 public:
  // Long enough for another copy to write a large memory; a holder that
  // keeps the lock longer is taken to be stuck.
  static constexpr std::chrono::seconds kWait{10};

  // Waits for the lock on `folder` up to `wait`. Where folders cannot be
  // locked, or the holder is stuck, the writer goes ahead unlocked: its
  // write is still whole or not at all.
  FolderLock(const std::filesystem::path& folder, FileCalls& calls, std::chrono::milliseconds wait = kWait);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Whether the lock is held (for tests; writers go ahead either way).
  bool Held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace quorin
