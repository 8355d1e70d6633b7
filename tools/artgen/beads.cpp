// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Glass beads: the eight seed sprites and, at any size, the icon's beads.
#include "beads.h"
#include "artgen.h"
#include "mathutil.h"

#include <algorithm>

namespace artgen {

const BeadPalette kDarkBead{{0, 16, 128}, {0, 0, 159}, {0, 80, 255}, {192, 224, 255}};
const BeadPalette kLightBead{{32, 48, 191}, {0, 95, 239}, {0, 159, 240}, {159, 240, 255}};

namespace {

V3 blend(V3 a, V3 b, double t) { return a * (1 - t) + b * t; }

}  // namespace

// Colour of the glass at (nx, ny) of the unit disc, y downwards, lit from the
// upper left: a whitish glint there, a band of body colour running from the
// upper right to the lower left, and the light that passes through the bead
// gathering in the lower right with a second, smaller glint.
V3 beadColour(const BeadPalette& pal, double nx, double ny) {
  const double t = (nx + ny) * 0.70710678;  // -1 upper left, +1 lower right
  const double r2 = nx * nx + ny * ny;
  V3 c = pal.body;
  // upper-left half: a little lighter than the body, towards the glint
  if (t < 0) c = blend(pal.body, blend(pal.body, pal.band, 0.45), smooth(-0.15, -0.75, t));
  // lower-right half: the light band
  c = blend(c, pal.band, smooth(0.12, 0.55, t) * (1 - 0.35 * smooth(0.75, 1.0, r2)));
  // the rim darkens towards the outline
  c = blend(c, pal.outline, 0.55 * smooth(0.55, 1.0, r2) * (t < 0.3 ? 1.0 : 0.5));
  // main glint: an oval patch in the upper-left quarter
  const double gx = (nx + 0.36) / 0.30, gy = (ny + 0.40) / 0.22;
  const double g = gx * gx + gy * gy;
  c = blend(c, pal.glint, smooth(1.3, 0.55, g));
  // second, small glint in the lower right
  const double hx = (nx - 0.40) / 0.15, hy = (ny - 0.44) / 0.13;
  c = blend(c, pal.glint, 0.85 * smooth(1.2, 0.4, hx * hx + hy * hy));
  return c;
}

QImage beadsImage() {
  QImage img(128, 16, QImage::Format_ARGB32);
  img.fill(0u);
  for (int i = 0; i < 8; ++i) {
    const int cls = i % 4;
    const BeadPalette& pal = i < 4 ? kDarkBead : kLightBead;
    // Disc of 15 - cls pixels resting on row 14 and column 1.
    const double cx = 8.0 - cls / 2.0, cy = 7.0 + cls / 2.0, r = (15 - cls) / 2.0;
    auto inside = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < 16 && y < 16 && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        if (!inside(x, y)) continue;
        V3 c;
        const bool ring = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
        if (ring) {
          c = pal.outline;
        } else {
          constexpr int kS = 4;
          for (int sy = 0; sy < kS; ++sy)
            for (int sx = 0; sx < kS; ++sx) {
              const double px = x - 0.5 + (sx + 0.5) / kS, py = y - 0.5 + (sy + 0.5) / kS;
              c = c + beadColour(pal, (px - cx) / (r - 0.5), (py - cy) / (r - 0.5));
            }
          c = c * (1.0 / (kS * kS));
        }
        auto ch = [](double v) { return std::clamp(static_cast<int>(v + 0.5), 0, 255); };
        img.setPixel(16 * i + x, y, qRgba(ch(c.x), ch(c.y), ch(c.z), 255));
      }
  }
  return img;
}

void paintBead(QImage& img, double cx, double cy, double r, const BeadPalette& pal) {
  // Anti-aliased for the icon; the outline ring scales with the bead.
  const double ring = std::max(1.0, r / 7.5);
  const int x0 = std::max(0, static_cast<int>(cx - r - 1)),
            x1 = std::min(img.width() - 1, static_cast<int>(cx + r + 1));
  const int y0 = std::max(0, static_cast<int>(cy - r - 1)),
            y1 = std::min(img.height() - 1, static_cast<int>(cy + r + 1));
  constexpr int kS = 5;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      V3 sum;
      int n = 0;
      for (int sy = 0; sy < kS; ++sy)
        for (int sx = 0; sx < kS; ++sx) {
          const double px = x + (sx + 0.5) / kS, py = y + (sy + 0.5) / kS;
          const double dx = px - cx, dy = py - cy, d = std::sqrt(dx * dx + dy * dy);
          if (d > r) continue;
          ++n;
          sum = sum + (d > r - ring ? pal.outline : beadColour(pal, dx / (r - ring), dy / (r - ring)));
        }
      if (!n) continue;
      const double a = static_cast<double>(n) / (kS * kS);
      const V3 c = sum * (1.0 / n);
      // "over" onto what is there already
      const QRgb under = img.pixel(x, y);
      const double ua = qAlpha(under) / 255.0;
      const double oa = a + ua * (1 - a);
      auto ch = [&](double top, int bottom) {
        const double v = (top * a + bottom * ua * (1 - a)) / oa;
        return std::clamp(static_cast<int>(v + 0.5), 0, 255);
      };
      img.setPixel(x, y,
                   qRgba(ch(c.x, qRed(under)), ch(c.y, qGreen(under)), ch(c.z, qBlue(under)),
                         std::clamp(static_cast<int>(oa * 255 + 0.5), 0, 255)));
    }
}

}  // namespace artgen
