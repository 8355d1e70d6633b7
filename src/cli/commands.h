// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The companion's commands, each in its own file with what the dispatcher
// and --help need to know of it (options.h). They take their streams so
// that tests can run them in-process. Exit statuses: 0 fine, 1 a damaged
// input file or a failed save, 2 misuse or bad input, 128 + the signal's
// number for train or play stopped by SIGINT, SIGTERM or SIGHUP (after
// saving).
#pragma once

#include <iosfwd>
#include <span>

#include "options.h"

namespace quorin::cli {

extern const Command kPickCommand;
extern const Command kPlayCommand;
extern const Command kDumpCommand;
extern const Command kCheckCommand;
extern const Command kPackCommand;
extern const Command kTrainCommand;
extern const Command kMatchCommand;
extern const Command kAnalyseCommand;
extern const Command kTablesCommand;
extern const Command kReviewCommand;
extern const Command kHintCommand;
extern const Command kStatsCommand;

// Every command, in the order quorin-cli --help lists them.
std::span<const Command* const> Commands();

// The whole program: the command named by args[0] on the words after it,
// --help, --version, a usage on misuse.
int Main(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quorin::cli
