// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/computer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/engine/position_memory.h"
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

// The rules as written, seed by seed on a scratch board, kept here to hold
// the computer's own shortcuts to: the same pit and the same working values
// on every board.
namespace literal {

// The counts of short and chained plays are the computer's own, checked
// on their own boards below.
int MaxOst(const Cells& board, Cells& sim, int end) { return MaxOstXod(board, sim, end); }

int CntFirst(Cells& sim, int end) { return GetCntFirstXod(sim, end); }

int Pick(CompXodWorkings& w, int step, int pit) {
  w.Step = step;
  return pit;
}

int Choose(const Cells& b, CompXodWorkings& w) {
  w = {};
  Cells sim{};
  const int short13 = MaxOst(b, sim, 13);
  const int short6 = MaxOst(b, sim, 6);
  w.Endgame = short13 > short6 && b[0] + b[7] > 40;
  if (b[13] > 0 && !w.Endgame) return Pick(w, 2, 13);
  for (int p = 8; p <= 13; ++p) w.Overflow[p] = b[p] > 14 - p ? b[p] - (14 - p) : 0;
  for (int d = 1; d <= 6; ++d) {
    if (b[14 - d] == d) return Pick(w, 4, 14 - d);
  }
  sim = b;
  w.OpponentChain = CntFirst(sim, 6);
  w.LeastRisk = 13;
  for (int p = 13; p >= 8; --p) {
    w.Risk[p] = b[p] == 0 ? 100 : 0;
    sim = b;
    for (int seed = 1; seed <= b[p]; ++seed) {
      const int k = (p + seed) % kCellCount;
      if (k == kStore1) ++w.Risk[p];
      ++sim[k];
    }
    w.Risk[p] += CntFirst(sim, 6);
    if (b[p] > 0 && w.Risk[p] < w.Risk[w.LeastRisk]) w.LeastRisk = p;
  }
  for (int p = 13; p >= 8; --p) {
    w.Spoil[p] = 0;
    sim = b;
    for (int seed = 1; seed <= b[p]; ++seed) {
      const int k = (p + seed) % kCellCount;
      if (k >= 1 && k <= 6 && sim[k] == 7 - k) w.Spoil[p] += 5 * k;
      if (k >= 1 && k <= 6 && sim[k] == 6 - k) w.Spoil[p] -= 5 * k;
      ++sim[k];
    }
  }
  int best = -1000;
  for (int p = 13; p >= 8; --p) {
    if (b[p] > 0 && w.Spoil[p] > best) {
      best = w.Spoil[p];
      w.BestSpoil = p;
    }
  }
  if (w.Risk[w.BestSpoil] <= w.OpponentChain && (!w.Endgame || w.Overflow[w.LeastRisk] == 0))
    return Pick(w, 8, w.BestSpoil);
  if (w.Endgame) {
    for (int p = 12; p >= 8; --p) {
      if (b[p] > 0) return Pick(w, 9, p);
    }
  }
  return Pick(w, 10, w.LeastRisk);
}

}  // namespace literal

std::string Shown(const Cells& b) {
  std::string text;
  for (int c = 0; c < kCellCount; ++c) {
    if (c > 0) text += ',';
    text += std::to_string(b[c]);
  }
  return text;
}

void ExpectSameChoice(const Cells& b) {
  CompXodWorkings want, got;
  const int pit = literal::Choose(b, want);
  ASSERT_EQ(HeuristicPick(b, &got), pit) << Shown(b);
  EXPECT_EQ(got.Step, want.Step) << Shown(b);
  EXPECT_EQ(got.Endgame, want.Endgame) << Shown(b);
  EXPECT_EQ(got.Overflow, want.Overflow) << Shown(b);
  EXPECT_EQ(got.OpponentChain, want.OpponentChain) << Shown(b);
  EXPECT_EQ(got.Risk, want.Risk) << Shown(b);
  EXPECT_EQ(got.LeastRisk, want.LeastRisk) << Shown(b);
  EXPECT_EQ(got.Spoil, want.Spoil) << Shown(b);
  EXPECT_EQ(got.BestSpoil, want.BestSpoil) << Shown(b);
  GameState s = WithBoard(b);
  PositionMemory brain;
  CompXod(s, brain);
  EXPECT_EQ(s.CompMove, pit) << Shown(b);
}

int RandomPit(std::mt19937& rng, const Cells& b, int first) {
  std::vector<int> pits;
  for (int p = first; p < first + 6; ++p)
    if (b[p] > 0) pits.push_back(p);
  return pits[std::uniform_int_distribution<std::size_t>(0, pits.size() - 1)(rng)];
}

TEST(Computer, ChoosesAsTheRulesSayOnPositionsFromPlay) {
  // Random moves on both sides reach every stage of a game, endgames with
  // full stores included.
  std::mt19937 rng(7);
  GameState s;
  PositionMemory brain;
  for (int game = 0; game < 2000; ++game) {
    StartComputerGame(s, brain, 1 + game % 2);
    while (GameRunning(s)) {
      if (s.Turn == kTurnSide2) {
        ExpectSameChoice(s.Board);
        if (testing::Test::HasFailure()) return;
      }
      PlayMove(s, brain, RandomPit(rng, s.Board, s.Turn == kTurnSide1 ? 1 : 8));
    }
  }
}

TEST(Computer, ChoosesAsTheRulesSayOnBoardsWithBigCounts) {
  // Any spread of up to 72 seeds: pits of 14 seeds and more, whose sowing
  // comes round to side 1's pits twice, and stores on either side of 40.
  std::mt19937 rng(11);
  for (int i = 0; i < 200000; ++i) {
    Cells b{};
    const int seeds = std::uniform_int_distribution<int>(1, kSeedsInGame)(rng);
    // Most boards favour a few cells, so that big counts are common.
    std::vector<int> cells;
    const int favoured = std::uniform_int_distribution<int>(1, kCellCount)(rng);
    for (int k = 0; k < favoured; ++k) cells.push_back(std::uniform_int_distribution<int>(0, kCellCount - 1)(rng));
    for (int seed = 0; seed < seeds; ++seed)
      ++b[cells[std::uniform_int_distribution<std::size_t>(0, cells.size() - 1)(rng)]];
    if (b[8] + b[9] + b[10] + b[11] + b[12] + b[13] == 0) b[8 + i % 6] = 1;
    ExpectSameChoice(b);
    if (testing::Test::HasFailure()) return;
  }
}

TEST(Computer, OpeningPlaysPit13) {
  GameState s = WithBoard(kOpening);
  PositionMemory brain;
  s.CompMove = 0;
  CompXod(s, brain);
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
  Cells sim{};
  EXPECT_EQ(MaxOstXod(s.Board, sim, 6), 9);
  EXPECT_EQ(sim, (Cells{30, 0, 0, 0, 0, 6, 7, 30, 2, 2, 2, 2, 2, 1}));
  // The other side's count refills first and touches only its own pits.
  EXPECT_EQ(MaxOstXod(s.Board, sim, 13), 12);
  EXPECT_EQ(sim, (Cells{30, 1, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 10, 11}));
}

TEST(Computer, GetCntFirstXodChainsExactPitsOnTheScratchBoard) {
  Cells sim = {9, 0, 0, 0, 0, 2, 1, 9, 5, 5, 5, 5, 5, 5};  // not refilled from Board
  EXPECT_EQ(GetCntFirstXod(sim, 6), 3);                    // pit 6, pit 5, pit 6 again
  EXPECT_EQ(sim, (Cells{9, 0, 0, 0, 0, 0, 0, 9, 5, 5, 5, 5, 5, 5}));
  sim = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 2};
  EXPECT_EQ(GetCntFirstXod(sim, 13), 0);  // neither pit is exact
}

TEST(Computer, StepEightPlaysTheSpoilerWhenItsRiskIsNoWorse) {
  const Cells board{21, 0, 4, 1, 3, 0, 0, 30, 10, 0, 1, 2, 0, 0};
  GameState s = WithBoard(board);
  Cells sim{};
  EXPECT_EQ(MaxOstXod(s.Board, sim, 13), 5);
  EXPECT_EQ(MaxOstXod(s.Board, sim, 6), 6);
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
  const PositionMemory brain;
  CompXod(s, brain);
  EXPECT_EQ(s.CompMove, 8);
}

TEST(Computer, StepTenPlaysTheLeastRiskWhenTheSpoilerIsRisky) {
  const Cells board{11, 5, 1, 1, 0, 0, 1, 39, 1, 2, 1, 10, 0, 0};
  GameState s = WithBoard(board);
  Cells sim{};
  EXPECT_EQ(MaxOstXod(s.Board, sim, 13), 6);
  EXPECT_EQ(MaxOstXod(s.Board, sim, 6), 10);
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
  Cells sim{};
  EXPECT_EQ(MaxOstXod(s.Board, sim, 13), 8);
  EXPECT_EQ(MaxOstXod(s.Board, sim, 6), 2);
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
