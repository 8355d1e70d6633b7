// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Parts of a test that must meet the system's refusals (a file the user may
// not read, a folder the user may not write), which root never meets. Run as
// anyone else, the test's own user already meets them; run as root, they run
// in a child that becomes the user nobody, where root can become another user
// and nobody can reach the test's files.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace quorin::support {

inline constexpr uid_t kNobody = 65534;

// Whether this process is root, whose children become nobody.
inline bool RunsAsRoot() { return ::geteuid() == 0; }

// In a child of root: gives up root for nobody, supplementary groups
// included; false when the system does not let it.
inline bool BecomeNobody() { return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0; }

// Empty when the refusals can be met here with `folder` in reach: always for
// a user other than root; for root, when a child can become nobody and then
// enter `folder`. Otherwise why not, for GTEST_SKIP.
inline std::string WhyNoUnprivilegedRun(const std::filesystem::path& folder) {
  if (!RunsAsRoot()) return "";
  const pid_t child = ::fork();
  if (child == 0) {
    if (!BecomeNobody()) ::_exit(1);
    ::_exit(::access(folder.c_str(), X_OK) == 0 ? 0 : 2);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return "cannot start a child to become the user nobody";
  }
  switch (WEXITSTATUS(status)) {
    case 0:
      return "";
    case 1:
      return "runs as root, and root cannot become the user nobody here";
    default:
      return "runs as root, and the user nobody cannot enter " + folder.string() +
             " (a folder on the way is closed to other users; TMPDIR can name an open one)";
  }
}

}  // namespace quorin::support
