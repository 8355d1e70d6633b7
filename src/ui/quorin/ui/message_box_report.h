// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's way of showing a failure: a message box over the board,
// the memory file's failures worded in the player's language.
#pragma once

#include <QWidget>

#include "quorin/engine/error_report.h"

namespace quorin::ui {

class MessageBoxReport final : public ErrorReport {
 public:
  explicit MessageBoxReport(QWidget* parent = nullptr) : parent_(parent) {}
  void Report(std::string_view message) override;
  // In the player's language.
  void Report(const Problem& problem) override;

 private:
  void Show(const QString& text);
  QWidget* parent_;
};

}  // namespace quorin::ui
