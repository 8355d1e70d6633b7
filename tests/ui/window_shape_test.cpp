// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "quorin/ui/artwork.h"
#include "quorin/ui/window_shape.h"

namespace quorin::ui {
namespace {

QImage Black(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(Qt::black);
  return img;
}

TEST(WindowShape, RowSpansFromFirstToLastPixelThatIsNotPureBlack) {
  QImage img = Black(8, 5);
  img.setPixel(2, 1, qRgb(8, 8, 8));  // a dark rim pixel still counts
  img.setPixel(5, 1, qRgb(200, 1, 1));
  img.setPixel(0, 2, qRgb(9, 9, 9));  // column 0 is always cut
  img.setPixel(7, 2, qRgb(9, 9, 9));  // the last column may be in
  img.setPixel(4, 0, qRgb(9, 9, 9));  // row 0 is always cut
  // row 3 all black: cut whole
  img.setPixel(1, 4, qRgb(1, 0, 0));
  const QRegion shape = WindowShape(img);
  QRegion expected;
  expected += QRect(2, 1, 4, 1);  // the black pixels 3 and 4 inside the span stay
  expected += QRect(7, 2, 1, 1);
  expected += QRect(1, 4, 1, 1);
  EXPECT_EQ(shape, expected);
}

TEST(WindowShape, BoardPicture) {
  const QImage board = LoadArtwork().board;
  ASSERT_EQ(board.size(), QSize(466, 318));
  const QRegion shape = WindowShape(board);
  for (int y = 0; y < board.height(); ++y) EXPECT_FALSE(shape.contains(QPoint(0, y))) << y;
  for (int x = 0; x < board.width(); ++x) EXPECT_FALSE(shape.contains(QPoint(x, 0))) << x;
  EXPECT_TRUE(shape.contains(QPoint(1, 160)));
  EXPECT_TRUE(shape.contains(QPoint(465, 68)));
  // Beads that a pit cannot show are put here and must never be seen.
  EXPECT_TRUE(shape.intersected(QRect(9, 9, 19, 19)).isEmpty());
  // Every row is exactly its span of pixels that are not pure black.
  for (int y = 1; y < board.height(); ++y) {
    int first = -1, last = -1;
    for (int x = 1; x < board.width(); ++x)
      if ((board.pixel(x, y) & 0xFFFFFF) != 0) {
        if (first < 0) first = x;
        last = x;
      }
    const QRegion row = shape.intersected(QRect(0, y, board.width(), 1));
    if (first < 0)
      EXPECT_TRUE(row.isEmpty()) << y;
    else
      EXPECT_EQ(row, QRegion(QRect(first, y, last - first + 1, 1))) << y;
  }
}

TEST(CentredOrigin, TruncatesTowardsZero) {
  const QSize board(466, 318);
  EXPECT_EQ(CentredOrigin(QSize(1024, 768), board), QPoint(279, 225));
  EXPECT_EQ(CentredOrigin(QSize(800, 600), board), QPoint(167, 141));
  EXPECT_EQ(CentredOrigin(QSize(400, 300), board).x(), -33);
  EXPECT_EQ(CentredOrigin(QSize(400, 300), board).y(), -9);
}

}  // namespace
}  // namespace quorin::ui
