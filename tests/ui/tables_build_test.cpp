// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The strong level's endgame tables built while the game goes on, on the
// real window: the first strong game without them starts the build, its
// progress shows around the board, the computer plays by its search
// meanwhile and by the tables once they are there, quitting mid-build
// leaves nothing behind, and a build that fails is said once.
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolTip>

#include "board_menu.h"
#include "computer_levels.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/texts.h"
#include "tform1.h"

namespace {

using quorin::TablesFile;
using quorin::app::ComputerLevel;
using quorin::ui::MenuEntry;

class TablesBuildTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // A window whose tables belong in a cache folder of the test's own.
  std::unique_ptr<TForm1> Make(int build_seeds, std::filesystem::path tables) {
    TForm1::Options o;
    o.memory_file = Dir() / "dataqrn.dat";
    o.settings_file = Dir() / "config" / "quorin.conf";
    o.tables_file = std::move(tables);
    o.tables_build_seeds = build_seeds;
    o.strong_move_time = std::chrono::milliseconds(20);
    o.report = &report_;
    o.start_timer = false;
    o.cursor = []() -> std::optional<QPoint> { return QPoint(-100, -100); };
    auto form = std::make_unique<TForm1>(o);
    form->show();
    // The memory a run before left is read first; the game waits for it.
    while (form->MemoryLoading()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return form;
  }
  std::filesystem::path Dir() const { return dir_.path().toStdString(); }
  std::filesystem::path Cache() const { return Dir() / "cache" / "quorin"; }
  static TablesFile& Tables(const TForm1& f) { return f.Levels().Tables(); }

  // Plays the person's first pit and lets the computer answer, ticking as
  // the timer would, until `moves` computer moves were started.
  static void PlayComputerMoves(TForm1& f, int moves) {
    quorin::GameState& s = f.State();
    int started = 0;
    ASSERT_NE(s.Turn, 0) << "no game on";
    while (started < moves && s.Turn != quorin::kTurnFinished) {
      if (s.Turn == quorin::kTurnSide1 && s.SowStep == 0) {
        int pit = 1;
        while (s.Board[pit] == 0) ++pit;
        ASSERT_TRUE(f.Game().PlayPit(pit));
      }
      const int picked = s.CompMove;
      f.Timer1Timer();
      if (picked > 0) ++started;
      if (s.Turn == quorin::kTurnSide2 && s.SowStep == 0 && s.CompMove == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Esc until no game is on the board, a move under way sown to its end.
  static void LeaveTheGame(TForm1& f) {
    const quorin::GameState& s = f.State();
    while (s.Turn != 0 || s.SowStep != 0 || s.CompMove != 0) {
      if (s.Turn != 0) f.FormKeyPress(quorin::kEscKey);
      f.Timer1Timer();
    }
  }

  static QString TipAt(TForm1& f, int region) {
    const QPoint p = quorin::ui::RegionMiddle(region);
    QHelpEvent e(QEvent::ToolTip, p, f.mapToGlobal(p));
    QApplication::sendEvent(&f, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }

  QTemporaryDir dir_;
  quorin::CollectingErrorReport report_;
};

TEST_F(TablesBuildTest, AStrongGameBuildsThemShowingHowFarAndLeavesNothingWhenQuitMidWay) {
  std::unique_ptr<TForm1> form = Make(16, Cache() / "endgame.tables");
  // Other games and the start-up build nothing.
  form->PressRegion(quorin::kButtonTwoPeople);
  form->Timer1Timer();
  LeaveTheGame(*form);
  EXPECT_EQ(Tables(*form).State(), TablesFile::BuildState::kNone);

  form->StartAgainstComputer(ComputerLevel::kStrong);
  form->Timer1Timer();
  ASSERT_EQ(Tables(*form).State(), TablesFile::BuildState::kBuilding);
  // The computer does not wait for them: it plays by its search meanwhile.
  PlayComputerMoves(*form, 1);
  ASSERT_EQ(Tables(*form).State(), TablesFile::BuildState::kBuilding) << "the build outran the test";
  EXPECT_EQ(form->Levels().Strong().TablesSeeds(), 0);

  // How far it has come, beside the board's own words and on the level's
  // menu entry, never in the frame.
  const QString tip = TipAt(*form, 3);
  EXPECT_TRUE(tip.contains(QStringLiteral("Building the endgame tables: "))) << tip.toStdString();
  EXPECT_TRUE(tip.startsWith(quorin::ui::RegionTip(form->State(), 3).section(QLatin1Char('\n'), 0, 0)))
      << tip.toStdString();
  form->Menu().Refresh();
  const QString status = form->Menu().Action(MenuEntry::kStrong)->statusTip();
  EXPECT_TRUE(status.contains(QRegularExpression(QStringLiteral("Building the endgame tables: \\d+ %"))))
      << status.toStdString();

  // A screen reader finds it as the board's description.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
  ASSERT_NE(window, nullptr);
  ASSERT_GT(window->childCount(), 0);
  EXPECT_TRUE(
      window->child(0)->text(QAccessible::Description).startsWith(QStringLiteral("Building the endgame tables: ")));

  // Quitting mid-build: the window goes at once, and so does the build,
  // leaving no file and no thread.
  form->PressRegion(quorin::kButtonClose);
  form.reset();
  EXPECT_TRUE(std::filesystem::is_empty(Cache()));
  EXPECT_TRUE(report_.problems.empty());
}

TEST_F(TablesBuildTest, OnceBuiltTheStrongLevelPlaysByThem) {
  const std::filesystem::path file = Cache() / "endgame.tables";
  std::unique_ptr<TForm1> form = Make(8, file);
  form->StartAgainstComputer(ComputerLevel::kStrong);
  form->Timer1Timer();
  while (Tables(*form).State() == TablesFile::BuildState::kBuilding)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  ASSERT_EQ(Tables(*form).State(), TablesFile::BuildState::kBuilt);
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  // Done, the progress is no longer shown.
  EXPECT_FALSE(TipAt(*form, 3).contains(QStringLiteral("endgame tables")));
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(form.get())->child(0)->text(QAccessible::Description).isEmpty());

  // A thought begun before they were there plays without them; the next
  // one plays by them.
  PlayComputerMoves(*form, 2);
  EXPECT_EQ(form->Levels().Strong().TablesSeeds(), 8);
  // The next run reads what this one wrote and builds nothing.
  form.reset();
  form = Make(8, file);
  form->StartAgainstComputer(ComputerLevel::kStrong);
  form->Timer1Timer();
  EXPECT_EQ(Tables(*form).State(), TablesFile::BuildState::kNone);
  ASSERT_NE(Tables(*form).Tables(), nullptr);
  PlayComputerMoves(*form, 1);
  EXPECT_EQ(form->Levels().Strong().TablesSeeds(), 8);
  EXPECT_TRUE(report_.problems.empty());
}

TEST_F(TablesBuildTest, AFailedBuildIsSaidOnceAndTheStrongLevelPlaysOn) {
  std::filesystem::create_directories(Dir() / "cache");
  { std::ofstream(Dir() / "cache" / "quorin") << "not a folder"; }
  std::unique_ptr<TForm1> form = Make(8, Cache() / "endgame.tables");
  for (int game = 0; game < 2; ++game) {
    form->StartAgainstComputer(ComputerLevel::kStrong);
    ASSERT_NE(form->State().Turn, 0) << game;
    form->Timer1Timer();
    while (Tables(*form).State() == TablesFile::BuildState::kBuilding)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    PlayComputerMoves(*form, 2);
    QApplication::processEvents();
    LeaveTheGame(*form);
  }
  ASSERT_EQ(report_.problems.size(), 1u);
  const std::string& said = report_.problems[0].text;
  EXPECT_NE(said.find("The endgame tables could not be written to"), std::string::npos) << said;
  EXPECT_NE(said.find((Cache() / "endgame.tables").string()), std::string::npos) << said;
  EXPECT_NE(said.find(std::strerror(ENOTDIR)), std::string::npos) << said;
  EXPECT_EQ(form->Levels().Strong().TablesSeeds(), 0);
}

}  // namespace
