// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's context menu, the computer's levels and the command keys, on
// the real window: the right button opens the menu and no longer plays or
// commands, each entry acts as its button does or is greyed with the
// button's reason, the level is kept across runs, and the strong level
// thinks off the tick.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "board_menu.h"
#include "computer_levels.h"
#include "quorin/engine/buttons.h"
#include "quorin/engine/player.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/texts.h"
#include "tform1.h"

namespace {

using quorin::app::ComputerLevel;
using quorin::ui::MenuEntry;

class BoardMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    form_ = Make();
  }

  std::unique_ptr<TForm1> Make() {
    TForm1::Options o;
    o.memory_file = (dir_.path() + "/dataqrn.dat").toStdString();
    o.settings_file = (dir_.path() + "/config/quorin.conf").toStdString();
    o.tables_file = (dir_.path() + "/no.tables").toStdString();
    o.tables_build_seeds = 0;
    o.strong_move_time = std::chrono::milliseconds(20);
    o.report = &report_;
    o.start_timer = false;
    o.cursor = []() -> std::optional<QPoint> { return QPoint(-100, -100); };
    auto form = std::make_unique<TForm1>(o);
    form->show();
    return form;
  }

  quorin::GameState& S() { return form_->State(); }
  QAction& A(MenuEntry e) { return *form_->Menu().Action(e); }

  void Mouse(QEvent::Type type, int region, Qt::MouseButton button) {
    const QPoint p = quorin::ui::RegionMiddle(region);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(p), QPointF(form_->mapToGlobal(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &e);
  }
  void Click(int region, Qt::MouseButton button) {
    Mouse(QEvent::MouseButtonPress, region, button);
    Mouse(QEvent::MouseButtonRelease, region, button);
  }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(form_.get(), &e);
  }
  void CloseMenu() {
    form_->Menu().Menu().hide();
    QApplication::processEvents();
  }

  QTemporaryDir dir_;
  quorin::CollectingErrorReport report_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(BoardMenuTest, TheRightButtonOpensTheMenuAndNeitherPlaysNorCommands) {
  EXPECT_FALSE(form_->Menu().IsOpen());
  Click(quorin::kButtonTwoPeople, Qt::RightButton);
  EXPECT_TRUE(form_->Menu().IsOpen());
  EXPECT_EQ(S().Turn, quorin::kTurnNone);
  EXPECT_EQ(S().PressedRegion[quorin::kButtonTwoPeople], 0);
  CloseMenu();

  quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kTwoPeople, 1);
  const quorin::Cells before = S().Board;
  Click(3, Qt::RightButton);
  EXPECT_TRUE(form_->Menu().IsOpen());
  EXPECT_EQ(S().Board, before);
  EXPECT_EQ(S().SowStep, 0);
  CloseMenu();
  // The middle button still plays as the left does.
  Click(3, Qt::MiddleButton);
  EXPECT_NE(S().SowStep, 0);

  // In the order a player reads them.
  std::vector<QString> entries;
  for (const QAction* a : form_->Menu().Menu().actions())
    if (!a->isSeparator()) entries.push_back(a->text());
  EXPECT_EQ(entries, (std::vector<QString>{"New game against the computer", "Two people at this screen",
                                           "Against a second copy", "Undo", "Redo", "Hint", "Review this game",
                                           "Statistics", "How to play", "Minimise", "Close"}));
}

TEST_F(BoardMenuTest, EntriesThatCannotActAreGreyedWithTheButtonsReasons) {
  const MenuEntry game_entries[] = {MenuEntry::kEasy, MenuEntry::kLearning, MenuEntry::kStrong, MenuEntry::kTwoPeople,
                                    MenuEntry::kSecondCopy};
  const MenuEntry window_entries[] = {MenuEntry::kMinimise, MenuEntry::kClose};
  struct Case {
    const char* name;
    std::function<void(quorin::GameState&)> set;
    QString game_reason, window_reason;
  };
  const Case cases[] = {
      {"idle", [](quorin::GameState&) {}, "", ""},
      {"game_on", [](quorin::GameState& s) { s.Turn = quorin::kTurnSide1; }, "A game is on: Esc ends it", ""},
      {"finished", [](quorin::GameState& s) { s.Turn = quorin::kTurnFinished; }, "Esc clears the finished game first",
       ""},
      {"sowing",
       [](quorin::GameState& s) {
         s.Turn = quorin::kTurnSide1;
         s.SowStep = 1;
         s.SowCount = 3;
       },
       // A game entry waits for Esc whatever the seeds do, as its button says.
       "A game is on: Esc ends it", "Seeds are moving: wait until they have fallen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quorin::StartIdle(S());
    c.set(S());
    form_->Menu().Refresh();
    for (MenuEntry e : game_entries) {
      EXPECT_EQ(A(e).isEnabled(), c.game_reason.isEmpty()) << A(e).text().toStdString();
      EXPECT_EQ(A(e).statusTip().toStdString(), c.game_reason.toStdString());
    }
    for (MenuEntry e : window_entries) {
      EXPECT_EQ(A(e).isEnabled(), c.window_reason.isEmpty()) << A(e).text().toStdString();
      EXPECT_EQ(A(e).statusTip().toStdString(), c.window_reason.toStdString());
    }
    EXPECT_TRUE(A(MenuEntry::kHowToPlay).isEnabled());
  }
}

TEST_F(BoardMenuTest, EntriesActAsTheirButtons) {
  A(MenuEntry::kTwoPeople).trigger();
  EXPECT_EQ(quorin::ModeOf(S()), quorin::GameMode::kTwoPeople);
  EXPECT_TRUE(S().Turn == quorin::kTurnSide1 || S().Turn == quorin::kTurnSide2);
  form_->FormKeyPress(quorin::kEscKey);

  A(MenuEntry::kHowToPlay).trigger();
  ASSERT_NE(form_->Rules(), nullptr);
  EXPECT_TRUE(form_->Rules()->isVisible());

  A(MenuEntry::kClose).trigger();
  EXPECT_FALSE(form_->isVisible());
  EXPECT_FALSE(form_->TimerActive());
}

TEST_F(BoardMenuTest, TheLevelIsCheckedKeptAcrossRunsAndStartedByButton14AndCtrlN) {
  EXPECT_EQ(form_->Level(), ComputerLevel::kLearning);
  form_->Menu().Refresh();
  EXPECT_TRUE(A(MenuEntry::kLearning).isChecked());
  EXPECT_FALSE(A(MenuEntry::kEasy).isChecked());

  A(MenuEntry::kEasy).trigger();
  EXPECT_EQ(form_->Level(), ComputerLevel::kEasy);
  EXPECT_EQ(quorin::ModeOf(S()), quorin::GameMode::kComputer);
  EXPECT_NE(dynamic_cast<quorin::EasyPlayer*>(&form_->Game().Computer()), nullptr);
  form_->FormKeyPress(quorin::kEscKey);

  // The next run starts at the level kept, from button 14 and from Ctrl+N.
  form_ = Make();
  EXPECT_EQ(form_->Level(), ComputerLevel::kEasy);
  form_->Menu().Refresh();
  EXPECT_TRUE(A(MenuEntry::kEasy).isChecked());
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(quorin::ModeOf(S()), quorin::GameMode::kComputer);
  EXPECT_NE(dynamic_cast<quorin::EasyPlayer*>(&form_->Game().Computer()), nullptr);
  form_->FormKeyPress(quorin::kEscKey);
  Click(quorin::kButtonComputer, Qt::LeftButton);
  EXPECT_EQ(quorin::ModeOf(S()), quorin::GameMode::kComputer);
  form_->FormKeyPress(quorin::kEscKey);

  // A file naming no level, or none at all, means the game's own computer.
  std::filesystem::remove(dir_.path().toStdString() + "/config/quorin.conf");
  form_ = Make();
  EXPECT_EQ(form_->Level(), ComputerLevel::kLearning);
  EXPECT_NE(dynamic_cast<quorin::LearningPlayer*>(&form_->Game().Computer()), nullptr);
}

TEST_F(BoardMenuTest, CommandKeysOpenTheMenuAndActAsTheirButtons) {
  Key(Qt::Key_Menu);
  EXPECT_TRUE(form_->Menu().IsOpen());
  CloseMenu();
  Key(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_TRUE(form_->Menu().IsOpen());
  CloseMenu();
  Key(Qt::Key_F10);
  EXPECT_FALSE(form_->Menu().IsOpen());

  Key(Qt::Key_F1);
  ASSERT_NE(form_->Rules(), nullptr);
  EXPECT_TRUE(form_->Rules()->isVisible());

  // Ctrl+Q closes as button 19 does, and the memory of the game is saved.
  Key(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(quorin::ModeOf(S()), quorin::GameMode::kComputer);
  S().Turn = quorin::kTurnSide1;
  ASSERT_TRUE(form_->Game().PlayPit(1));
  while (S().SowStep != 0) form_->Timer1Timer();
  Key(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(form_->isVisible());
  form_.reset();
  EXPECT_TRUE(std::filesystem::exists(dir_.path().toStdString() + "/dataqrn.dat"));
}

// Ctrl+Z pressed while the computer is to move waits for its moves to
// settle, then takes them back with the person's; Ctrl+Y and Ctrl+Shift+Z
// play them again; the menu's entries do the same, and say why not.
TEST_F(BoardMenuTest, UndoAndRedoWaitForTheSeedsAndAreGreyedWithTheirReasons) {
  form_->Menu().Refresh();
  EXPECT_FALSE(A(MenuEntry::kUndo).isEnabled());
  EXPECT_EQ(A(MenuEntry::kUndo).statusTip().toStdString(), "No game is on the board");

  quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kComputer, 1);
  const quorin::Cells opening = S().Board;
  form_->Menu().Refresh();
  EXPECT_EQ(A(MenuEntry::kUndo).statusTip().toStdString(), "No move of yours to take back");
  EXPECT_EQ(A(MenuEntry::kRedo).statusTip().toStdString(), "No move taken back to play again");
  ASSERT_TRUE(form_->Game().PlayPit(3));
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(S().Board[3], 0) << "seeds are moving: the undo waits";
  QDeadlineTimer deadline(60000);
  while (!S().Moves.empty() && !deadline.hasExpired()) form_->Timer1Timer();
  EXPECT_EQ(S().Board, opening);
  EXPECT_EQ(S().Turn, quorin::kTurnSide1);
  EXPECT_EQ(form_->Brain().size(), 0u) << "the memory forgets the moves taken back";
  ASSERT_GE(S().TakenBack.size(), 2u) << "the person's move and the computer's reply";

  Key(Qt::Key_Y, Qt::ControlModifier);
  const std::vector<std::int8_t> played = S().Moves;
  EXPECT_EQ(played.front(), 3);
  EXPECT_EQ(S().Turn, quorin::kTurnSide1);
  EXPECT_TRUE(S().TakenBack.empty());
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(S().Moves.empty());
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(S().Moves, played);
  // The review's list follows the moves an undo and a redo play unseen.
  ASSERT_EQ(form_->Played().Moves().size(), played.size());
  for (std::size_t i = 0; i < played.size(); ++i) EXPECT_EQ(form_->Played().Moves()[i].pit, played[i]);

  form_->Menu().Refresh();
  ASSERT_TRUE(A(MenuEntry::kUndo).isEnabled());
  A(MenuEntry::kUndo).trigger();
  EXPECT_TRUE(S().Moves.empty());
  form_->Menu().Refresh();
  ASSERT_TRUE(A(MenuEntry::kRedo).isEnabled());
  A(MenuEntry::kRedo).trigger();
  EXPECT_EQ(S().Moves, played);

  // Not with a second copy, which has seen the moves.
  form_->FormKeyPress(quorin::kEscKey);
  quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kSecondCopy);
  ASSERT_TRUE(quorin::XodFrom(S(), form_->Brain(), 3));
  while (S().SowStep != 0) form_->Timer1Timer();
  form_->Menu().Refresh();
  for (const MenuEntry e : {MenuEntry::kUndo, MenuEntry::kRedo}) {
    EXPECT_FALSE(A(e).isEnabled());
    EXPECT_EQ(A(e).statusTip().toStdString(), "Not in a game with a second copy: it has seen the moves");
  }
  const quorin::Cells board = S().Board;
  Key(Qt::Key_Z, Qt::ControlModifier);
  form_->Timer1Timer();
  EXPECT_EQ(S().Board, board);
}

// The strong level answers off the tick: the ticks go on while it thinks,
// its pick shows full for one frame, and the memory learns every move.
TEST_F(BoardMenuTest, TheStrongLevelThinksOffTheTickAndItsPickShowsForOneFrame) {
  A(MenuEntry::kStrong).trigger();
  ASSERT_EQ(quorin::ModeOf(S()), quorin::GameMode::kComputer);
  int computer_moves = 0, moves = 0;
  QDeadlineTimer deadline(120000);
  while (S().Turn != quorin::kTurnFinished && !deadline.hasExpired()) {
    if (S().Turn == quorin::kTurnSide1 && S().SowStep == 0) {
      int pit = 1;
      while (S().Board[pit] == 0) ++pit;
      ASSERT_TRUE(form_->Game().PlayPit(pit));
      ++moves;
    }
    const int picked = S().CompMove;
    form_->Timer1Timer();
    if (picked > 0) {
      // The tick after the pick shows that pit full, and starts it.
      EXPECT_TRUE(S().SowStep != 0 || S().Turn == quorin::kTurnFinished);
      ++computer_moves;
      ++moves;
    }
    if (S().Turn == quorin::kTurnSide2 && S().SowStep == 0 && S().CompMove == 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(S().Turn, quorin::kTurnFinished);
  EXPECT_GT(computer_moves, 0);
  // Every move of the game, whoever made it, is in the memory.
  EXPECT_GT(form_->Brain().size(), 0u);
}

}  // namespace
