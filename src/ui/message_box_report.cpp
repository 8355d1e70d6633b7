// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/message_box_report.h"

#include <QMessageBox>

#include "quorin/ui/problem_texts.h"

namespace quorin::ui {

void MessageBoxReport::Report(std::string_view message) {
  // The length is passed because a string_view need not end in a zero byte.
  Show(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

void MessageBoxReport::Report(const Problem& problem) { Show(ProblemText(problem)); }

void MessageBoxReport::Show(const QString& text) {
  // Returns only when the player has closed the box, so the caller waits in Report until then.
  QMessageBox::critical(parent_, QStringLiteral("Quorin v1.0"), text);
}

}  // namespace quorin::ui
