// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The hint and the review against the solver's own values (what analyse
// prints), a hand-made game whose mistakes are known, the pit as the keys
// count it, and stopping both from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "quorin/analysis/hint.h"
#include "quorin/analysis/match.h"
#include "quorin/analysis/review.h"
#include "quorin/analysis/solver.h"
#include "quorin/engine/player.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/session.h"

namespace quorin {
namespace {

using std::chrono::hours;

// More than any position here needs: the tests never wait for it.
constexpr auto kAmple = hours(1);
// The reference searches' transposition table: enough for these positions.
constexpr std::size_t kReferenceTable = std::size_t{4} << 20;

int Stores(const Cells& b, int side) { return b[side == 1 ? kStore1 : kStore2] - b[side == 1 ? kStore2 : kStore1]; }

// Tables small enough to build in a moment, shared by the tests.
class Advice : public testing::Test {
 protected:
  static void SetUpTestSuite() { tables_ = new EndgameTables(EndgameTables::Build(10, 2)); }
  static void TearDownTestSuite() {
    delete tables_;
    tables_ = nullptr;
  }
  static const EndgameTables* tables_;
};
const EndgameTables* Advice::tables_ = nullptr;

// A start with `seeds` seeds in the pits, the rest in the stores, and a game
// of random moves from it, played by the game's rules.
struct RandomGame {
  Cells start{};
  std::vector<Move> moves;
};

RandomGame PlayRandomGame(int seeds, std::uint32_t seed) {
  std::mt19937 random(seed);
  constexpr int kPits[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};
  RandomGame game;
  do {
    game.start = Cells{};
    for (int i = 0; i < seeds; ++i) ++game.start[kPits[std::uniform_int_distribution<int>(0, 11)(random)]];
  } while (std::accumulate(&game.start[1], &game.start[7], 0) == 0 ||
           std::accumulate(&game.start[8], &game.start[14], 0) == 0);
  game.start[kStore1] = static_cast<std::uint8_t>((kSeedsInGame - seeds) / 2);
  game.start[kStore2] = static_cast<std::uint8_t>(kSeedsInGame - seeds - game.start[kStore1]);
  GameState s;
  PositionMemory brain;
  s.Board = game.start;
  s.Turn = static_cast<std::uint8_t>(1 + seed % 2);
  while (GameRunning(s)) {
    const int pit = RandomPit(s.Board, s.Turn, random);
    game.moves.push_back({s.Turn, pit});
    EXPECT_TRUE(PlayMove(s, brain, pit));
  }
  return game;
}

TEST(PitAsCounted, IsTheKeyThatPlaysThePit) {
  // Keys 1 to 6 play side 1's pits 1 to 6 and, in a game of two people on
  // side 2's turn, side 2's pits 8 to 13.
  GameState s;
  PositionMemory brain;
  StartGame(s, brain, GameMode::kTwoPeople, 2);
  for (int cell = 8; cell <= 13; ++cell) EXPECT_EQ(PitForKey(s, PitAsCounted(cell)), cell);
  StartGame(s, brain, GameMode::kTwoPeople, 1);
  for (int cell = 1; cell <= 6; ++cell) EXPECT_EQ(PitForKey(s, PitAsCounted(cell)), cell);
}

TEST_F(Advice, HintIsABestMoveWithItsExactValue) {
  // Every position of a few random games small enough to be settled: the
  // hinted move's value is the best of analyse's, and so is its margin.
  for (std::uint32_t g = 0; g < 4; ++g) {
    const RandomGame game = PlayRandomGame(14, g);
    std::string fault;
    const std::optional<std::vector<GamePosition>> positions = ReplayGame(game.start, game.moves, fault);
    ASSERT_TRUE(positions) << fault;
    Adviser adviser(tables_);
    for (const GamePosition& at : *positions) {
      Solver solver(tables_, kReferenceTable);
      const std::vector<MoveValue> moves = solver.AnalyseMoves(PitsOf(at.board, at.side));
      int best = -kSeedsInGame;
      for (const MoveValue& m : moves) best = std::max(best, m.value.lo);
      const Hint hint = adviser.Advise(at.board, at.side, kAmple);
      ASSERT_TRUE(hint.Exact());
      EXPECT_EQ(hint.value, (Bounds{best, best}));
      EXPECT_EQ(hint.margin, (Bounds{Stores(at.board, at.side) + best, Stores(at.board, at.side) + best}));
      const int first = at.side == 1 ? 1 : 8;
      ASSERT_TRUE(hint.cell >= first && hint.cell < first + 6 && at.board[hint.cell] > 0) << hint.cell;
      EXPECT_EQ(hint.pit, hint.cell - first + 1);
      for (const MoveValue& m : moves)
        if (first + m.j == hint.cell) {
          EXPECT_EQ(m.value.lo, best);
        }
    }
  }
}

TEST_F(Advice, HintOutOfTimeGivesALegalMoveWithTrueBounds) {
  // The opening is far beyond any search here: the move is not proven, and
  // its bounds, from a stopped search, are still true ones.
  const Cells opening = OpeningBoard();
  for (const int side : {1, 2}) {
    const Hint hint = Advise(opening, side, std::chrono::milliseconds(50), nullptr, tables_);
    EXPECT_FALSE(hint.Exact());
    EXPECT_EQ(hint.cell, (side == 1 ? 0 : kStore1) + hint.pit);
    EXPECT_TRUE(hint.pit >= 1 && hint.pit <= 6);
    EXPECT_LE(hint.value.lo, hint.value.hi);
    EXPECT_EQ(hint.margin, hint.value);  // the stores are empty
  }
}

TEST_F(Advice, HintStopsWhenAsked) {
  // Raised from another thread, for a search that would take hours without it.
  std::atomic<bool> stop{false};
  Hint hint;
  std::thread thinking([&] { hint = Advise(OpeningBoard(), 1, kAmple, &stop, tables_); });
  stop = true;
  thinking.join();
  EXPECT_TRUE(hint.pit >= 1 && hint.pit <= 6);
  EXPECT_FALSE(hint.Exact());
}

TEST_F(Advice, ReviewValuesAreAnalysesValues) {
  for (std::uint32_t g = 0; g < 3; ++g) {
    const RandomGame game = PlayRandomGame(16, 100 + g);
    std::string fault;
    const std::optional<std::vector<GamePosition>> positions = ReplayGame(game.start, game.moves, fault);
    ASSERT_TRUE(positions) << fault;
    std::vector<std::pair<std::size_t, std::size_t>> heard;
    const std::optional<Review> review =
        ReviewGame(game.start, game.moves, {.per_position = kAmple, .tables = tables_, .threads = 2}, fault, nullptr,
                   [&](std::size_t done, std::size_t total) { heard.emplace_back(done, total); });
    ASSERT_TRUE(review) << fault;
    ASSERT_EQ(review->moves.size(), game.moves.size());
    EXPECT_TRUE(review->complete);
    EXPECT_TRUE(review->Exact());
    const std::size_t n = game.moves.size();
    ASSERT_EQ(heard.size(), n + 1);
    for (std::size_t i = 0; i <= n; ++i) EXPECT_EQ(heard[i], std::make_pair(i, n));

    std::array<int, 3> given_away{};
    for (std::size_t i = 0; i < n; ++i) {
      const GamePosition& at = (*positions)[i];
      const ReviewedMove& r = review->moves[i];
      Solver solver(tables_, kReferenceTable);
      const std::vector<MoveValue> moves = solver.AnalyseMoves(PitsOf(at.board, at.side));
      const int first = at.side == 1 ? 1 : 8;
      int best = -kSeedsInGame, played = 0;
      for (const MoveValue& m : moves) {
        best = std::max(best, m.value.lo);
        if (first + m.j == game.moves[i].pit) played = m.value.lo;
      }
      EXPECT_EQ(r.side, game.moves[i].side);
      EXPECT_EQ(r.cell, game.moves[i].pit);
      EXPECT_EQ(r.pit, r.cell - first + 1);
      EXPECT_EQ(r.moves, static_cast<int>(moves.size()));
      EXPECT_EQ(r.stores, Stores(at.board, at.side));
      EXPECT_EQ(r.played, (Bounds{played, played})) << "move " << i + 1;
      EXPECT_EQ(r.best, (Bounds{best, best})) << "move " << i + 1;
      EXPECT_EQ(r.lost, (Bounds{best - played, best - played}));
      EXPECT_EQ(r.Mistake(), played < best);
      for (const MoveValue& m : moves)
        if (first + m.j == r.best_cell) {
          EXPECT_EQ(m.value.lo, best);
        }
      given_away[r.side] += best - played;
    }
    for (const int side : {1, 2}) EXPECT_EQ(review->given_away[side], (Bounds{given_away[side], given_away[side]}));
  }
}

// Side 1 behind by three, both sides making mistakes; side 2's pit 12 at
// move 6 ends in its store but throws away the win: the game is drawn. The
// values were worked out by hand and by a separate exhaustive search.
TEST_F(Advice, ReviewFindsTheMistakesAndTheOneThatTurnedTheResult) {
  const Cells start{34, 0, 1, 0, 0, 1, 1, 31, 0, 0, 2, 1, 0, 1};
  const std::vector<Move> moves{{1, 5}, {2, 10}, {1, 2}, {2, 11}, {1, 3}, {2, 12}, {2, 13}};
  struct Expected {
    int final_played, final_best;
  };
  // The store difference each mover ends with under best play.
  const Expected expected[] = {{-6, -4}, {4, 6}, {-4, -4}, {2, 4}, {-2, -2}, {0, 2}, {0, 0}};
  std::string fault;
  const std::optional<Review> review = ReviewGame(start, moves, {.per_position = kAmple}, fault);
  ASSERT_TRUE(review) << fault;
  ASSERT_EQ(review->moves.size(), moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const ReviewedMove& r = review->moves[i];
    const Expected& e = expected[i];
    EXPECT_EQ(r.FinalPlayed(), (Bounds{e.final_played, e.final_played})) << "move " << i + 1;
    EXPECT_EQ(r.FinalBest(), (Bounds{e.final_best, e.final_best})) << "move " << i + 1;
    EXPECT_EQ(r.Mistake(), e.final_played < e.final_best) << "move " << i + 1;
    EXPECT_EQ(r.turned, i == 5) << "move " << i + 1;
  }
  EXPECT_EQ(review->moves[6].moves, 1);
  EXPECT_EQ(review->given_away[1], (Bounds{2, 2}));
  EXPECT_EQ(review->given_away[2], (Bounds{6, 6}));
  EXPECT_EQ(review->first_turning, 5u);
  EXPECT_TRUE(review->complete);
}

TEST_F(Advice, ReviewOutOfTimeGivesTrueBoundsAndProvesNoFalseMistake) {
  // A whole game from the opening: the early positions are cut short, so
  // their values are ranges, and a move is a mistake only where the range
  // proves it.
  GameState s;
  PositionMemory brain;
  StartComputerGame(s, brain, 1);
  HeuristicPlayer heuristic;
  RandomPlayer random;
  std::vector<Move> moves;
  ASSERT_TRUE(PlayGame(s, brain, heuristic, random, &moves));
  std::string fault;
  const std::optional<Review> review =
      ReviewGame(OpeningBoard(), moves, {.per_position = std::chrono::milliseconds(5), .tables = tables_}, fault);
  ASSERT_TRUE(review) << fault;
  EXPECT_FALSE(review->Exact());
  const std::optional<std::vector<GamePosition>> positions = ReplayGame(OpeningBoard(), moves, fault);
  ASSERT_TRUE(positions);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const ReviewedMove& r = review->moves[i];
    EXPECT_LE(r.played.lo, r.played.hi);
    EXPECT_LE(r.played.hi, r.best.hi);
    EXPECT_LE(r.lost.lo, r.lost.hi);
    EXPECT_GE(r.lost.lo, 0);
    if (SeedsIn(PitsOf((*positions)[i].board, r.side)) > tables_->MaxSeeds()) continue;
    // Within the tables the values are exact however short the time.
    EXPECT_TRUE(r.Exact()) << "move " << i + 1;
  }
}

TEST_F(Advice, ReviewStopsWhenAskedWithTheRestLeftOpen) {
  // A game from the opening given an hour a position: the first positions
  // done are the last, quick ones; once one is done the review is stopped.
  GameState s;
  PositionMemory brain;
  StartComputerGame(s, brain, 2);
  HeuristicPlayer heuristic;
  RandomPlayer random;
  std::vector<Move> moves;
  ASSERT_TRUE(PlayGame(s, brain, random, heuristic, &moves));
  std::atomic<bool> stop{false};
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t done_so_far = 0;
  std::optional<Review> review;
  std::string fault;
  std::thread reviewing([&] {
    review = ReviewGame(OpeningBoard(), moves, {.per_position = kAmple, .tables = tables_}, fault, &stop,
                        [&](std::size_t done, std::size_t) {
                          const std::lock_guard lock(mutex);
                          done_so_far = done;
                          changed.notify_all();
                        });
  });
  {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return done_so_far >= 1; });
  }
  stop = true;
  reviewing.join();
  ASSERT_TRUE(review) << fault;
  EXPECT_FALSE(review->complete);
  EXPECT_EQ(review->moves.size(), moves.size());
  EXPECT_TRUE(review->moves.back().Exact());
  EXPECT_FALSE(review->moves.front().Exact());
}

TEST(ReplayGame, RefusesWhatIsNotAGame) {
  struct Case {
    const char* what;
    std::vector<Move> moves;
    const char* fault;
  };
  const Case cases[] = {
      {"side out of range", {{3, 1}}, "move 1: the side is 1 or 2, not 3"},
      {"the wrong side", {{1, 3}, {1, 4}}, "move 2: side 2 is to move, not side 1"},
      {"another side's pit", {{1, 9}}, "move 1: cell 9 is not a pit of side 1"},
      {"a store", {{2, 0}}, "move 1: cell 0 is not a pit of side 2"},
      {"an empty pit", {{1, 1}, {1, 1}}, "move 2: pit 1 is empty"},
  };
  for (const Case& c : cases) {
    std::string fault;
    EXPECT_FALSE(ReplayGame(OpeningBoard(), c.moves, fault)) << c.what;
    EXPECT_EQ(fault, c.fault) << c.what;
  }
  std::string fault;
  // Side 2 empties its row at once: the game is over.
  const Cells ending{30, 0, 0, 0, 0, 0, 1, 40, 0, 0, 0, 0, 0, 1};
  EXPECT_FALSE(ReplayGame(ending, {{2, 13}, {1, 6}}, fault));
  EXPECT_EQ(fault, "move 2: the game is over");
  Cells short_of_seeds = OpeningBoard();
  short_of_seeds[3] = 5;
  EXPECT_FALSE(ReplayGame(short_of_seeds, {{1, 1}}, fault));
  EXPECT_EQ(fault, "the board does not hold 72 seeds");
  // An extra turn: side 1 again after pit 1's six seeds end in its store.
  const std::optional<std::vector<GamePosition>> positions = ReplayGame(OpeningBoard(), {{1, 1}, {1, 2}}, fault);
  ASSERT_TRUE(positions);
  EXPECT_EQ((*positions)[1].board, (Cells{0, 0, 7, 7, 7, 7, 7, 1, 6, 6, 6, 6, 6, 6}));
  EXPECT_EQ((*positions)[1].side, 1);
}

}  // namespace
}  // namespace quorin
