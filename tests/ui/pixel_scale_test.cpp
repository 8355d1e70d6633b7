// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "quorin/ui/pixel_scale.h"

namespace quorin::ui {
namespace {

TEST(DesktopScale, WholeFactorsFromTwiceTheDensityOn) {
  // Density and request multiply before the rounding down: 144 dpi asked 1.5 is 1.5 * 1.5 = 2.25,
  // so 2, where rounding the density first would give 1. The result stays at least 1, even for 96
  // dpi asked 0.5.
  const struct {
    qreal dpi, asked;
    int scale;
  } cases[] = {{96, 1, 1}, {120, 1, 1},  {144, 1, 1},   {191, 1, 1}, {192, 1, 2},   {288, 1, 3},
               {96, 2, 2}, {96, 1.5, 1}, {144, 1.5, 2}, {192, 2, 4}, {96, 2.75, 2}, {96, 0.5, 1}};
  for (const auto& c : cases) EXPECT_EQ(DesktopScale(c.dpi, c.asked), c.scale) << c.dpi << " dpi, asked " << c.asked;
}

TEST(ScaledUp, EveryPixelBecomesASquareBlock) {
  QImage frame(3, 2, QImage::Format_RGB32);
  // Red follows x and green follows y, so no two pixels match and a swapped axis or a wrong
  // neighbour shows.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) frame.setPixel(x, y, qRgb(10 * x, 100 + y, 7));
  EXPECT_EQ(ScaledUp(frame, 1), frame);
  // Kept across the scales: it comes to ScaleUpInto first null, then holding the smaller picture
  // of the scale before.
  QImage reused;
  for (const int scale : {2, 3, 4}) {
    const QImage big = ScaledUp(frame, scale);
    ASSERT_EQ(big.size(), QSize(3, 2) * scale);
    for (int y = 0; y < 2 * scale; ++y)
      for (int x = 0; x < 3 * scale; ++x)
        EXPECT_EQ(big.pixel(x, y), frame.pixel(x / scale, y / scale)) << x << "," << y << " at scale " << scale;
    ScaleUpInto(frame, scale, reused);
    EXPECT_EQ(reused, big) << scale;
  }

  // Pixels (1,0), (2,0) and (0,1): not a rectangle, so scaling only the bounding box would fail
  // below.
  const QRegion shape = QRegion(1, 0, 2, 1) + QRegion(0, 1, 1, 1);
  const QRegion scaled = ScaledUp(shape, 2);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(scaled.contains(QPoint(x, y)), shape.contains(QPoint(x / 2, y / 2))) << x << "," << y;
}

// Both device pixels of a block are the same picture pixel, on either side
// of the window's origin.
TEST(PicturePixel, RoundsDownToTheBlock) {
  // At scale 2, x = -3 is -1.5 and must give -2; integer division would give -1.
  const struct {
    QPointF at;
    int scale;
    QPoint pixel;
  } cases[] = {{{247, 227}, 1, {247, 227}}, {{494, 454}, 2, {247, 227}},    {{495, 455}, 2, {247, 227}},
               {{496, 456}, 2, {248, 228}}, {{-1, -2}, 2, {-1, -1}},        {{-3, 5}, 2, {-2, 2}},
               {{8, 9}, 3, {2, 3}},         {{247.5, 227.5}, 1, {247, 227}}};
  for (const auto& c : cases)
    EXPECT_EQ(PicturePixel(c.at, c.scale), c.pixel) << c.at.x() << "," << c.at.y() << " at scale " << c.scale;
}

}  // namespace
}  // namespace quorin::ui
