// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the commands that search find the endgame tables.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "quorin/analysis/solver.h"

namespace quorin::cli {

// Where the tables live unless --tables says otherwise: the user's cache,
// as they can always be built again. Nullopt when neither XDG_CACHE_HOME
// nor HOME names a folder.
std::optional<std::string> DefaultTablesPath();

// The tables named by --tables (`given`), or the default ones when they are
// there. A file that cannot be used is reported as `command`'s and the
// command goes on without it.
std::optional<EndgameTables> OpenTables(const std::optional<std::string>& given, const char* command,
                                        std::ostream& err);

}  // namespace quorin::cli
