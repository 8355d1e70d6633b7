// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wide_board.h"

#include <gtest/gtest.h>

#include <random>

namespace quorin::cli {
namespace {

// The move as the rules make it, beside the word-wise one, from `board`.
void ExpectSownAsTheRulesSow(const Cells& board, int pit) {
  const Sown want = Sow(board, pit);
  WideBoard before, after;
  before.cells = board;
  BoardWord now = Read(before);
  const MoveEnd end = SowWide(now, pit, after);
  ASSERT_EQ(after.cells, want.cells) << "pit " << pit << " with " << int{board[pit]} << " seeds";
  ASSERT_EQ(end, want.end) << "pit " << pit << " with " << int{board[pit]} << " seeds";
  ASSERT_EQ(now, Read(after));
  ASSERT_EQ(after.spare, (std::array<std::uint8_t, 2>{}));
}

TEST(WideBoard, SowsEveryPitAsTheRulesDo) {
  // The game's 72 seeds dealt at random, some rows left empty so that
  // moves end the game, and every pit played: short moves, moves round the
  // end of the board, whole laps and more.
  std::mt19937 random(7);
  for (int round = 0; round < 20000; ++round) {
    Cells board{};
    const int empty_row = round % 5 == 0 ? 1 + round / 5 % 2 : 0;
    for (int seed = 0; seed < kSeedsInGame; ++seed) {
      int cell = static_cast<int>(random() % kCellCount);
      if (empty_row == 1 && cell >= 1 && cell <= 6) cell = 7;
      if (empty_row == 2 && cell >= 8) cell = 0;
      ++board[cell];
    }
    for (int pit = 1; pit <= 13; ++pit) {
      if (pit == kStore1) continue;
      Cells from = board;
      // Any number of seeds in the pit played, up to all of them.
      if (from[pit] == 0 || round % 3 == 0) from[pit] = static_cast<std::uint8_t>(1 + random() % kSeedsInGame);
      ExpectSownAsTheRulesSow(from, pit);
    }
  }
}

TEST(WideBoard, LastSeedInEachCell) {
  // From each pit, every count of seeds from one to three laps: the last
  // seed falls in every cell, the mover's store among them.
  Cells board{};
  board.fill(3);
  for (int pit = 1; pit <= 13; ++pit) {
    if (pit == kStore1) continue;
    for (int seeds = 1; seeds <= 3 * kCellCount; ++seeds) {
      Cells from = board;
      from[pit] = static_cast<std::uint8_t>(seeds);
      ExpectSownAsTheRulesSow(from, pit);
    }
  }
}

}  // namespace
}  // namespace quorin::cli
