// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QPainter>

#include "quorin/ui/board_renderer.h"
#include "quorin/ui/seed_layout.h"

namespace quorin::ui {
namespace {

// Checks the board renderer pixel by pixel on small made-up pictures, so that a pixel of the frame
// can be traced back to the sprite, tone or label that drew it. Each test fills an Art, builds a
// BoardRenderer from its three images, draws a layer and reads the result through Frame(). The
// frame keeps what was drawn on it, so RestoreFrame goes before a draw that must not see an
// earlier one. Compose is tested last and needs no such call.
constexpr QRgb kGrey = 0xFF646464;
constexpr QRgb kLight = 0xFFDEDEE7;
constexpr QRgb kDark = 0xFF847373;
constexpr QRgb kBlue = 0xFF0000FF;

// Plain grey board with the two tones where they are sampled; each bead is
// one pixel at its cell's lower-left (1, 14), in a colour of its own.
QRgb BeadColour(int sprite) { return qRgb(20 + sprite, 200, 60); }

// The sizes matter: beads holds eight 16 x 16 sprites side by side, and menu six 32 x 32 glyphs,
// which regions 14 to 19 light in turn. The constructor has to fill an image before setting single
// pixels, since fill overwrites the whole picture.
struct Art {
  QImage board{466, 318, QImage::Format_RGB32};
  QImage beads{128, 16, QImage::Format_ARGB32};
  QImage menu{192, 32, QImage::Format_RGB32};
  Art() {
    board.fill(kGrey);
    board.setPixel(88, 195, kLight);
    board.setPixel(113, 180, kDark);
    beads.fill(Qt::transparent);
    // Sprite 3, for example, has its only opaque pixel at (49, 14). With the rest transparent,
    // overlapping beads do not cover each other's marks.
    for (int i = 0; i < 8; ++i) beads.setPixel(16 * i + 1, 14, BeadColour(i));
    menu.fill(qRgb(0, 255, 0));
  }
};

// The comparison covers all 32 bits, so expected colours need alpha 0xFF, which qRgb supplies.
QRgb At(const BoardRenderer& r, Point p) { return r.Frame().pixel(p.x, p.y); }
Point BeadPixel(Point slot) { return {slot.x + 1, slot.y + 14}; }

// Counts exact matches only, in a window 32 wide and 22 high that starts two pixels above and left
// of the label's corner. Bead colours have green 200, so they never add to the count.
int BluePixelsNear(const BoardRenderer& r, int cell) {
  const Point at = CountLabelPos[cell];
  int n = 0;
  for (int y = at.y - 2; y < at.y + 20; ++y)
    for (int x = at.x - 2; x < at.x + 30; ++x)
      if (x >= 0 && x < 466 && y < 318 && r.Frame().pixel(x, y) == kBlue) ++n;
  return n;
}

TEST(MenuStrip, CornersOfTheStripLandOnTheFrontFace) {
  Art art;
  art.menu.setPixel(0, 0, qRgb(0, 0, 0));
  // Column 191 is in glyph 5, so by the formula used for the target in the next test it lands on x
  // 191 + 5 * 11 + 172 = 418 and y 256 - 5 * 7 - (25 * 191 + 21) / 43 = 256 - 35 - 111 = 110.
  art.menu.setPixel(191, 0, qRgb(0, 0, 0));
  BoardRenderer r(art.board, art.beads, art.menu);

  r.RestoreFrame();
  r.DrawMenuStrip(-1);  // engraved: dark above left, light on the spot
  EXPECT_EQ(At(r, {171, 255}), kDark);
  EXPECT_EQ(At(r, {172, 256}), kLight);
  EXPECT_EQ(At(r, {417, 109}), kDark);
  EXPECT_EQ(At(r, {418, 110}), kLight);

  r.RestoreFrame();
  r.DrawMenuStrip(14);  // glyph 0 in colour, glyph 5 still engraved
  EXPECT_EQ(At(r, {172, 256}), 0xFF000000);
  EXPECT_EQ(At(r, {171, 255}), kGrey);
  EXPECT_EQ(At(r, {418, 110}), kLight);

  r.RestoreFrame();
  r.DrawMenuStrip(19);
  EXPECT_EQ(At(r, {418, 110}), 0xFF000000);
  EXPECT_EQ(At(r, {417, 109}), kGrey);
}

TEST(MenuStrip, ColourShowsOnlyWhenLitAndGreenNever) {
  Art art;
  // Glyph 1, column 40 row 10: a red pixel; lands on x 40 + 11 + 172.
  art.menu.setPixel(40, 10, qRgb(255, 0, 0));
  BoardRenderer r(art.board, art.beads, art.menu);
  // Each glyph shifts 11 right and 7 up, and the strip climbs 25 rows in 43 columns. Here the
  // integer division gives 1021 / 43 = 23, so the target is (223, 236).
  const Point target{40 + 11 + 172, 10 + 256 - 7 - (25 * 40 + 21) / 43};
  r.RestoreFrame();
  r.DrawMenuStrip(-1);
  EXPECT_EQ(r.Frame(), r.Backdrop());  // red and green draw nothing when idle
  r.DrawMenuStrip(15);
  EXPECT_EQ(At(r, target), 0xFFFF0000);
  QImage only_red = r.Backdrop().copy();
  only_red.setPixel(target.x, target.y, 0xFFFF0000);
  // Comparing the whole frame also proves that no other pixel changed.
  EXPECT_EQ(r.Frame(), only_red);  // the green background is left out
}

TEST(MenuStrip, TonesComeFromThePicture) {
  Art art;
  art.menu.setPixel(0, 0, qRgb(0, 0, 0));
  // These values differ from kLight and kDark, so tones fixed in the renderer would fail here.
  art.board.setPixel(88, 195, qRgb(1, 2, 3));
  art.board.setPixel(113, 180, qRgb(4, 5, 6));
  BoardRenderer r(art.board, art.beads, art.menu);
  r.DrawMenuStrip(-1);
  EXPECT_EQ(At(r, {172, 256}), qRgb(1, 2, 3));
  EXPECT_EQ(At(r, {171, 255}), qRgb(4, 5, 6));
}

TEST(ButtonOutline, RaisedAndSunk) {
  Art art;
  BoardRenderer r(art.board, art.beads, art.menu);
  const Quad& q = RegionQuads[15];  // (215,227) (247,208) (247,246) (215,265)
  for (const bool pressed : {false, true}) {
    const QRgb upper = pressed ? kDark : kLight;
    const QRgb lower = pressed ? kLight : kDark;
    r.RestoreFrame();
    r.DrawButtonOutline(15, pressed);
    // The left edge owns both its ends, (215, 227) and (215, 265).
    for (int y = q[0].y; y <= q[3].y; ++y) EXPECT_EQ(At(r, {q[0].x, y}), upper) << "left edge " << y;
    // The top edge ends where the right edge begins, and the bottom edge
    // leaves out its last point, P3, which the left edge drew.
    EXPECT_EQ(At(r, q[1]), lower);
    for (int y = q[1].y; y <= q[2].y; ++y) EXPECT_EQ(At(r, {q[1].x, y}), lower) << "right edge " << y;
    // The middle of the top and bottom edges falls between two rows.
    EXPECT_TRUE(At(r, {231, 217}) == upper || At(r, {231, 218}) == upper);
    // x 231 is halfway between 215 and 247, which puts the top edge at 217.5 and the bottom edge
    // at 255.5; either neighbouring row is accepted.
    EXPECT_TRUE(At(r, {231, 255}) == lower || At(r, {231, 256}) == lower);
    EXPECT_EQ(At(r, {231, 236}), kGrey);  // inside untouched
  }
}

TEST(Seeds, PitsShowUpToEightBeadsAndACountFromNine) {
  Art art;
  BoardRenderer r(art.board, art.beads, art.menu);
  Cells board{};
  board[2] = 9;
  board[3] = 8;
  board[1] = 13;
  r.RestoreFrame();
  r.DrawSeeds(board, 0);
  for (int s = 0; s < 8; ++s) {
    EXPECT_EQ(At(r, BeadPixel(PitSeedPos[2][s])), BeadColour(GetNShar(2))) << s;
    EXPECT_EQ(At(r, BeadPixel(PitSeedPos[3][s])), BeadColour(GetNShar(3))) << s;
  }
  // The ninth lands in the margin, where no pit with eight draws.
  EXPECT_EQ(At(r, BeadPixel(PitSeedPos[2][8])), BeadColour(GetNShar(2)));
  // Nine beads fill slots 0 to 8, so slot 9 must still show the board.
  EXPECT_EQ(At(r, BeadPixel(PitSeedPos[2][9])), kGrey);
  for (int s = 0; s < 12; ++s) EXPECT_EQ(At(r, BeadPixel(PitSeedPos[1][s])), BeadColour(0)) << s;
  EXPECT_GT(BluePixelsNear(r, 2), 10);
  EXPECT_EQ(BluePixelsNear(r, 3), 0);
  EXPECT_GT(BluePixelsNear(r, 1), BluePixelsNear(r, 2));  // two digits
}

TEST(Seeds, StoresShowUpTo27BeadsAndACountFrom28) {
  Art art;
  BoardRenderer r(art.board, art.beads, art.menu);
  Cells board{};
  board[0] = 27;
  board[7] = 30;
  r.RestoreFrame();
  // The mask has the bits of both stores set, yet the sprites expected below are the plain 0 and
  // 3, without the 4 that highlighting adds.
  r.DrawSeeds(board, 0xFFFF);  // stores are never highlighted
  for (int s = 0; s < 27; ++s) {
    EXPECT_EQ(At(r, BeadPixel(StoreSeedPos0[s])), BeadColour(0)) << s;
    EXPECT_EQ(At(r, BeadPixel(StoreSeedPos7[s])), BeadColour(3)) << s;
  }
  EXPECT_EQ(BluePixelsNear(r, 0), 0);
  EXPECT_GT(BluePixelsNear(r, 7), 10);
}

TEST(Seeds, HighlightedPitsUseTheLightBeads) {
  Art art;
  BoardRenderer r(art.board, art.beads, art.menu);
  Cells board{};
  board[4] = 2;
  board[9] = 2;
  r.RestoreFrame();
  // Bit n of the mask stands for cell n, so only pit 9 moves to the sprites four further on.
  r.DrawSeeds(board, 1u << 9);
  EXPECT_EQ(At(r, BeadPixel(PitSeedPos[4][1])), BeadColour(GetNShar(4)));
  EXPECT_EQ(At(r, BeadPixel(PitSeedPos[9][1])), BeadColour(GetNShar(9) + 4));
}

TEST(Seeds, CountsAreBoldPureBlueTextAtTheirCorner) {
  Art art;
  BoardRenderer r(art.board, art.beads, art.menu);
  const QFont font = BoardRenderer::LabelFont();
  EXPECT_EQ(font.pointSize(), 8);
  EXPECT_TRUE(font.bold());
  for (const int count : {9, 28, 47, 72}) {
    r.RestoreFrame();
    r.DrawLabel(5, count);
    QImage direct = r.Backdrop().copy();
    // A font sized in points is scaled by the resolution of the image it is painted on, so the
    // reference needs the renderer's value or its digits could differ in size.
    direct.setDotsPerMeterX(BoardRenderer::kDotsPerMeter);
    direct.setDotsPerMeterY(BoardRenderer::kDotsPerMeter);
    {
      // The inner block ends the painter before the image is compared.
      QPainter p(&direct);
      p.setFont(font);
      p.setPen(QColor(0, 0, 255));
      p.drawText(QRect(CountLabelPos[5].x, CountLabelPos[5].y, 100, 40), Qt::AlignLeft | Qt::AlignTop,
                 QString::number(count));
    }
    EXPECT_EQ(r.Frame(), direct) << count;
    // Guards against both images matching merely because neither shows any text.
    EXPECT_GT(BluePixelsNear(r, 5), 10);
  }
}

TEST(Seeds, ComposeDrawsOnlyWhatTheViewAsks) {
  Art art;
  art.menu.setPixel(0, 0, qRgb(0, 0, 0));
  BoardRenderer r(art.board, art.beads, art.menu);
  BoardView idle;
  idle.composed = true;
  r.Compose(idle);
  // A copy of its own, as later Compose calls redraw the renderer's frame.
  const QImage idle_frame = r.Frame().copy();
  EXPECT_EQ(At(r, {172, 256}), kLight);

  BoardView game = idle;
  game.seeds = true;
  game.cells[5] = 1;
  r.Compose(game);
  EXPECT_NE(r.Frame(), idle_frame);
  BoardView none;  // nothing composed: the frame stays
  r.Compose(none);
  EXPECT_EQ(At(r, BeadPixel(PitSeedPos[5][0])), BeadColour(GetNShar(5)));
  // The bead from the game view has to vanish, which shows that Compose starts again from the
  // backdrop.
  r.Compose(idle);
  EXPECT_EQ(r.Frame(), idle_frame);
}

}  // namespace
}  // namespace quorin::ui
