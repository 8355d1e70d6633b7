// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets.h"

#include <gtest/gtest.h>

namespace {

// Alpha is set to full here, so a pixel compared with this must have its alpha bits set too.
constexpr QRgb kGreen = 0xff00ff00u;

TEST(BeadSprites, MaskIsTheBeadsDiscRestingOnRow14AndColumn1) {
  const QImage beads = committed("beads.png").convertToFormat(QImage::Format_ARGB32);
  // A picture that fails to load is a null image of size 0x0, so this stops the test before any
  // pixel is read.
  ASSERT_EQ(beads.size(), QSize(128, 16));
  const QRgb rings[2] = {qRgb(0, 16, 128), qRgb(32, 48, 191)};
  for (int i = 0; i < 8; ++i) {
    // The strip holds four sizes twice, plain in sprites 0 to 3 and highlighted in 4 to 7. Sprite
    // 6 has cls 2 and size 13, so its disc must fill rows 2 to 14 and columns 1 to 13.
    const int cls = i % 4, size = 15 - cls;
    // The start values lie outside the sprite, so the first opaque pixel replaces all four.
    int top = 99, bottom = -1, left = 99, right = -1;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const int a = qAlpha(beads.pixel(16 * i + x, y));
        ASSERT_TRUE(a == 0 || a == 255) << "sprite " << i << " at " << x << "," << y << ": a mask is on or off";
        if (a == 0) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
    // Smaller beads shrink towards this lower left corner. The slot test for the board's hollows
    // derives each disc's centre from the same anchor.
    EXPECT_EQ(bottom, 14) << "sprite " << i;
    EXPECT_EQ(left, 1) << "sprite " << i;
    EXPECT_EQ(bottom - top + 1, size) << "sprite " << i;
    EXPECT_EQ(right - left + 1, size) << "sprite " << i;
    // round, not square: the corners of the disc's box are left out
    EXPECT_EQ(qAlpha(beads.pixel(16 * i + left, top)), 0) << "sprite " << i;
    EXPECT_EQ(qAlpha(beads.pixel(16 * i + right, bottom)), 0) << "sprite " << i;
    // the outline ring
    const int mid = (top + bottom) / 2;
    // The leftmost pixel of the middle row lies on the rim. Both sides get full alpha, so only the
    // colour is compared.
    EXPECT_EQ(beads.pixel(16 * i + left, mid) | 0xff000000u, rings[i / 4] | 0xff000000u) << "sprite " << i;
    // highlighted beads are lighter than the plain ones
    if (i >= 4) {
      long plain = 0, lit = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          // Sprite i - 4 is the plain bead of the same size, so the two sums cover equal discs.
          plain += luma(beads.pixel(16 * (i - 4) + x, y));
          lit += luma(beads.pixel(16 * i + x, y));
        }
      EXPECT_GT(lit, plain) << "sprite " << i;
    }
  }
}

// Only black pixels show when a button is idle, so every coloured pixel must
// sit inside a black outline: none may touch the green background.
TEST(MenuStrip, GlyphsAreOutlinedInBlackOnPureGreen) {
  const QImage menu = committed("menu.png").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(menu.size(), QSize(192, 32));
  auto at = [&](int x, int y) { return menu.pixel(x, y) | 0xff000000u; };
  for (int b = 0; b < 6; ++b) {
    int black = 0, colour = 0, green = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 32 * b; x < 32 * b + 32; ++x) {
        const QRgb c = at(x, y);
        if (c == kGreen) {
          ++green;
          continue;
        }
        if (isBlack(c)) {
          ++black;
          continue;
        }
        ++colour;
        // Only the four direct neighbours count; colour may meet green diagonally.
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
          const int nx = x + dx, ny = y + dy;
          // Neighbours outside this glyph's own 32x32 cell are skipped: for glyph 1, x = 32 has
          // its left neighbour in glyph 0.
          if (nx < 32 * b || nx >= 32 * b + 32 || ny < 0 || ny >= 32) continue;
          EXPECT_NE(at(nx, ny), kGreen) << "glyph " << b << ": colour at " << x << "," << y
                                        << " touches the background";
        }
        // a colour that is nearly the background would fringe when shown
        EXPECT_FALSE(qRed(c) < 40 && qGreen(c) > 215 && qBlue(c) < 40) << "glyph " << b << " at " << x << "," << y;
      }
    EXPECT_GT(black, 60) << "glyph " << b << " has too little outline to engrave";
    EXPECT_GT(colour, 40) << "glyph " << b;
    EXPECT_GT(green, 150) << "glyph " << b;
  }
}

TEST(Icon, EverySizeIsBeadsOnATransparentGround) {
  for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // The single arg fills both %1 places, giving 16x16 for n = 16.
    const QImage icon = QImage(QStringLiteral(QUORIN_ASSETS_DIR "/icons/hicolor/%1x%1/apps/quorin.png").arg(n))
                            .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(n, n)) << n;
    EXPECT_EQ(qAlpha(icon.pixel(0, n - 1)), 0) << n;
    EXPECT_EQ(qAlpha(icon.pixel(n - 1, 0)), 0) << n;
    int opaque = 0;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        if (qAlpha(icon.pixel(x, y)) == 255) {
          // Partly transparent pixels are neither counted nor held to the blue rule.
          ++opaque;
          EXPECT_GT(qBlue(icon.pixel(x, y)), qRed(icon.pixel(x, y))) << n << ": beads are blue";
        }
    // The division is whole: for n = 16 the bound is 51, so at least 52 opaque pixels are needed.
    EXPECT_GT(opaque, n * n / 5) << n;
  }
  EXPECT_EQ(committed("icon.png").size(), QSize(32, 32));
}

}  // namespace
