// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/position_memory.h"

#include <gtest/gtest.h>

#include <ostream>

#include "quorin/engine/rules.h"
#include "support/case_name.h"

namespace quorin {
namespace {

using support::PrintTo;

// A record for a position given as the mover's six pits and the opponent's.
BrainRec Rec(std::array<int, 6> own, std::array<int, 6> other) {
  BrainRec r;
  for (int k = 0; k < 6; ++k) {
    r.Cells[1 + k] = static_cast<std::uint8_t>(own[k]);
    r.Cells[8 + k] = static_cast<std::uint8_t>(other[k]);
  }
  return r;
}

// A board with side 1's pits `a` and side 2's pits `b`, stores as given.
Cells Board(std::array<int, 6> a, std::array<int, 6> b, int store2, int store1) {
  Cells c{};
  c[0] = static_cast<std::uint8_t>(store2);
  c[7] = static_cast<std::uint8_t>(store1);
  for (int k = 0; k < 6; ++k) {
    c[1 + k] = static_cast<std::uint8_t>(a[k]);
    c[8 + k] = static_cast<std::uint8_t>(b[k]);
  }
  return c;
}

const std::array<int, 6> kA{7, 0, 5, 2, 9, 1};
const std::array<int, 6> kB{3, 4, 0, 8, 2, 6};
const std::array<int, 6> kFull{1, 2, 3, 4, 5, 6};

TEST(PositionMemory, FirstMoveMakesTheHeadRecord) {
  GameState s;
  PositionMemory brain;
  s.Board = Board(kA, kB, 10, 15);
  s.Turn = 1;
  EXPECT_EQ(UtverditXod(s, brain, 11), 11);
  ASSERT_TRUE(XodFrom(s, brain, 5));
  ASSERT_EQ(brain.size(), 1u);
  const BrainRec& head = brain[0];
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(head.Cells[1 + k], kA[k]);
    EXPECT_EQ(head.Cells[8 + k], kB[k]);
  }
  for (int j = 1; j <= 6; ++j) {
    EXPECT_EQ(head.Played[j], 0);
    EXPECT_EQ(head.Won[j], 0);
  }
  EXPECT_EQ(head.Mark, -5);
}

TEST(PositionMemory, BothSidesShareARecordSeenFromTheMover) {
  GameState s;
  PositionMemory brain;
  s.Board = Board(kA, kB, 10, 15);
  s.Turn = 1;
  ASSERT_TRUE(XodFrom(s, brain, 3));
  s.SowStep = 0;
  s.Board[7] = 40;  // side 1 did not lose
  GameOver(s, brain);
  EXPECT_EQ(brain[0].Played[3], 1);
  EXPECT_EQ(brain[0].Won[3], 1);

  // Side 2 to move, the same layout mirrored, other stores: same record.
  s.Board = Board(kB, kA, 1, 2);
  s.Turn = 2;
  EXPECT_EQ(UtverditXod(s, brain, 13), 10);
  ASSERT_TRUE(XodFrom(s, brain, 8));
  EXPECT_EQ(brain.size(), 1u);
  EXPECT_EQ(brain[0].Mark, 1);

  // Stores alone do not make a new position.
  s.SowStep = 0;
  brain.ClearMarks();
  s.Board = Board(kB, kA, 30, 9);
  EXPECT_EQ(UtverditXod(s, brain, 13), 10);
  ASSERT_TRUE(XodFrom(s, brain, 10));
  EXPECT_EQ(brain.size(), 1u);
  // A different pit count does.
  s.SowStep = 0;
  s.Board = Board(kB, kA, 30, 9);
  s.Board[13] = static_cast<std::uint8_t>(s.Board[13] + 1);
  ASSERT_TRUE(XodFrom(s, brain, 12));
  EXPECT_EQ(brain.size(), 2u);
}

struct CreditCase {
  const char* what;
  int turn;
  int pit;
  int store2;
  int store1;
  int move;
  bool not_lost;
};

// Keeps the case's name, not its bytes, in test listings.

class Crediting : public testing::TestWithParam<CreditCase> {};

TEST_P(Crediting, CountsPlayedAndNotLostForTheSideThatMoved) {
  const CreditCase& c = GetParam();
  PositionMemory m;
  Cells b = Board(kA, kB, 0, 0);
  b[c.pit] = 1;
  m.Record(b, c.turn, c.pit);
  Cells end{};
  end[0] = static_cast<std::uint8_t>(c.store2);
  end[7] = static_cast<std::uint8_t>(c.store1);
  m.Credit(end);
  EXPECT_EQ(m[0].Played[c.move], 1);
  EXPECT_EQ(m[0].Won[c.move], c.not_lost ? 1 : 0);
  EXPECT_EQ(m[0].Mark, 0);
  for (int j = 1; j <= 6; ++j) {
    if (j != c.move) {
      EXPECT_EQ(m[0].Played[j], 0);
    }
  }
  m.Credit(end);  // the marks are gone: nothing more
  EXPECT_EQ(m[0].Played[c.move], 1);
}

INSTANTIATE_TEST_SUITE_P(PositionMemory, Crediting,
                         testing::Values(CreditCase{"side1_draw", 1, 4, 36, 36, 4, true},
                                         CreditCase{"side2_draw", 2, 12, 36, 36, 5, true},
                                         CreditCase{"side2_loses", 2, 9, 30, 42, 2, false},
                                         CreditCase{"side1_wins", 1, 1, 30, 42, 1, true},
                                         CreditCase{"side1_loses", 1, 6, 40, 32, 6, false},
                                         CreditCase{"side2_wins", 2, 13, 40, 32, 6, true}),
                         support::CaseName());

void SowToTheEnd(GameState& s, PositionMemory& brain) {
  while (s.SowStep > 0) {
    SowNextSeed(s);
    AdvanceSow(s, brain);
  }
}

TEST(PositionMemory, DrawnGameCreditsTheMovesOfBothSides) {
  GameState s;
  PositionMemory brain;
  NewGame(s, brain);
  s.Board = {34, 0, 0, 0, 0, 0, 1, 35, 0, 0, 0, 0, 1, 1};
  s.Turn = 2;
  ASSERT_TRUE(XodFrom(s, brain, 13));  // into its store: side 2 again
  SowToTheEnd(s, brain);
  ASSERT_TRUE(XodFrom(s, brain, 12));
  SowToTheEnd(s, brain);
  ASSERT_TRUE(XodFrom(s, brain, 6));  // empties side 1; pit 13 swept: 36 to 36
  SowToTheEnd(s, brain);
  ASSERT_EQ(s.Turn, 3);
  ASSERT_EQ(s.Board[0], 36);
  ASSERT_EQ(s.Board[7], 36);
  ASSERT_EQ(brain.size(), 3u);
  const int moves[3] = {6, 5, 6};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(brain[r].Played[moves[r]], 1) << r;
    EXPECT_EQ(brain[r].Won[moves[r]], 1) << r;
    EXPECT_EQ(brain[r].Mark, 0);
  }
}

TEST(PositionMemory, AbandonedGameCreditsNothing) {
  GameState s;
  PositionMemory brain;
  NewGame(s, brain);
  s.Turn = 1;
  ASSERT_TRUE(XodFrom(s, brain, 3));
  SowToTheEnd(s, brain);
  s.Turn = 0;  // Esc
  NewGame(s, brain);
  s.Turn = 1;
  ASSERT_TRUE(XodFrom(s, brain, 1));
  SowToTheEnd(s, brain);
  s.Board = {30, 0, 0, 0, 0, 0, 1, 20, 3, 4, 5, 6, 2, 1};
  s.Turn = 1;
  ASSERT_TRUE(XodFrom(s, brain, 6));
  SowToTheEnd(s, brain);        // ends the second game
  ASSERT_EQ(brain.size(), 2u);  // the opening, met twice, and the last position
  EXPECT_EQ(brain[0].Played[3], 0);
  EXPECT_EQ(brain[0].Played[1], 1);
  EXPECT_EQ(brain[1].Played[6], 1);
}

struct ChooseCase {
  const char* what;
  std::array<std::array<int, 2>, 7> won_played;  // per move j = 1..6; entry 0 unused
  int expected;                                  // pit, 0 for the pit passed in
};

// Keeps the case's name, not its bytes, in test listings.

class Choosing : public testing::TestWithParam<ChooseCase> {};

TEST_P(Choosing, BestRatioAboveZeroSmallerMoveOnTies) {
  PositionMemory m;
  BrainRec r = Rec(kFull, {6, 6, 6, 6, 6, 6});
  for (int j = 1; j <= 6; ++j) {
    r.Won[j] = GetParam().won_played[j][0];
    r.Played[j] = GetParam().won_played[j][1];
  }
  m.Append(r);
  const Cells board = Board({6, 6, 6, 6, 6, 6}, kFull, 3, 4);
  const int expected = GetParam().expected == 0 ? 11 : GetParam().expected;
  EXPECT_EQ(m.Choose(board, 2, 11), expected);
}

INSTANTIATE_TEST_SUITE_P(
    PositionMemory, Choosing,
    testing::Values(ChooseCase{"equal_ratios_keep_the_smaller", {{{}, {1, 2}, {2, 4}, {}, {}, {0, 3}, {}}}, 8},
                    ChooseCase{"all_lost", {{{}, {0, 1}, {0, 2}, {}, {}, {}, {}}}, 0},
                    ChooseCase{"nothing_played", {{{}, {}, {}, {}, {}, {}, {}}}, 0},
                    ChooseCase{"thirds", {{{}, {}, {1, 3}, {}, {2, 6}, {}, {}}}, 9},
                    ChooseCase{"sevenths", {{{}, {}, {}, {1, 7}, {}, {}, {2, 14}}}, 10},
                    ChooseCase{"strictly_better_later", {{{}, {1, 3}, {}, {}, {}, {}, {2, 5}}}, 13},
                    ChooseCase{"small_win_beats_nothing", {{{}, {0, 9}, {}, {}, {}, {1, 999}, {}}}, 12}),
    support::CaseName());

TEST(PositionMemory, ChoosingSkipsAMoveWhosePitIsEmpty) {
  // Only a file that does not match its play can bring this.
  PositionMemory m;
  BrainRec r = Rec(kA, kB);  // kA[1] is 0: move 2 cannot be made
  r.Played[2] = 5;
  r.Won[2] = 5;
  r.Played[3] = 3;
  r.Won[3] = 2;
  m.Append(r);
  EXPECT_EQ(m.Choose(Board(kB, kA, 0, 0), 2, 13), 10);
  r.Played[3] = 0;
  m.Clear();
  m.Append(r);
  EXPECT_EQ(m.Choose(Board(kB, kA, 0, 0), 2, 13), 13);
}

TEST(PositionMemory, ChoosingSeesTheSideToMove) {
  PositionMemory m;
  BrainRec r = Rec(kA, kB);
  r.Played[4] = 3;
  r.Won[4] = 1;
  m.Append(r);
  EXPECT_EQ(m.Choose(Board(kB, kA, 0, 0), 2, 13), 11);
  EXPECT_EQ(m.Choose(Board(kA, kB, 0, 0), 2, 13), 13);  // side 2 sees kB as its own
  EXPECT_EQ(m.Choose(Board(kB, kA, 0, 0), 0, 13), 11);  // after Esc: still side 2's view
}

// Each memory and the move asked about; ChooseAndRecord must leave the
// memory and answer exactly as Choose followed by Record of its answer.
struct OneWalkCase {
  const char* what;
  PositionMemory (*memory)();
  Cells board;
  int turn;
  int pick;
};

class ChoosingAndRecording : public testing::TestWithParam<OneWalkCase> {};

void ExpectSameMemory(const PositionMemory& got, const PositionMemory& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].Cells, want[i].Cells) << i;
    EXPECT_EQ(got[i].Played, want[i].Played) << i;
    EXPECT_EQ(got[i].Won, want[i].Won) << i;
    EXPECT_EQ(got[i].Mark, want[i].Mark) << i;
  }
  EXPECT_EQ(got.MarkedCount(), want.MarkedCount());
}

TEST_P(ChoosingAndRecording, AnswersAndLearnsAsChooseThenRecord) {
  const OneWalkCase& c = GetParam();
  PositionMemory one = c.memory();
  PositionMemory two = c.memory();
  const int want = two.Choose(c.board, c.turn, c.pick);
  two.Record(c.board, c.turn, want);
  EXPECT_EQ(one.ChooseAndRecord(c.board, c.turn, c.pick), want);
  ExpectSameMemory(one, two);
  // And what the game then teaches.
  Cells end{};
  end[kStore2] = 40;
  one.Credit(end);
  two.Credit(end);
  ExpectSameMemory(one, two);
  EXPECT_EQ(one.Choose(c.board, c.turn, c.pick), two.Choose(c.board, c.turn, c.pick));
}

// Move 3 of side 2's view (pit 10) won 2 of 3 on Board(kB, kA), seen from
// side 2; move 2 won every game but its pit is empty there.
BrainRec Taught() {
  BrainRec r = Rec(kA, kB);
  r.Played[2] = 5;
  r.Won[2] = 5;
  r.Played[3] = 3;
  r.Won[3] = 2;
  r.Played[4] = 5000;  // beyond the compact range, never won
  return r;
}

INSTANTIATE_TEST_SUITE_P(PositionMemory, ChoosingAndRecording,
                         testing::Values(OneWalkCase{"no_memory", [] { return PositionMemory(); }, Board(kB, kA, 0, 0),
                                                     2, 13},
                                         OneWalkCase{"unknown_position",
                                                     [] {
                                                       PositionMemory m;
                                                       m.Append(Taught());
                                                       return m;
                                                     },
                                                     Board(kFull, kA, 0, 0), 2, 13},
                                         OneWalkCase{"remembered_move_wins",
                                                     [] {
                                                       PositionMemory m;
                                                       m.Append(Rec(kFull, kFull));
                                                       m.Append(Taught());
                                                       return m;
                                                     },
                                                     Board(kB, kA, 0, 0), 2, 13},
                                         OneWalkCase{"only_the_first_of_equal_records",
                                                     [] {
                                                       PositionMemory m;
                                                       m.Append(Rec(kA, kB));
                                                       m.Append(Taught());
                                                       return m;
                                                     },
                                                     Board(kB, kA, 0, 0), 2, 12},
                                         OneWalkCase{"side_1",
                                                     [] {
                                                       PositionMemory m;
                                                       m.Append(Taught());
                                                       return m;
                                                     },
                                                     Board(kA, kB, 0, 0), 1, 5},
                                         OneWalkCase{"record_taken_back",
                                                     [] {
                                                       PositionMemory m;
                                                       m.Append(Rec(kFull, kFull));
                                                       m.Append(Taught());
                                                       m.Rewind(1);
                                                       return m;
                                                     },
                                                     Board(kB, kA, 0, 0), 2, 13},
                                         OneWalkCase{"marked_already_this_game",
                                                     [] {
                                                       PositionMemory m;
                                                       m.Append(Taught());
                                                       m.Record(Board(kB, kA, 0, 0), 2, 8);
                                                       return m;
                                                     },
                                                     Board(kB, kA, 0, 0), 2, 13}),
                         support::CaseName());

TEST(PositionMemory, OnlyTheFirstOfEqualRecordsCounts) {
  PositionMemory m;
  BrainRec first = Rec(kA, kB);
  first.Played[1] = 2;
  BrainRec second = first;
  second.Played[5] = 4;
  second.Won[5] = 4;
  m.Append(first);
  m.Append(second);
  ASSERT_EQ(m.size(), 2u);
  const Cells board = Board(kA, kB, 0, 0);
  ASSERT_TRUE(m.Find(board, 1));
  EXPECT_EQ(m.Find(board, 1)->Played, m[0].Played);
  EXPECT_EQ(m.Choose(board, 1, 3), 3);  // the second's 4/4 is never consulted
  m.Record(board, 1, 5);
  EXPECT_EQ(m[0].Mark, -5);
  EXPECT_EQ(m[1].Mark, 0);
  m.Credit(board);
  EXPECT_EQ(m[0].Played[5], 1);
  EXPECT_EQ(m[1].Played[5], 4);
}

TEST(PositionMemory, IndexFindsEveryRecordAsTheListGrows) {
  PositionMemory m;
  // Enough records to make the index grow several times, with a duplicate
  // of an early record appended late.
  auto key = [](int i) { return Rec({i % 73, (i / 73) % 73, i / 5329, 1, 2, 3}, {4, 5, 6, 7, 8, i % 2}); };
  constexpr int kRecords = 20000;
  for (int i = 0; i < kRecords; ++i) m.Append(key(i));
  m.Append(key(17));
  ASSERT_EQ(m.size(), static_cast<std::size_t>(kRecords) + 1);
  for (int i = 0; i < kRecords; ++i) {
    const BrainRec& r = key(i);
    Cells board{};
    for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) board[c] = r.Cells[c];
    const std::optional<BrainRec> found = m.Find(board, 1);
    ASSERT_TRUE(found) << i;
    ASSERT_EQ(found->Cells, m[static_cast<std::size_t>(i)].Cells) << i;
  }
  Cells absent{};
  absent[1] = 72;
  EXPECT_FALSE(m.Find(absent, 1));
  m.Clear();
  EXPECT_TRUE(m.empty());
  EXPECT_FALSE(m.Find(absent, 1));
}

TEST(PositionMemory, AppendedRecordsCarryNoMark) {
  PositionMemory m;
  BrainRec r = Rec(kA, kB);
  r.Mark = 3;
  m.Append(r);
  EXPECT_EQ(m[0].Mark, 0);
  m.Credit(Board(kA, kB, 0, 0));
  EXPECT_EQ(m[0].Played[3], 0);
}

TEST(PositionMemory, MarksAndOrderSurviveTheTableGrowingDuringPlay) {
  // Records made one move at a time outgrow the table again and again; the
  // marks set before each growth are still credited, and the list keeps
  // the order the records were made in, a file's duplicate included.
  PositionMemory m;
  auto board = [](int i) { return Board({i % 50, i / 50 % 50, 1, 2, 3, 4}, {5, 6, 7, 8, i % 3, 1}, 0, 0); };
  m.Append(Rec({0, 0, 1, 2, 3, 4}, {5, 6, 7, 8, 0, 1}));  // board(0) seen from side 1
  m.Append(Rec({0, 0, 1, 2, 3, 4}, {5, 6, 7, 8, 0, 1}));  // its duplicate, never found
  constexpr int kMoves = 3000;
  for (int i = 0; i < kMoves; ++i) m.Record(board(i), 1, 3);
  ASSERT_EQ(m.size(), static_cast<std::size_t>(kMoves) + 1);
  ASSERT_EQ(m.MarkedCount(), static_cast<std::size_t>(kMoves));
  Cells end{};
  end[7] = 40;
  m.Credit(end);
  EXPECT_EQ(m[0].Played[3], 1);
  EXPECT_EQ(m[1].Played[3], 0);
  for (int i = 1; i < kMoves; ++i) {
    const BrainRec r = m[static_cast<std::size_t>(i) + 1];
    ASSERT_EQ(r.Cells[1], i % 50) << i;
    ASSERT_EQ(r.Cells[2], i / 50 % 50) << i;
    ASSERT_EQ(r.Won[3], 1) << i;
    ASSERT_EQ(r.Mark, 0) << i;
  }
}

TEST(PositionMemory, RecordsMadeInPlayOutgrowABigTable) {
  // Enough positions for a table of several megabytes to double more than
  // once during one game: every record is still found, keeps its mark and
  // its place in the list, and so do the file's records before them.
  PositionMemory m;
  BrainRec big = Rec(kA, kB);
  big.Played[2] = 70000;  // beyond the compact range
  m.Append(big);
  m.Append(Rec(kA, kB));  // its duplicate, never found
  auto board = [](int i) { return Board({i % 64, i / 64 % 64, i / 4096, 1, 2, 3}, {4, 5, 6, 7, 8, 9}, 0, 0); };
  constexpr int kMoves = 200000;
  for (int i = 0; i < kMoves; ++i) m.Record(board(i), 1 + i % 2, i % 2 ? 8 + i % 6 : 1 + i % 6);
  m.Record(Board(kA, kB, 0, 0), 1, 2);
  ASSERT_EQ(m.size(), static_cast<std::size_t>(kMoves) + 2);
  Cells end{};
  end[7] = 40;  // side 1 wins
  m.Credit(end);
  EXPECT_EQ(m[0].Played[2], 70001);
  EXPECT_EQ(m[0].Won[2], 1);
  EXPECT_EQ(m[1].Played[2], 0);
  for (int i = 0; i < kMoves; ++i) {
    const BrainRec r = m[static_cast<std::size_t>(i) + 2];
    const std::optional<BrainRec> found = m.Find(board(i), 1 + i % 2);
    ASSERT_TRUE(found) << i;
    ASSERT_EQ(found->Cells, r.Cells) << i;
    ASSERT_EQ(r.Cells[i % 2 ? 8 : 1], i % 64) << i;
    ASSERT_EQ(r.Played[1 + i % 6], 1) << i;
    ASSERT_EQ(r.Won[1 + i % 6], i % 2 ? 0 : 1) << i;
    ASSERT_EQ(r.Mark, 0) << i;
  }
}

TEST(PositionMemory, CountersKeepAnyValueAndGrowPastTheCompactRange) {
  PositionMemory m;
  BrainRec big = Rec(kA, kB);
  big.Played = {0, 4095, 70000, 0, 5, 0, 2147483000};
  big.Won = {0, 4095, 69999, 0, -3, 0, 1};
  m.Append(big);
  BrainRec edge = Rec(kB, kA);
  edge.Played[1] = 4095;
  edge.Won[1] = 4095;
  m.Append(edge);
  EXPECT_EQ(m[0].Played, big.Played);
  EXPECT_EQ(m[0].Won, big.Won);
  // Crediting carries a counter at the top of the compact range over it.
  m.Record(Board(kB, kA, 0, 0), 1, 1);
  Cells end{};
  end[7] = 40;
  m.Credit(end);
  EXPECT_EQ(m[1].Played[1], 4096);
  EXPECT_EQ(m[1].Won[1], 4096);
  EXPECT_EQ(m[0].Played, big.Played);
  const PositionMemory copy = m;
  EXPECT_EQ(copy[1].Played[1], 4096);
  EXPECT_EQ(copy.Choose(Board(kB, kA, 0, 0), 1, 6), 1);
}

}  // namespace
}  // namespace quorin
