// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/regions.h"

#include <cstdint>

#include <QPolygon>

namespace quorin::ui {

namespace {

// Works out which region a picture point belongs to, and derives a rectangle and a middle point
// from the same corners. GetInd tries the quads in number order, and Inside tells for each, by the
// signs of cross products, whether the point is on the inner side of its four edges.
int Sign(std::int64_t v) { return (v > 0) - (v < 0); }

bool Inside(const Quad& q, int x, int y) {
  for (int j = 0; j < 4; ++j) {
    const Point a = q[j];
    const Point b = q[(j + 1) % 4];
    const Point r = q[(j + 2) % 4];
    std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    if (dx == 0) dx = 1;
    // The corner after the edge shows which side is inner, so the corners may run either way
    // round.
    const std::int64_t s_ref = (r.x - a.x) * dy - (r.y - a.y) * dx;
    // 64 bits: a point far outside the picture must not overflow.
    const std::int64_t s_pt = (static_cast<std::int64_t>(x) - a.x) * dy - (static_cast<std::int64_t>(y) - a.y) * dx;
    // A zero passes, so a point exactly on the tested line counts as inside.
    if (Sign(s_ref) * Sign(s_pt) < 0) return false;
  }
  return true;
}

}  // namespace

int GetInd(int x, int y) {
  for (int r = 0; r < kRegionCount; ++r)
    if (Inside(RegionQuads[r], x, y)) return r;
  return -1;
}

QPoint RegionMiddle(int region) {
  if (region < 0 || region >= kRegionCount) return {};
  int sx = 0, sy = 0;
  for (const Point& p : RegionQuads[region]) sx += p.x, sy += p.y;
  return {sx / 4, sy / 4};
}

QRect RegionRect(int region) {
  if (region < 0 || region >= kRegionCount) return {};
  QRect r;
  // A null r takes over the first corner's rectangle unchanged, so (0, 0) is not drawn in.
  for (const Point& p : RegionQuads[region]) r |= QRect(p.x, p.y, 1, 1);
  return r;
}

QRegion SetRectPoints(int x1, int y1, int x2, int y2) {
  const QPolygon corners({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2)});
  return QRegion(corners, Qt::WindingFill);
}

}  // namespace quorin::ui
