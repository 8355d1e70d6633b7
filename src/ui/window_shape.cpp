// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/window_shape.h"

#include "quorin/ui/regions.h"

namespace quorin::ui {

namespace {

// Cuts the black margin off a board picture, leaving the window's region, and centres a board on a
// screen. Black counts whatever its alpha.
bool PureBlack(const QImage& img, int x, int y) { return (img.pixel(x, y) & 0x00FFFFFFu) == 0; }

}  // namespace

QRegion WindowShape(const QImage& board) {
  const int w = board.width();
  const int h = board.height();
  const QRegion full = SetRectPoints(0, 0, w, h);
  QRegion cut = SetRectPoints(0, 0, w, 1);
  // Black enclosed by other colours stays, as each scan stops at the first non-black pixel. An
  // all-black row ends at x = -1 and goes whole.
  for (int y = 1; y < h; ++y) {
    int x = w - 1;
    while (x >= 0 && PureBlack(board, x, y)) --x;
    cut = cut.united(SetRectPoints(x + 1, y, w, y + 1));
  }
  for (int y = 1; y < h; ++y) {
    // Starting at 1 cuts column 0 unread, whatever its colour.
    int x = 1;
    while (x < w && PureBlack(board, x, y)) ++x;
    cut = cut.united(SetRectPoints(0, y, x, y + 1));
  }
  return full.subtracted(cut);
}

QPoint CentredOrigin(QSize screen, QSize board) {
  // C++ division truncates towards zero, as the placement wants.
  return {(screen.width() - board.width()) / 2, (screen.height() - board.height()) / 2};
}

// Adding the corner keeps this right for screens not starting at (0, 0).
QPoint CentredOrigin(const QRect& screen, QSize board) {
  return screen.topLeft() + CentredOrigin(screen.size(), board);
}

}  // namespace quorin::ui
