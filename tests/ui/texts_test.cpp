// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/texts.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "quorin/engine/describe.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/ui/rules_window.h"

namespace quorin {
namespace {

// The sentences in English, the source texts, with the plurals the tests'
// main installs (quorin/ui/translations.h).
std::string CellText(const GameState& s, int cell) { return ui::CellText(s, cell).toStdString(); }
// These wrappers turn the QString into UTF-8, so expectations can be plain literals, umlauts
// included, and a failure prints readable text.
std::string StatusLine(const GameState& s) { return ui::StatusLine(s).toStdString(); }
std::string ResultText(const GameResult& r) { return ui::ResultText(r).toStdString(); }
std::string StatusWithLastResult(const GameState& s, const std::optional<GameResult>& last) {
  return ui::StatusWithLastResult(s, last).toStdString();
}
// An omitted context stands for a copy whose memory is not loading.
std::string ButtonReason(const GameState& s, int region, const DescribeContext& context = {}) {
  return ui::ButtonReason(s, region, context).toStdString();
}
std::string RegionTip(const GameState& s, int region) { return ui::RegionTip(s, region).toStdString(); }

// A game started as its button starts one, then put at `turn` on `board`.
GameState Game(GameMode mode, int turn, const Cells& board) {
  GameState s;
  PositionMemory brain;
  // StartGame sets the state up for the mode; the lines after it then overwrite what a test
  // chooses. The memory is a local one, so nothing carries over from one state to the next.
  StartGame(s, brain, mode);
  // Cleared so that a game with a second copy waits for it only where a case sets this itself;
  // otherwise the waiting sentence could take the place of the one under test.
  s.AwaitingPeer = 0;
  s.Board = board;
  // Turn is 0 with no game on, 1 for the front side's move, 2 for the other side's and 3 once the
  // game is finished.
  s.Turn = static_cast<std::uint8_t>(turn);
  return s;
}

// Cell 0 is side 2's store, 1 to 6 are side 1's pits, 7 is side 1's store and 8 to 13 are side 2's
// pits. The cells of each board here add up to 72, the twelve pits of six at the opening.
constexpr Cells kOpening{0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6};
// The stores differ (12 and 9), so swapped scores show. Pits 1 and 13 are empty, and 4 and 11 hold
// one seed, for the zero and singular wordings.
constexpr Cells kMidGame{9, 0, 4, 5, 1, 7, 3, 12, 6, 2, 8, 1, 14, 0};
// With all pits empty, the two stores alone give the result: cell 7 against cell 0, here 39 to 33
// for side 1.
constexpr Cells kYouWon{33, 0, 0, 0, 0, 0, 0, 39, 0, 0, 0, 0, 0, 0};
constexpr Cells kTheyWon{40, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0};
constexpr Cells kDraw{36, 0, 0, 0, 0, 0, 0, 36, 0, 0, 0, 0, 0, 0};

// The mode changes only the owner's name; the numbering stays. A pit of side 2 is numbered cell
// minus 7, so cell 12 is pit 5 and its 14 seeds come from kMidGame[12].
TEST(Texts, CellsAreNamedAfterTheirOwnerInEachKindOfGame) {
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
  // It is side 1's turn in each row, so the names of side 2's cells must come from the cell and
  // not from whose move it is.
  for (const auto& c : cases) EXPECT_EQ(CellText(Game(c.o, 1, kMidGame), c.cell), c.name) << c.cell;
}

TEST(Texts, WithoutAGameTheCellsHaveNamesButNoCounts) {
  // A default state has no opponent chosen, so side 2 gets the neutral name "Other side" instead
  // of a computer, player or copy.
  GameState never;  // as at start-up: no game chosen yet
  EXPECT_EQ(CellText(never, 3), "Your pit 3");
  EXPECT_EQ(CellText(never, 9), "Other side's pit 2");
  // After Esc the board shows empty whatever the cells still hold.
  EXPECT_EQ(CellText(Game(GameMode::kComputer, 0, kMidGame), 0), "Computer's store");
  // The board's cells run from 0 to 13; a number just outside either end gives an empty text
  // rather than a read past the board.
  EXPECT_EQ(CellText(never, -1), "");
  EXPECT_EQ(CellText(never, 14), "");
  // A finished game, Turn 3, still shows its counts; it is Turn 0 that hides them. The store is
  // set to 72, the whole of the seeds, as the largest count a cell can reach in play.
  GameState full = Game(GameMode::kComputer, 3, kYouWon);
  full.Board[kStore1] = 72;
  EXPECT_EQ(CellText(full, 7), "Your store: 72 seeds");
}

// One row of the status table: a state and the whole sentence expected for it. The label `what`
// serves only to tell the rows apart in a failure.
struct StatusCase {
  const char* what;
  GameState s;
  const char* status;
};

// GoogleTest finds this through the parameter's type, so it must stay in the same namespace as
// StatusCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.what; }

// The state is taken by value and returned changed, so a row can be built inside the table. The
// plain function pointer accepts only lambdas that capture nothing.
GameState With(GameState s, void (*change)(GameState&)) {
  change(s);
  return s;
}

class Status : public testing::TestWithParam<StatusCase> {};

TEST_P(Status, TellsWhoseMoveTheScoreOrWhoWon) { EXPECT_EQ(StatusLine(GetParam().s), GetParam().status); }

// Scores during play name side 1 first, cell 7 then cell 0, but a result puts the winner's count
// first: kTheyWon reads 40 to 32. At Turn 0 the board decides what is told: a finished one still
// gives the last result, while kMidGame has none. SowStep, AwaitingPeer, PeerLeft and KeptOut each
// replace the usual sentence, so their rows start from an ordinary state and change that one
// field.
INSTANTIATE_TEST_SUITE_P(
    Texts, Status,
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

TEST(Texts, TheLastResultIsToldUntilTheNextGameEnds) {
  const std::optional<GameResult> won = FinishedResult(Game(GameMode::kComputer, 3, kYouWon));
  const std::optional<GameResult> lost = FinishedResult(Game(GameMode::kComputer, 3, kTheyWon));
  // Both must hold a value before they are dereferenced below; reading an empty optional is
  // undefined.
  ASSERT_TRUE(won && lost);
  EXPECT_EQ(ResultText(*won), "You won 39 to 33.");
  EXPECT_EQ(ResultText(*FinishedResult(Game(GameMode::kTwoPeople, 3, kDraw))), "A draw, 36 to 36.");
  // The result is a value of its own, taken from a finished game and added after the status of
  // another, so it must carry its mode and score with it.
  EXPECT_EQ(StatusWithLastResult(Game(GameMode::kComputer, 1, kMidGame), lost),
            "Your move. You 12, computer 9. Last game: the computer won 40 to 32.");
  // The last game is told in its own names, whatever the game on now.
  EXPECT_EQ(StatusWithLastResult(Game(GameMode::kTwoPeople, 1, kOpening), lost),
            "The front player's move. Front 0, back 0. Last game: the computer won 40 to 32.");
  // A finished game on view tells its own result, once.
  EXPECT_EQ(StatusWithLastResult(Game(GameMode::kComputer, 3, kYouWon), won),
            "You won 39 to 33. Esc clears the board.");
  // With no result to add, the text is the bare status line.
  EXPECT_EQ(StatusWithLastResult(GameState{}, std::nullopt), "No game on: a game button starts one.");
}

// Reasons have an order: a game on or finished comes first, then seeds still moving, then the
// memory loading. So SowStep 1 gives "Esc ends it" at Turn 1, but "Seeds are moving" at Turn 0,
// where Esc has no game left to end.
TEST(Texts, GameButtonsSayWhyTheyRest) {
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
  // Regions 14 to 16 are the buttons that start a game, and each must give the same reason for the
  // same state.
  for (const auto& c : cases)
    for (const int b : {14, 15, 16}) EXPECT_EQ(ButtonReason(c.s, b, c.context), c.reason) << c.what << ", " << b;
}

TEST(Texts, OtherButtonsWorkInAnyGameButWaitForMovingSeeds) {
  GameState s = Game(GameMode::kComputer, 3, kYouWon);
  // A finished game and a loading memory would each hold back the start buttons; put together
  // here, they must leave these three free.
  for (const int b : {17, 18, 19}) EXPECT_EQ(ButtonReason(s, b, {.memory_loading = true}), "") << b;
  s = Game(GameMode::kComputer, 1, kMidGame);
  s.SowStep = 1;
  // Unlike the start buttons, these name the moving seeds even while a game is on, since the game
  // itself does not hold them back.
  for (const int b : {17, 18, 19}) EXPECT_EQ(ButtonReason(s, b), "Seeds are moving: wait until they have fallen");
  // A tip is the button's name with the reason on a second line; with no reason there is the name
  // alone and no trailing line break.
  EXPECT_EQ(RegionTip(s, 19), "Close Quorin\nSeeds are moving: wait until they have fallen");
  EXPECT_EQ(RegionTip(GameState{}, 14), "New game against the computer");
  EXPECT_EQ(RegionTip(GameState{}, 17), "How to play Quorin: the rules, the buttons and the keys (F1)");
}

TEST(Texts, APitsTipSaysHowToPlayItOnlyWhenItCanBePlayed) {
  // The tip is built of up to three lines: the cell's text, how to play it, and the status. The
  // middle one needs a pit with seeds on the side to move, as cell 3 is at Turn 1.
  EXPECT_EQ(RegionTip(Game(GameMode::kComputer, 1, kMidGame), 3),
            "Your pit 3: 5 seeds\nClick it or press 3 to sow its seeds\nYour move. You 12, computer 9.");
  // Empty, or the other side's.
  EXPECT_EQ(RegionTip(Game(GameMode::kComputer, 1, kMidGame), 1),
            "Your pit 1: 0 seeds\nYour move. You 12, computer 9.");
  EXPECT_EQ(RegionTip(Game(GameMode::kComputer, 1, kMidGame), 9),
            "Computer's pit 2: 2 seeds\nYour move. You 12, computer 9.");
  // For side 2 the key is the pit's own number, not the cell's: cell 12 is played with 12 - 7 = 5.
  EXPECT_EQ(RegionTip(Game(GameMode::kTwoPeople, 2, kMidGame), 12),
            "Back player's pit 5: 14 seeds\nClick it or press 5 to sow its seeds\n"
            "The back player's move. Front 12, back 9.");
  // A store has no line on playing it.
  EXPECT_EQ(RegionTip(Game(GameMode::kComputer, 3, kYouWon), 7),
            "Your store: 39 seeds\nYou won 39 to 33. Esc clears the board.");
  EXPECT_EQ(RegionTip(GameState{}, 2), "Your pit 2\nNo game on: a game button starts one.");
  EXPECT_EQ(RegionTip(GameState{}, -1), "");
}

// The sign of the margin picks ahead, behind or drawn, and its size is told without the sign: -22
// becomes "22 seeds behind", and 1 or -1 takes the singular. Without a margin, proven_best chooses
// between "the best move" and "the best move found".
TEST(Texts, AHintSaysItsPitAndWhatBestPlayMakesOfItOnlyWhereThatIsProven) {
  const struct {
    int pit;
    std::optional<int> margin;
    bool proven_best;
    const char* said;
  } cases[] = {
      {3, 4, true, "Hint: pit 3, with best play you finish 4 seeds ahead."},
      {2, 1, true, "Hint: pit 2, with best play you finish 1 seed ahead."},
      {6, -1, true, "Hint: pit 6, with best play you finish 1 seed behind."},
      {5, -22, true, "Hint: pit 5, with best play you finish 22 seeds behind."},
      {1, 0, true, "Hint: pit 1, with best play the game is drawn."},
      {4, std::nullopt, true, "Hint: pit 4, the best move, its value not proven."},
      {4, std::nullopt, false, "Hint: pit 4, the best move found, not proven."},
  };
  for (const auto& c : cases) EXPECT_EQ(ui::HintText(c.pit, c.margin, c.proven_best).toStdString(), c.said);
}

// The German translation over the English, for one test.
class InGerman : public testing::Test {
 protected:
  // The translator installed last is asked first, so German wins over the English plurals. If
  // loading fails, the fatal assertion keeps the test body from running against English texts.
  void SetUp() override {
    ASSERT_TRUE(german_.load(QLocale(QLocale::German), "quorin", "_", ":/i18n"));
    QCoreApplication::installTranslator(&german_);
  }
  // The application does not own the translator, and the other tests in this process expect
  // English, so it is taken out before the fixture and german_ go.
  void TearDown() override { QCoreApplication::removeTranslator(&german_); }
  QTranslator german_;
};

// Whole sentences are compared because German orders the parts differently: the owner follows the
// pit's number in "Mulde 4 des Computers". The same states as in the English tests are used, so
// the numbers can be checked against those.
TEST_F(InGerman, SentencesAreWholeWithTheirNumbersInPlace) {
  EXPECT_EQ(CellText(Game(GameMode::kComputer, 1, kMidGame), 11), "Mulde 4 des Computers: 1 Samen");
  EXPECT_EQ(CellText(Game(GameMode::kTwoPeople, 1, kMidGame), 0), "Gewinnmulde des hinteren Spielers: 9 Samen");
  EXPECT_EQ(StatusLine(Game(GameMode::kComputer, 2, kMidGame)), "Der Computer ist am Zug. Du 12, Computer 9.");
  EXPECT_EQ(StatusLine(Game(GameMode::kComputer, 3, kTheyWon)),
            "Der Computer hat 40 zu 32 gewonnen. Esc räumt das Brett ab.");
  EXPECT_EQ(RegionTip(Game(GameMode::kComputer, 1, kMidGame), 3),
            "Deine Mulde 3: 5 Samen\nKlicke darauf oder drücke 3, um ihre Samen auszusäen\n"
            "Du bist am Zug. Du 12, Computer 9.");
  EXPECT_EQ(ui::HintText(3, 1, true).toStdString(), "Tipp: Mulde 3, bei bestem Spiel liegst du am Ende 1 Samen vorn.");
  // The page is fetched while German is installed. A heading, a key row and a button row stand for
  // the rest, each matched with its tags so that damaged markup fails as well.
  const QString rules = ui::RulesHtml();
  EXPECT_TRUE(rules.contains("<h3>Das Brett</h3>")) << rules.toStdString();
  EXPECT_TRUE(rules.contains("<td><b>1</b> bis <b>6</b></td>")) << rules.toStdString();
  EXPECT_TRUE(rules.contains("<td>Neues Spiel gegen den Computer.</td>")) << rules.toStdString();
}

}  // namespace
}  // namespace quorin
