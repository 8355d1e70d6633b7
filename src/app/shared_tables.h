// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The endgame tables of the window's searches, the strong level's and the
// hint's: read from their file once, by whichever thinking thread first
// needs them, and then shared, as a second copy in memory would cost as
// much again (over a gigabyte for the default tables).
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "quorin/analysis/solver.h"

namespace quorin::app {

class SharedTables {
 public:
  // `file` empty: no tables.
  explicit SharedTables(std::filesystem::path file) : file_(std::move(file)) {}

  // The tables, read on the calling thread when this is the first call that
  // finds the file there (the others wait meanwhile); null while there is no
  // file, and for good once a file could not be used (the searches then go
  // on without). From any thread.
  const EndgameTables* Get();

 private:
  const std::filesystem::path file_;
  std::mutex mutex_;
  bool tried_ = false;
  std::optional<EndgameTables> tables_;
};

}  // namespace quorin::app
