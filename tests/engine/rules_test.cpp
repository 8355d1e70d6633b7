// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/rules.h"

#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <set>

#include "quorin/engine/position_memory.h"
#include "support/case_name.h"

namespace quorin {
namespace {

using support::PrintTo;

// Counts the stores too, so the sum stays at kSeedsInGame whenever no seeds are in hand.
int Sum(const Cells& b) { return std::accumulate(b.begin(), b.end(), 0); }

// Sows the running move to its end as the tick does; returns the number of
// seed drops it took.
int SowToTheEnd(GameState& s, PositionMemory& brain) {
  int ticks = 0;
  // SowNextSeed drops the seed of the current step, and AdvanceSow then moves to the next step or
  // settles the move. SowStep falls to 0 on settling, which ends the loop. With no move running
  // the result is 0.
  while (s.SowStep > 0) {
    SowNextSeed(s);
    AdvanceSow(s, brain);
    ++ticks;
  }
  return ticks;
}

// One whole move: `before` must hold all 72 seeds and `pit` must be one that `turn` may play, or
// the test stops at its first checks.
struct MoveCase {
  const char* what;
  Cells before;
  int turn;
  int pit;
  Cells after;
  int turn_after;
};

// Keeps the case's name, not its bytes, in test listings.

class Sowing : public testing::TestWithParam<MoveCase> {};

TEST_P(Sowing, MoveEndsAsTheRulesSay) {
  const MoveCase& c = GetParam();
  // Catches a mistyped board before it can look like a fault in the rules.
  ASSERT_EQ(Sum(c.before), kSeedsInGame);
  GameState s;
  PositionMemory brain;
  s.Board = c.before;
  s.Turn = static_cast<std::uint8_t>(c.turn);
  ASSERT_TRUE(XodFrom(s, brain, c.pit));
  // The expected count is read from the case, because XodFrom has already emptied the pit in `s`.
  EXPECT_EQ(SowToTheEnd(s, brain), c.before[c.pit]) << "one seed a tick";
  EXPECT_EQ(s.Board, c.after);
  EXPECT_EQ(s.Turn, c.turn_after);
  EXPECT_EQ(s.SowStep, 0);
}

// The last seed falls at (pit + seeds) modulo 14, and no cell is skipped. 13 seeds from pit 1 end
// in cell 0, the other side's store; 14 from pit 3 end in pit 3. 20 from pit 8 end in cell 0, side
// 2's own store, so side 2 moves again. Once a side's pits are empty, the seeds left go to the
// store of the side they lie on: 30 + 3 + 4 + 5 + 6 + 2 + 1 = 51. Turn then becomes 3, even if the
// last seed would have earned another move.
INSTANTIATE_TEST_SUITE_P(Rules, Sowing,
                         testing::Values(MoveCase{"thirteen_seeds_end_in_the_other_store",
                                                  {0, 13, 5, 5, 5, 5, 5, 0, 5, 5, 6, 6, 6, 6},
                                                  1,
                                                  1,
                                                  {1, 0, 6, 6, 6, 6, 6, 1, 6, 6, 7, 7, 7, 7},
                                                  2},
                                         MoveCase{"fourteen_seeds_come_back_to_their_pit",
                                                  {0, 6, 6, 14, 6, 6, 6, 0, 6, 6, 4, 6, 6, 0},
                                                  1,
                                                  3,
                                                  {1, 7, 7, 1, 7, 7, 7, 1, 7, 7, 5, 7, 7, 1},
                                                  2},
                                         MoveCase{"side1_last_seed_in_own_store_moves_again",
                                                  {0, 6, 6, 6, 6, 2, 10, 0, 6, 6, 6, 6, 6, 6},
                                                  1,
                                                  5,
                                                  {0, 6, 6, 6, 6, 0, 11, 1, 6, 6, 6, 6, 6, 6},
                                                  1},
                                         MoveCase{"side2_last_seed_in_own_store_moves_again",
                                                  {0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 3, 6, 9},
                                                  2,
                                                  11,
                                                  {1, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 0, 7, 10},
                                                  2},
                                         MoveCase{"side2_last_seed_in_side1_store_gives_nothing",
                                                  {0, 5, 5, 5, 5, 5, 5, 0, 13, 6, 6, 6, 6, 5},
                                                  2,
                                                  8,
                                                  {1, 6, 6, 6, 6, 6, 6, 1, 0, 7, 7, 7, 7, 6},
                                                  1},
                                         MoveCase{"last_seed_in_empty_own_pit_captures_nothing",
                                                  {10, 2, 0, 0, 4, 6, 6, 10, 6, 6, 6, 6, 6, 4},
                                                  1,
                                                  1,
                                                  {10, 0, 1, 1, 4, 6, 6, 10, 6, 6, 6, 6, 6, 4},
                                                  2},
                                         MoveCase{"side1_empties_its_row_into_its_store_game_ends",
                                                  {30, 0, 0, 0, 0, 0, 1, 20, 3, 4, 5, 6, 2, 1},
                                                  1,
                                                  6,
                                                  {51, 0, 0, 0, 0, 0, 0, 21, 0, 0, 0, 0, 0, 0},
                                                  3},
                                         MoveCase{"side2_empties_its_row_into_its_store_game_ends",
                                                  {30, 3, 4, 5, 0, 2, 0, 27, 0, 0, 0, 0, 0, 1},
                                                  2,
                                                  13,
                                                  {31, 0, 0, 0, 0, 0, 0, 41, 0, 0, 0, 0, 0, 0},
                                                  3},
                                         MoveCase{"side1_sows_its_last_seeds_away_game_ends",
                                                  {30, 0, 0, 0, 0, 0, 3, 20, 3, 4, 5, 6, 0, 1},
                                                  1,
                                                  6,
                                                  {51, 0, 0, 0, 0, 0, 0, 21, 0, 0, 0, 0, 0, 0},
                                                  3},
                                         MoveCase{"game_ends_level_at_36",
                                                  {30, 0, 0, 0, 0, 0, 1, 35, 1, 2, 1, 1, 0, 1},
                                                  1,
                                                  6,
                                                  {36, 0, 0, 0, 0, 0, 0, 36, 0, 0, 0, 0, 0, 0},
                                                  3},
                                         MoveCase{"twenty_seeds_pass_their_own_pit_into_the_store",
                                                  {6, 0, 0, 0, 0, 0, 2, 4, 20, 6, 6, 6, 6, 16},
                                                  2,
                                                  8,
                                                  {8, 1, 1, 1, 1, 1, 3, 5, 1, 8, 8, 8, 8, 18},
                                                  2}),
                         support::CaseName());

TEST(Rules, SowingDropsOneSeedATickIntoTheFollowingCells) {
  GameState s;
  PositionMemory brain;
  s.Board = {0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6};
  s.Turn = 1;
  // Lifting empties the pit at once and only notes where from and how many. No seed has landed
  // yet.
  ASSERT_TRUE(XodFrom(s, brain, 4));
  EXPECT_EQ(s.Board[4], 0);
  EXPECT_EQ(s.SowFrom, 4);
  EXPECT_EQ(s.SowCount, 6);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(s.SowStep, k);
    SowNextSeed(s);
    // The six seeds go to cells 5 to 10. Cell 7 is a store that began empty, so it shows 1, while
    // the pits go from 6 to 7.
    EXPECT_EQ(s.Board[4 + k], 4 + k == 7 ? 1 : 7) << "seed " << k;
    // Checked between the drop and the advance, when SowStep equals the number of seeds dropped.
    // After the second seed the board holds 68 and the hand 6 - 2 = 4, which makes 72.
    EXPECT_EQ(Sum(s.Board) + s.SowCount - s.SowStep, kSeedsInGame) << "seeds in hand";
    AdvanceSow(s, brain);
  }
  EXPECT_EQ(s.SowStep, 0);
  // The last seed fell in cell 10, which is no store, so the turn passes.
  EXPECT_EQ(s.Turn, 2);
  // Both calls must do nothing while SowStep is 0, in either order.
  AdvanceSow(s, brain);  // nothing is being sown: nothing moves
  SowNextSeed(s);
  EXPECT_EQ(s.Turn, 2);
  EXPECT_EQ(Sum(s.Board), kSeedsInGame);
}

TEST(Rules, OneSeedMoveIsSettledInItsOwnStep) {
  GameState s;
  PositionMemory brain;
  s.Board = {30, 0, 0, 0, 0, 0, 1, 20, 3, 4, 5, 6, 2, 1};
  s.Turn = 1;
  ASSERT_TRUE(XodFrom(s, brain, 6));
  // The drop alone changes only the board. The sweep and the change of turn wait for AdvanceSow,
  // even when the first seed is also the last.
  SowNextSeed(s);
  EXPECT_EQ(s.Board[7], 21);
  EXPECT_EQ(s.Turn, 1);  // not settled before the advance
  AdvanceSow(s, brain);
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 3);
  // The 30 already in the store and the 21 swept from side 2's own pits.
  EXPECT_EQ(s.Board[0], 51);
}

TEST(Rules, MoveFinishingAfterEscLeavesTheGameFinished) {
  GameState s;
  PositionMemory brain;
  s.Board = {0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6};
  s.Turn = 1;
  // Six seeds from pit 1 end in cell 7, side 1's own store.
  ASSERT_TRUE(XodFrom(s, brain, 1));  // would earn an extra turn
  s.Turn = 0;                         // Esc while sowing
  SowToTheEnd(s, brain);
  // The seeds are still sown to the end, but Turn goes from 0 to 3 and the extra move is not
  // given, so the abandoned game does not come back to life.
  EXPECT_EQ(s.Turn, 3);
  EXPECT_EQ(s.Board[7], 1);
}

TEST(Rules, NewGameSetsUpTheBoardAndDrawsTheFirstMover) {
  GameState s;
  PositionMemory brain;
  // A set drops repeats, so the check after the loop proves two things: both sides come up within
  // the 64 seeds, and no other value of Turn does.
  std::set<int> first_movers;
  for (std::uint32_t seed = 0; seed < 64; ++seed) {
    // A fixed seed for each round makes the draws the same on every run.
    SeedRandom(s, seed);
    s.Turn = 0;
    // Set on purpose, so that the check below sees NewGame clear it.
    s.AwaitingPeer = 1;
    NewGame(s, brain);
    EXPECT_EQ(s.Board, (Cells{0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6}));
    EXPECT_EQ(s.AwaitingPeer, 0);
    first_movers.insert(s.Turn);
  }
  EXPECT_EQ(first_movers, (std::set<int>{1, 2}));

  // With LinkMode on nothing is left to chance: side 1 begins whatever the seed.
  s.LinkMode = true;
  for (std::uint32_t seed = 0; seed < 16; ++seed) {
    SeedRandom(s, seed);
    NewGame(s, brain);
    EXPECT_EQ(s.Turn, 1);
  }
}

TEST(Rules, NewGameDropsAPendingPickAndTheOldMarksButNotTheSowing) {
  GameState s;
  PositionMemory brain;
  s.Board = {0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6};
  s.Turn = 1;
  ASSERT_TRUE(XodFrom(s, brain, 2));
  SowToTheEnd(s, brain);
  // The move has settled but the game has not ended, so its mark is still waiting to be credited.
  ASSERT_EQ(brain.MarkedCount(), 1u);
  s.CompMove = 11;  // picked, then Esc and a new game before the next tick
  // The finished move left from pit 2 with 6 seeds. Other values are put here so that the checks
  // at the end can tell fields left alone from fields written anew.
  s.SowFrom = 5;
  s.SowCount = 9;
  s.Turn = 0;
  NewGame(s, brain);
  EXPECT_EQ(s.CompMove, 0);
  EXPECT_EQ(brain.MarkedCount(), 0u);
  EXPECT_EQ(brain[0].Mark, 0);
  // Only the mark goes. The record itself stays, since what was learnt has to outlast the game.
  EXPECT_EQ(brain.size(), 1u);
  EXPECT_EQ(s.SowFrom, 5);
  EXPECT_EQ(s.SowCount, 9);
}

// A computer_side of 0 means that the computer plays neither side. `cell` may also be a number
// outside the board, as for a button or no region at all.
struct CanCase {
  const char* what;
  int turn;
  int computer_side;
  bool link;
  int sow_step;
  int cell;
  bool can;
};

// Keeps the case's name, not its bytes, in test listings.

class MayStart : public testing::TestWithParam<CanCase> {};

TEST_P(MayStart, OnlyThePersonAtThisScreenOnOwnNonEmptyPits) {
  const CanCase& c = GetParam();
  GameState s;
  // One pit is empty on each side, 2 and 10. No move is made here, so the seeds need not add up to
  // 72.
  s.Board = {0, 6, 0, 6, 6, 6, 6, 0, 6, 6, 0, 6, 6, 6};
  s.Turn = static_cast<std::uint8_t>(c.turn);
  s.ComputerSide = c.computer_side;
  s.LinkMode = c.link;
  s.SowStep = c.sow_step;
  // Left above 0 in every case, including those that may start: only SowStep tells whether a move
  // is running.
  s.SowCount = 5;
  EXPECT_EQ(CanXodFrom(s, c.cell), c.can);
}

// Side 2's pit 8 is barred when the computer or the linked copy plays that side, while two people
// at one screen may both move, as pit 13 shows. With Turn at 0 or 3 neither side may start.
INSTANTIATE_TEST_SUITE_P(
    Rules, MayStart,
    testing::Values(CanCase{"side1_own_pit", 1, 2, false, 0, 1, true}, CanCase{"side1_pit_6", 1, 2, false, 0, 6, true},
                    CanCase{"side1_empty_pit", 1, 2, false, 0, 2, false},
                    CanCase{"side1_store", 1, 0, false, 0, 7, false},
                    CanCase{"side1_other_side", 1, 0, false, 0, 8, false},
                    CanCase{"while_sowing", 1, 2, false, 3, 1, false}, CanCase{"no_region", 1, 2, false, 0, -1, false},
                    CanCase{"button", 1, 2, false, 0, 14, false}, CanCase{"button_19", 1, 2, false, 0, 19, false},
                    CanCase{"computer_side2", 2, 2, false, 0, 8, false}, CanCase{"link_side2", 2, 0, true, 0, 8, false},
                    CanCase{"two_people_side2", 2, 0, false, 0, 13, true},
                    CanCase{"two_people_side2_empty", 2, 0, false, 0, 10, false},
                    CanCase{"two_people_side2_on_side1", 2, 0, false, 0, 1, false},
                    CanCase{"no_game", 0, 0, false, 0, 1, false}, CanCase{"no_game_side2", 0, 0, false, 0, 8, false},
                    CanCase{"finished", 3, 0, false, 0, 1, false}, CanCase{"finished_side2", 3, 0, false, 0, 8, false}),
    support::CaseName());

TEST(Rules, XodFromRecordsThePositionBeforeLifting) {
  GameState s;
  PositionMemory brain;
  s.Board = {3, 6, 6, 6, 6, 6, 6, 2, 1, 6, 6, 6, 6, 6};
  s.Turn = 1;
  // This flag and the pick are set beforehand, because a move that starts must clear them both.
  s.AwaitingPeer = 1;
  s.CompMove = 9;
  ASSERT_TRUE(XodFrom(s, brain, 3));
  EXPECT_EQ(s.AwaitingPeer, 0);
  EXPECT_EQ(s.CompMove, 0);
  // Steps count from 1: this is the first seed, still to be dropped.
  EXPECT_EQ(s.SowStep, 1);
  ASSERT_EQ(brain.size(), 1u);
  EXPECT_EQ(brain[0].Cells[3], 6);  // the lifted pit still full
  EXPECT_EQ(brain[0].Cells[8], 1);
  // The sign tells who moved and the size tells which move: side 1 is negative, so its pit 3 gives
  // -3.
  EXPECT_EQ(brain[0].Mark, -3);
}

TEST(Rules, XodFromWithItsPreconditionBrokenChangesNothing) {
  GameState s;
  PositionMemory brain;
  s.Board = {0, 6, 0, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6};
  s.AwaitingPeer = 1;
  s.CompMove = 9;
  struct Attempt {
    int turn;
    int sow_step;
    int pit;
  };
  // In order: an empty pit, the other side's pit, both stores, numbers off the board, side 2
  // trying side 1's pit and side 1's store's opposite, a move already running, a finished game,
  // and side 1's pit with no game.
  for (const Attempt a : {Attempt{1, 0, 2}, Attempt{1, 0, 8}, Attempt{1, 0, 7}, Attempt{1, 0, 0}, Attempt{1, 0, -1},
                          Attempt{1, 0, 14}, Attempt{1, 0, 1000}, Attempt{2, 0, 1}, Attempt{2, 0, 0}, Attempt{1, 2, 1},
                          Attempt{3, 0, 8}, Attempt{3, 0, 1}, Attempt{0, 0, 1}}) {
    s.Turn = static_cast<std::uint8_t>(a.turn);
    s.SowStep = a.sow_step;
    s.SowCount = 6;
    // The state is copied after the attempt is set up, so any later difference comes from XodFrom.
    const GameState before = s;
    EXPECT_FALSE(XodFrom(s, brain, a.pit)) << "Turn " << a.turn << " pit " << a.pit;
    EXPECT_EQ(s.Board, before.Board);
    EXPECT_EQ(s.SowStep, before.SowStep);
    EXPECT_EQ(s.SowFrom, before.SowFrom);
    // A move that starts would set both of these to 0, so a refusal must happen before anything is
    // written.
    EXPECT_EQ(s.CompMove, 9);
    EXPECT_EQ(s.AwaitingPeer, 1);
    // The memory is shared by all the attempts, so a record made by any one of them would show
    // here.
    EXPECT_TRUE(brain.empty());
  }
}

TEST(Rules, PendingPickAfterEscIsStillSide2s) {
  GameState s;
  PositionMemory brain;
  s.Board = {0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6};
  s.Turn = 0;
  // With Turn at 0 a pit of side 2 is accepted, while the test above has side 1's pit 1 refused in
  // the same state.
  ASSERT_TRUE(XodFrom(s, brain, 13));
  // Recorded as side 2's move 6, positive because side 2 moved: 13 - 7 = 6.
  EXPECT_EQ(brain[0].Mark, 6);
  SowToTheEnd(s, brain);
  EXPECT_EQ(s.Turn, 3);
}

TEST(Rules, GameOverCreditsOnceAndLeavesNoGame) {
  GameState s;
  PositionMemory brain;
  s.Board = {30, 0, 0, 0, 0, 0, 1, 20, 3, 4, 5, 6, 2, 1};
  s.Turn = 1;
  ASSERT_TRUE(XodFrom(s, brain, 6));
  SowToTheEnd(s, brain);  // both sides' pits empty after the sweep: GameOver twice
  ASSERT_EQ(brain.size(), 1u);
  // Crediting clears the marks, so a second GameOver finds nothing left to count and Played stays
  // at 1.
  EXPECT_EQ(brain[0].Played[6], 1);
  EXPECT_EQ(brain[0].Won[6], 0);  // 21 against 51
  GameOver(s, brain);
  // Called by itself GameOver leaves Turn at 0, whereas a last move settled by AdvanceSow leaves
  // it at 3.
  EXPECT_EQ(s.Turn, 0);
  EXPECT_EQ(brain[0].Played[6], 1);
}

}  // namespace
}  // namespace quorin
