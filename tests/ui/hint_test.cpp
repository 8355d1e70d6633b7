// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint in the real window: H and the menu's entry ask for it, it is
// worked out off the tick and lights its pit exactly as the pointer over
// that pit would, with the words the adviser's answer calls for in the
// pit's tooltip and the reader's names, until the next move or five
// seconds of ticks. Each position's answer is held against Advise alone.
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolTip>

#include "board_hint.h"
#include "board_menu.h"
#include "quorin/analysis/hint.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/texts.h"
#include "shared_tables.h"
#include "tform1.h"

namespace {

using quorin::Cells;
using quorin::GameMode;
using quorin::ui::MenuEntry;

// Endgames the adviser settles at once without tables (72 seeds in all).
constexpr Cells kSide1Behind{30, 0, 0, 1, 0, 2, 1, 30, 0, 0, 3, 0, 2, 3};
constexpr Cells kDrawn{33, 1, 0, 0, 0, 0, 2, 30, 0, 0, 0, 2, 0, 4};
constexpr Cells kSide1FarAhead{20, 2, 1, 0, 3, 0, 1, 40, 1, 0, 2, 0, 1, 1};

class HintTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    form_ = Make(std::chrono::seconds(10));
  }

  std::unique_ptr<TForm1> Make(std::chrono::milliseconds hint_time, const QTemporaryDir* dir = nullptr) {
    const QString folder = (dir ? dir : &dir_)->path();
    TForm1::Options o;
    o.memory_file = (folder + "/dataqrn.dat").toStdString();
    o.move_file_folder = folder.toStdString();
    o.settings_file = (folder + "/quorin.conf").toStdString();
    // Never the tables of whoever runs the tests.
    o.tables_file = (folder + "/no.tables").toStdString();
    o.hint_time = hint_time;
    o.report = &report_;
    o.start_timer = false;
    o.cursor = [this] { return cursor_; };
    auto form = std::make_unique<TForm1>(o);
    form->show();
    return form;
  }

  quorin::GameState& S() { return form_->State(); }
  // `mode` started as its button starts it, then put at `turn` on `board`.
  void Put(GameMode mode, int turn, const Cells& board) {
    quorin::StartGame(S(), form_->Brain(), mode, turn);
    S().AwaitingPeer = 0;
    S().Board = board;
    S().Turn = static_cast<std::uint8_t>(turn);
    S().SowStep = 0;
  }
  void PointerAway() { cursor_ = form_->geometry().topLeft() - QPoint(50, 50); }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) form_->Timer1Timer();
  }
  void Key(int key, const QString& text) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(form_.get(), &e);
  }
  void ClickPit(int cell) {
    const QPoint p = quorin::ui::RegionMiddle(cell);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
      QMouseEvent e(type, QPointF(p), QPointF(form_->mapToGlobal(p)), Qt::LeftButton, held, Qt::NoModifier);
      QApplication::sendEvent(form_.get(), &e);
    }
  }

  // Until the hint asked for is on view, or a generous time has passed on a
  // loaded machine.
  bool WaitForHint() {
    QDeadlineTimer deadline(60000);
    while (form_->HintThinking() && !deadline.hasExpired())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return form_->ShownHint() != nullptr;
  }

  // The frame of the same game on another window after a tick, with the
  // pointer over `region` (-1: away) and no hint.
  QImage FrameOfTwin(int region) {
    QTemporaryDir twin_dir;
    auto twin = Make(std::chrono::seconds(1), &twin_dir);
    twin->State() = S();
    const std::optional<QPoint> mine = cursor_;
    cursor_ = region < 0 ? twin->geometry().topLeft() - QPoint(50, 50)
                         : twin->geometry().topLeft() + quorin::ui::RegionMiddle(region);
    twin->Timer1Timer();
    cursor_ = mine;
    return twin->Frame().copy();
  }

  QString TipAt(int region) {
    const QPoint p = quorin::ui::RegionMiddle(region);
    QHelpEvent e(QEvent::ToolTip, p, form_->mapToGlobal(p));
    QApplication::sendEvent(form_.get(), &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  QAccessibleInterface* Board() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    return window ? window->child(0) : nullptr;
  }

  QTemporaryDir dir_;
  quorin::CollectingErrorReport report_;
  std::optional<QPoint> cursor_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(HintTest, TheHintIsTheAdvisersMoveLitAsThePointerLightsItAndSaidInItsWords) {
  const struct {
    const char* what;
    GameMode mode;
    int turn;
    Cells board;
    int pit;
    const char* said;
  } cases[] = {
      {"you behind, against the computer", GameMode::kComputer, 1, kSide1Behind, 3,
       "Hint: pit 3, with best play you finish 4 seeds behind."},
      // The back row counts its pits from cell 8, as its keys do.
      {"the back player ahead", GameMode::kTwoPeople, 2, kSide1Behind, 5,
       "Hint: pit 5, with best play you finish 4 seeds ahead."},
      {"a draw, against a second copy", GameMode::kSecondCopy, 1, kDrawn, 1,
       "Hint: pit 1, with best play the game is drawn."},
      {"far ahead", GameMode::kComputer, 1, kSide1FarAhead, 1,
       "Hint: pit 1, with best play you finish 22 seeds ahead."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Put(c.mode, c.turn, c.board);
    PointerAway();
    Tick();
    const QImage unlit = form_->Frame().copy();
    const quorin::Hint advised = quorin::Advise(c.board, c.turn);
    ASSERT_TRUE(advised.Exact());

    Key(Qt::Key_H, "h");
    ASSERT_TRUE(WaitForHint());
    const quorin::Hint& shown = *form_->ShownHint();
    EXPECT_EQ(shown.cell, advised.cell);
    EXPECT_EQ(shown.pit, c.pit);
    EXPECT_EQ(shown.margin.lo, advised.margin.lo);
    EXPECT_EQ(form_->HintSaid(), c.said);
    EXPECT_EQ(S().Board, c.board);  // a hint plays nothing

    Tick();
    EXPECT_EQ(form_->Frame(), FrameOfTwin(advised.cell));
    EXPECT_NE(form_->Frame(), unlit);
    // The pointer over the hinted pit lights it no more than the hint.
    cursor_ = form_->geometry().topLeft() + quorin::ui::RegionMiddle(advised.cell);
    Tick();
    EXPECT_EQ(form_->Frame(), FrameOfTwin(advised.cell));

    EXPECT_EQ(TipAt(advised.cell), quorin::ui::RegionTip(S(), advised.cell) + "\n" + c.said);
    const int other = advised.cell == (c.turn == 1 ? 6 : 13) ? advised.cell - 1 : advised.cell + 1;
    EXPECT_EQ(TipAt(other), quorin::ui::RegionTip(S(), other));
    QToolTip::hideText();

    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->child(advised.cell)->text(QAccessible::Name),
              quorin::ui::CellText(S(), advised.cell) + ". " + c.said);
    EXPECT_EQ(Board()->child(other)->text(QAccessible::Name), quorin::ui::CellText(S(), other));
    EXPECT_EQ(Board()->text(QAccessible::Name), quorin::ui::StatusLine(S()) + " " + c.said);
    form_->FormKeyPress(quorin::kEscKey);
    EXPECT_EQ(form_->ShownHint(), nullptr);
  }
}

TEST_F(HintTest, WhereNothingIsProvenItIsTheBestMoveFoundAndSaysSo) {
  form_ = Make(std::chrono::milliseconds(50));
  Put(GameMode::kTwoPeople, 1, Cells{0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6});
  Key(Qt::Key_H, "H");
  ASSERT_TRUE(WaitForHint());
  const quorin::Hint& shown = *form_->ShownHint();
  EXPECT_TRUE(quorin::CanXodFrom(S(), shown.cell));
  EXPECT_FALSE(shown.Exact());
  EXPECT_EQ(form_->HintSaid(), QString("Hint: pit %1, the best move found, not proven.").arg(shown.pit));
}

TEST_F(HintTest, ItGoesAfterFiveSecondsOfTicksAndWithTheNextMove) {
  Put(GameMode::kComputer, 1, kSide1Behind);
  PointerAway();
  Tick();
  const QImage unlit = form_->Frame().copy();
  Key(Qt::Key_H, "h");
  ASSERT_TRUE(WaitForHint());
  const int cell = form_->ShownHint()->cell;
  const QImage lit = FrameOfTwin(cell);
  Tick(quorin::app::BoardHint::kShownTicks - 1);
  EXPECT_EQ(form_->Frame(), lit);
  ASSERT_NE(form_->ShownHint(), nullptr);
  Tick();
  EXPECT_EQ(form_->ShownHint(), nullptr);
  Tick();
  EXPECT_EQ(form_->Frame(), unlit);
  EXPECT_EQ(Board()->child(cell)->text(QAccessible::Name), quorin::ui::CellText(S(), cell));

  // Asked again it comes again; H while it shows keeps it five seconds more.
  Key(Qt::Key_H, "h");
  ASSERT_TRUE(WaitForHint());
  Tick(quorin::app::BoardHint::kShownTicks - 1);
  Key(Qt::Key_H, "h");
  Tick(quorin::app::BoardHint::kShownTicks - 1);
  ASSERT_NE(form_->ShownHint(), nullptr);
  EXPECT_EQ(form_->Frame(), lit);

  // The move, by click or key, takes it away before its seeds fall.
  ClickPit(6);
  EXPECT_EQ(form_->ShownHint(), nullptr);
  Put(GameMode::kComputer, 1, kSide1Behind);
  Key(Qt::Key_H, "h");
  ASSERT_TRUE(WaitForHint());
  Key(Qt::Key_3, "3");
  EXPECT_EQ(form_->ShownHint(), nullptr);
  EXPECT_NE(S().SowStep, 0);
  const QImage sown = FrameOfTwin(-1);
  Tick();
  EXPECT_EQ(form_->Frame(), sown);
}

// A move taken back takes its hint with it, as a move played does.
TEST_F(HintTest, AnUndoTakesTheHintAway) {
  form_ = Make(std::chrono::milliseconds(200));
  quorin::StartGame(S(), form_->Brain(), GameMode::kComputer, 1);
  PointerAway();
  Key(Qt::Key_3, "3");
  for (int i = 0; i < 400 && !(S().Turn == quorin::kTurnSide1 && S().SowStep == 0); ++i) Tick();
  ASSERT_EQ(S().Turn, quorin::kTurnSide1) << "the computer's reply never settled";
  Key(Qt::Key_H, "h");
  ASSERT_TRUE(WaitForHint());
  form_->UndoMove();
  EXPECT_TRUE(S().Moves.empty());
  EXPECT_EQ(form_->ShownHint(), nullptr);
}

TEST_F(HintTest, AThoughtForAPositionGoneIsStoppedAndItsAnswerNeverShows) {
  // The opening takes the whole of a long budget; Esc must stop it.
  form_ = Make(std::chrono::minutes(10));
  Put(GameMode::kTwoPeople, 1, Cells{0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6});
  Key(Qt::Key_H, "h");
  EXPECT_TRUE(form_->HintThinking());
  form_->FormKeyPress(quorin::kEscKey);
  EXPECT_FALSE(form_->HintThinking());
  // The next position's hint waits for the stopped thought, and is its own.
  Put(GameMode::kTwoPeople, 1, kSide1Behind);
  Key(Qt::Key_H, "h");
  ASSERT_TRUE(WaitForHint());
  EXPECT_EQ(form_->ShownHint()->cell, quorin::Advise(kSide1Behind, 1).cell);
  EXPECT_TRUE(form_->ShownHint()->Exact());
}

TEST_F(HintTest, NoHintIsGivenWhereThePersonHereIsNotToMoveAndTheMenuSaysWhy) {
  QAction& entry = *form_->Menu().Action(MenuEntry::kHint);
  const struct {
    const char* what;
    GameMode mode;
    int turn;
    int sow_step;
    const char* why;
  } cases[] = {
      {"no game", GameMode::kNone, 0, 0, "No game is on"},
      {"finished", GameMode::kComputer, 3, 0, "The game is over"},
      {"seeds moving", GameMode::kTwoPeople, 1, 1, "Seeds are moving: wait until they have fallen"},
      {"the computer's move", GameMode::kComputer, 2, 0, "It is the computer's move"},
      {"the other copy's move", GameMode::kSecondCopy, 2, 0, "It is the other copy's move"},
      {"your move", GameMode::kComputer, 1, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    quorin::StartIdle(S());
    if (c.mode != GameMode::kNone) Put(c.mode, c.turn, kSide1Behind);
    S().SowStep = c.sow_step;
    form_->Menu().Refresh();
    EXPECT_EQ(entry.isEnabled(), std::string(c.why).empty());
    EXPECT_EQ(entry.statusTip().toStdString(), c.why);
    if (!entry.isEnabled()) {
      Key(Qt::Key_H, "h");
      EXPECT_FALSE(form_->HintThinking());
    }
  }
  // The entry asks as H does.
  entry.trigger();
  ASSERT_TRUE(WaitForHint());
  EXPECT_EQ(form_->ShownHint()->cell, quorin::Advise(kSide1Behind, 1).cell);
  // Ctrl+H is no hint key.
  form_->FormKeyPress(quorin::kEscKey);
  Put(GameMode::kComputer, 1, kSide1Behind);
  QKeyEvent ctrl_h(QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier, "\x08");
  QApplication::sendEvent(form_.get(), &ctrl_h);
  EXPECT_FALSE(form_->HintThinking());
}

// The strong level and the hint read the tables once between them: the
// first to ask reads, a second at the same time waits and gets the same;
// tables built while the game runs are taken up, a bad file never is.
TEST(SharedTables, TheFileIsReadOnceForEveryoneOnceItIsThere) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string file = (dir.path() + "/endgame.tables").toStdString();
  quorin::app::SharedTables shared(file);
  EXPECT_EQ(shared.Get(), nullptr);
  std::string error;
  ASSERT_TRUE(quorin::EndgameTables::Build(6, 1).Save(file, error)) << error;
  const quorin::EndgameTables* seen[2] = {};
  std::thread a([&] { seen[0] = shared.Get(); });
  std::thread b([&] { seen[1] = shared.Get(); });
  a.join();
  b.join();
  ASSERT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(seen[0]->MaxSeeds(), 6);
  EXPECT_EQ(shared.Get(), seen[0]);

  const std::string damaged = (dir.path() + "/damaged.tables").toStdString();
  std::ofstream(damaged, std::ios::binary) << "dataqrn";
  quorin::app::SharedTables bad(damaged);
  EXPECT_EQ(bad.Get(), nullptr);
  ASSERT_TRUE(quorin::EndgameTables::Build(4, 1).Save(damaged, error)) << error;
  EXPECT_EQ(bad.Get(), nullptr);
  EXPECT_EQ(quorin::app::SharedTables("").Get(), nullptr);
}

}  // namespace
