// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <climits>

#include <gtest/gtest.h>

#include "quorin/ui/regions.h"

namespace quorin::ui {
namespace {

struct Case {
  int x, y, region;
};

TEST(GetInd, PointsOfTheBoard) {
  const Case cases[] = {
      // corners lie inside
      {125, 233, 0},
      {31, 161, 0},
      {172, 291, 14},
      {204, 234, 14},
      // a button's left column is out but for its lowest pixel; its right column is in
      {172, 290, -1},
      {173, 290, 14},
      {204, 253, 14},
      {205, 253, -1},
      // centres
      {98, 186, 0},
      {368, 43, 7},
      {188, 262, 14},
      // gaps between regions
      {233, 100, -1},
      {210, 250, -1},
      // away from the board and outside the picture
      {0, 0, -1},
      {465, 317, -1},
      {-5, -5, -1},
      {INT_MAX, INT_MAX, -1},
      {INT_MIN, 160, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(GetInd(c.x, c.y), c.region) << c.x << "," << c.y;
}

TEST(GetInd, CentreOfEveryRegionGivesThatRegion) {
  for (int r = 0; r < kRegionCount; ++r) {
    const QPoint middle = RegionMiddle(r);
    EXPECT_EQ(GetInd(middle.x(), middle.y()), r);
  }
}

TEST(GetInd, ButtonColumns) {
  for (int r = kFirstButton; r < kRegionCount; ++r) {
    const Quad& q = RegionQuads[r];
    for (int y = q[0].y; y <= q[3].y; ++y)
      EXPECT_EQ(GetInd(q[0].x, y), y == q[3].y ? r : -1) << "left column of " << r << " at y " << y;
    for (int y = q[1].y; y <= q[2].y; ++y) EXPECT_EQ(GetInd(q[1].x, y), r) << "right column of " << r << " at y " << y;
    EXPECT_EQ(GetInd(q[1].x + 1, (q[1].y + q[2].y) / 2), -1);
  }
}

TEST(GetInd, CellsAreTestedOnTheirExactEdges) {
  // The front corner of pit 1 and the points just beyond it.
  EXPECT_EQ(GetInd(191, 208), 1);
  EXPECT_EQ(GetInd(191, 209), -1);
  EXPECT_EQ(GetInd(220, 192), 1);
  EXPECT_EQ(GetInd(221, 192), -1);
}

TEST(SetRectPoints, CoversTheHalfOpenRectangle) {
  const QRegion r = SetRectPoints(3, 5, 10, 8);
  EXPECT_EQ(r, QRegion(QRect(3, 5, 7, 3)));
  EXPECT_TRUE(r.contains(QPoint(3, 5)));
  EXPECT_TRUE(r.contains(QPoint(9, 7)));
  EXPECT_FALSE(r.contains(QPoint(10, 7)));
  EXPECT_FALSE(r.contains(QPoint(9, 8)));
  EXPECT_TRUE(SetRectPoints(4, 1, 4, 2).isEmpty());
  EXPECT_EQ(SetRectPoints(0, 0, 466, 318), QRegion(QRect(0, 0, 466, 318)));
}

}  // namespace
}  // namespace quorin::ui
