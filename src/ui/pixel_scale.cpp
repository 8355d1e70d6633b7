// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/pixel_scale.h"

#include <algorithm>
#include <cmath>

namespace quorin::ui {

namespace {

// With the factor known at compile time, the inner loop has a fixed length.
template <int kScale>
void WidenRow(const QRgb* in, int w, QRgb* out) {
  for (int x = 0; x < w; ++x)
    for (int i = 0; i < kScale; ++i) out[x * kScale + i] = in[x];
}

}  // namespace

// Rounds down, never below 1: 2.9 gives 2 and 0.5 gives 1.
int WholeScale(qreal asked) { return asked < 2 ? 1 : static_cast<int>(std::floor(asked)); }

// 96 dpi counts as scale 1: 144 dpi with 1.5 asked is 2.25, so 2.
int DesktopScale(qreal logical_dpi, qreal asked) { return WholeScale(logical_dpi / 96 * asked); }

// scale must be at least 1. The caller can pass the same out again to save an allocation.
void ScaleUpInto(const QImage& frame, int scale, QImage& out) {
  // A frame cut to the outline keeps its transparency; pixels are copied whole either way.
  const bool as_is = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32_Premultiplied;
  const QImage src = as_is ? frame : frame.convertToFormat(QImage::Format_RGB32);
  const QSize size = src.size() * scale;
  // Every pixel is overwritten below, so a picture that already fits is reused without clearing.
  if (out.size() != size || out.format() != src.format()) out = QImage(size, src.format());
  const int w = src.width();
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* first = reinterpret_cast<QRgb*>(out.scanLine(y * scale));
    // The common factors in loops the compiler can widen.
    if (scale == 2)
      WidenRow<2>(in, w, first);
    else if (scale == 3)
      WidenRow<3>(in, w, first);
    else
      for (int x = 0; x < w; ++x)
        for (int i = 0; i < scale; ++i) first[x * scale + i] = in[x];
    // The other rows of the block are copies of the first, already widened one.
    for (int i = 1; i < scale; ++i)
      std::copy_n(first, out.width(), reinterpret_cast<QRgb*>(out.scanLine(y * scale + i)));
  }
}

QImage ScaledUp(const QImage& frame, int scale) {
  if (scale <= 1) return frame;
  QImage out;
  ScaleUpInto(frame, scale, out);
  return out;
}

QRegion ScaledUp(const QRegion& shape, int scale) {
  if (scale <= 1) return shape;
  QRegion out;
  // Position and size grow alike, so touching rectangles still touch: x 3, width 2 at scale 3
  // covers 9 to 14.
  for (const QRect& r : shape) out += QRect(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
  return out;
}

QPoint PicturePixel(QPointF at, int scale) {
  // Floor, not a bare cast: at scale 2, -1 becomes pixel -1, outside the picture, where a cast
  // would give 0.
  return {static_cast<int>(std::floor(at.x() / scale)), static_cast<int>(std::floor(at.y() / scale))};
}

}  // namespace quorin::ui
