// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board played from the keyboard alone: Tab and the arrows go over the
// playable pits and the buttons, Space and Enter press, the focused region is
// lit as the pointer would light it, and Shift+F1 shows its tooltip.
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolTip>

#include "quorin/engine/error_report.h"
#include "quorin/engine/session.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/texts.h"
#include "tform1.h"

namespace {

// Drives a real TForm1 with synthetic key and mouse events and holds its focus, game state,
// painted frame and accessible tree against what the tests expect. The window's timer is off, so a
// test calls Timer1Timer itself before it compares frames. The pointer is made up too: the
// options' callback hands out cursor_, which SetUp parks outside the window, so a light can come
// from the keyboard alone until PointTo moves it. Two tests call SetUp again for each case to
// start from a fresh window.
class KeyboardTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    TForm1::Options o;
    o.memory_file = (dir_.path() + "/dataqrn.dat").toStdString();
    o.report = &report_;
    o.start_timer = false;
    o.cursor = [this] { return cursor_; };
    form_ = std::make_unique<TForm1>(o);
    form_->show();
    // Comes after the window is made and shown, because the position is worked out from its
    // geometry.
    PointerAway();
  }

  quorin::GameState& S() { return form_->State(); }
  QPoint Global(QPoint p) const { return form_->geometry().topLeft() + p; }
  void PointerAway() { cursor_ = Global(QPoint(-50, -50)); }
  void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    // sendEvent delivers at once, so the effect can be checked as soon as this returns.
    QApplication::sendEvent(form_.get(), &e);
  }
  void Tab() { Key(Qt::Key_Tab); }
  // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held.
  void BackTab() { Key(Qt::Key_Backtab, Qt::ShiftModifier); }
  // The pointer moves onto `region`'s middle, as the mouse would move it.
  void PointTo(int region) {
    const QPoint p = quorin::ui::RegionMiddle(region);
    // Set before the event goes out, so the callback and the event name the same place.
    cursor_ = Global(p);
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(Global(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &e);
  }
  // Records the focus after each press, so the region focused at the start is not in the list.
  std::vector<int> Visited(int presses, bool forward) {
    std::vector<int> seen;
    for (int i = 0; i < presses; ++i) {
      forward ? Tab() : BackTab();
      seen.push_back(form_->FocusedRegion());
    }
    return seen;
  }

  QTemporaryDir dir_;
  quorin::CollectingErrorReport report_;
  std::optional<QPoint> cursor_;
  // Declared last and so destroyed first, while the report and the cursor its options refer to are
  // still alive.
  std::unique_ptr<TForm1> form_;
};

TEST_F(KeyboardTest, TabGoesOverThePlayablePitsThenTheButtonsAndAround) {
  struct Case {
    const char* what;
    quorin::GameMode mode;  // kNone: no game
    int turn;
    int empty_pit;  // emptied before, -1 none
    int sow_step;
    std::vector<int> ring;
  };
  const std::vector<int> buttons = {14, 15, 16, 17, 18, 19};
  const Case cases[] = {
      {"no game: the buttons alone", quorin::GameMode::kNone, 0, -1, 0, buttons},
      {"the front row to move, an empty pit left out",
       quorin::GameMode::kTwoPeople,
       1,
       3,
       0,
       {1, 2, 4, 5, 6, 14, 15, 16, 17, 18, 19}},
      {"the back row to move at the same screen",
       quorin::GameMode::kTwoPeople,
       2,
       -1,
       0,
       {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {"seeds moving: nothing can be played", quorin::GameMode::kTwoPeople, 1, -1, 2, buttons},
      {"the computer to move", quorin::GameMode::kComputer, 2, -1, 0, buttons},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.mode != quorin::GameMode::kNone) quorin::StartGame(S(), form_->Brain(), c.mode, c.turn);
    if (c.empty_pit >= 0) S().Board[c.empty_pit] = 0;
    S().SowStep = c.sow_step;
    const int n = static_cast<int>(c.ring.size());
    // Two rounds show that Tab wraps: with pit 3 empty, 22 presses go 1, 2, 4, 5, 6, 14 to 19, and
    // then the same from 1 again.
    std::vector<int> twice = c.ring;
    twice.insert(twice.end(), c.ring.begin(), c.ring.end());
    EXPECT_EQ(Visited(2 * n, true), twice) << c.what;
    // Shift+Tab goes back the same way.
    std::vector<int> back(c.ring.rbegin() + 1, c.ring.rend());
    // The forward rounds end on the last region, 19, so going back starts one before it and
    // reaches 19 only by wrapping past the first: 18, 17, 16, 15, 14, 6, 5, 4, 2, 1, 19.
    back.push_back(c.ring.back());
    EXPECT_EQ(Visited(n, false), back) << c.what;
  }
}

TEST_F(KeyboardTest, SpaceAndEnterPressWhatIsFocusedAndTheArrowsFollowTheRows) {
  Tab();
  Tab();
  ASSERT_EQ(form_->FocusedRegion(), 15);
  Key(Qt::Key_Return);
  ASSERT_EQ(form_->Game().Mode(), quorin::GameMode::kTwoPeople) << "Enter on button 15 started no game";
  // Puts the front row to move whoever was to begin; the loop below ends only when pit 1 can take
  // the focus.
  S().Turn = quorin::kTurnSide1;

  // Past the last button round to the pits; along the front row and back.
  while (form_->FocusedRegion() != 1) Tab();
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  EXPECT_EQ(form_->FocusedRegion(), 3);
  Key(Qt::Key_Left);
  EXPECT_EQ(form_->FocusedRegion(), 2);
  Key(Qt::Key_Left);
  // The first Left goes from 2 to 1, the second has nowhere to go and must not wrap.
  Key(Qt::Key_Left);
  EXPECT_EQ(form_->FocusedRegion(), 1) << "the row ends at its first pit";
  // Down to the button below, along the buttons, and up to the pit above.
  Key(Qt::Key_Down);
  ASSERT_TRUE(quorin::IsButton(form_->FocusedRegion()));
  Key(Qt::Key_Right);
  const int button = form_->FocusedRegion();
  EXPECT_TRUE(quorin::IsButton(button));
  Key(Qt::Key_Up);
  EXPECT_FALSE(quorin::IsButton(form_->FocusedRegion()));

  // Which pit Up reached is left open: five presses bring even pit 6 to pit 1, and any to spare
  // stop at the row's end.
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  ASSERT_EQ(form_->FocusedRegion(), 1);
  Key(Qt::Key_Right);
  Key(Qt::Key_Right);
  Key(Qt::Key_Space, Qt::NoModifier, " ");
  EXPECT_EQ(S().SowFrom, 3) << "Space sowed no pit 3";
  EXPECT_NE(S().SowStep, 0);
}

TEST_F(KeyboardTest, TheFocusedRegionIsLitExactlyAsThePointerLightsIt) {
  struct Case {
    const char* what;
    bool game;
    int region;
  };
  const Case cases[] = {{"a playable pit", true, 4}, {"a game button, no game on", false, 15}, {"close", true, 19}};
  for (const Case& c : cases) {
    SetUp();
    if (c.game) quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kTwoPeople, 1);
    form_->Timer1Timer();
    // A deep copy, so later ticks cannot change the picture kept for comparison.
    const QImage unlit = form_->Frame().copy();

    while (form_->FocusedRegion() != c.region) Tab();
    form_->Timer1Timer();
    const QImage by_keyboard = form_->Frame().copy();

    // The mouse takes over: the pointer lights what is under it, here the same.
    PointTo(c.region);
    form_->Timer1Timer();
    const QImage by_pointer = form_->Frame().copy();
    EXPECT_NE(by_keyboard, unlit) << c.what << ": nothing lit";
    EXPECT_EQ(by_keyboard, by_pointer) << c.what;

    // A neighbouring region, 5 for pit 4 and 14 for either button, so the light has to move for
    // the frames to differ.
    PointTo(c.region == 4 ? 5 : 14);
    form_->Timer1Timer();
    EXPECT_NE(form_->Frame(), by_keyboard) << c.what << ": the keyboard's light stayed after the pointer moved";
  }
}

TEST_F(KeyboardTest, ShiftF1ShowsTheFocusedRegionsTipAndReadersAreToldTheFocus) {
  quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kTwoPeople, 1);
  Tab();
  ASSERT_EQ(form_->FocusedRegion(), 1);
  Key(Qt::Key_F1, Qt::ShiftModifier);
  ASSERT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), quorin::ui::RegionTip(S(), 1));
  EXPECT_EQ(form_->Rules(), nullptr) << "Shift+F1 is not F1";

  // Kept on a region, the keyboard shows its tip by itself, as a resting
  // pointer would.
  Tab();
  ASSERT_EQ(form_->FocusedRegion(), 2);
  const QString tip2 = quorin::ui::RegionTip(S(), 2);
  // Compares the text as well, since pit 1's tip may still be on view.
  const auto showing = [&] { return QToolTip::isVisible() && QToolTip::text() == tip2; };
  QElapsedTimer t;
  // No event is sent for this tip, so the event loop has to run until it comes; the limit of 30
  // seconds turns a missing tip into a failure instead of a hang.
  t.start();
  while (!showing() && t.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_TRUE(showing()) << "pit 2's tip never showed";
  BackTab();

  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
  QAccessibleInterface* board = window->child(0);
  // The board's children are numbered as the regions are, so child 1 is pit 1; the comparison is
  // of interface pointers, not of names.
  EXPECT_EQ(window->focusChild(), board->child(1));
  EXPECT_TRUE(board->child(1)->state().focusable);
  Tab();
  EXPECT_EQ(window->focusChild(), board->child(2));
}

}  // namespace
