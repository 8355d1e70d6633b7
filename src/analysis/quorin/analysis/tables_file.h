// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The endgame tables of one file for the players that want them: read from
// the file when it is there, or built on low-priority threads of their own
// and written there (whole or not at all) when it is not, while the players
// go on without them. A build can be watched and stopped; once done, the
// tables it made are handed over as they are, not read back.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "quorin/analysis/solver.h"
#include "quorin/files/file_calls.h"

namespace quorin {

// Why a build made no file.
struct TablesBuildFailure {
  enum class Kind : std::uint8_t {
    kCannotWrite,     // the file or its folder cannot be written: `error`
    kNotRegularFile,  // something other than a regular file has the name
    kNoMemory,        // no memory for the tables while they are built
  };
  Kind kind = Kind::kCannotWrite;
  int error = 0;  // errno
  std::filesystem::path file;
};

class TablesFile {
 public:
  enum class BuildState : std::uint8_t { kNone, kBuilding, kBuilt, kFailed };

  // The tables at `file` (empty: none at all), built when they are missing
  // with every position of up to `build_seeds` seeds (0: never built) on
  // `build_threads` threads, written through `calls`, which must outlive
  // this.
  TablesFile(std::filesystem::path file, int build_seeds, int build_threads, FileCalls& calls = FileCalls::System());
  // Stops a build under way and waits for its threads; it leaves no file.
  ~TablesFile();
  TablesFile(const TablesFile&) = delete;
  TablesFile& operator=(const TablesFile&) = delete;

  const std::filesystem::path& File() const { return file_; }

  // Starts the build in the background when the file is not there, the
  // first time only; true when it started. Quick: for the game's thread,
  // which may ask at every tick.
  bool BuildIfMissing();

  // The tables once read or built, null before that. The file is read on
  // the first call that finds it there (and not again once it failed to
  // read), on the caller's thread, which waits for it: not the game's.
  // Any thread may ask. Once there, the same tables are answered for this
  // object's life, and they live as long as anyone holds them.
  std::shared_ptr<const EndgameTables> Tables();

  // For the game's thread, without waiting: how the build goes, and how
  // far, 0 to 100, while it runs.
  BuildState State() const { return state_.load(std::memory_order_acquire); }
  int Percent() const { return permille_.load(std::memory_order_relaxed) / 10; }
  // Why the build failed, the first time asked after it did; nullopt
  // otherwise, so that a failure is told once.
  std::optional<TablesBuildFailure> TakeFailure();

  // Ends a build under way, as the destructor does.
  void Stop();

 private:
  void RunBuild();

  const std::filesystem::path file_;
  const int build_seeds_;
  const int build_threads_;
  FileCalls& calls_;

  std::thread builder_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> build_tried_{false};
  std::atomic<BuildState> state_{BuildState::kNone};
  std::atomic<int> permille_{0};

  // Guards the fields below; held only for a moment.
  mutable std::mutex mutex_;
  std::shared_ptr<const EndgameTables> tables_;
  bool read_failed_ = false;
  std::optional<TablesBuildFailure> failure_;
  bool failure_told_ = false;
  // One reader at a time, so that two threads asking at once read once.
  std::mutex reading_;
};

}  // namespace quorin
