// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The companion run in-process, as a script would run it: its arguments, its
// standard input, and what it answered.
#pragma once

#include <sstream>
#include <string>

#include "commands.h"

namespace quorin::support {

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

inline CliRun Cli(const cli::Args& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = cli::Main(args, in, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace quorin::support
