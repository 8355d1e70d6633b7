// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What dump, pack and train share: failures of the memory file kept until
// the command decides where in its output they go.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "quorin/engine/error_report.h"
#include "text.h"

namespace quorin::cli {

// Prints each kept message as one line "quorin-cli: COMMAND: message"; the
// file names in them are the user's input.
inline void PrintReports(const CollectingErrorReport& report, const char* command, std::ostream& err) {
  for (const std::string& m : report.messages) err << "quorin-cli: " << command << ": " << Escaped(m) << '\n';
}

}  // namespace quorin::cli
