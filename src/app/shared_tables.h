// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The endgame tables of the window's searches, the strong level's and the
// hint's: read from their file once, by whichever thinking thread first
// needs them, or built in the background when a strong game finds none,
// and then shared, as a second copy in memory would cost as much again
// (over a gigabyte for the default tables).
#pragma once

#include <filesystem>
#include <utility>

#include "quorin/analysis/solver.h"
#include "quorin/analysis/tables_file.h"

namespace quorin::app {

class SharedTables {
 public:
  // `file` empty: no tables. `build_seeds` 0: never built here.
  explicit SharedTables(std::filesystem::path file, int build_seeds = 0, int build_threads = 1)
      : file_(std::move(file), build_seeds, build_threads) {}

  // The tables, read on the calling thread when this is the first call that
  // finds the file there (the others wait meanwhile), or those a build here
  // made; null while there are none, and for good once a file could not be
  // used (the searches then go on without). Once there they stay for this
  // object's life. From any thread.
  const EndgameTables* Get();

  // Their file, its build and how that goes.
  TablesFile& File() { return file_; }

 private:
  TablesFile file_;
};

}  // namespace quorin::app
