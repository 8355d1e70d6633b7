// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/analysis/levels.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/analysis/solver.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/engine/tick.h"

namespace quorin {
namespace {

using std::chrono::milliseconds;

// Positions of real games, either side to move: random play from the
// opening, every position on the way.
std::vector<GameState> PositionsOfRandomGames(int games) {
  std::vector<GameState> positions;
  // The fixed seed gives the tests the same positions on every run.
  std::mt19937 random(2024);
  GameState s;
  PositionMemory brain;
  for (int g = 0; g < games; ++g) {
    StartComputerGame(s, brain, 1 + g % 2);
    while (GameRunning(s)) {
      // Only the board and the turn are carried over; the other fields keep their defaults, so no
      // sowing or pending pick of the running game reaches the players under test.
      GameState copy;
      copy.Board = s.Board;
      copy.Turn = s.Turn;
      positions.push_back(copy);
      EXPECT_TRUE(PlayMove(s, brain, RandomPit(s.Board, s.Turn, random)));
    }
  }
  return positions;
}

bool Legal(const GameState& s, int pit) {
  // Any turn but kTurnSide1 is taken as side 2, so this is meant for running games, which is all
  // that PositionsOfRandomGames collects.
  const bool own = s.Turn == kTurnSide1 ? IsPitOfSide1(pit) : IsPitOfSide2(pit);
  return own && s.Board[pit] > 0;
}

// Holds a factory rather than a player, so that each test, and each seed within a test, starts
// with a new player that remembers nothing.
struct Case {
  std::string what;
  std::function<std::unique_ptr<Player>()> make;
};

// The strong player gets only 2 ms here because it is asked about every position of several games.
std::vector<Case> EveryPlayer() {
  return {
      {"random", [] { return MakePlayer(Level::kRandom); }},
      {"easy", [] { return MakePlayer(Level::kEasy); }},
      {"heuristic", [] { return MakePlayer(Level::kHeuristic); }},
      {"learning", [] { return MakePlayer(Level::kLearning); }},
      {"strong", [] { return MakePlayer(Level::kStrong, nullptr, milliseconds(2)); }},
      {"look ahead", [] { return std::make_unique<LookAheadPlayer>(3); }},
  };
}

TEST(Players, AnswerOnlyPitsOfTheSideToMoveThatHoldSeeds) {
  const std::vector<GameState> positions = PositionsOfRandomGames(6);
  const PositionMemory brain;
  for (const Case& c : EveryPlayer()) {
    const std::unique_ptr<Player> player = c.make();
    player->StartGame(7);
    for (const GameState& s : positions) {
      const int pick = player->Pick(s, brain);
      ASSERT_TRUE(Legal(s, pick)) << c.what << " picked " << pick;
      // Confirm may answer another pit than the one it was given, so its result needs its own
      // check.
      ASSERT_TRUE(Legal(s, player->Confirm(s, brain, pick))) << c.what;
    }
  }
}

TEST(Players, TheSameSeedGivesTheSameGame) {
  for (const Case& c : EveryPlayer()) {
    if (c.what == "strong") continue;  // its depth depends on the clock
    std::vector<std::vector<Move>> games;
    // Seed 5 is played twice to show repeatability, and 6 once to show that the seed matters. Each
    // run has its own memory, so a learning player starts from nothing all three times. In the
    // third game (g = 2) of seed 5, side 1 is seeded with 205 and side 2 with 206.
    for (const std::uint32_t seed : {5u, 5u, 6u}) {
      GameState s;
      PositionMemory brain;
      const std::unique_ptr<Player> a = c.make(), b = MakePlayer(Level::kRandom);
      std::vector<Move> moves;
      for (int g = 0; g < 4; ++g) {
        StartComputerGame(s, brain, 1 + g % 2);
        a->StartGame(seed + 100 * g);
        b->StartGame(seed + 100 * g + 1);
        ASSERT_TRUE(PlayGame(s, brain, *a, *b, &moves));
      }
      games.push_back(moves);
    }
    EXPECT_EQ(games[0], games[1]) << c.what;
    EXPECT_NE(games[0], games[2]) << c.what;  // side 2 draws differently at least
  }
}

TEST(Players, EasyPlaysTheHeuristicSaveForItsShareOfRandomMoves) {
  const std::vector<GameState> positions = PositionsOfRandomGames(20);
  const PositionMemory brain;
  EasyPlayer easy;
  easy.StartGame(3);
  int differs = 0, choices = 0;
  for (const GameState& s : positions) {
    int legal = 0;
    for (int p = s.Turn == 1 ? 1 : 8, k = 0; k < 6; ++k) legal += s.Board[p + k] > 0;
    // With a single pit to play, a random move and the heuristic's cannot differ, so such
    // positions would only dilute the count.
    if (legal < 2) continue;
    ++choices;
    differs += easy.Pick(s, brain) != HeuristicPitFor(s.Board, s.Turn);
  }
  // Of its random moves some land on the heuristic's pit anyway.
  EXPECT_GT(differs, choices / (2 * kEasyRandomShare));
  // The band is wide because the draws are random. If kEasyRandomShare were 4, then 1000 choices
  // would hold about 250 random moves, and the differing picks would have to number more than 125
  // and fewer than 350.
  EXPECT_LT(differs, choices / kEasyRandomShare + choices / 10);
}

TEST(Players, HeuristicForSide1IsTheComputersRuleWithTheBoardTurned) {
  // Side 2's opening pick is pit 13; side 1's, seen the same way, pit 6.
  GameState s;
  PositionMemory brain;
  StartComputerGame(s, brain, 1);
  EXPECT_EQ(HeuristicPlayer().Pick(s, brain), 6);
  // The opening has six seeds in every pit, so changing the turn alone gives side 2 the same view
  // that side 1 just had. Pit 6 then corresponds to pit 13, seven cells on.
  s.Turn = kTurnSide2;
  EXPECT_EQ(HeuristicPlayer().Pick(s, brain), 13);
}

TEST(Players, LearningConfirmsAsTheGameMemoryChooses) {
  GameState s;
  PositionMemory brain;
  StartComputerGame(s, brain, 2);
  // A remembered win from pit 9 in the opening replaces the heuristic's 13.
  BrainRec rec;
  // Cells 0 and 7 are the stores and are skipped; the twelve sixes are what makes this record
  // match the opening.
  for (int i : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) rec.Cells[i] = 6;
  // Played and Won count side 2's pits from 1, so pit 9 is entry 9 - 7 = 2.
  rec.Played[2] = 1;
  rec.Won[2] = 1;
  brain.Append(rec);
  LearningPlayer learning;
  EXPECT_EQ(learning.Pick(s, brain), 13);
  EXPECT_EQ(learning.Confirm(s, brain, 13), 9);
  EXPECT_EQ(learning.Confirm(s, brain, 13), UtverditXod(s, brain, 13));
  // A memory of its own is consulted instead of the game's.
  const PositionMemory empty;
  // The game's memory still holds the win from pit 9, so keeping 13 shows that it was not looked
  // at.
  EXPECT_EQ(LearningPlayer(&empty).Confirm(s, brain, 13), 13);
}

// The match's learning player against random moves, and the game's own
// tick with a person making those same moves: the same moves, the same
// memory at the end.
TEST(Players, LearningInAMatchPlaysAndLearnsAsTheTickDoes) {
  GameState by_tick;
  PositionMemory by_tick_brain;
  Session tick_session(by_tick, by_tick_brain);
  GameState by_match;
  PositionMemory by_match_brain;
  const TickInput window;  // the cursor off the board
  RandomPlayer person, opponent;
  LearningPlayer computer;
  for (int game = 0; game < 40; ++game) {
    const int first = 1 + game % 2;
    StartComputerGame(by_tick, by_tick_brain, first);
    person.StartGame(static_cast<std::uint32_t>(game));
    std::vector<Move> tick_moves;
    for (int ticks = 0; by_tick.Turn != kTurnFinished; ++ticks) {
      bool may_move = false;
      for (int p = 1; p <= 6; ++p) may_move |= CanXodFrom(by_tick, p);
      // The person is asked only when a pit can be played. Asking on other ticks would use up
      // random draws that the opponent in the match never makes, and the two games would part.
      if (may_move) {
        const int pit = person.Choose(by_tick, by_tick_brain);
        ASSERT_TRUE(tick_session.PlayPit(pit));
        tick_moves.push_back({1, pit});
      }
      Timer1Timer(tick_session, window);
      if (by_tick.SowStep == 1) tick_moves.push_back({2, by_tick.SowFrom});
      ASSERT_LT(ticks, 100000);
    }

    StartComputerGame(by_match, by_match_brain, first);
    opponent.StartGame(static_cast<std::uint32_t>(game));
    std::vector<Move> moves;
    ASSERT_TRUE(PlayGame(by_match, by_match_brain, opponent, computer, &moves));
    // An assertion rather than an expectation, because both memories carry over: after one
    // differing game the later ones would differ as well.
    ASSERT_EQ(moves, tick_moves) << "game " << game;
  }
  ASSERT_EQ(by_match_brain.size(), by_tick_brain.size());
  for (std::size_t r = 0; r < by_match_brain.size(); ++r) {
    EXPECT_EQ(by_match_brain[r].Cells, by_tick_brain[r].Cells);
    EXPECT_EQ(by_match_brain[r].Played, by_tick_brain[r].Played);
    EXPECT_EQ(by_match_brain[r].Won, by_tick_brain[r].Won);
  }
}

TEST(Players, StrongPlaysAnExactBestMoveWhereTheSolverFinishes) {
  Solver solver;
  StrongPlayer strong(nullptr, milliseconds(5000));
  int checked = 0;
  for (const GameState& s : PositionsOfRandomGames(30)) {
    const Pits pits = PitsOf(s.Board, s.Turn);
    // Few seeds keep the exact search short, both for the solver and for the strong player within
    // its time.
    if (SeedsIn(pits) > 12) continue;
    const std::vector<MoveValue> moves = solver.AnalyseMoves(pits);
    ASSERT_FALSE(solver.Stopped());
    // No store difference can be below minus all the seeds, so the first move always replaces this
    // start value or equals it.
    int best = -kSeedsInGame;
    for (const MoveValue& m : moves) best = std::max(best, m.value.lo);
    const int pit = strong.Think(s.Board, s.Turn, milliseconds(5000));
    // Solver moves count from 0 in the mover's own row: pit 3 of side 1 and pit 10 of side 2 are
    // both j = 2.
    const int j = pit - (s.Turn == 1 ? 1 : 8);
    // Several pits may share the best value, so the value of the chosen move is compared and not
    // its number.
    for (const MoveValue& m : moves) {
      if (m.j == j) {
        EXPECT_EQ(m.value.lo, best) << "pit " << pit;
      }
    }
    ++checked;
  }
  // Guards against a pass in which nearly every position was skipped for having too many seeds.
  EXPECT_GT(checked, 50);
}

TEST(Players, StrongStoppedAtOnceStillAnswersALegalPit) {
  // The flag is up before the search begins, and the hour allowed means that the clock cannot be
  // what ends it. The player must therefore have a legal pit ready without finishing any search.
  const std::atomic<bool> stop = true;
  StrongPlayer strong;
  for (const GameState& s : PositionsOfRandomGames(2))
    ASSERT_TRUE(Legal(s, strong.Think(s.Board, s.Turn, std::chrono::hours(1), &stop)));
}

// Each level must survive the trip to its name and back. The lookup wants the exact spelling, so a
// capital letter is enough to find no level.
TEST(Players, LevelsGoByTheirNames) {
  for (const Level level : {Level::kRandom, Level::kEasy, Level::kHeuristic, Level::kLearning, Level::kStrong})
    EXPECT_EQ(LevelNamed(NameOf(level)), level);
  EXPECT_EQ(LevelNamed("Strong"), std::nullopt);
  EXPECT_EQ(LevelNamed(""), std::nullopt);
}

}  // namespace
}  // namespace quorin
