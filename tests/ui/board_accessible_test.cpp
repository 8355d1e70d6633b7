// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a screen reader sees it, read through Qt's accessibility
// interfaces on the offscreen platform.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTemporaryDir>

#include "quorin/engine/error_report.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/ui/board_geometry.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/texts.h"
#include "tform1.h"

namespace {

// Each test drives a real TForm1 but looks at it through the accessible tree Qt returns for it,
// and checks what it reads against the GameState and the quorin::ui texts. SetUp opens the window
// at scale 1 and keeps its interface and that of its first child, the board. The board's child
// index is the region number, which Region, Name and Press rely on. Tests put the game in a
// position by writing to S() directly, then read names, roles and states back. The form's timer is
// not started, so a move that a press begins can still be seen in SowStep.
class BoardAccessibleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    form_ = Make(1);
    window_ = QAccessible::queryAccessibleInterface(form_.get());
    ASSERT_NE(window_, nullptr);
    ASSERT_EQ(window_->childCount(), 2);
    board_ = window_->child(0);
    ASSERT_NE(board_, nullptr);
  }

  // Also opens a second window beside form_, at another scale; both use the same memory file and
  // report. The cursor callback gives no position, so the real pointer has no part in the result.
  std::unique_ptr<TForm1> Make(int scale) {
    TForm1::Options o;
    o.memory_file = (dir_.path() + "/dataqrn.dat").toStdString();
    o.report = &report_;
    o.start_timer = false;
    o.cursor = [] { return std::optional<QPoint>(); };
    o.scale = scale;
    auto form = std::make_unique<TForm1>(o);
    form->show();
    return form;
  }

  QAccessibleInterface* Region(int r) const { return board_->child(r); }
  QString Name(int r) const { return Region(r)->text(QAccessible::Name); }
  // The assertion returns from Press alone, not from the calling test. The stores have no action
  // interface, so a press on one fails here.
  void Press(int r) {
    QAccessibleActionInterface* action = Region(r)->actionInterface();
    ASSERT_NE(action, nullptr) << "region " << r;
    action->doAction(QAccessibleActionInterface::pressAction());
  }
  quorin::GameState& S() { return form_->State(); }

  // Members are destroyed in reverse order, so form_ goes before the report and the folder it was
  // given. The two interface pointers are borrowed from Qt and are not deleted here.
  QTemporaryDir dir_;
  quorin::CollectingErrorReport report_;
  std::unique_ptr<TForm1> form_;
  QAccessibleInterface* window_ = nullptr;
  QAccessibleInterface* board_ = nullptr;
};

TEST_F(BoardAccessibleTest, TheWindowHoldsTheBoardAndTheBoardItsTwentyRegions) {
  EXPECT_EQ(window_->role(), QAccessible::Window);
  EXPECT_EQ(window_->text(QAccessible::Name), "Quorin v1.0");
  EXPECT_EQ(board_->parent(), window_);
  EXPECT_EQ(window_->focusChild(), board_);
  // Beside the board, what readers are told when play comes to rest.
  EXPECT_EQ(window_->child(1)->role(), QAccessible::Notification);
  EXPECT_EQ(window_->child(1)->parent(), window_);
  ASSERT_EQ(board_->childCount(), 20);
  for (int r = 0; r < 20; ++r) {
    QAccessibleInterface* child = Region(r);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), board_);
    EXPECT_EQ(board_->indexOfChild(child), r);
    EXPECT_FALSE(child->text(QAccessible::Name).isEmpty()) << r;
    const bool store = r == quorin::kStore1 || r == quorin::kStore2;
    EXPECT_EQ(child->role(), store ? QAccessible::StaticText : QAccessible::Button) << r;
    EXPECT_EQ(child->actionInterface() == nullptr, store) << r;
    // Each region's box is on the window, and the board finds the region
    // at its middle.
    EXPECT_TRUE(board_->rect().contains(child->rect())) << r;
    // childAt takes screen coordinates, so the region's middle is mapped from the window first.
    const QPoint middle = form_->mapToGlobal(quorin::ui::RegionMiddle(r));
    EXPECT_EQ(board_->childAt(middle.x(), middle.y()), child) << r;
  }
  EXPECT_EQ(board_->rect(), QRect(form_->mapToGlobal(QPoint(0, 0)), QSize(466, 318)));
}

TEST_F(BoardAccessibleTest, NamesCarryTheCountsAndPressesPlayAsClicksDo) {
  const QString idle = board_->text(QAccessible::Name);
  // No game: buttons 14 to 16 can be pressed, pits cannot.
  EXPECT_FALSE(Region(15)->state().disabled);
  EXPECT_TRUE(Region(3)->state().disabled);
  Press(15);
  ASSERT_NE(S().Turn, 0) << "the press on button 15 started no game";
  EXPECT_NE(board_->text(QAccessible::Name), idle);
  EXPECT_TRUE(Region(14)->state().disabled);
  EXPECT_FALSE(Region(19)->state().disabled);
  EXPECT_FALSE(Region(14)->text(QAccessible::Description).isEmpty()) << "a resting button says why";

  // Sets the side to move by hand, so the checks below don't depend on who starts.
  S().Turn = 1;
  // The odd counts out show a mixed-up index: pit 1 must name 9, region 7 must name 0 and region
  // 13 must name 4.
  S().Board = {3, 9, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 4};
  // The game's own words, with each count.
  for (int c = 0; c < 14; ++c) {
    EXPECT_EQ(Name(c), quorin::ui::CellText(S(), c));
    // The comparison above would also pass if CellText itself left the count out; this one would
    // not.
    EXPECT_TRUE(Name(c).contains(QString::number(S().Board[c]))) << c << ": " << Name(c).toStdString();
  }
  EXPECT_EQ(board_->text(QAccessible::Name), quorin::ui::StatusLine(S()));
  for (int b = 14; b < 20; ++b) {
    EXPECT_EQ(Name(b), quorin::ui::ButtonName(b));
    EXPECT_EQ(Region(b)->text(QAccessible::Description), quorin::ui::ButtonReason(S(), b));
  }

  EXPECT_FALSE(Region(2)->state().disabled);
  EXPECT_TRUE(Region(9)->state().disabled) << "not side 2's turn";
  // Pit 9 is pressed first, while SowStep is still 0, so a move wrongly begun by it would show.
  // Pit 2 then starts the sowing.
  Press(9);
  EXPECT_EQ(S().SowStep, 0);
  Press(2);
  EXPECT_EQ(S().SowFrom, 2);
  EXPECT_NE(S().SowStep, 0);
}

// A pit or button is enabled exactly when a click on it would act.
TEST_F(BoardAccessibleTest, EnabledIsWhatAClickWouldDo) {
  struct Case {
    const char* what;
    quorin::GameMode mode;  // kNone: no game
    int turn;
    int sow_step;
    int comp_move;
    bool memory_loading;
    std::vector<int> enabled;
  };
  // What stays enabled when neither a pit nor a game button can act. Moving seeds disable these
  // too, so those rows list nothing.
  const std::vector<int> always = {17, 18, 19};
  const Case cases[] = {
      {"no game", quorin::GameMode::kNone, 0, 0, 0, false, {14, 15, 16, 17, 18, 19}},
      {"no game, the memory still loading", quorin::GameMode::kNone, 0, 0, 0, true, always},
      {"the front row to move", quorin::GameMode::kTwoPeople, 1, 0, 0, false, {1, 2, 3, 4, 5, 6, 17, 18, 19}},
      {"the back row to move", quorin::GameMode::kTwoPeople, 2, 0, 0, false, {8, 9, 10, 11, 12, 13, 17, 18, 19}},
      {"seeds moving", quorin::GameMode::kTwoPeople, 1, 3, 0, false, {}},
      {"seeds moving after Esc", quorin::GameMode::kTwoPeople, 0, 3, 0, false, {}},
      {"the computer's pick on view", quorin::GameMode::kComputer, 2, 0, 9, false, always},
      {"the other copy's move", quorin::GameMode::kSecondCopy, 2, 0, 0, false, always},
      {"a finished game", quorin::GameMode::kTwoPeople, 3, 0, 0, false, always},
  };
  for (const Case& c : cases) {
    // Each row starts from idle, and its fields are written after StartGame so that the row's
    // values are the ones that stand.
    quorin::StartIdle(S());
    if (c.mode != quorin::GameMode::kNone) quorin::StartGame(S(), form_->Brain(), c.mode);
    S().Turn = static_cast<std::uint8_t>(c.turn);
    S().SowStep = c.sow_step;
    S().SowCount = 6;
    S().CompMove = c.comp_move;
    form_->Game().SetMemoryLoading(c.memory_loading);
    std::vector<int> enabled;
    for (int r = 0; r < 20; ++r)
      if (!Region(r)->state().disabled && Region(r)->role() == QAccessible::Button) enabled.push_back(r);
    EXPECT_EQ(enabled, c.enabled) << c.what;
    // What the reader is told is what a click does: pressing a disabled
    // region changes nothing.
    for (int r = 1; r < 17; ++r) {
      // Region 7 is a store, which Press cannot press; the loop starts at 1 to pass over the other
      // one.
      if (r == 7 || !Region(r)->state().disabled) continue;
      const quorin::GameState before = S();
      Press(r);
      EXPECT_EQ(S().Board, before.Board) << c.what << ", region " << r;
      EXPECT_EQ(S().Turn, before.Turn) << c.what << ", region " << r;
      EXPECT_EQ(S().SowStep, before.SowStep) << c.what << ", region " << r;
    }
  }
}

TEST_F(BoardAccessibleTest, RegionBoxesGrowWithTheScale) {
  const QRect plain = Region(7)->rect();
  std::unique_ptr<TForm1> big = Make(2);
  QAccessibleInterface* big_board = QAccessible::queryAccessibleInterface(big.get())->child(0);
  const QRect doubled = big_board->child(7)->rect();
  EXPECT_EQ(doubled.size(), plain.size() * 2);
  // Offsets are taken from each window's own corner, since the two may stand at different places
  // on the screen. A box 10 across and 20 down in the plain window must be 20 across and 40 down
  // in the big one.
  EXPECT_EQ(doubled.topLeft() - big->mapToGlobal(QPoint(0, 0)),
            (plain.topLeft() - form_->mapToGlobal(QPoint(0, 0))) * 2);
  EXPECT_EQ(big_board->rect().size(), QSize(932, 636));
}

}  // namespace
