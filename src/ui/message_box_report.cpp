// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/message_box_report.h"

#include <QMessageBox>

namespace quorin::ui {

void MessageBoxReport::Report(std::string_view message) {
  QMessageBox::critical(parent_, QStringLiteral("Quorin v1.0"),
                        QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
}

}  // namespace quorin::ui
