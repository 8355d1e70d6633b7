// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "quorin/ui/see_through.h"

namespace quorin::ui {
namespace {

// The X shape flag decides for xcb, while wayland stays false with it set and offscreen is true
// without it.
TEST(SeeThrough, OnlyWaylandAndAnXServerWithoutShapeCannotCutTheWindow) {
  const struct {
    const char* platform;
    bool x_shape;
    bool cuts;
  } cases[] = {
      {"xcb", true, true},          {"xcb", false, false},      {"wayland", true, false},
      {"wayland-egl", true, false}, {"offscreen", false, true}, {"minimal", true, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CutsWindowShapes(QString::fromLatin1(c.platform), c.x_shape), c.cuts) << c.platform << " " << c.x_shape;
}

TEST(SeeThrough, InsideTheOutlineTheFrameOpaqueOutsideNothingAtAll) {
  QRegion shape;
  shape += QRect(2, 1, 4, 1);
  shape += QRect(1, 2, 6, 2);
  shape += QRect(7, 9, 4, 4);  // reaching past the picture's edge
  // Of the third rectangle only (7, 9) lies inside this 8 by 10 picture.
  const QSize size(8, 10);
  QImage frame(size, QImage::Format_RGB32);
  // Red steps by 10 per column and green by 20 per row, so a misplaced pixel shows: (3, 2) is red
  // 35, green 43.
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) frame.setPixel(x, y, qRgb(10 * x + 5, 20 * y + 3, x == y ? 0 : 255));
  SeeThroughFrame see(shape, size);
  for (int round = 0; round < 2; ++round) {
    const QImage& cut = see.Cut(frame);
    ASSERT_EQ(cut.size(), size);
    ASSERT_EQ(cut.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        // The stored word is read as it is, so colour left under a zero alpha fails too.
        const QRgb seen = reinterpret_cast<const QRgb*>(cut.constScanLine(y))[x];
        EXPECT_EQ(seen, shape.contains(QPoint(x, y)) ? frame.pixel(x, y) | 0xFF000000u : 0u) << x << "," << y;
      }
    // A new frame replaces the last one entirely.
    frame.fill(qRgb(1, 2, 3));
  }
  // Comparing addresses requires Last() to hand out the same image object as Cut(), not an equal
  // copy.
  EXPECT_EQ(&see.Last(), &see.Cut(frame));
}

}  // namespace
}  // namespace quorin::ui
