// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writing a file whole or not at all, for the memory file and the move
// file alike: the bytes go into a temporary beside the file, reach the disk,
// and are put in place with one link or rename, after which the folder is
// flushed too. The temporary has no name while it is written (O_TMPFILE);
// where the file system cannot do that, it is named and locked for as long
// as its writer lives, so a writer killed on the way leaves at most a locked
// name that the next writer of that file finds unlocked and removes.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "quorin/files/file_calls.h"

namespace quorin {

enum class Placing {
  kReplace,    // an existing file is replaced
  kCreateNew,  // an existing file stays, and the write fails with EEXIST
};

struct AtomicWrite {
  enum class Step { kNone, kCreate, kWrite, kSync, kPlace, kSyncFolder };
  Step failed = Step::kNone;
  int error = 0;  // errno of the failed step

  bool ok() const { return failed == Step::kNone; }
  // The new file is in place; only its folder may not have reached the disk.
  bool Placed() const { return failed == Step::kNone || failed == Step::kSyncFolder; }
};

// What a failed step was doing, for messages: "creating a temporary file", ...
std::string_view StepName(AtomicWrite::Step step);

// Writes `bytes` as the whole content of `target`. `mode`, when given, is
// the new file's permissions. On any failure before the file is in place,
// the old file is as it was and nothing is left beside it. `written`, when
// given, receives the new file's status as it was written, before anyone
// else could see it.
AtomicWrite WriteWhole(FileCalls& calls, const std::filesystem::path& target, std::string_view bytes, Placing placing,
                       std::optional<unsigned> mode = std::nullopt, struct stat* written = nullptr);
// The same with the content in `parts`, one after another, for content too
// large to copy into one piece.
AtomicWrite WriteWhole(FileCalls& calls, const std::filesystem::path& target, std::span<const std::string_view> parts,
                       Placing placing, std::optional<unsigned> mode = std::nullopt, struct stat* written = nullptr);

// Removes the named temporaries of `name` in `folder` whose writers are gone.
void RemoveStaleTemporaries(FileCalls& calls, const std::filesystem::path& folder, std::string_view name);

// The file `path` names once symbolic links are followed, existing or not;
// nullopt with `error` set when the links cannot be followed (a loop, a link
// that cannot be read).
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path, int& error);

}  // namespace quorin
