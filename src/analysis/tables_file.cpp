// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/analysis/tables_file.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <system_error>
#include <utility>

namespace quorin {
namespace {

// The build is for later; whatever else wants the processors or the disk
// now goes first. Threads inherit this from the one that starts them.
void LowerThisThreadsPriority() {
  ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
#ifdef SYS_ioprio_set
  constexpr int kWhoThread = 1;        // IOPRIO_WHO_PROCESS, which for a thread id is that thread
  constexpr int kClassIdle = 3 << 13;  // IOPRIO_CLASS_IDLE
  ::syscall(SYS_ioprio_set, kWhoThread, 0, kClassIdle);
#endif
}

// Whether the tables could go where they are to go, before the build's
// minutes are spent on them; 0 or the errno that says why not.
int FolderWritable(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::exists(folder, ec)) return ec ? ec.value() : ENOENT;
  if (!std::filesystem::is_directory(folder, ec)) return ENOTDIR;
  return ::access(folder.c_str(), W_OK) == 0 ? 0 : errno;
}

}  // namespace

TablesFile::TablesFile(std::filesystem::path file, int build_seeds, int build_threads, FileCalls& calls)
    : file_(std::move(file)), build_seeds_(build_seeds), build_threads_(std::max(build_threads, 1)), calls_(calls) {}

TablesFile::~TablesFile() { Stop(); }

void TablesFile::Stop() {
  build_tried_.store(true);
  stop_.store(true, std::memory_order_relaxed);
  if (builder_.joinable()) builder_.join();
}

bool TablesFile::BuildIfMissing() {
  if (build_tried_.load(std::memory_order_relaxed) || build_tried_.exchange(true)) return false;
  if (file_.empty() || build_seeds_ <= 0) return false;
  std::error_code ec;
  // Whatever has the name is the tables' or the player's own: a file that
  // cannot be read is told by whoever reads it, never built over.
  if (std::filesystem::symlink_status(file_, ec).type() != std::filesystem::file_type::not_found) return false;
  state_.store(BuildState::kBuilding, std::memory_order_release);
  builder_ = std::thread([this] { RunBuild(); });
  return true;
}

void TablesFile::RunBuild() {
  LowerThisThreadsPriority();
  std::optional<TablesBuildFailure> failure;
  std::shared_ptr<const EndgameTables> built;
  try {
    if (const int why = FolderWritable(file_); why != 0) {
      failure = TablesBuildFailure{TablesBuildFailure::Kind::kCannotWrite, why, file_};
    } else {
      EndgameTables::BuildControl control;
      control.threads = build_threads_;
      control.stop = &stop_;
      control.progress = [this](std::uint64_t done, std::uint64_t total) {
        permille_.store(static_cast<int>(done * 1000 / total), std::memory_order_relaxed);
      };
      std::optional<EndgameTables> tables = EndgameTables::Build(build_seeds_, control);
      if (!tables) {
        // Stopped: nothing was written, nothing is told.
        state_.store(BuildState::kNone, std::memory_order_release);
        return;
      }
      std::string error;
      int error_number = 0;
      if (tables->Save(file_.string(), error, calls_, &error_number)) {
        built = std::make_shared<const EndgameTables>(std::move(*tables));
      } else {
        failure = TablesBuildFailure{
            error_number == 0 ? TablesBuildFailure::Kind::kNotRegularFile : TablesBuildFailure::Kind::kCannotWrite,
            error_number, file_};
      }
    }
  } catch (const std::bad_alloc&) {
    failure = TablesBuildFailure{TablesBuildFailure::Kind::kNoMemory, ENOMEM, file_};
  } catch (const std::system_error& e) {
    // A thread of the build that could not be started.
    failure = TablesBuildFailure{TablesBuildFailure::Kind::kCannotWrite, e.code().value(), file_};
  }
  {
    const std::lock_guard lock(mutex_);
    // Tables read meanwhile stay: whoever holds them keeps them.
    if (built && !tables_) tables_ = std::move(built);
    failure_ = failure;
  }
  state_.store(failure ? BuildState::kFailed : BuildState::kBuilt, std::memory_order_release);
}

std::shared_ptr<const EndgameTables> TablesFile::Tables() {
  {
    const std::lock_guard lock(mutex_);
    if (tables_ || read_failed_ || file_.empty()) return tables_;
  }
  // While a build runs its file is not there yet; once it is, the build
  // hands its tables over.
  if (State() == BuildState::kBuilding) return nullptr;
  const std::lock_guard one_reader(reading_);
  {
    const std::lock_guard lock(mutex_);
    if (tables_ || read_failed_) return tables_;
  }
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return nullptr;
  std::string why;
  std::optional<EndgameTables> read = EndgameTables::Load(file_.string(), why, calls_);
  const std::lock_guard lock(mutex_);
  // A file that cannot be used leaves the players without it.
  if (!read)
    read_failed_ = true;
  else if (!tables_)
    tables_ = std::make_shared<const EndgameTables>(std::move(*read));
  return tables_;
}

std::optional<TablesBuildFailure> TablesFile::TakeFailure() {
  if (State() != BuildState::kFailed) return std::nullopt;
  const std::lock_guard lock(mutex_);
  if (failure_told_) return std::nullopt;
  failure_told_ = true;
  return failure_;
}

}  // namespace quorin
