// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review of the game and the statistics, in their windows: the moves
// the window keeps of the game on the board, the review's rows against the
// solver's own values, its progress to the end, a window closed and gone
// while the search works, and the record of games shown as the file holds
// it, a damaged one reported and left as it is.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include "../files/fingerprint.h"
#include "board_menu.h"
#include "quorin/analysis/hint.h"
#include "quorin/analysis/review.h"
#include "quorin/analysis/solver.h"
#include "quorin/engine/buttons.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/engine/sow.h"
#include "quorin/memory_file/statistics.h"
#include "quorin/ui/problem_texts.h"
#include "quorin/ui/texts.h"
#include "review_window.h"
#include "statistics_window.h"
#include "tform1.h"

namespace {

using quorin::app::ReviewColumn;
using quorin::app::ReviewWindow;
using quorin::ui::MenuEntry;

constexpr int kWaitMs = 60000;

bool RunUntil(const std::function<bool()>& done, int timeout_ms = kWaitMs) {
  QDeadlineTimer deadline(timeout_ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

QString Text(const ReviewWindow& w, std::size_t row, ReviewColumn c) {
  const QTableWidgetItem* item = w.Table().item(static_cast<int>(row), static_cast<int>(c));
  return item ? item->text() : QString("(no cell)");
}

QString Signed(int v) { return v > 0 ? QString("+%1").arg(v) : QString::number(v); }

class ReviewFormTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    TForm1::Options o;
    o.memory_file = (dir_.path() + "/dataqrn.dat").toStdString();
    o.settings_file = (dir_.path() + "/quorin.conf").toStdString();
    o.tables_file = (dir_.path() + "/no.tables").toStdString();
    o.move_file_folder = dir_.path().toStdString();
    o.report = &report_;
    o.start_timer = false;
    o.cursor = []() -> std::optional<QPoint> { return QPoint(-100, -100); };
    form_ = std::make_unique<TForm1>(o);
    form_->show();
  }
  quorin::GameState& S() { return form_->State(); }
  void Settle() {
    for (int i = 0;
         i < 2000 && (S().SowStep != 0 || S().CompMove != 0 || (S().ComputerSide != 0 && S().Turn == S().ComputerSide));
         ++i)
      form_->Timer1Timer();
  }
  // The first pit the side to move here may play.
  int FirstPlayable() {
    for (int c = 1; c <= 13; ++c)
      if (quorin::CanXodFrom(S(), c)) return c;
    return -1;
  }

  QTemporaryDir dir_;
  quorin::CollectingErrorReport report_;
  std::unique_ptr<TForm1> form_;
};

// Every move as it was played, by the person, the computer or a key, until
// the next game starts; one played again from an earlier position replaces
// those after it.
TEST_F(ReviewFormTest, TheWindowKeepsTheMovesOfTheGameUntilTheNextStarts) {
  EXPECT_TRUE(form_->Played().Empty());
  quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kComputer, 1);
  form_->Timer1Timer();
  std::vector<quorin::Move> played;
  std::vector<quorin::Cells> before;
  quorin::Cells last{};
  // Each move is seen where it starts: the board then, less the lifted pit.
  const auto note_new_moves = [&] {
    if (S().SowStep == 1) {
      quorin::Cells b = S().Board;
      b[S().SowFrom] = static_cast<std::uint8_t>(S().SowCount);
      if (before.empty() || b != last) {
        played.push_back({S().Turn, S().SowFrom});
        before.push_back(b);
        last = b;
      }
    }
  };
  for (int moves = 0; S().Turn != quorin::kTurnFinished && moves < 200; ++moves) {
    const int pit = FirstPlayable();
    ASSERT_GT(pit, 0);
    if (moves % 2 == 0) {
      form_->PressRegion(pit);
    } else {
      form_->FormKeyPress(static_cast<char>('0' + pit));
    }
    note_new_moves();
    for (int i = 0; i < 2000 && (S().SowStep != 0 || S().CompMove != 0 || S().Turn == 2); ++i) {
      form_->Timer1Timer();
      note_new_moves();
    }
  }
  ASSERT_EQ(S().Turn, quorin::kTurnFinished);
  EXPECT_EQ(form_->Played().Start(), quorin::OpeningBoard());
  EXPECT_EQ(form_->Played().Moves(), played);
  EXPECT_EQ(form_->Played().Mode(), quorin::GameMode::kComputer);
  std::string fault;
  EXPECT_TRUE(quorin::ReplayGame(form_->Played().Start(), form_->Played().Moves(), fault)) << fault;

  // Esc leaves the finished game reviewable; the next game's start does not.
  form_->FormKeyPress(quorin::kEscKey);
  EXPECT_EQ(form_->Played().Moves(), played);
  form_->PressRegion(quorin::kButtonTwoPeople);
  ASSERT_NE(S().Turn, quorin::kTurnNone);
  EXPECT_TRUE(form_->Played().Empty());

  // Taken back to before the second move and played on from there.
  S().Turn = quorin::kTurnSide1;
  form_->PressRegion(3);
  Settle();
  const quorin::GameState after_one = S();
  const int second = FirstPlayable();
  form_->PressRegion(second);
  Settle();
  ASSERT_EQ(form_->Played().Moves().size(), 2u);
  S() = after_one;
  int replay = -1;
  for (int c = 1; c <= 13 && replay < 0; ++c)
    if (c != second && quorin::CanXodFrom(S(), c)) replay = c;
  ASSERT_GT(replay, 0);
  form_->PressRegion(replay);
  ASSERT_EQ(form_->Played().Moves().size(), 2u);
  EXPECT_EQ(form_->Played().Moves()[0], (quorin::Move{1, 3}));
  EXPECT_EQ(form_->Played().Moves()[1].pit, replay);
}

// Greyed, saying why, until a move has been played; then it opens the
// review of every move so far.
TEST_F(ReviewFormTest, ReviewThisGameActsOnceAMoveHasBeenPlayed) {
  QAction& review = *form_->Menu().Action(MenuEntry::kReview);
  form_->Menu().Refresh();
  EXPECT_FALSE(review.isEnabled());
  EXPECT_EQ(review.statusTip(), quorin::ui::NoReviewReason());
  EXPECT_EQ(review.toolTip(), quorin::ui::NoReviewReason());
  QAction& stats = *form_->Menu().Action(MenuEntry::kStatistics);
  EXPECT_TRUE(stats.isEnabled());

  quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kTwoPeople, 1);
  form_->PressRegion(FirstPlayable());
  Settle();
  form_->PressRegion(FirstPlayable());
  form_->Menu().Refresh();
  EXPECT_TRUE(review.isEnabled());
  EXPECT_TRUE(review.statusTip().isEmpty());
  review.trigger();
  ASSERT_NE(form_->Review(), nullptr);
  EXPECT_TRUE(form_->Review()->isVisible());
  EXPECT_EQ(form_->Review()->Table().rowCount(), 2);
  EXPECT_EQ(Text(*form_->Review(), 0, ReviewColumn::kWho), "Front player");
  EXPECT_EQ(form_->Review()->Table().accessibleName(), "Moves of the game");
  // From the opening the search has work for its whole budget: closing the
  // board stops it, and the board goes with its windows.
  form_->close();
  EXPECT_FALSE(form_->Review()->Working());
  form_.reset();
}

// A small endgame, every position settled: each row is the solver's own
// value of the move played and of the best move there, as the store
// difference its player ends with.
TEST(ReviewWindowTest, ItsRowsAreTheSolversValuesAndItsBarReachesTheEnd) {
  const quorin::Cells start{34, 0, 1, 0, 0, 1, 1, 31, 0, 0, 2, 1, 0, 1};
  std::vector<quorin::Move> moves;
  for (const int cell : {5, 10, 2, 11, 3, 12, 13}) moves.push_back({quorin::IsPitOfSide1(cell) ? 1 : 2, cell});
  std::string fault;
  const std::optional<std::vector<quorin::GamePosition>> positions = quorin::ReplayGame(start, moves, fault);
  ASSERT_TRUE(positions) << fault;

  // With small endgame tables beside it, read on the review's thread.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string tables_file = (dir.path() + "/endgame.tables").toStdString();
  ASSERT_TRUE(quorin::EndgameTables::Build(4, 1).Save(tables_file, fault)) << fault;
  quorin::app::SharedTables tables(tables_file);
  ReviewWindow window(nullptr, {.tables = &tables, .per_position = std::chrono::milliseconds(5000), .threads = 1});
  std::vector<std::size_t> done_heard;
  QObject::connect(&window.Progress(), &QProgressBar::valueChanged,
                   [&](int v) { done_heard.push_back(static_cast<std::size_t>(v)); });
  window.Review(start, moves, quorin::GameMode::kComputer);
  EXPECT_TRUE(window.Working());
  ASSERT_TRUE(RunUntil([&] { return !window.Working(); })) << "the review never ended";
  EXPECT_TRUE(window.Complete());
  EXPECT_EQ(window.Progress().value(), window.Progress().maximum());
  EXPECT_EQ(window.Progress().maximum(), static_cast<int>(moves.size()));

  int turning = -1;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const quorin::GamePosition& at = (*positions)[i];
    quorin::Solver solver;
    const std::vector<quorin::MoveValue> values = solver.AnalyseMoves(quorin::PitsOf(at.board, at.side));
    const int first = at.side == 1 ? 1 : 8;
    const int stores = at.side == 1 ? at.board[7] - at.board[0] : at.board[0] - at.board[7];
    int best = -100, played = -100, best_cell = 0;
    for (const quorin::MoveValue& v : values) {
      ASSERT_TRUE(v.value.Exact());
      if (v.value.lo > best) {
        best = v.value.lo;
        best_cell = first + v.j;
      }
      if (first + v.j == moves[i].pit) played = v.value.lo;
    }
    SCOPED_TRACE("move " + std::to_string(i + 1));
    EXPECT_EQ(Text(window, i, ReviewColumn::kMove), QString::number(i + 1));
    EXPECT_EQ(Text(window, i, ReviewColumn::kWho), at.side == 1 ? "You" : "The computer");
    EXPECT_EQ(Text(window, i, ReviewColumn::kPit), QString::number(quorin::PitAsCounted(moves[i].pit)));
    EXPECT_EQ(Text(window, i, ReviewColumn::kPlayed), Signed(stores + played));
    EXPECT_EQ(Text(window, i, ReviewColumn::kBest), Signed(stores + best));
    EXPECT_EQ(Text(window, i, ReviewColumn::kBestPit), QString::number(quorin::PitAsCounted(best_cell)));
    EXPECT_EQ(Text(window, i, ReviewColumn::kLost), QString::number(best - played));
    EXPECT_EQ(Text(window, i, ReviewColumn::kMistake).startsWith("mistake"), played < best);
    if (turning < 0 && Text(window, i, ReviewColumn::kMistake).startsWith("mistake:")) turning = static_cast<int>(i);
  }
  // The companion's review of the same game turns at move 6: a win became a draw.
  EXPECT_EQ(turning, 5);
  EXPECT_TRUE(
      window.Summary().contains("The mistake that turned the result: move 6, The computer, pit 5: a win "
                                "became a draw."))
      << window.Summary().toStdString();
  EXPECT_TRUE(window.Summary().contains("You: 2 seeds given away")) << window.Summary().toStdString();
  EXPECT_TRUE(window.Summary().contains("Every value is exact.")) << window.Summary().toStdString();
  ASSERT_FALSE(done_heard.empty());
  EXPECT_EQ(done_heard.back(), moves.size());

  // The same game again is the review on view; another one starts anew.
  window.Review(start, moves, quorin::GameMode::kComputer);
  EXPECT_FALSE(window.Working());
  moves.pop_back();
  window.Review(start, moves, quorin::GameMode::kComputer);
  EXPECT_TRUE(window.Working());
  EXPECT_EQ(window.Table().rowCount(), static_cast<int>(moves.size()));
  ASSERT_TRUE(RunUntil([&] { return !window.Working(); }));
}

// A long search stopped by closing the window, and the window gone while
// its thread still works: neither waits for the budget nor leaves anything
// behind (the sanitizers' build runs this too).
TEST(ReviewWindowTest, ClosingOrDestroyingItMidWorkStopsTheSearch) {
  // A whole game: its last positions are settled at once, its first ones
  // would take the whole budget.
  std::vector<quorin::Move> moves;
  quorin::Cells board = quorin::OpeningBoard();
  for (int side = 1;;) {
    int pit = side == 1 ? 6 : 13;
    while (board[pit] == 0) --pit;
    moves.push_back({side, pit});
    const quorin::Sown sown = quorin::Sow(board, pit);
    board = sown.cells;
    if (sown.end == quorin::MoveEnd::kGameOver) break;
    if (sown.end == quorin::MoveEnd::kChangeOfTurn) side = 3 - side;
  }
  std::string fault;
  ASSERT_TRUE(quorin::ReplayGame(quorin::OpeningBoard(), moves, fault)) << fault;
  const ReviewWindow::Options slow{.tables = nullptr, .per_position = std::chrono::milliseconds(60000), .threads = 2};
  {
    ReviewWindow window(nullptr, slow);
    window.Review(quorin::OpeningBoard(), moves, quorin::GameMode::kComputer);
    ASSERT_TRUE(RunUntil([&] { return window.Progress().value() >= 1; })) << "not one position searched";
    // Rows fill as their positions are settled, the last move's first.
    EXPECT_FALSE(Text(window, moves.size() - 1, ReviewColumn::kPlayed).isEmpty());
    EXPECT_TRUE(Text(window, 0, ReviewColumn::kPlayed).isEmpty());
    window.close();
    EXPECT_FALSE(window.Working());
    EXPECT_FALSE(window.Complete());
    // Opened again, it starts anew rather than show the stopped one.
    window.Review(quorin::OpeningBoard(), moves, quorin::GameMode::kComputer);
    EXPECT_TRUE(window.Working());
    EXPECT_EQ(window.Progress().value(), 0);
  }
  {
    auto window = std::make_unique<ReviewWindow>(nullptr, slow);
    window->Review(quorin::OpeningBoard(), moves, quorin::GameMode::kComputer);
    ASSERT_TRUE(RunUntil([&] { return window->Progress().value() >= 1; }));
    window.reset();
    // What the thread sent on its way out goes nowhere.
    QApplication::processEvents();
  }
}

// The figures as the file holds them; a damaged file is said to be so, in
// the record's own words, and stays exactly as it was.
TEST_F(ReviewFormTest, StatisticsShowsTheRecordAndReportsADamagedOneLeavingItAlone) {
  const std::filesystem::path file = quorin::StatisticsFileBeside(dir_.path().toStdString() + "/dataqrn.dat");
  using quorin::ComputerLevel;
  using quorin::PlayMode;
  using quorin::Side1Result;
  const quorin::FinishedGame games[] = {
      {PlayMode::kComputer, ComputerLevel::kLearning, Side1Result::kWon, 4},
      {PlayMode::kComputer, ComputerLevel::kLearning, Side1Result::kWon, 10},
      {PlayMode::kComputer, ComputerLevel::kStrong, Side1Result::kLost, 6},
      {PlayMode::kComputer, ComputerLevel::kEasy, Side1Result::kDrawn, 0},
      {PlayMode::kTwoPeople, ComputerLevel::kLearning, Side1Result::kLost, 2},
  };
  for (const quorin::FinishedGame& g : games) ASSERT_TRUE(quorin::RecordGame(file, g, report_));
  form_->Menu().Action(MenuEntry::kStatistics)->trigger();
  quorin::app::StatisticsWindow* w = form_->StatisticsShown();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->FileState(), quorin::StatisticsFileState::kWhole);
  EXPECT_EQ(w->Table().accessibleName(), "Games by mode and level");
  const auto row = [&](int r) {
    QStringList cells;
    for (int c = 0; c < w->Table().columnCount(); ++c) cells << w->Table().item(r, c)->text();
    return w->Table().verticalHeaderItem(r)->text() + ": " + cells.join(' ');
  };
  EXPECT_EQ(row(0), "Against the computer, easy: 1 0 0 1");
  EXPECT_EQ(row(1), "Against the computer, learning: 2 2 0 0");
  EXPECT_EQ(row(2), "Against the computer, strong: 1 0 1 0");
  EXPECT_EQ(row(3), "Two people at this screen: 1 0 1 0");
  EXPECT_EQ(row(4), "Against a second copy: 0 0 0 0");
  EXPECT_TRUE(w->Notes().contains("Longest winning streak against the computer: 2 games (now 0)."))
      << w->Notes().toStdString();
  EXPECT_TRUE(w->Notes().contains("Best margin against the computer: 10 seeds (learning)."))
      << w->Notes().toStdString();
  w->close();

  {
    std::ofstream damage(file, std::ios::binary | std::ios::trunc);
    damage << "not a record of games\n";
  }
  const auto listing = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> there = listing();
  const std::string before = quorin::testing::Fingerprint(file);
  form_->OpenStatistics();
  EXPECT_EQ(w->FileState(), quorin::StatisticsFileState::kDamaged);
  quorin::CollectingErrorReport reading;
  quorin::Statistics unused;
  quorin::LoadStatistics(file, unused, reading);
  ASSERT_FALSE(reading.problems.empty());
  EXPECT_TRUE(w->Notes().contains(quorin::ui::ProblemText(reading.problems.front()))) << w->Notes().toStdString();
  EXPECT_FALSE(w->Table().isEnabled());
  EXPECT_EQ(w->Table().item(1, 0), nullptr);
  EXPECT_EQ(quorin::testing::Fingerprint(file), before);
  EXPECT_EQ(listing(), there) << "nothing kept aside, nothing new";
}

// A statistics window on view follows the record: a game played to its end
// shows there once it has been added.
TEST_F(ReviewFormTest, AnOpenStatisticsWindowShowsTheGameJustEnded) {
  form_->OpenStatistics();
  quorin::app::StatisticsWindow& w = *form_->StatisticsShown();
  EXPECT_EQ(w.FileState(), quorin::StatisticsFileState::kAbsent);
  EXPECT_EQ(w.Table().item(3, 0)->text(), "0");
  quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kTwoPeople, 1);
  for (int moves = 0; S().Turn != quorin::kTurnFinished && moves < 300; ++moves) {
    form_->PressRegion(FirstPlayable());
    Settle();
  }
  ASSERT_EQ(S().Turn, quorin::kTurnFinished);
  form_->Timer1Timer();
  EXPECT_TRUE(RunUntil([&] { return w.Table().item(3, 0)->text() == "1"; })) << "the game never showed";
  EXPECT_EQ(w.FileState(), quorin::StatisticsFileState::kWhole);
}

}  // namespace
