// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/window_place.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "quorin/ui/window_shape.h"

namespace quorin::ui {

namespace {

qint64 Area(const QRegion& r) {
  qint64 area = 0;
  for (const QRect& q : r) area += qint64{q.width()} * q.height();
  return area;
}

qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64{r.width()} * r.height(); }

}  // namespace

QPoint CopyOrigin(const QRect& screen, const QRect& available, QSize window, const QRegion& shape, int copy) {
  std::vector<QPoint> opened{CentredOrigin(screen, window)};
  const int left = available.left(), top = available.top();
  // A board larger than the screen keeps its top-left corner on it.
  const int right = std::max(left, available.right() + 1 - window.width());
  const int bottom = std::max(top, available.bottom() + 1 - window.height());
  const QPoint corners[] = {{left, top}, {right, bottom}, {right, top}, {left, bottom}};
  while (static_cast<int>(opened.size()) <= copy) {
    // The board's own pixels first; where none meet, the windows' frames.
    std::pair<qint64, qint64> least{std::numeric_limits<qint64>::max(), 0};
    QPoint best = corners[0];
    for (const QPoint& corner : corners) {
      std::pair<qint64, qint64> covered{0, 0};
      for (const QPoint& other : opened) {
        covered.first += Area(shape.translated(corner) & shape.translated(other));
        covered.second += Area(QRect(corner, window) & QRect(other, window));
      }
      if (covered < least) least = covered, best = corner;
    }
    opened.push_back(best);
  }
  return opened[copy];
}

}  // namespace quorin::ui
