// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game's failures go: the window shows them in a message box, the
// command-line companion prints them on standard error. The engine never
// decides how a failure is shown, only that it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorin {

class ErrorReport {
 public:
  virtual ~ErrorReport() = default;
  virtual void Report(std::string_view message) = 0;
};

// Keeps the messages; for tests, and for callers that show them later.
class CollectingErrorReport final : public ErrorReport {
 public:
  void Report(std::string_view message) override { messages.emplace_back(message); }
  std::vector<std::string> messages;
};

}  // namespace quorin
