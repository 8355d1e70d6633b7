// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/tick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "support/recording_platform.h"

namespace quorin {
namespace {

using support::RecordingPlatform;

using Log = std::vector<std::string>;
const Log kFullTick{"state", "cursor", "getind 100,200", "poll", "show"};

// The drawing steps a view asks of the window, in the order it draws them.
Log Drawn(const BoardView& v) {
  Log steps;
  if (!v.composed) return steps;
  steps.push_back("restore");
  if (v.seeds) steps.push_back("seeds");
  steps.push_back("menu");
  if (v.outline >= kFirstButton) steps.push_back("outline " + std::to_string(v.outline));
  return steps;
}

constexpr Cells kOpening{0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6};

GameState ComputerToMove() {
  GameState s;
  StartGame(s, GameMode::kComputer, 2);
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
  RecordingPlatform p;
  StartGame(s, GameMode::kTwoPeople, 1);
  Timer1Timer(s, p);
  EXPECT_EQ(p.Take(), kFullTick);
  EXPECT_EQ(Drawn(p.views.back()), (Log{"restore", "seeds", "menu"}));
  EndGame(s);  // no game: empty board, menu strip still drawn
  Timer1Timer(s, p);
  EXPECT_EQ(p.Take(), kFullTick);
  EXPECT_EQ(Drawn(p.views.back()), (Log{"restore", "menu"}));
}

TEST(Tick, ComputerPicksDrawsItsPitFullThenSows) {
  GameState s = ComputerToMove();
  RecordingPlatform p;
  p.region = 10;  // the cursor rests over a pit all along

  Timer1Timer(s, p);  // T+1: the pick, after this frame was drawn
  EXPECT_EQ(s.CompMove, 13);
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Board, kOpening);
  ASSERT_EQ(p.frames.size(), 1u);
  EXPECT_EQ(p.frames[0].comp_move, 0);
  EXPECT_EQ(p.frames[0].hovered, 10);
  EXPECT_EQ(p.Take(), kFullTick);

  Timer1Timer(s, p);  // T+2: drawn highlighted and full, then started
  ASSERT_EQ(p.frames.size(), 2u);
  EXPECT_EQ(p.frames[1].comp_move, 13);
  EXPECT_EQ(p.frames[1].board[13], 6);
  EXPECT_EQ(p.frames[1].hovered, 0);
  EXPECT_EQ(p.Take(), (Log{"state", "cursor", "poll", "show"}));
  EXPECT_EQ(Drawn(p.views.back()), (Log{"restore", "seeds", "menu"}));
  EXPECT_EQ(p.views.back().highlighted, 1u << 13);
  EXPECT_EQ(s.CompMove, 0);
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(s.Board[13], 0);
  EXPECT_EQ(s.Board[0], 0);

  Timer1Timer(s, p);  // T+3: the first seed
  EXPECT_EQ(p.frames[2].board[0], 1);
  EXPECT_EQ(p.frames[2].board[13], 0);
  EXPECT_EQ(p.frames[2].hovered, 0);
  EXPECT_EQ(s.SowStep, 2);

  for (int tick = 4; tick <= 7; ++tick) Timer1Timer(s, p);
  EXPECT_EQ(s.Turn, 2);
  EXPECT_EQ(s.SowStep, 6);
  Timer1Timer(s, p);                   // T+2+6 settles: last seed in side 1's pit 5
  EXPECT_EQ(p.frames.back().turn, 2);  // the frame shows the seed, not yet the result
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 1);
  EXPECT_EQ(s.Board, (Cells{1, 7, 7, 7, 7, 7, 6, 0, 6, 6, 6, 6, 6, 0}));
  EXPECT_EQ(s.Brain.MarkedCount(), 1u);
}

TEST(Tick, MemoryReplacesThePickBeforeItIsDrawn) {
  GameState s = ComputerToMove();
  s.Brain.Append(OpeningWithMove3(2, 1));
  RecordingPlatform p;
  Timer1Timer(s, p);
  EXPECT_EQ(s.CompMove, 13);  // the heuristic
  Timer1Timer(s, p);
  EXPECT_EQ(p.frames[1].comp_move, 10);  // the memory's, highlighted
  EXPECT_EQ(s.SowFrom, 10);
  EXPECT_EQ(s.Board[10], 0);
}

TEST(Tick, FailedCursorReadDrawsNothingAndPlaysThePickUnconfirmed) {
  GameState s = ComputerToMove();
  s.Brain.Append(OpeningWithMove3(2, 2));
  RecordingPlatform p;
  p.region = 15;
  Timer1Timer(s, p);
  ASSERT_EQ(s.CompMove, 13);
  p.Take();

  p.cursor_ok = false;
  Timer1Timer(s, p);
  EXPECT_EQ(p.Take(), (Log{"state", "cursor", "poll", "show"}));
  EXPECT_EQ(Drawn(p.views.back()), Log{});
  EXPECT_EQ(s.SowFrom, 13);  // not the memory's 10
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(s.Hovered, -1);

  Timer1Timer(s, p);  // sowing goes on without a cursor
  EXPECT_EQ(s.Board[0], 1);
  EXPECT_EQ(s.SowStep, 2);
  EXPECT_EQ(p.Take(), (Log{"state", "cursor", "poll", "show"}));
  EXPECT_EQ(Drawn(p.views.back()), Log{});
}

TEST(Tick, EscBetweenThePickAndTheNextTickStillPlaysIt) {
  GameState s = ComputerToMove();
  RecordingPlatform p;
  Timer1Timer(s, p);
  ASSERT_EQ(s.CompMove, 13);
  EndGame(s);  // Esc
  Timer1Timer(s, p);
  EXPECT_EQ(s.SowFrom, 13);
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(s.Brain[0].Mark, 6);  // recorded as side 2's move
  for (int tick = 0; tick < 6; ++tick) Timer1Timer(s, p);
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 3);
  EXPECT_EQ(p.frames.size(), 1u);  // only T+1 drew seeds: Turn 0 shows an empty board
  Timer1Timer(s, p);
  EXPECT_EQ(s.CompMove, 0);  // no pick in a finished game
  EXPECT_EQ(p.frames.back().turn, 3);
}

TEST(Tick, OneSeedMoveIsSettledInItsOwnTick) {
  GameState s;
  s.ComputerSide = 2;
  s.Board = {30, 0, 0, 0, 0, 0, 1, 20, 3, 4, 5, 6, 2, 1};
  s.Turn = 1;
  RecordingPlatform p;
  ASSERT_TRUE(XodFrom(s, 6));  // the release of the mouse, between ticks
  Timer1Timer(s, p);
  ASSERT_EQ(p.frames.size(), 1u);
  EXPECT_EQ(p.frames[0].board[7], 21);  // the seed shows in this frame
  EXPECT_EQ(p.frames[0].board[0], 30);  // the sweep does not yet
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 3);
  EXPECT_EQ(s.Board[0], 51);
  Timer1Timer(s, p);
  EXPECT_EQ(p.frames[1].board[0], 51);
  EXPECT_EQ(s.CompMove, 0);
}

TEST(Tick, PersonsMoveTakesOneTickASeed) {
  GameState s;
  StartGame(s, GameMode::kTwoPeople, 1);
  RecordingPlatform p;
  p.on_poll = [](GameState& st) { EXPECT_TRUE(st.SowStep == 0 || st.SowStep >= 2); };
  ASSERT_TRUE(XodFrom(s, 2));  // 6 seeds, last in pit 8
  for (int tick = 1; tick <= 5; ++tick) {
    Timer1Timer(s, p);
    EXPECT_EQ(s.SowStep, tick + 1);
  }
  Timer1Timer(s, p);
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 2);
}

TEST(Tick, MinimisedWindowFreezesEverything) {
  GameState s = ComputerToMove();
  RecordingPlatform p;
  Timer1Timer(s, p);  // the pick is pending
  p.normal = false;
  p.Take();
  for (int tick = 0; tick < 5; ++tick) Timer1Timer(s, p);
  EXPECT_EQ(p.Take(), Log(5, "state"));
  EXPECT_EQ(p.views.size(), 1u);  // nothing shown while minimised
  EXPECT_EQ(s.CompMove, 13);
  EXPECT_EQ(s.SowStep, 0);

  p.normal = true;
  Timer1Timer(s, p);
  Timer1Timer(s, p);  // half-way through the move
  ASSERT_EQ(s.SowStep, 2);
  const Cells half_sown = s.Board;
  p.normal = false;
  for (int tick = 0; tick < 5; ++tick) Timer1Timer(s, p);
  EXPECT_EQ(s.Board, half_sown);
  EXPECT_EQ(s.SowStep, 2);
  p.normal = true;
  Timer1Timer(s, p);
  EXPECT_EQ(s.SowStep, 3);
  EXPECT_EQ(s.Board[1], 7);
}

TEST(Tick, NothingIsHoveredWhileSowingOrWhileAPickIsPending) {
  GameState s = ComputerToMove();
  RecordingPlatform p;
  p.region = 19;  // the close button, always available
  Timer1Timer(s, p);
  EXPECT_EQ(s.Hovered, 19);
  EXPECT_EQ(p.Take().back(), "show");
  for (int tick = 0; tick < 6; ++tick) {
    Timer1Timer(s, p);  // pending, then sowing
    EXPECT_EQ(s.Hovered, 0);
    for (const std::string& call : p.Take()) EXPECT_EQ(call.find("getind"), std::string::npos);
    for (const std::string& step : Drawn(p.views.back())) EXPECT_EQ(step.find("outline"), std::string::npos);
  }
  Timer1Timer(s, p);  // the settling tick still counts as sowing
  EXPECT_EQ(s.Hovered, 0);
  Timer1Timer(s, p);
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
  s.Board = kOpening;
  s.Turn = static_cast<std::uint8_t>(GetParam().turn);
  RecordingPlatform p;
  p.region = GetParam().region;
  Timer1Timer(s, p);
  EXPECT_EQ(s.Hovered, GetParam().region);
  const Log log = Drawn(p.views.back());
  const bool outlined = std::find(log.begin(), log.end(), "outline " + std::to_string(GetParam().region)) != log.end();
  EXPECT_EQ(outlined, GetParam().outlined);
  // The outline comes after the menu strip.
  if (outlined) {
    EXPECT_EQ(*(std::find(log.begin(), log.end(), "menu") + 1), "outline " + std::to_string(GetParam().region));
  }
}

INSTANTIATE_TEST_SUITE_P(Tick, Outline,
                         testing::Values(OutlineCase{0, 14, true}, OutlineCase{0, 16, true}, OutlineCase{0, 17, true},
                                         OutlineCase{0, 19, true}, OutlineCase{1, 14, false}, OutlineCase{1, 15, false},
                                         OutlineCase{2, 16, false}, OutlineCase{3, 14, false}, OutlineCase{1, 17, true},
                                         OutlineCase{2, 18, true}, OutlineCase{3, 19, true}, OutlineCase{1, 3, false},
                                         OutlineCase{0, -1, false}, OutlineCase{1, 13, false}));

TEST(Tick, OtherCopysMoveStartsAfterTheFrameAndSowsFromTheNextTick) {
  GameState s;
  StartGame(s, GameMode::kSecondCopy);
  RecordingPlatform p;
  p.on_poll = [](GameState& st) {
    if (st.SowStep == 0 && st.AwaitingPeer > 0) JoinAnnouncedGame(st, 2);  // cell 9
  };
  Timer1Timer(s, p);
  EXPECT_EQ(p.frames[0].board[9], 6);
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(s.Board[9], 0);
  EXPECT_EQ(s.Board[10], 6);
  Timer1Timer(s, p);
  EXPECT_EQ(s.Board[10], 7);
}

}  // namespace
}  // namespace quorin
