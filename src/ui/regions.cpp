#include "quorin/ui/regions.h"

#include <cstdint>

#include <QPolygon>

namespace quorin::ui {

const std::array<Quad, kRegionCount> RegionQuads = {{
    {{{125, 233}, {31, 161}, {72, 142}, {165, 210}}},
    {{{191, 208}, {139, 173}, {170, 159}, {220, 192}}},
    {{{234, 184}, {184, 151}, {211, 137}, {260, 169}}},
    {{{275, 161}, {226, 130}, {251, 116}, {300, 146}}},
    {{{312, 139}, {264, 109}, {288, 96}, {335, 126}}},
    {{{348, 117}, {302, 90}, {323, 78}, {368, 105}}},
    {{{380, 97}, {336, 71}, {357, 61}, {402, 86}}},
    {{{401, 74}, {310, 26}, {335, 15}, {427, 60}}},
    {{{313, 61}, {269, 38}, {289, 28}, {333, 51}}},
    {{{279, 78}, {237, 54}, {256, 44}, {299, 68}}},
    {{{240, 95}, {200, 72}, {221, 61}, {262, 84}}},
    {{{202, 115}, {162, 89}, {186, 78}, {224, 103}}},
    {{{163, 137}, {122, 108}, {147, 96}, {187, 124}}},
    {{{120, 159}, {79, 129}, {106, 115}, {147, 146}}},
    {{{172, 253}, {204, 234}, {204, 272}, {172, 291}}},
    {{{215, 227}, {247, 208}, {247, 246}, {215, 265}}},
    {{{258, 201}, {290, 182}, {290, 219}, {258, 238}}},
    {{{301, 175}, {333, 156}, {333, 191}, {301, 211}}},
    {{{344, 149}, {376, 130}, {376, 164}, {344, 184}}},
    {{{387, 123}, {419, 104}, {419, 136}, {387, 157}}},
}};

namespace {

int Sign(std::int64_t v) { return (v > 0) - (v < 0); }

bool Inside(const Quad& q, int x, int y) {
  for (int j = 0; j < 4; ++j) {
    const Point a = q[j];
    const Point b = q[(j + 1) % 4];
    const Point r = q[(j + 2) % 4];
    std::int64_t dx = b.x - a.x;
    const std::int64_t dy = b.y - a.y;
    if (dx == 0) dx = 1;
    const std::int64_t s_ref = (r.x - a.x) * dy - (r.y - a.y) * dx;
    // 64 bits: a point far outside the picture must not overflow.
    const std::int64_t s_pt = (static_cast<std::int64_t>(x) - a.x) * dy - (static_cast<std::int64_t>(y) - a.y) * dx;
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

QRegion SetRectPoints(int x1, int y1, int x2, int y2) {
  const QPolygon corners({QPoint(x1, y1), QPoint(x2, y1), QPoint(x2, y2), QPoint(x1, y2)});
  return QRegion(corners, Qt::WindingFill);
}

}  // namespace quorin::ui
