// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The facts the window's sentences are made of; the sentences themselves,
// in English, are held by tests/ui/texts_test.cpp.
#include "quorin/engine/describe.h"

#include <gtest/gtest.h>

#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"

namespace quorin {
namespace {

// A game started as its button starts one, then put at `turn` on `board`.
GameState Game(GameMode mode, int turn, const Cells& board) {
  // The order matters: StartGame runs first for the settings that come with the mode, and the
  // fields set after it override whatever opening it laid out.
  GameState s;
  PositionMemory brain;
  StartGame(s, brain, mode);
  // Cleared in every mode, so a case that wants a game waiting for its peer must set the flag
  // again itself.
  s.AwaitingPeer = 0;
  s.Board = board;
  // 0 is no game, 1 and 2 are the side to move, and 3 is a finished game.
  s.Turn = static_cast<std::uint8_t>(turn);
  return s;
}

// Cell 0 is side 2's store, 1 to 6 are side 1's pits, 7 is side 1's store and 8 to 13 are side 2's
// pits. Each of these boards holds all 72 seeds. This one has seeds left on both sides, with pits
// 1 and 13 empty.
constexpr Cells kMidGame{9, 0, 4, 5, 1, 7, 3, 12, 6, 2, 8, 1, 14, 0};
// With every pit empty, the stores alone decide the result: side 1 has 39 in cell 7 against 33 in
// cell 0.
constexpr Cells kYouWon{33, 0, 0, 0, 0, 0, 0, 39, 0, 0, 0, 0, 0, 0};
constexpr Cells kTheyWon{40, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0};
constexpr Cells kDraw{36, 0, 0, 0, 0, 0, 0, 36, 0, 0, 0, 0, 0, 0};

// Side 1 is "you" against the computer or another copy, but two people at one screen are named by
// their seats. Without a mode, side 2 gets a neutral name.
TEST(Describe, EachModeNamesItsSides) {
  EXPECT_EQ(PartyOf(GameMode::kComputer, 1), Party::kYou);
  EXPECT_EQ(PartyOf(GameMode::kComputer, 2), Party::kComputer);
  EXPECT_EQ(PartyOf(GameMode::kTwoPeople, 1), Party::kFrontPlayer);
  EXPECT_EQ(PartyOf(GameMode::kTwoPeople, 2), Party::kBackPlayer);
  EXPECT_EQ(PartyOf(GameMode::kSecondCopy, 1), Party::kYou);
  EXPECT_EQ(PartyOf(GameMode::kSecondCopy, 2), Party::kOtherCopy);
  EXPECT_EQ(PartyOf(GameMode::kNone, 2), Party::kOtherSide);
}

TEST(Describe, SideTwoCountsItsPitsInItsOwnSowingOrder) {
  const GameState s = Game(GameMode::kComputer, 1, kMidGame);
  // Side 2's pit number is the cell less 7, so cell 8 is pit 1 and cell 13 is pit 6. Side 1's pits
  // keep their cell number.
  const auto pit = DescribeCell(s, 8);
  ASSERT_TRUE(pit);
  EXPECT_EQ(pit->owner, Party::kComputer);
  EXPECT_EQ(pit->pit, 1);
  EXPECT_EQ(pit->seeds, 6);
  EXPECT_EQ(DescribeCell(s, 13)->pit, 6);
  EXPECT_EQ(DescribeCell(s, 3)->pit, 3);
  EXPECT_TRUE(DescribeCell(s, 0)->store);
  EXPECT_EQ(DescribeCell(s, 0)->owner, Party::kComputer);
  EXPECT_EQ(DescribeCell(s, 7)->owner, Party::kYou);
  // Only 0 to 13 are cells of the board. Numbers on either side of that range give an empty
  // answer, which must be checked before it is dereferenced.
  EXPECT_FALSE(DescribeCell(s, -1));
  EXPECT_FALSE(DescribeCell(s, 14));
  // After Esc the board shows empty whatever the cells still hold.
  EXPECT_FALSE(DescribeCell(Game(GameMode::kComputer, 0, kMidGame), 0)->seeds);
}

TEST(Describe, TheResultStaysUntilTheBoardChanges) {
  // The winner's seeds come first, then the loser's, whichever store they lie in.
  const GameResult won{false, Party::kYou, 39, 33};
  EXPECT_EQ(FinishedResult(Game(GameMode::kComputer, 3, kYouWon)), won);
  // Esc after the end: the final position is off view but still the last game's.
  EXPECT_EQ(FinishedResult(Game(GameMode::kComputer, 0, kYouWon)), won);
  // Here side 2 wins, so the 40 from cell 0 is listed before the 32 from cell 7.
  EXPECT_EQ(FinishedResult(Game(GameMode::kTwoPeople, 3, kTheyWon)), (GameResult{false, Party::kBackPlayer, 40, 32}));
  EXPECT_TRUE(FinishedResult(Game(GameMode::kSecondCopy, 3, kDraw))->draw);
  // A game left with Esc has no result to tell.
  EXPECT_FALSE(FinishedResult(Game(GameMode::kComputer, 0, kMidGame)));
  // Seeds still in the pits mean no result, whether the game is running or was left.
  EXPECT_FALSE(FinishedResult(Game(GameMode::kComputer, 1, kMidGame)));
  EXPECT_FALSE(FinishedResult(GameState{}));
}

// Several flags can be set at once, so the cases also fix which of them decides the status.
TEST(Describe, TheStatusKindFollowsTheGame) {
  const struct {
    const char* what;
    GameState s;
    StatusKind kind;
  } cases[] = {
      {"to move", Game(GameMode::kComputer, 2, kMidGame), StatusKind::kMove},
      {"sowing",
       [] {
         // Game has no parameter for the rarer fields, so these cases build their state in a
         // lambda that is called on the spot.
         GameState s = Game(GameMode::kComputer, 2, kMidGame);
         // Any SowStep above 0 means that a move is still being sown.
         s.SowStep = 2;
         return s;
       }(),
       StatusKind::kSowingMove},
      {"waiting",
       [] {
         GameState s = Game(GameMode::kSecondCopy, 1, kMidGame);
         s.AwaitingPeer = 1;
         return s;
       }(),
       StatusKind::kWaitingForPeer},
      {"finished", Game(GameMode::kComputer, 3, kYouWon), StatusKind::kFinished},
      {"after a finished game", Game(GameMode::kComputer, 0, kYouWon), StatusKind::kNoGameAfterResult},
      {"abandoned", Game(GameMode::kComputer, 0, kMidGame), StatusKind::kNoGame},
      {"abandoned, still sowing",
       [] {
         // Turn is already 0 here, yet the seeds go on falling, and the status has to tell this
         // from a game that is simply over.
         GameState s = Game(GameMode::kComputer, 0, kMidGame);
         s.SowStep = 3;
         return s;
       }(),
       StatusKind::kNoGameStillSowing},
      {"never", GameState{}, StatusKind::kNoGame},
      {"the other copy left",
       [] {
         GameState s = Game(GameMode::kSecondCopy, 0, kMidGame);
         s.PeerLeft = true;
         return s;
       }(),
       StatusKind::kPeerLeft},
      {"the other copy left, its last move still sowing",
       [] {
         GameState s = Game(GameMode::kSecondCopy, 0, kMidGame);
         s.PeerLeft = true;
         // Sowing outranks the peer's leaving: the same state without this step is reported as
         // kPeerLeft.
         s.SowStep = 3;
         return s;
       }(),
       StatusKind::kNoGameStillSowing},
      {"kept out of a pair's game",
       [] {
         GameState s;
         s.KeptOut = true;
         return s;
       }(),
       StatusKind::kKeptOut},
  };
  for (const auto& c : cases) EXPECT_EQ(DescribeStatus(c.s).kind, c.kind) << c.what;
  // Side 2 is to move, so the mover is the computer. The scores come from the stores: cell 7 holds
  // 12 for side 1, cell 0 holds 9 for side 2.
  const StatusFacts f = DescribeStatus(Game(GameMode::kComputer, 2, kMidGame));
  EXPECT_EQ(f.mover, Party::kComputer);
  EXPECT_EQ(f.score.store1, 12);
  EXPECT_EQ(f.score.store2, 9);
}

// Buttons are numbered on from the cells, starting at 14. The reason depends on the button as well
// as on the state.
TEST(Describe, ButtonsRestForTheReasonThePlayerMustActOnFirst) {
  GameState sowing = Game(GameMode::kComputer, 1, kMidGame);
  sowing.SowStep = 1;
  EXPECT_EQ(WhyButtonRests(GameState{}, 14), ButtonRest::kNone);
  EXPECT_EQ(WhyButtonRests(GameState{}, 14, {.memory_loading = true}), ButtonRest::kMemoryLoading);
  // Esc comes first: it is what the player must do before anything else.
  EXPECT_EQ(WhyButtonRests(Game(GameMode::kComputer, 1, kMidGame), 15, {.memory_loading = true}),
            ButtonRest::kGameRunning);
  // One state, two answers: button 16 rests because a game is running at all, button 19 only
  // because of the seeds in motion.
  EXPECT_EQ(WhyButtonRests(sowing, 16), ButtonRest::kGameRunning);
  EXPECT_EQ(WhyButtonRests(sowing, 19), ButtonRest::kMoveBeingSown);
  EXPECT_EQ(WhyButtonRests(Game(GameMode::kComputer, 3, kYouWon), 14), ButtonRest::kGameFinished);
  // Memory loading does not hold back every button: 17 stays free in a finished game, where 14
  // rests.
  EXPECT_EQ(WhyButtonRests(Game(GameMode::kComputer, 3, kYouWon), 17, {.memory_loading = true}), ButtonRest::kNone);
}

TEST(Describe, AHintIsForThePersonHereToMoveOnABoardAtRest) {
  GameState sowing = Game(GameMode::kTwoPeople, 1, kMidGame);
  sowing.SowStep = 1;
  GameState pick_on_view = Game(GameMode::kComputer, 2, kMidGame);
  // A pick that is waiting in CompMove counts as a move under way, although SowStep is still 0.
  pick_on_view.CompMove = 9;
  GameState esc_while_sowing = sowing;
  // Having no game is reported ahead of the sowing, since SowStep is still 1 in this state.
  esc_while_sowing.Turn = kTurnNone;
  const struct {
    const char* what;
    GameState s;
    HintRest why;
  } cases[] = {
      {"before any game", GameState{}, HintRest::kNoGame},
      {"after Esc, seeds still falling", esc_while_sowing, HintRest::kNoGame},
      {"a finished game", Game(GameMode::kComputer, 3, kYouWon), HintRest::kGameFinished},
      {"seeds moving", sowing, HintRest::kMoveBeingSown},
      {"the computer's pick on view", pick_on_view, HintRest::kMoveBeingSown},
      {"the computer to move", Game(GameMode::kComputer, 2, kMidGame), HintRest::kComputersMove},
      {"the other copy to move", Game(GameMode::kSecondCopy, 2, kMidGame), HintRest::kOtherCopysMove},
      {"you against the computer", Game(GameMode::kComputer, 1, kMidGame), HintRest::kNone},
      {"you against the other copy", Game(GameMode::kSecondCopy, 1, kMidGame), HintRest::kNone},
      {"the back player at this screen", Game(GameMode::kTwoPeople, 2, kMidGame), HintRest::kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(WhyNoHint(c.s), c.why) << c.what;
}

TEST(Describe, APitsKeyIsTheOneThatPlaysItNow) {
  // Both states share one board, so only the side to move can change a key.
  const GameState front = Game(GameMode::kTwoPeople, 1, kMidGame);
  const GameState back = Game(GameMode::kTwoPeople, 2, kMidGame);
  EXPECT_EQ(KeyForPit(front, 4), 4);
  EXPECT_EQ(KeyForPit(back, 8), 1);
  // Pit 13 is empty on this board and still has its key: the key follows the mover, not the seeds.
  EXPECT_EQ(KeyForPit(back, 13), 6);
  // 0 means no key: the pit belongs to the side that is not moving, or the cell is a store.
  EXPECT_EQ(KeyForPit(back, 3), 0);
  EXPECT_EQ(KeyForPit(front, 10), 0);
  EXPECT_EQ(KeyForPit(front, 7), 0);
}

}  // namespace
}  // namespace quorin
