// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What must come through a refused or failed write unchanged: the kind of
// what a path names (not following a link), its size, where a link points
// and, for a regular file small enough, its bytes.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quorin::testing {

inline std::string Fingerprint(const std::filesystem::path& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) return "absent";
  std::string f = std::to_string(st.st_mode & S_IFMT);
  f += ':';
  f += std::to_string(st.st_size);
  if (S_ISLNK(st.st_mode)) {
    f += "->";
    f += std::filesystem::read_symlink(p).string();
  }
  if (S_ISREG(st.st_mode) && st.st_size < (1 << 20)) {
    std::ifstream in(p, std::ios::binary);
    f += ':';
    f.append(std::istreambuf_iterator<char>(in), {});
  }
  return f;
}

}  // namespace quorin::testing
