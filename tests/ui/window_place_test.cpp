// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/window_place.h"

#include <ostream>

#include <gtest/gtest.h>

#include "quorin/ui/artwork.h"
#include "quorin/ui/pixel_scale.h"
#include "quorin/ui/window_shape.h"

// Qt's points as gtest prints them.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace quorin::ui {
namespace {

qint64 Area(const QRegion& r) {
  qint64 area = 0;
  for (const QRect& q : r) area += qint64{q.width()} * q.height();
  return area;
}

const QRegion& BoardShape() {
  static const QRegion shape = WindowShape(LoadArtwork().board);
  return shape;
}

struct Desk {
  const char* what;
  QRect screen, available;
  int scale;
  QPoint second, third;
  // No pixel of either board lies under the other's.
  bool clear;
};
void PrintTo(const Desk& d, std::ostream* os) { *os << d.what; }

class CopiesOnADesk : public testing::TestWithParam<Desk> {};

TEST_P(CopiesOnADesk, TheFirstIsCentredAndTheOthersOpenInTheCornersThatCoverItLeast) {
  const Desk& d = GetParam();
  const QSize window(466 * d.scale, 318 * d.scale);
  const QRegion shape = ScaledUp(BoardShape(), d.scale);
  const QPoint first = CopyOrigin(d.screen, d.available, window, shape, 0);
  EXPECT_EQ(first, CentredOrigin(d.screen, window)) << "the first copy as ever";
  EXPECT_EQ(CopyOrigin(d.screen, d.available, window, shape, 1), d.second);
  EXPECT_EQ(CopyOrigin(d.screen, d.available, window, shape, 2), d.third);
  EXPECT_TRUE(d.available.contains(QRect(d.second, window))) << "wholly on the screen";
  const qint64 covered = Area(shape.translated(d.second) & shape.translated(first));
  if (d.clear) {
    EXPECT_EQ(covered, 0);
  }
  // Nowhere else on the screen would it cover less of the first board.
  for (int y = d.available.top(); y + window.height() <= d.available.bottom() + 1; y += 6 * d.scale) {
    for (int x = d.available.left(); x + window.width() <= d.available.right() + 1; x += 6 * d.scale) {
      ASSERT_GE(Area(shape.translated(QPoint(x, y)) & shape.translated(first)), covered) << x << "," << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    WindowPlace, CopiesOnADesk,
    testing::Values(
        Desk{"1024x768", QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 768), 1, {0, 0}, {558, 450}, true},
        Desk{"800x600", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600), 1, {0, 0}, {334, 282}, false},
        Desk{
            "1920x1080WithAPanelBelow", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 1, {0, 0}, {1454, 722}, true},
        Desk{"1024x768WithAPanelAbove", QRect(0, 0, 1024, 768), QRect(0, 28, 1024, 740), 1, {558, 450}, {0, 28}, true},
        Desk{"ThePrimaryMonitorRightOfAnother",
             QRect(1024, 0, 1024, 768),
             QRect(1024, 0, 1024, 768),
             1,
             {1024, 0},
             {1582, 450},
             true},
        Desk{
            "TwiceTheDensity1920x1080", QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080), 2, {0, 0}, {988, 444}, true}),
    [](const testing::TestParamInfo<Desk>& info) { return std::string(info.param.what); });

TEST(WindowPlace, ABoardLargerThanTheScreenKeepsItsTopLeftCornerOnIt) {
  const QRect screen(0, 0, 400, 300);
  const QPoint second = CopyOrigin(screen, screen, QSize(466, 318), BoardShape(), 1);
  EXPECT_EQ(second, QPoint(0, 0));
}

}  // namespace
}  // namespace quorin::ui
