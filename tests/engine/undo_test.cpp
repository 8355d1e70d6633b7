// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Taking moves back and playing them again, held against the one thing it
// must equal: the game played from its start without the moves taken back,
// on the memory as it was before the game. Board, side to move, the memory
// record for record, what it finds and the file it saves must all agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "quorin/engine/game_state.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/memory_file/record_codec.h"
#include "support/case_name.h"

namespace quorin {
namespace {

using support::PrintTo;

// A move from `pit` sown to its end, as the ticks would.
void PlayOut(GameState& s, PositionMemory& brain, int pit) {
  ASSERT_TRUE(XodFrom(s, brain, pit)) << "pit " << pit;
  while (s.SowStep != 0) {
    SowNextSeed(s);
    AdvanceSow(s, brain);
  }
}

std::vector<int> Playable(const GameState& s) {
  std::vector<int> pits;
  for (int p = 0; p < kCellCount; ++p) {
    if (XodFromAllowed(s, p)) pits.push_back(p);
  }
  return pits;
}

// A memory that has learnt from `games` games of random moves, so that a
// new game both finds records and adds them.
PositionMemory Trained(int games, std::uint32_t seed) {
  PositionMemory brain;
  std::mt19937 random(seed);
  GameState s;
  for (int g = 0; g < games; ++g) {
    StartGame(s, brain, GameMode::kTwoPeople, 1 + g % 2);
    while (s.Turn == kTurnSide1 || s.Turn == kTurnSide2) {
      const std::vector<int> pits = Playable(s);
      PlayOut(s, brain, pits[random() % pits.size()]);
    }
  }
  return brain;
}

std::vector<int> MovesOf(const GameState& s) { return {s.Moves.begin(), s.Moves.end()}; }

// The game `moves` played from the start on a copy of `before`.
struct Straight {
  GameState s;
  PositionMemory brain;
};
Straight PlayedStraight(const PositionMemory& before, GameMode mode, int first_mover, const std::vector<int>& moves) {
  Straight g{GameState{}, before};
  StartGame(g.s, g.brain, mode, first_mover);
  for (const int pit : moves) PlayOut(g.s, g.brain, pit);
  return g;
}

// The memories agree record for record, in what they find for every
// position in `seen`, and in the file they would save.
void ExpectSameMemory(const PositionMemory& got, const PositionMemory& want, const std::set<std::vector<int>>& seen) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const BrainRec a = got[i], b = want[i];
    EXPECT_EQ(a.Cells, b.Cells) << "record " << i;
    EXPECT_EQ(a.Played, b.Played) << "record " << i;
    EXPECT_EQ(a.Won, b.Won) << "record " << i;
    EXPECT_EQ(a.Mark, b.Mark) << "record " << i;
  }
  EXPECT_EQ(got.MarkedCount(), want.MarkedCount());
  for (const std::vector<int>& cells : seen) {
    Cells board{};
    for (int c = 0; c < kCellCount; ++c) board[c] = static_cast<std::uint8_t>(cells[c]);
    const std::optional<BrainRec> a = got.Find(board, 1), b = want.Find(board, 1);
    ASSERT_EQ(a.has_value(), b.has_value());
    if (a) {
      EXPECT_EQ(a->Played, b->Played);
    }
  }
  EXPECT_EQ(EncodeBrain(got), EncodeBrain(want));
}

// Both sides' views of every position the game has passed through.
void NoteSeen(const GameState& s, std::set<std::vector<int>>& seen) {
  std::vector<int> cells(s.Board.begin(), s.Board.end());
  seen.insert(cells);
  std::rotate(cells.begin(), cells.begin() + 7, cells.end());
  seen.insert(cells);
}

struct UndoCase {
  const char* what;
  GameMode mode;
  int first_mover;
  std::vector<int> moves;
  // After each Ctrl+Z in turn, the moves that stay.
  std::vector<std::size_t> kept;
  // What a further Ctrl+Z says.
  UndoBlock then;
};

class TakesBack : public testing::TestWithParam<UndoCase> {};

TEST_P(TakesBack, AsIfTheMovesWereNeverPlayedAndPlaysThemAgain) {
  const UndoCase& c = GetParam();
  const PositionMemory before = Trained(3, 7);
  GameState s;
  PositionMemory brain = before;
  std::set<std::vector<int>> seen;
  StartGame(s, brain, c.mode, c.first_mover);
  for (const int pit : c.moves) {
    NoteSeen(s, seen);
    PlayOut(s, brain, pit);
  }
  const Straight whole = PlayedStraight(before, c.mode, c.first_mover, c.moves);
  for (const std::size_t kept : c.kept) {
    SCOPED_TRACE("back to " + std::to_string(kept) + " moves");
    ASSERT_EQ(WhyNoUndo(s), UndoBlock::kNone);
    ASSERT_TRUE(Undo(s, brain));
    const std::vector<int> prefix(c.moves.begin(), c.moves.begin() + static_cast<std::ptrdiff_t>(kept));
    const Straight want = PlayedStraight(before, c.mode, c.first_mover, prefix);
    EXPECT_EQ(MovesOf(s), prefix);
    EXPECT_EQ(s.Board, want.s.Board);
    EXPECT_EQ(s.Turn, want.s.Turn);
    EXPECT_EQ(s.SowStep, 0);
    ExpectSameMemory(brain, want.brain, seen);
  }
  EXPECT_EQ(WhyNoUndo(s), c.then);
  EXPECT_FALSE(Undo(s, brain) && c.then != UndoBlock::kNone);

  // Every move taken back comes again, and the game is the one played.
  while (WhyNoRedo(s) == UndoBlock::kNone) ASSERT_TRUE(Redo(s, brain));
  EXPECT_EQ(WhyNoRedo(s), UndoBlock::kNothing);
  EXPECT_EQ(MovesOf(s), c.moves);
  EXPECT_EQ(s.Board, whole.s.Board);
  EXPECT_EQ(s.Turn, whole.s.Turn);
  ExpectSameMemory(brain, whole.brain, seen);
}

const UndoCase kUndoCases[] = {
    {"TwoPeopleOneMoveEachTimeBackToTheStart", GameMode::kTwoPeople, 1, {1, 2, 8}, {2, 1, 0}, UndoBlock::kNothing},
    {"TwoPeopleSide2Began", GameMode::kTwoPeople, 2, {8, 9, 2}, {2, 1}, UndoBlock::kNone},
    {"TheComputersReplyGoesWithThePersonsMove", GameMode::kComputer, 1, {3, 8}, {0}, UndoBlock::kNothing},
    // Pit 1's six seeds end in the store: the person moves again from pit 2.
    {"AfterAnExtraTurnEachOfThePersonsMovesOnItsOwn", GameMode::kComputer, 1, {1, 2, 8}, {1, 0}, UndoBlock::kNothing},
    // The computer began with an extra turn (pit 8, then 9): that stays.
    {"TheComputersOpeningStays", GameMode::kComputer, 2, {8, 9, 2, 13}, {2}, UndoBlock::kNothing},
};

INSTANTIATE_TEST_SUITE_P(Undo, TakesBack, testing::ValuesIn(kUndoCases), support::CaseName{});

// Random games with moves taken back, played again and played otherwise at
// random, from memories of several sizes (so the table grows during the
// game), held after every step against the game played straight.
TEST(Undo, AnyMixOfUndoRedoAndNewMovesEqualsTheGamePlayedStraight) {
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const GameMode mode = seed % 2 ? GameMode::kComputer : GameMode::kTwoPeople;
    const int first_mover = 1 + static_cast<int>(seed / 2 % 2);
    const PositionMemory before = Trained(static_cast<int>(seed % 5) * 2, seed);
    GameState s;
    PositionMemory brain = before;
    std::set<std::vector<int>> seen;
    StartGame(s, brain, mode, first_mover);
    // The line of play the moves and the moves taken back make up.
    std::vector<int> line;
    for (int step = 0; step < 300 && s.Turn != kTurnFinished; ++step) {
      const unsigned roll = random() % 10;
      const bool undo = roll < 3 && WhyNoUndo(s) == UndoBlock::kNone;
      const bool redo = !undo && roll < 5 && WhyNoRedo(s) == UndoBlock::kNone;
      if (undo) {
        ASSERT_TRUE(Undo(s, brain));
      } else if (redo) {
        ASSERT_TRUE(Redo(s, brain));
      } else {
        const std::vector<int> pits = Playable(s);
        const int pit = pits[random() % pits.size()];
        const std::size_t at = s.Moves.size();
        if (at >= line.size() || line[at] != pit) line.resize(at);
        if (line.size() == at) line.push_back(pit);
        NoteSeen(s, seen);
        PlayOut(s, brain, pit);
      }
      const std::vector<int> moves = MovesOf(s);
      ASSERT_TRUE(std::equal(moves.begin(), moves.end(), line.begin()));
      std::vector<int> rest(s.TakenBack.rbegin(), s.TakenBack.rend());
      ASSERT_TRUE(
          std::equal(rest.begin(), rest.end(), line.begin() + static_cast<std::ptrdiff_t>(moves.size()), line.end()));
      // Against the computer the person is to move after every undo and redo.
      if (mode == GameMode::kComputer && (undo || redo)) {
        ASSERT_NE(s.Turn, kTurnSide2);
      }
      const Straight want = PlayedStraight(before, mode, first_mover, moves);
      ASSERT_EQ(s.Board, want.s.Board);
      ASSERT_EQ(s.Turn, want.s.Turn);
      ExpectSameMemory(brain, want.brain, seen);
      if (testing::Test::HasFailure()) return;
    }
  }
}

TEST(Undo, SaysWhyItWaitsOrCannotAct) {
  PositionMemory brain;
  GameState s;
  EXPECT_EQ(WhyNoUndo(s), UndoBlock::kNoGame);

  StartGame(s, brain, GameMode::kComputer, 1);
  EXPECT_EQ(WhyNoUndo(s), UndoBlock::kNothing);
  EXPECT_EQ(WhyNoRedo(s), UndoBlock::kNothing);
  ASSERT_TRUE(XodFrom(s, brain, 3));
  EXPECT_EQ(WhyNoUndo(s), UndoBlock::kMovesUnderWay) << "seeds moving";
  while (s.SowStep != 0) {
    SowNextSeed(s);
    AdvanceSow(s, brain);
  }
  EXPECT_EQ(WhyNoUndo(s), UndoBlock::kMovesUnderWay) << "the computer to move";
  s.CompMove = 8;
  EXPECT_EQ(WhyNoUndo(s), UndoBlock::kMovesUnderWay) << "the computer's pick pending";
  PlayOut(s, brain, 8);
  EXPECT_EQ(WhyNoUndo(s), UndoBlock::kNone);
  ASSERT_TRUE(Undo(s, brain));
  EXPECT_EQ(WhyNoRedo(s), UndoBlock::kNone);
  // Another move than the one taken back: nothing to play again.
  PlayOut(s, brain, 2);
  PlayOut(s, brain, 9);
  EXPECT_EQ(WhyNoRedo(s), UndoBlock::kNothing);
  EndGame(s);
  EXPECT_EQ(WhyNoUndo(s), UndoBlock::kNoGame);

  GameState linked;
  StartGame(linked, brain, GameMode::kSecondCopy);
  PlayOut(linked, brain, 3);
  EXPECT_EQ(WhyNoUndo(linked), UndoBlock::kSecondCopy);
  EXPECT_EQ(WhyNoRedo(linked), UndoBlock::kSecondCopy);

  // A finished game has been credited and counted: it stays as it ended.
  GameState done;
  StartGame(done, brain, GameMode::kTwoPeople, 1);
  std::mt19937 random(5);
  while (done.Turn != kTurnFinished) {
    const std::vector<int> pits = Playable(done);
    PlayOut(done, brain, pits[random() % pits.size()]);
  }
  EXPECT_EQ(WhyNoUndo(done), UndoBlock::kGameFinished);
  EXPECT_FALSE(Undo(done, brain));
}

// The memory a game teaches is the same whether or not moves were taken
// back and played again on the way, down to the file's bytes.
TEST(Undo, AGameFinishedAfterUndoAndRedoSavesTheSameFile) {
  const PositionMemory before = Trained(4, 11);
  std::mt19937 random(3);
  GameState plain;
  PositionMemory plain_brain = before;
  StartGame(plain, plain_brain, GameMode::kTwoPeople, 1);
  while (plain.Turn != kTurnFinished) {
    const std::vector<int> pits = Playable(plain);
    PlayOut(plain, plain_brain, pits[random() % pits.size()]);
  }
  const std::vector<int> moves = MovesOf(plain);

  GameState s;
  PositionMemory brain = before;
  StartGame(s, brain, GameMode::kTwoPeople, 1);
  for (std::size_t i = 0; i < moves.size(); ++i) {
    PlayOut(s, brain, moves[i]);
    if (i % 3 == 1 && s.Turn != kTurnFinished) {
      ASSERT_TRUE(Undo(s, brain));
      ASSERT_TRUE(Undo(s, brain));
      ASSERT_TRUE(Redo(s, brain));
      ASSERT_TRUE(Redo(s, brain));
    }
  }
  ASSERT_EQ(s.Turn, kTurnFinished);
  EXPECT_EQ(s.Board, plain.Board);
  EXPECT_EQ(EncodeBrain(brain), EncodeBrain(plain_brain));
}

// Records taken out by a rewind are gone for every way in: found by no
// lookup, listed nowhere, and made anew at the tail by a move or an append.
TEST(Undo, ARewoundMemoryHoldsNoTraceOfTheRecordsTakenOut) {
  PositionMemory m = Trained(2, 9);
  const PositionMemory before = m;
  const std::size_t held = m.size();
  GameState s;
  StartGame(s, m, GameMode::kTwoPeople, 1);
  std::vector<std::pair<Cells, int>> met;
  for (const int pit : {3, 10, 1, 9}) {
    met.emplace_back(s.Board, s.Turn);
    PlayOut(s, m, pit);
  }
  ASSERT_GT(m.size(), held) << "the game met positions the memory did not hold";
  const BrainRec added = m[held];
  m.Rewind(held);
  EXPECT_EQ(m.size(), held);
  EXPECT_EQ(m.MarkedCount(), 0u);
  for (std::size_t i = 0; i < held; ++i) EXPECT_EQ(m[i].Mark, 0);
  for (const auto& [board, turn] : met)
    EXPECT_EQ(m.Find(board, turn).has_value(), before.Find(board, turn).has_value());

  BrainRec back = added;
  back.Mark = 0;
  back.Played[2] = 5;
  back.Won[2] = 4;
  m.Append(back);
  ASSERT_EQ(m.size(), held + 1);
  Cells board{};
  for (int c = 1; c < kCellCount; ++c) {
    if (c != kStore1) board[c] = added.Cells[c];
  }
  const std::optional<BrainRec> found = m.Find(board, 1);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->Played, back.Played);
  EXPECT_EQ(m[held].Won, back.Won);
  m.Rewind(held);
  EXPECT_FALSE(m.Find(board, 1).has_value());
  EXPECT_EQ(m.Choose(board, 1, 4), 4) << "a record taken out teaches nothing";
}

}  // namespace
}  // namespace quorin
