// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets.h"

#include <gtest/gtest.h>

#include <QRegion>

#include "quorin/ui/window_shape.h"

#include <vector>

namespace {

class BoardPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    board = committed("board.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(board.size(), QSize(artgen::kBoardW, artgen::kBoardH));
  }
  std::vector<int> boardRowsInColumn(int x) const {
    std::vector<int> rows;
    for (int y = 0; y < board.height(); ++y)
      if (!isBlack(board.pixel(x, y))) rows.push_back(y);
    return rows;
  }
  QImage board;
};

TEST_F(BoardPicture, OutlineTouchesTheFixedPoints) {
  for (int x = 0; x < board.width(); ++x) EXPECT_TRUE(isBlack(board.pixel(x, 0))) << "row 0, x " << x;
  for (int y = 0; y < board.height(); ++y) EXPECT_TRUE(isBlack(board.pixel(0, y))) << "column 0, y " << y;

  struct Edge {
    int column, first, last;
  };
  for (const Edge e : {Edge{465, 65, 72}, Edge{1, 155, 164}}) {
    const std::vector<int> rows = boardRowsInColumn(e.column);
    ASSERT_FALSE(rows.empty()) << "the board does not reach column " << e.column;
    EXPECT_GE(rows.front(), e.first) << "column " << e.column;
    EXPECT_LE(rows.back(), e.last) << "column " << e.column;
  }
  bool top = false, bottom = false;
  for (int x = 0; x < board.width(); ++x) {
    top = top || !isBlack(board.pixel(x, 1));
    bottom = bottom || !isBlack(board.pixel(x, 317));
  }
  EXPECT_TRUE(top) << "the board does not reach row 1";
  EXPECT_TRUE(bottom) << "the board does not reach row 317";

  // Beads a pit cannot show are parked at (9, 9) to (27, 27): the window's
  // rows there must start right of that square.
  for (int y = 9; y <= 27; ++y)
    for (int x = 1; x <= 27; ++x) EXPECT_TRUE(isBlack(board.pixel(x, y))) << "board pixel at " << x << "," << y;
}

TEST_F(BoardPicture, EngravingTonesComeFromTheLeftStore) {
  constexpr artgen::Pt lp = quorin::ui::kLightTonePoint, dp = quorin::ui::kDarkTonePoint;
  const QRgb light = board.pixel(lp.x, lp.y), dark = board.pixel(dp.x, dp.y);
  EXPECT_TRUE(inRegion(0, lp.x, lp.y) && inRegion(0, dp.x, dp.y));
  EXPECT_GE(luma(light), 195) << "pale tone too dark: " << qRed(light) << "," << qGreen(light) << "," << qBlue(light);
  EXPECT_GE(luma(dark), 90) << "dark tone: " << qRed(dark) << "," << qGreen(dark) << "," << qBlue(dark);
  EXPECT_LE(luma(dark), 160) << "dark tone: " << qRed(dark) << "," << qGreen(dark) << "," << qBlue(dark);
  EXPECT_GE(luma(light) - luma(dark), 60) << "the engraving needs contrast";
}

// A count is written at its fixed corner whatever the outline; the outline
// must hold the digits of every count, or the board's edge cuts them.
TEST_F(BoardPicture, EveryCountsLabelLiesInsideTheWindowsOutline) {
  const QRegion shape = quorin::ui::WindowShape(board);
  const quorin::ui::LabelBox box = quorin::ui::kCountLabelBox;
  for (int cell = 0; cell < 14; ++cell) {
    const artgen::Pt at = quorin::ui::CountLabelPos[static_cast<std::size_t>(cell)];
    const QRect label(at.x + box.dx, at.y + box.dy, box.w, box.h);
    EXPECT_TRUE(QRegion(label).subtracted(shape).isEmpty())
        << "cell " << cell << ": the label's box " << label.x() << "," << label.y() << " " << label.width() << "x"
        << label.height() << " leaves the board";
  }
}

// The window is cut row by row from the first to the last pixel that is not
// pure black; a black pixel between them would show the background colour.
TEST_F(BoardPicture, NoPureBlackInsideTheOutline) {
  for (int y = 1; y < board.height(); ++y) {
    int first = -1, last = -1;
    for (int x = 1; x < board.width(); ++x)
      if (!isBlack(board.pixel(x, y))) {
        if (first < 0) first = x;
        last = x;
      }
    for (int x = first; first >= 0 && x <= last; ++x)
      ASSERT_FALSE(isBlack(board.pixel(x, y))) << "black pixel inside the board at " << x << "," << y;
  }
}

TEST_F(BoardPicture, EveryRegionLiesOnTheBoard) {
  for (int r = 0; r < 20; ++r) {
    int pixels = 0;
    for (int y = 0; y < board.height(); ++y)
      for (int x = 0; x < board.width(); ++x) {
        if (!inRegion(r, x, y)) continue;
        ++pixels;
        ASSERT_FALSE(isBlack(board.pixel(x, y))) << "region " << r << " at " << x << "," << y;
      }
    EXPECT_GT(pixels, 300) << "region " << r;
  }
}

// Each cell's hollow holds its whole region, and hollows keep a ridge of
// marble between them.
TEST(BoardGeometry, HollowsHoldTheirRegionsAndStayApart) {
  for (int y = 0; y < artgen::kBoardH; ++y)
    for (int x = 0; x < artgen::kBoardW; ++x) {
      int in = 0;
      for (int cell = 0; cell < 14; ++cell) {
        if (artgen::inHollow(cell, x, y)) ++in;
        if (inRegion(cell, x, y)) {
          ASSERT_TRUE(artgen::inHollow(cell, x, y)) << "region " << cell << " leaves its hollow at " << x << "," << y;
        }
      }
      ASSERT_LE(in, 1) << "hollows meet at " << x << "," << y;
    }
}

// A bead sprite must show the bead lying in its hollow, not on the rim: its
// disc, all but a thin edge, lies inside the hollow's rim on the screen.
TEST(BoardGeometry, EveryBeadSlotThatShowsSitsInItsHollow) {
  struct Slot {
    int cell;
    artgen::Pt at;
  };
  std::vector<Slot> beads;
  for (int pit = 1; pit <= 13; ++pit) {
    if (pit == 7) continue;
    const int shown = pit == 1 ? 12 : 8;  // other pits park beads 9 to 12 off the board
    for (int s = 0; s < shown; ++s)
      beads.push_back({pit, artgen::kPitSeedPos[static_cast<std::size_t>(pit)][static_cast<std::size_t>(s)]});
  }
  for (const artgen::Pt p : artgen::kStoreSeedPos0) beads.push_back({0, p});
  for (const artgen::Pt p : artgen::kStoreSeedPos7) beads.push_back({7, p});
  for (const Slot& s : beads) {
    const int cls = s.cell == 0 ? 0 : (s.cell == 7 ? 3 : artgen::sizeClass(s.cell));
    const double cx = s.at.x + 8.0 - cls / 2.0, cy = s.at.y + 7.0 + cls / 2.0, r = (15 - cls) / 2.0;
    const double k = 0.7 * r, d = k * 0.7071;
    for (const auto& [dx, dy] :
         {std::pair{0.0, 0.0}, {-k, 0.0}, {k, 0.0}, {0.0, -k}, {0.0, k}, {-d, -d}, {d, -d}, {-d, d}, {d, d}})
      EXPECT_TRUE(artgen::inHollow(s.cell, cx + dx, cy + dy))
          << "cell " << s.cell << " slot at " << s.at.x << "," << s.at.y;
  }
}

}  // namespace
