// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/tick.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "quorin/engine/player.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"

namespace quorin {
namespace {

// Ticks as the window does, keeping every view returned and, apart, those
// with seeds drawn: what the person sees in that tick's frame.
struct Window {
  TickInput input;
  std::vector<std::optional<BoardView>> views;
  std::vector<BoardView> frames;

  std::optional<BoardView> Tick(GameState& s, PositionMemory& brain) {
    Session session(s, brain);
    const std::optional<BoardView> v = Timer1Timer(session, input);
    views.push_back(v);
    if (v && v->seeds) frames.push_back(*v);
    return v;
  }
};

constexpr Cells kOpening{0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6};

GameState ComputerToMove() {
  GameState s;
  PositionMemory brain;
  StartGame(s, brain, GameMode::kComputer, 2);
  return s;
}

// The opening position remembered with move 3 (pit 10 for side 2) played
// `played` times and not lost `won` times.
BrainRec OpeningWithMove3(int played, int won) {
  BrainRec rec;
  for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) rec.Cells[c] = 6;
  rec.Played[3] = played;
  rec.Won[3] = won;
  return rec;
}

TEST(Tick, RunsItsStepsInOrder) {
  GameState s;
  PositionMemory brain;
  Window p;
  StartGame(s, brain, GameMode::kTwoPeople, 1);
  std::optional<BoardView> v = p.Tick(s, brain);
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->composed);
  EXPECT_TRUE(v->seeds);
  EXPECT_EQ(v->outline, -1);
  EndGame(s);  // no game: empty board, menu strip still drawn
  v = p.Tick(s, brain);
  ASSERT_TRUE(v);
  EXPECT_TRUE(v->composed);
  EXPECT_FALSE(v->seeds);
}

TEST(Tick, ComputerPicksDrawsItsPitFullThenSows) {
  GameState s = ComputerToMove();
  PositionMemory brain;
  Window p;
  p.input.region = 10;  // the cursor rests over a pit all along

  p.Tick(s, brain);  // T+1: the pick, after this frame was drawn
  EXPECT_EQ(s.CompMove, 13);
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Board, kOpening);
  ASSERT_EQ(p.frames.size(), 1u);
  EXPECT_EQ(p.frames[0].pick, 0);
  EXPECT_EQ(p.frames[0].hovered, 10);

  p.Tick(s, brain);  // T+2: drawn highlighted and full, then started
  ASSERT_EQ(p.frames.size(), 2u);
  EXPECT_EQ(p.frames[1].pick, 13);
  EXPECT_EQ(p.frames[1].cells[13], 6);
  EXPECT_EQ(p.frames[1].hovered, 0);
  EXPECT_EQ(p.frames[1].outline, -1);
  EXPECT_EQ(p.frames[1].highlighted, 1u << 13);
  EXPECT_EQ(s.CompMove, 0);
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(s.Board[13], 0);
  EXPECT_EQ(s.Board[0], 0);

  p.Tick(s, brain);  // T+3: the first seed
  EXPECT_EQ(p.frames[2].cells[0], 1);
  EXPECT_EQ(p.frames[2].cells[13], 0);
  EXPECT_EQ(p.frames[2].hovered, 0);
  EXPECT_EQ(s.SowStep, 2);

  for (int tick = 4; tick <= 7; ++tick) p.Tick(s, brain);
  EXPECT_EQ(s.Turn, 2);
  EXPECT_EQ(s.SowStep, 6);
  p.Tick(s, brain);                    // T+2+6 settles: last seed in side 1's pit 5
  EXPECT_EQ(p.frames.back().turn, 2);  // the frame shows the seed, not yet the result
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 1);
  EXPECT_EQ(s.Board, (Cells{1, 7, 7, 7, 7, 7, 6, 0, 6, 6, 6, 6, 6, 0}));
  EXPECT_EQ(brain.MarkedCount(), 1u);
}

TEST(Tick, MemoryReplacesThePickBeforeItIsDrawn) {
  GameState s = ComputerToMove();
  PositionMemory brain;
  brain.Append(OpeningWithMove3(2, 1));
  Window p;
  p.Tick(s, brain);
  EXPECT_EQ(s.CompMove, 13);  // the heuristic
  p.Tick(s, brain);
  EXPECT_EQ(p.frames[1].pick, 10);  // the memory's, highlighted
  EXPECT_EQ(s.SowFrom, 10);
  EXPECT_EQ(s.Board[10], 0);
}

// Side 2's computer is whichever player the session is given: its pick on
// one tick, its choice on the next.
TEST(Tick, AnotherPlayerForSide2PicksAndConfirmsOverTwoTicks) {
  class Fixed final : public Player {
   public:
    int Pick(const Game&, const PositionMemory&) override { return 8; }
    int Confirm(const Game& g, const PositionMemory&, int pick) const override { return g.Board[pick] > 0 ? 9 : pick; }
  } fixed;
  GameState s = ComputerToMove();
  PositionMemory brain;
  Session session(s, brain);
  session.SetComputer(fixed);
  ASSERT_TRUE(Timer1Timer(session, TickInput{}));
  EXPECT_EQ(s.CompMove, 8);
  const std::optional<BoardView> v = Timer1Timer(session, TickInput{});
  ASSERT_TRUE(v);
  EXPECT_EQ(v->pick, 9);
  EXPECT_EQ(s.SowFrom, 9);
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(brain.MarkedCount(), 1u);
}

TEST(Tick, FailedCursorReadDrawsNothingAndPlaysThePickUnconfirmed) {
  GameState s = ComputerToMove();
  PositionMemory brain;
  brain.Append(OpeningWithMove3(2, 2));
  Window p;
  p.input.region = 15;
  p.Tick(s, brain);
  ASSERT_EQ(s.CompMove, 13);

  p.input.region = std::nullopt;
  EXPECT_FALSE(p.Tick(s, brain));
  EXPECT_EQ(s.SowFrom, 13);  // not the memory's 10
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(s.Hovered, -1);

  EXPECT_FALSE(p.Tick(s, brain));  // sowing goes on without a cursor
  EXPECT_EQ(s.Board[0], 1);
  EXPECT_EQ(s.SowStep, 2);
}

TEST(Tick, EscBetweenThePickAndTheNextTickStillPlaysIt) {
  GameState s = ComputerToMove();
  PositionMemory brain;
  Window p;
  p.Tick(s, brain);
  ASSERT_EQ(s.CompMove, 13);
  EndGame(s);  // Esc
  p.Tick(s, brain);
  EXPECT_EQ(s.SowFrom, 13);
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(brain[0].Mark, 6);  // recorded as side 2's move
  for (int tick = 0; tick < 6; ++tick) p.Tick(s, brain);
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 3);
  EXPECT_EQ(p.frames.size(), 1u);  // only T+1 drew seeds: Turn 0 shows an empty board
  p.Tick(s, brain);
  EXPECT_EQ(s.CompMove, 0);  // no pick in a finished game
  EXPECT_EQ(p.frames.back().turn, 3);
}

TEST(Tick, OneSeedMoveIsSettledInItsOwnTick) {
  GameState s;
  PositionMemory brain;
  s.ComputerSide = 2;
  s.Board = {30, 0, 0, 0, 0, 0, 1, 20, 3, 4, 5, 6, 2, 1};
  s.Turn = 1;
  Window p;
  ASSERT_TRUE(XodFrom(s, brain, 6));  // the release of the mouse, between ticks
  p.Tick(s, brain);
  ASSERT_EQ(p.frames.size(), 1u);
  EXPECT_EQ(p.frames[0].cells[7], 21);  // the seed shows in this frame
  EXPECT_EQ(p.frames[0].cells[0], 30);  // the sweep does not yet
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 3);
  EXPECT_EQ(s.Board[0], 51);
  p.Tick(s, brain);
  EXPECT_EQ(p.frames[1].cells[0], 51);
  EXPECT_EQ(s.CompMove, 0);
}

TEST(Tick, PersonsMoveTakesOneTickASeed) {
  GameState s;
  PositionMemory brain;
  StartGame(s, brain, GameMode::kTwoPeople, 1);
  Window p;
  ASSERT_TRUE(XodFrom(s, brain, 2));  // 6 seeds, last in pit 8
  for (int tick = 1; tick <= 5; ++tick) {
    p.Tick(s, brain);
    EXPECT_EQ(s.SowStep, tick + 1);
  }
  p.Tick(s, brain);
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 2);
}

TEST(Tick, MinimisedWindowFreezesEverything) {
  GameState s = ComputerToMove();
  PositionMemory brain;
  Window p;
  p.Tick(s, brain);  // the pick is pending
  p.input.normal = false;
  for (int tick = 0; tick < 5; ++tick) EXPECT_FALSE(p.Tick(s, brain));  // nothing shown while minimised
  EXPECT_EQ(s.CompMove, 13);
  EXPECT_EQ(s.SowStep, 0);

  p.input.normal = true;
  p.Tick(s, brain);
  p.Tick(s, brain);  // half-way through the move
  ASSERT_EQ(s.SowStep, 2);
  const Cells half_sown = s.Board;
  p.input.normal = false;
  for (int tick = 0; tick < 5; ++tick) p.Tick(s, brain);
  EXPECT_EQ(s.Board, half_sown);
  EXPECT_EQ(s.SowStep, 2);
  p.input.normal = true;
  p.Tick(s, brain);
  EXPECT_EQ(s.SowStep, 3);
  EXPECT_EQ(s.Board[1], 7);
}

TEST(Tick, NothingIsHoveredWhileSowingOrWhileAPickIsPending) {
  GameState s = ComputerToMove();
  PositionMemory brain;
  Window p;
  p.input.region = 19;  // the close button, always available
  ASSERT_TRUE(p.Tick(s, brain));
  EXPECT_EQ(s.Hovered, 19);
  for (int tick = 0; tick < 6; ++tick) {
    const std::optional<BoardView> v = p.Tick(s, brain);  // pending, then sowing
    EXPECT_EQ(s.Hovered, 0);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->outline, -1);
  }
  p.Tick(s, brain);  // the settling tick still counts as sowing
  EXPECT_EQ(s.Hovered, 0);
  p.Tick(s, brain);
  EXPECT_EQ(s.Hovered, 19);
}

struct OutlineCase {
  int turn;
  int region;
  bool outlined;
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << "turn " << c.turn << ", region " << c.region; }

class Outline : public testing::TestWithParam<OutlineCase> {};

TEST_P(Outline, GameButtonsOnlyWithoutAGame) {
  GameState s;
  PositionMemory brain;
  s.Board = kOpening;
  s.Turn = static_cast<std::uint8_t>(GetParam().turn);
  Window p;
  p.input.region = GetParam().region;
  const std::optional<BoardView> v = p.Tick(s, brain);
  EXPECT_EQ(s.Hovered, GetParam().region);
  ASSERT_TRUE(v);
  const bool outlined = v->outline == GetParam().region && GetParam().region >= kFirstButton;
  EXPECT_EQ(outlined, GetParam().outlined);
}

INSTANTIATE_TEST_SUITE_P(Tick, Outline,
                         testing::Values(OutlineCase{0, 14, true}, OutlineCase{0, 16, true}, OutlineCase{0, 17, true},
                                         OutlineCase{0, 19, true}, OutlineCase{1, 14, false}, OutlineCase{1, 15, false},
                                         OutlineCase{2, 16, false}, OutlineCase{3, 14, false}, OutlineCase{1, 17, true},
                                         OutlineCase{2, 18, true}, OutlineCase{3, 19, true}, OutlineCase{1, 3, false},
                                         OutlineCase{0, -1, false}, OutlineCase{1, 13, false}));

TEST(Tick, OtherCopysMoveStartsAfterTheFrameAndSowsFromTheNextTick) {
  GameState s;
  PositionMemory brain;
  StartGame(s, brain, GameMode::kSecondCopy);
  Window p;
  p.Tick(s, brain);
  // The window polls the move file after the tick.
  if (s.SowStep == 0 && s.AwaitingPeer > 0) JoinAnnouncedGame(s, brain, 2);  // cell 9
  EXPECT_EQ(p.frames[0].cells[9], 6);
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(s.Board[9], 0);
  EXPECT_EQ(s.Board[10], 6);
  p.Tick(s, brain);
  EXPECT_EQ(s.Board[10], 7);
}

}  // namespace
}  // namespace quorin
