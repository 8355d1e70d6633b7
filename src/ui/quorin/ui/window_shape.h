// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's outline: row by row, the span from the first to the last
// pixel of the board picture that is not pure black, leaving out row 0 and
// column 0. Everything outside belongs to whatever lies below the window.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

namespace quorin::ui {

QRegion WindowShape(const QImage& board);

// Top-left corner that centres `board` on `screen`; may be negative on a
// screen smaller than the board.
QPoint CentredOrigin(QSize screen, QSize board);

}  // namespace quorin::ui
