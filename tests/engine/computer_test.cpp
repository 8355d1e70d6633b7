// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/computer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>

#include "support/case_name.h"

namespace quorin {
namespace {

using support::PrintTo;

constexpr Cells kOpening{0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6};

GameState WithBoard(const Cells& board) {
  GameState s;
  s.Board = board;
  return s;
}

TEST(Computer, OpeningPlaysPit13) {
  GameState s = WithBoard(kOpening);
  s.CompMove = 0;
  CompXod(s);
  EXPECT_EQ(s.CompMove, 13);
  CompXodWorkings w;
  EXPECT_EQ(HeuristicPick(kOpening, &w), 13);
  EXPECT_EQ(w.Step, 2);
  EXPECT_FALSE(w.Endgame);
}

// Boards where one rule decides before the rest is looked at.
struct EarlyCase {
  const char* what;
  Cells board;
  int pit;
  int step;
};

// Keeps the case's name, not its bytes, in test listings.

class EarlyPick : public testing::TestWithParam<EarlyCase> {};

TEST_P(EarlyPick, PicksByTheFirstRuleThatApplies) {
  ASSERT_EQ(std::accumulate(GetParam().board.begin(), GetParam().board.end(), 0), kSeedsInGame);
  CompXodWorkings w;
  EXPECT_EQ(HeuristicPick(GetParam().board, &w), GetParam().pit);
  EXPECT_EQ(w.Step, GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Computer, EarlyPick,
                         testing::Values(
                             // Stores hold 40 or fewer together: no endgame, and pit 13 goes first
                             // even though pit 12 is exact.
                             EarlyCase{"pit13_before_exact", {20, 3, 3, 3, 3, 4, 4, 20, 1, 1, 1, 4, 2, 3}, 13, 2},
                             // Both exact; the one nearer the store wins.
                             EarlyCase{"nearest_exact", {20, 3, 3, 3, 3, 4, 4, 20, 3, 2, 2, 3, 2, 0}, 12, 4},
                             // Endgame (short plays on side 2 only, stores 59): pit 13 is not played just
                             // for holding seeds, but is when it is exact.
                             EarlyCase{"endgame_exact_13", {30, 0, 0, 0, 0, 0, 7, 29, 1, 1, 1, 1, 1, 1}, 13, 4},
                             // Endgame with pit 13 holding two: the exact pit 12 instead.
                             EarlyCase{"endgame_skips_full_13", {30, 0, 0, 0, 0, 0, 7, 29, 0, 1, 0, 1, 2, 2}, 12, 4}),
                         support::CaseName());

TEST(Computer, MaxOstXodPlaysShortPitsPassAfterPass) {
  GameState s = WithBoard({30, 1, 0, 0, 0, 0, 0, 30, 2, 2, 2, 2, 2, 1});
  EXPECT_EQ(MaxOstXod(s, 6), 9);
  EXPECT_EQ(s.SimBoard, (Cells{30, 0, 0, 0, 0, 6, 7, 30, 2, 2, 2, 2, 2, 1}));
  // The other side's count refills first and touches only its own pits.
  EXPECT_EQ(MaxOstXod(s, 13), 12);
  EXPECT_EQ(s.SimBoard, (Cells{30, 1, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 10, 11}));
}

TEST(Computer, GetCntFirstXodChainsExactPitsOnTheScratchBoard) {
  GameState s = WithBoard(kOpening);
  s.SimBoard = {9, 0, 0, 0, 0, 2, 1, 9, 5, 5, 5, 5, 5, 5};  // not refilled from Board
  EXPECT_EQ(GetCntFirstXod(s, 6), 3);                       // pit 6, pit 5, pit 6 again
  EXPECT_EQ(s.SimBoard, (Cells{9, 0, 0, 0, 0, 0, 0, 9, 5, 5, 5, 5, 5, 5}));
  s.SimBoard = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 2};
  EXPECT_EQ(GetCntFirstXod(s, 13), 0);  // neither pit is exact
}

TEST(Computer, StepEightPlaysTheSpoilerWhenItsRiskIsNoWorse) {
  const Cells board{21, 0, 4, 1, 3, 0, 0, 30, 10, 0, 1, 2, 0, 0};
  GameState s = WithBoard(board);
  EXPECT_EQ(MaxOstXod(s, 13), 5);
  EXPECT_EQ(MaxOstXod(s, 6), 6);
  CompXodWorkings w;
  EXPECT_EQ(HeuristicPick(board, &w), 8);
  EXPECT_FALSE(w.Endgame);
  EXPECT_EQ(w.OpponentChain, 2);
  EXPECT_EQ(w.Risk[11], 2);
  EXPECT_EQ(w.Risk[10], 2);
  EXPECT_EQ(w.Risk[8], 2);
  EXPECT_GE(w.Risk[13], 100);
  EXPECT_GE(w.Risk[12], 100);
  EXPECT_GE(w.Risk[9], 100);
  EXPECT_EQ(w.LeastRisk, 11);
  EXPECT_EQ(w.Spoil[11], 0);
  EXPECT_EQ(w.Spoil[10], 0);
  EXPECT_EQ(w.Spoil[8], 10);
  EXPECT_EQ(w.BestSpoil, 8);
  EXPECT_EQ(w.Step, 8);
  s.CompMove = 0;
  CompXod(s);
  EXPECT_EQ(s.CompMove, 8);
}

TEST(Computer, StepTenPlaysTheLeastRiskWhenTheSpoilerIsRisky) {
  const Cells board{11, 5, 1, 1, 0, 0, 1, 39, 1, 2, 1, 10, 0, 0};
  GameState s = WithBoard(board);
  EXPECT_EQ(MaxOstXod(s, 13), 6);
  EXPECT_EQ(MaxOstXod(s, 6), 10);
  CompXodWorkings w;
  EXPECT_EQ(HeuristicPick(board, &w), 10);
  EXPECT_FALSE(w.Endgame);
  EXPECT_EQ(w.OpponentChain, 1);
  EXPECT_EQ(w.Risk[11], 3);
  EXPECT_EQ(w.Risk[10], 1);
  EXPECT_EQ(w.Risk[9], 1);
  EXPECT_EQ(w.Risk[8], 1);
  EXPECT_EQ(w.LeastRisk, 10);
  EXPECT_EQ(w.Spoil[11], 25);
  EXPECT_EQ(w.BestSpoil, 11);
  EXPECT_EQ(w.Step, 10);
}

TEST(Computer, EndgameRefusesTheSpoilerWhileTheLeastRiskOverflows) {
  const Cells board{58, 0, 0, 0, 0, 2, 0, 1, 1, 2, 0, 0, 8, 0};
  GameState s = WithBoard(board);
  EXPECT_EQ(MaxOstXod(s, 13), 8);
  EXPECT_EQ(MaxOstXod(s, 6), 2);
  CompXodWorkings w;
  EXPECT_EQ(HeuristicPick(board, &w), 12);
  EXPECT_TRUE(w.Endgame);
  EXPECT_EQ(w.OpponentChain, 2);
  EXPECT_EQ(w.Risk[12], 1);
  EXPECT_EQ(w.Risk[9], 2);
  EXPECT_EQ(w.Risk[8], 2);
  EXPECT_EQ(w.LeastRisk, 12);
  EXPECT_EQ(w.Overflow[12], 6);
  EXPECT_EQ(w.Spoil[12], -5);
  EXPECT_EQ(w.Spoil[9], 0);
  EXPECT_EQ(w.Spoil[8], 0);
  EXPECT_EQ(w.BestSpoil, 9);
  EXPECT_EQ(w.Step, 9);
}

TEST(Computer, PicksAPitWithSeedsOnEveryBoardOfARandomWalk) {
  // Boards met in play are many; the pick must always be playable.
  Cells b = kOpening;
  unsigned x = 1;
  for (int i = 0; i < 20000; ++i) {
    x = x * 1103515245u + 12345u;
    const int from = 1 + static_cast<int>((x >> 16) % 13);
    const int to = 1 + static_cast<int>((x >> 8) % 13);
    if (from != 7 && to != 7 && b[from] > 0) {
      --b[from];
      ++b[to];
    }
    bool side2_has_seeds = false;
    for (int p = 8; p <= 13; ++p) side2_has_seeds |= b[p] > 0;
    if (!side2_has_seeds) continue;
    const int pit = HeuristicPick(b);
    ASSERT_TRUE(pit >= 8 && pit <= 13 && b[pit] > 0) << "pit " << pit << " at step " << i;
  }
}

}  // namespace
}  // namespace quorin
