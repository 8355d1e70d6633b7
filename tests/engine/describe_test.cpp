// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/describe.h"

#include <gtest/gtest.h>

#include <ostream>

#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"

namespace quorin {
namespace {

// A game started as its button starts one, then put at `turn` on `board`.
GameState Game(GameMode mode, int turn, const Cells& board) {
  GameState s;
  StartGame(s, mode);
  s.AwaitingPeer = 0;
  s.Board = board;
  s.Turn = static_cast<std::uint8_t>(turn);
  return s;
}

constexpr Cells kOpening{0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6};
constexpr Cells kMidGame{9, 0, 4, 5, 1, 7, 3, 12, 6, 2, 8, 1, 14, 0};
constexpr Cells kYouWon{33, 0, 0, 0, 0, 0, 0, 39, 0, 0, 0, 0, 0, 0};
constexpr Cells kTheyWon{40, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0};
constexpr Cells kDraw{36, 0, 0, 0, 0, 0, 0, 36, 0, 0, 0, 0, 0, 0};

TEST(Describe, CellsAreNamedAfterTheirOwnerInEachKindOfGame) {
  const struct {
    GameMode o;
    int cell;
    const char* name;
  } cases[] = {
      {GameMode::kComputer, 3, "Your pit 3: 5 seeds"},
      {GameMode::kComputer, 7, "Your store: 12 seeds"},
      {GameMode::kComputer, 0, "Computer's store: 9 seeds"},
      // Side 2 counts its pits in its own sowing order, as its keys do.
      {GameMode::kComputer, 8, "Computer's pit 1: 6 seeds"},
      {GameMode::kComputer, 13, "Computer's pit 6: 0 seeds"},
      {GameMode::kComputer, 11, "Computer's pit 4: 1 seed"},
      {GameMode::kTwoPeople, 4, "Front player's pit 4: 1 seed"},
      {GameMode::kTwoPeople, 12, "Back player's pit 5: 14 seeds"},
      {GameMode::kTwoPeople, 0, "Back player's store: 9 seeds"},
      {GameMode::kTwoPeople, 7, "Front player's store: 12 seeds"},
      {GameMode::kSecondCopy, 1, "Your pit 1: 0 seeds"},
      {GameMode::kSecondCopy, 10, "Other copy's pit 3: 8 seeds"},
      {GameMode::kSecondCopy, 0, "Other copy's store: 9 seeds"},
  };
  for (const auto& c : cases) EXPECT_EQ(CellText(Game(c.o, 1, kMidGame), c.cell), c.name) << c.cell;
}

TEST(Describe, WithoutAGameTheCellsHaveNamesButNoCounts) {
  GameState never;  // as at start-up: no game chosen yet
  EXPECT_EQ(CellText(never, 3), "Your pit 3");
  EXPECT_EQ(CellText(never, 9), "Other side's pit 2");
  // After Esc the board shows empty whatever the cells still hold.
  EXPECT_EQ(CellText(Game(GameMode::kComputer, 0, kMidGame), 0), "Computer's store");
  EXPECT_EQ(CellText(never, -1), "");
  EXPECT_EQ(CellText(never, 14), "");
  EXPECT_EQ(SeedCount(1), "1 seed");
  EXPECT_EQ(SeedCount(72), "72 seeds");
}

struct StatusCase {
  const char* what;
  GameState s;
  const char* status;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.what; }

GameState With(GameState s, void (*change)(GameState&)) {
  change(s);
  return s;
}

class Status : public testing::TestWithParam<StatusCase> {};

TEST_P(Status, TellsWhoseMoveTheScoreOrWhoWon) { EXPECT_EQ(StatusLine(GetParam().s), GetParam().status); }

INSTANTIATE_TEST_SUITE_P(
    Describe, Status,
    testing::Values(
        StatusCase{"your_move", Game(GameMode::kComputer, 1, kMidGame), "Your move. You 12, computer 9."},
        StatusCase{"computers_move", Game(GameMode::kComputer, 2, kMidGame),
                   "The computer's move. You 12, computer 9."},
        StatusCase{"front_players_move", Game(GameMode::kTwoPeople, 1, kOpening),
                   "The front player's move. Front 0, back 0."},
        StatusCase{"back_players_move", Game(GameMode::kTwoPeople, 2, kMidGame),
                   "The back player's move. Front 12, back 9."},
        StatusCase{"other_copys_move", Game(GameMode::kSecondCopy, 2, kMidGame),
                   "The other copy's move. You 12, other copy 9."},
        StatusCase{"sowing", With(Game(GameMode::kComputer, 2, kMidGame), [](GameState& s) { s.SowStep = 2; }),
                   "Sowing the computer's move. You 12, computer 9."},
        StatusCase{"waiting_for_the_other_copy",
                   With(Game(GameMode::kSecondCopy, 1, kOpening), [](GameState& s) { s.AwaitingPeer = 1; }),
                   "Waiting for the other copy; you may move first. You 0, other copy 0."},
        StatusCase{"you_won", Game(GameMode::kComputer, 3, kYouWon), "You won 39 to 33. Esc clears the board."},
        StatusCase{"the_computer_won", Game(GameMode::kComputer, 3, kTheyWon),
                   "The computer won 40 to 32. Esc clears the board."},
        StatusCase{"the_back_player_won", Game(GameMode::kTwoPeople, 3, kTheyWon),
                   "The back player won 40 to 32. Esc clears the board."},
        StatusCase{"the_other_copy_lost", Game(GameMode::kSecondCopy, 3, kYouWon),
                   "You won 39 to 33. Esc clears the board."},
        StatusCase{"draw", Game(GameMode::kTwoPeople, 3, kDraw), "A draw, 36 to 36. Esc clears the board."},
        StatusCase{"no_game_yet", GameState{}, "No game on: a game button starts one."},
        StatusCase{"after_a_finished_game", Game(GameMode::kComputer, 0, kTheyWon),
                   "No game on. Last game: the computer won 40 to 32."},
        StatusCase{"after_a_finished_draw", Game(GameMode::kSecondCopy, 0, kDraw),
                   "No game on. Last game: a draw, 36 to 36."},
        // A game left with Esc has no result to tell.
        StatusCase{"after_an_abandoned_game", Game(GameMode::kComputer, 0, kMidGame),
                   "No game on: a game button starts one."},
        StatusCase{"the_other_copy_left",
                   With(Game(GameMode::kSecondCopy, 0, kMidGame), [](GameState& s) { s.PeerLeft = true; }),
                   "The other copy has left, so the game has ended. The score was: you 12, the other copy 9."},
        StatusCase{"kept_out_of_a_pairs_game", With(GameState{}, [](GameState& s) { s.KeptOut = true; }),
                   "Two other copies in this folder are playing each other, so this copy stayed out of their game."},
        StatusCase{"abandoned_move_still_sowing",
                   With(Game(GameMode::kComputer, 0, kMidGame), [](GameState& s) { s.SowStep = 3; }),
                   "No game on; the last move is still being sown."}));

TEST(Describe, TheLastResultIsToldUntilTheNextGameEnds) {
  EXPECT_EQ(FinishedResult(Game(GameMode::kComputer, 3, kYouWon)), "You won 39 to 33");
  EXPECT_EQ(FinishedResult(Game(GameMode::kComputer, 0, kYouWon)), "You won 39 to 33");
  EXPECT_EQ(FinishedResult(Game(GameMode::kComputer, 0, kMidGame)), "");
  EXPECT_EQ(FinishedResult(Game(GameMode::kComputer, 1, kMidGame)), "");
  EXPECT_EQ(FinishedResult(GameState{}), "");
  EXPECT_EQ(StatusWithLastResult(Game(GameMode::kComputer, 1, kMidGame), "The computer won 40 to 32"),
            "Your move. You 12, computer 9. Last game: the computer won 40 to 32.");
  // A finished game on view tells its own result, once.
  EXPECT_EQ(StatusWithLastResult(Game(GameMode::kComputer, 3, kYouWon), "You won 39 to 33"),
            "You won 39 to 33. Esc clears the board.");
  EXPECT_EQ(StatusWithLastResult(GameState{}, ""), "No game on: a game button starts one.");
}

TEST(Describe, GameButtonsSayWhyTheyRest) {
  const struct {
    const char* what;
    GameState s;
    DescribeContext context;
    const char* reason;
  } cases[] = {
      {"idle", GameState{}, {}, ""},
      {"game on", Game(GameMode::kComputer, 1, kMidGame), {}, "A game is on: Esc ends it"},
      {"computer to move", Game(GameMode::kComputer, 2, kMidGame), {}, "A game is on: Esc ends it"},
      {"finished", Game(GameMode::kComputer, 3, kYouWon), {}, "Esc clears the finished game first"},
      {"abandoned move sowing",
       With(Game(GameMode::kComputer, 0, kMidGame), [](GameState& s) { s.SowStep = 1; }),
       {},
       "Seeds are moving: wait until they have fallen"},
      {"sowing in a game",
       With(Game(GameMode::kComputer, 1, kMidGame), [](GameState& s) { s.SowStep = 1; }),
       {},
       "A game is on: Esc ends it"},
      {"memory loading", GameState{}, {.memory_loading = true}, "The computer's memory is still loading"},
      // Esc comes first: it is what the player must do before anything else.
      {"memory loading in a game",
       Game(GameMode::kComputer, 1, kMidGame),
       {.memory_loading = true},
       "A game is on: Esc ends it"},
  };
  for (const auto& c : cases)
    for (const int b : {14, 15, 16}) EXPECT_EQ(ButtonReason(c.s, b, c.context), c.reason) << c.what << ", " << b;
}

TEST(Describe, OtherButtonsWorkInAnyGameButWaitForMovingSeeds) {
  GameState s = Game(GameMode::kComputer, 3, kYouWon);
  for (const int b : {17, 18, 19}) EXPECT_EQ(ButtonReason(s, b, {.memory_loading = true}), "") << b;
  s = Game(GameMode::kComputer, 1, kMidGame);
  s.SowStep = 1;
  for (const int b : {17, 18, 19}) EXPECT_EQ(ButtonReason(s, b), "Seeds are moving: wait until they have fallen");
  EXPECT_EQ(RegionTip(s, 19), "Close Quorin\nSeeds are moving: wait until they have fallen");
  EXPECT_EQ(RegionTip(GameState{}, 14), "New game against the computer");
  EXPECT_EQ(RegionTip(GameState{}, 17), "How to play Quorin: the rules, the buttons and the keys (F1)");
}

TEST(Describe, APitsKeyIsTheOneThatPlaysItNow) {
  const GameState front = Game(GameMode::kTwoPeople, 1, kMidGame);
  const GameState back = Game(GameMode::kTwoPeople, 2, kMidGame);
  EXPECT_EQ(KeyForPit(front, 4), 4);
  EXPECT_EQ(KeyForPit(back, 8), 1);
  EXPECT_EQ(KeyForPit(back, 13), 6);
  EXPECT_EQ(KeyForPit(back, 3), 0);
  EXPECT_EQ(KeyForPit(front, 10), 0);
  EXPECT_EQ(KeyForPit(front, 7), 0);
}

TEST(Describe, APitsTipSaysHowToPlayItOnlyWhenItCanBePlayed) {
  EXPECT_EQ(RegionTip(Game(GameMode::kComputer, 1, kMidGame), 3),
            "Your pit 3: 5 seeds\nClick it or press 3 to sow its seeds\nYour move. You 12, computer 9.");
  // Empty, or the other side's.
  EXPECT_EQ(RegionTip(Game(GameMode::kComputer, 1, kMidGame), 1),
            "Your pit 1: 0 seeds\nYour move. You 12, computer 9.");
  EXPECT_EQ(RegionTip(Game(GameMode::kComputer, 1, kMidGame), 9),
            "Computer's pit 2: 2 seeds\nYour move. You 12, computer 9.");
  EXPECT_EQ(RegionTip(Game(GameMode::kTwoPeople, 2, kMidGame), 12),
            "Back player's pit 5: 14 seeds\nClick it or press 5 to sow its seeds\n"
            "The back player's move. Front 12, back 9.");
  EXPECT_EQ(RegionTip(Game(GameMode::kComputer, 3, kYouWon), 7),
            "Your store: 39 seeds\nYou won 39 to 33. Esc clears the board.");
  EXPECT_EQ(RegionTip(GameState{}, 2), "Your pit 2\nNo game on: a game button starts one.");
  EXPECT_EQ(RegionTip(GameState{}, -1), "");
}

}  // namespace
}  // namespace quorin
