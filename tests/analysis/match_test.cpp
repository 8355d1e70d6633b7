// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/analysis/match.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

#include "quorin/engine/computer.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/engine/tick.h"

namespace quorin {
namespace {

// Plays games through PlayMove, ComputerPick and PlayGame and checks the board, the turn and the
// position memory after them. Fixed first moves are compared with boards worked out by hand, then
// 200 random games are held to rules that must be true after each move. The last test plays the
// same games twice, once through the timer tick and once through PlayGame, and requires equal
// moves, boards and memory. Where a test plays several games it keeps one PositionMemory for them,
// so earlier games can bear on the computer's later picks.
int SeedsOnBoard(const Cells& b) { return std::accumulate(b.begin(), b.end(), 0); }

// A side 1 that plays a random non-empty pit.
Side1Player RandomSide1(std::mt19937& rng) {
  // The generator is held by reference, so it must outlive the player, and each call advances the
  // caller's own sequence. At least one of pits 1 to 6 must hold a seed: with none, size() - 1
  // would wrap round to a huge upper limit.
  return [&rng](const GameState& s) {
    std::vector<int> pits;
    for (int p = 1; p <= 6; ++p)
      if (s.Board[p] > 0) pits.push_back(p);
    return pits[std::uniform_int_distribution<std::size_t>(0, pits.size() - 1)(rng)];
  };
}

TEST(Match, PlayMoveSowsToTheEndAndSettles) {
  GameState s;
  PositionMemory brain;
  StartComputerGame(s, brain, 1);
  EXPECT_EQ(s.OwnNo, 1);
  EXPECT_EQ(s.ComputerSide, 2);
  ASSERT_TRUE(PlayMove(s, brain, 1));  // 6 seeds into 2..7: last in the store, side 1 again
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 1);
  EXPECT_EQ(s.Board, (Cells{0, 0, 7, 7, 7, 7, 7, 1, 6, 6, 6, 6, 6, 6}));
  EXPECT_FALSE(PlayMove(s, brain, 1));  // now empty: nothing changes
  EXPECT_FALSE(PlayMove(s, brain, 9));  // not side 1's pit
  EXPECT_EQ(s.Turn, 1);
  EXPECT_EQ(brain.MarkedCount(), 1u);
}

TEST(Match, ComputerOpensWithPit13AndLeavesItPending) {
  GameState s;
  PositionMemory brain;
  StartComputerGame(s, brain, 2);
  EXPECT_EQ(ComputerPick(s, brain), 13);
  EXPECT_EQ(s.CompMove, 13);
  ASSERT_TRUE(PlayMove(s, brain, s.CompMove));
  EXPECT_EQ(s.CompMove, 0);
  EXPECT_EQ(s.Turn, 1);  // last seed in side 1's pit 5
}

TEST(Match, RandomGamesKeepTheInvariants) {
  GameState s;
  PositionMemory brain;
  std::mt19937 rng(12345);
  const Side1Player side1 = RandomSide1(rng);
  for (int game = 0; game < 200; ++game) {
    StartComputerGame(s, brain, 1 + game % 2);
    std::size_t moves = 0;
    while (GameRunning(s)) {
      const int pit = s.Turn == 1 ? side1(s) : ComputerPick(s, brain);
      ASSERT_TRUE(PlayMove(s, brain, pit)) << "game " << game << " pit " << pit;
      ++moves;
      ASSERT_EQ(SeedsOnBoard(s.Board), kSeedsInGame);
      // Each move of a game is made from a position not met before in it.
      if (GameRunning(s)) {
        ASSERT_EQ(brain.MarkedCount(), moves);
      }
    }
    ASSERT_EQ(s.Turn, 3);
    // The marks are gone once a game ends, which is why the count above is compared with the moves
    // only while the game runs.
    EXPECT_EQ(brain.MarkedCount(), 0u);
    for (int p : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) ASSERT_EQ(s.Board[p], 0);
  }
  for (const BrainRec& rec : brain) {
    EXPECT_EQ(rec.Mark, 0);
    for (int j = 1; j <= 6; ++j) {
      EXPECT_GE(rec.Won[j], 0);
      EXPECT_LE(rec.Won[j], rec.Played[j]);
    }
  }
}

TEST(Match, PlayGameReportsTheMovesAndStopsAtARefusedPit) {
  GameState s;
  PositionMemory brain;
  std::mt19937 rng(7);
  std::vector<Move> moves;
  StartComputerGame(s, brain, 2);
  ASSERT_TRUE(PlayGame(s, brain, RandomSide1(rng), &moves));
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front(), (Move{2, 13}));
  EXPECT_EQ(s.Turn, 3);

  moves.clear();
  StartComputerGame(s, brain, 1);
  // Cell 7 is side 1's store, not a pit, so the first move is refused: PlayGame returns false,
  // reports no move and leaves the turn with side 1.
  EXPECT_FALSE(PlayGame(
      s, brain, [](const GameState&) { return 7; }, &moves));
  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(s.Turn, 1);
}

TEST(Match, PlaysGamesExactlyAsTheTickDoes) {
  GameState by_tick;
  PositionMemory by_tick_brain;
  Session tick_session(by_tick, by_tick_brain);
  GameState by_move;
  PositionMemory by_move_brain;
  const TickInput window;  // the cursor off the board
  // Equal seeds make both random side 1s draw alike for as long as the two games stay in step.
  std::mt19937 rng_tick(99), rng_move(99);
  for (int game = 0; game < 30; ++game) {
    const int first = 1 + game % 2;
    StartComputerGame(by_tick, by_tick_brain, first);
    std::vector<Move> tick_moves;
    int ticks = 0;
    while (by_tick.Turn != 3) {
      // The person clicks between ticks whenever a pit may be played.
      bool side1_may_move = false;
      for (int p = 1; p <= 6; ++p) side1_may_move |= CanXodFrom(by_tick, p);
      if (side1_may_move) {
        // Making a new RandomSide1 for each click loses nothing, since the sequence lives in
        // rng_tick.
        const int pit = RandomSide1(rng_tick)(by_tick);
        ASSERT_TRUE(tick_session.PlayPit(pit));
        tick_moves.push_back({1, pit});
      }
      Timer1Timer(tick_session, window);
      // A move that the tick itself started has not dropped a seed yet.
      if (by_tick.SowStep == 1) tick_moves.push_back({2, by_tick.SowFrom});
      ASSERT_LT(++ticks, 100000);
    }

    StartComputerGame(by_move, by_move_brain, first);
    std::vector<Move> moves;
    ASSERT_TRUE(PlayGame(by_move, by_move_brain, RandomSide1(rng_move), &moves));
    EXPECT_EQ(moves, tick_moves) << "game " << game;
    EXPECT_EQ(by_move.Board, by_tick.Board);
  }
  // Sizes are asserted first because the loop indexes both memories. Records are compared by
  // position, so their order must agree too.
  ASSERT_EQ(by_move_brain.size(), by_tick_brain.size());
  for (std::size_t r = 0; r < by_move_brain.size(); ++r) {
    EXPECT_EQ(by_move_brain[r].Cells, by_tick_brain[r].Cells);
    EXPECT_EQ(by_move_brain[r].Played, by_tick_brain[r].Played);
    EXPECT_EQ(by_move_brain[r].Won, by_tick_brain[r].Won);
  }
}

}  // namespace
}  // namespace quorin
