// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's way of showing a failure: a message box over the board.
#pragma once

#include <QWidget>

#include "quorin/engine/error_report.h"

namespace quorin::ui {

class MessageBoxReport final : public ErrorReport {
 public:
  explicit MessageBoxReport(QWidget* parent = nullptr) : parent_(parent) {}
  void Report(std::string_view message) override;

 private:
  QWidget* parent_;
};

}  // namespace quorin::ui
