// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/window_place.h"

#include <ostream>

#include <gtest/gtest.h>

#include "quorin/ui/artwork.h"
#include "quorin/ui/pixel_scale.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/window_shape.h"

// Qt's points as gtest prints them.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace quorin::ui {
namespace {

// Sums the rectangles a QRegion iterates over; they never overlap, so a pixel is counted once, and
// an empty region gives 0. The width is widened to qint64 before the multiplication.
qint64 Area(const QRegion& r) {
  qint64 area = 0;
  for (const QRect& q : r) area += qint64{q.width()} * q.height();
  return area;
}

// The artwork is loaded and its outline worked out on the first call, then shared by the tests
// below. It is in unscaled board pixels, so callers scale it themselves.
const QRegion& BoardShape() {
  static const QRegion shape = WindowShape(LoadArtwork().board);
  return shape;
}

struct Desk {
  const char* what;
  // The first copy is centred on the whole screen, while the later ones must stay inside the
  // available part, which leaves out panels.
  QRect screen, available;
  int scale;
  // Expected top-left corners of copies 1 and 2. On 1024x768 the lower right corner is 1024 - 466
  // = 558 and 768 - 318 = 450.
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
  // Outlines are compared, not window rectangles. On 1024x768 the rectangles at (0, 0) and (279,
  // 225) share 187 by 93 pixels, yet the desk expects no board pixel to be covered.
  const qint64 covered = Area(shape.translated(d.second) & shape.translated(first));
  if (d.clear) {
    EXPECT_EQ(covered, 0);
  }
  // Nowhere else on the screen would it cover less of the first board.
  for (int y = d.available.top(); y + window.height() <= d.available.bottom() + 1; y += 6 * d.scale) {
    // QRect's right() is left + width - 1, hence the + 1: on a screen 1024 wide the last x allowed
    // is 558. The scan samples every sixth board pixel, so at 800 wide it tries 330 but not 334.
    for (int x = d.available.left(); x + window.width() <= d.available.right() + 1; x += 6 * d.scale) {
      ASSERT_GE(Area(shape.translated(QPoint(x, y)) & shape.translated(first)), covered) << x << "," << y;
    }
  }
}

// gtest accepts only letters, digits and underscores in these names, and they must be unique, so a
// new desk's text has to follow that.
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

// Centring would give negative coordinates here, as 400 - 466 and 300 - 318 are both below zero,
// and no origin fits the whole window. The expected answer is the screen's own corner.
TEST(WindowPlace, ABoardLargerThanTheScreenKeepsItsTopLeftCornerOnIt) {
  const QRect screen(0, 0, 400, 300);
  const QPoint second = CopyOrigin(screen, screen, QSize(466, 318), BoardShape(), 1);
  EXPECT_EQ(second, QPoint(0, 0));
}

// The rules window on desks of every size: a table of screens, scales and
// whose turn it is.
struct RulesDesk {
  const char* what;
  QRect available;
  int scale;
  // 1 makes regions 1 to 6 the mover's pits, 2 makes it regions 8 to 13.
  int mover_side;
  // Room beside the board for a window that hides no pit, store or button.
  bool room;
  // Room for it at its largest without touching the board's window at all.
  bool wholly_beside;
};
void PrintTo(const RulesDesk& d, std::ostream* os) { *os << d.what; }

class RulesOnADesk : public testing::TestWithParam<RulesDesk> {};

TEST_P(RulesOnADesk, ItOpensBesideTheBoardAndNeverOverThePitsOfThePersonToMove) {
  const RulesDesk& d = GetParam();
  const QSize window(466 * d.scale, 318 * d.scale);
  const QRect board(CentredOrigin(d.available, window), window);
  // Left, top, right and bottom: the frame adds 2 to the width and 29 to the height of the
  // content.
  const QMargins frame(1, 24, 1, 5);
  const QSize largest(440, 520), least(280, 320);
  const QRect place = RulesPlace({d.available, board, d.scale, d.mover_side, frame, BoardShape()}, largest, least);
  EXPECT_TRUE(d.available.contains(place)) << "wholly on the screen";
  // The place includes the frame, whereas the size limits apply to the content alone. The limits
  // grow with the scale but the frame does not: at scale 2 the largest content is 880x1040 and the
  // whole window 882x1069.
  const QSize content = place.size().shrunkBy(frame);
  // boundedTo takes the smaller width and height separately, so equality means neither exceeds the
  // limit; expandedTo does the same for the minimum.
  EXPECT_TRUE(content.boundedTo(largest * d.scale) == content) << content.width() << "x" << content.height();
  EXPECT_TRUE(content.expandedTo(least * d.scale) == content) << content.width() << "x" << content.height();
  // Which regions of the board it hides, pixel by pixel on the screen.
  bool hides[kRegionCount] = {};
  // GetInd works in unscaled board pixels and a negative result means no region. Each pixel
  // becomes a square of scale by scale on the screen, so at scale 2 pixel (10, 20) is the 2x2
  // square at offset (20, 40) from the board's corner.
  for (int y = 0; y < 318; ++y)
    for (int x = 0; x < 466; ++x)
      if (const int r = GetInd(x, y);
          r >= 0 && place.intersects(QRect(board.topLeft() + QPoint(x, y) * d.scale, QSize(d.scale, d.scale))))
        hides[r] = true;
  for (int pit = 1; pit <= 6; ++pit) {
    // Adding 7 skips the store at region 7, so pits 1 to 6 become 8 to 13.
    const int mover_pit = d.mover_side == 1 ? pit : pit + 7;
    EXPECT_FALSE(hides[mover_pit]) << "a pit of the person to move: " << mover_pit;
  }
  // Without room other regions may be hidden, but the check on the mover's pits above still holds.
  if (d.room) {
    for (int r = 0; r < kRegionCount; ++r) EXPECT_FALSE(hides[r]) << "region " << r;
  }
  if (d.wholly_beside) {
    EXPECT_FALSE(place.intersects(board));
    EXPECT_EQ(content, largest * d.scale) << "as large as it is meant to be";
    EXPECT_TRUE(place.top() <= board.top() + 8 * d.scale) << "level with the board";
  }
}

// On 1024x768 the board leaves 279 pixels on either side, less than the 282 of the smallest framed
// window. The rules must therefore overlap the board's window, though they can still miss its
// regions.
INSTANTIATE_TEST_SUITE_P(
    WindowPlace, RulesOnADesk,
    testing::Values(RulesDesk{"1024x768", QRect(0, 0, 1024, 768), 1, 1, true, false},
                    RulesDesk{"1024x768TheBackRowToMove", QRect(0, 0, 1024, 768), 1, 2, true, false},
                    RulesDesk{"800x600", QRect(0, 0, 800, 600), 1, 1, false, false},
                    RulesDesk{"800x600TheBackRowToMove", QRect(0, 0, 800, 600), 1, 2, false, false},
                    RulesDesk{"1920x1080WithAPanel", QRect(0, 0, 1920, 1040), 1, 1, true, true},
                    RulesDesk{"ThePrimaryMonitorRightOfAnother", QRect(1024, 0, 1024, 768), 1, 1, true, false},
                    RulesDesk{"TwiceTheDensity1920x1080", QRect(0, 0, 1920, 1080), 2, 1, true, false},
                    RulesDesk{"TwiceTheDensity3840x2160", QRect(0, 0, 3840, 2160), 2, 1, true, true},
                    RulesDesk{"TwiceTheDensity1600x1200", QRect(0, 0, 1600, 1200), 2, 2, false, false}),
    [](const testing::TestParamInfo<RulesDesk>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace quorin::ui
