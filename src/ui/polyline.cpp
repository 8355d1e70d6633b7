// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/polyline.h"

#include <cstdlib>

namespace quorin::ui {

namespace {

void Plot(QImage& frame, int x, int y, QRgb colour) {
  if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) return;
  reinterpret_cast<QRgb*>(frame.scanLine(y))[x] = colour;
}

// Bresenham from a to b; the end point itself is not drawn.
void Segment(QImage& frame, Point a, Point b, QRgb colour) {
  const int dx = std::abs(b.x - a.x);
  const int dy = -std::abs(b.y - a.y);
  const int sx = a.x < b.x ? 1 : -1;
  const int sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  int x = a.x;
  int y = a.y;
  while (x != b.x || y != b.y) {
    Plot(frame, x, y, colour);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace

void DrawPolyline(QImage& frame, const Point* p, int n, QRgb colour) {
  for (int i = 0; i + 1 < n; ++i) Segment(frame, p[i], p[i + 1], colour);
}

}  // namespace quorin::ui
