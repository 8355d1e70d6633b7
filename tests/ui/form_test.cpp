// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolTip>
#include <QWindow>

#include "../files/fingerprint.h"
#include "../memory_file/memory_test_util.h"
#include "../support/temp_folder.h"
#include "quorin/analysis/match.h"
#include "quorin/engine/board_view.h"
#include "quorin/engine/describe.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/record_codec.h"
#include "quorin/memory_file/statistics.h"
#include "quorin/ui/artwork.h"
#include "quorin/ui/pixel_scale.h"
#include "quorin/ui/pointer_shape.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/seed_layout.h"
#include "quorin/ui/window_place.h"
#include "quorin/ui/window_shape.h"
#include "tform1.h"

namespace {

using quorin::ui::GetNShar;
using quorin::ui::PitSeedPos;
using quorin::ui::Point;
using quorin::ui::RegionQuads;

// Until the form has the memory its file holds (read on a thread of its
// own), or a generous time has passed on a loaded machine.
bool WaitForMemory(const TForm1& form) {
  QDeadlineTimer deadline(60000);
  while (form.MemoryLoading() && !deadline.hasExpired())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  return !form.MemoryLoading();
}

// `brain` as the game's memory file in `dir`, packed as the game saves it.
bool WriteMemoryFile(const QTemporaryDir& dir, const quorin::PositionMemory& brain) {
  const std::vector<std::uint8_t> bytes = quorin::EncodeBrain(brain);
  QFile file(dir.path() + "/dataqrn.dat");
  return file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) ==
             static_cast<qint64>(bytes.size());
}

Point Centre(int region) {
  const QPoint m = quorin::ui::RegionMiddle(region);
  return {m.x(), m.y()};
}

class FormTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    form_ = std::make_unique<TForm1>(OptionsFor(dir_));
    form_->show();
    beads_ = quorin::ui::LoadArtwork().beads.convertToFormat(QImage::Format_ARGB32);
  }

  TForm1::Options OptionsFor(const QTemporaryDir& dir) {
    TForm1::Options o;
    o.memory_file = (dir.path() + "/dataqrn.dat").toStdString();
    o.report = &report_;
    o.start_timer = false;
    o.cursor = [this] { return cursor_; };
    return o;
  }

  quorin::GameState& S() { return form_->State(); }
  QPoint Global(Point p) const { return form_->geometry().topLeft() + QPoint(p.x, p.y); }
  void Hover(Point p) { cursor_ = Global(p); }
  void HoverAway() { cursor_ = Global({0, 0}) - QPoint(50, 50); }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) form_->Timer1Timer();
  }

  void Mouse(QEvent::Type type, Point p, Qt::MouseButton button) {
    Hover(p);
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, QPointF(p.x, p.y), QPointF(Global(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &e);
  }
  void Press(Point p, Qt::MouseButton b = Qt::LeftButton) { Mouse(QEvent::MouseButtonPress, p, b); }
  void Release(Point p, Qt::MouseButton b = Qt::LeftButton) { Mouse(QEvent::MouseButtonRelease, p, b); }
  void Click(Point p, Qt::MouseButton b = Qt::LeftButton) {
    Press(p, b);
    Release(p, b);
  }
  void Key(int key, const QString& text) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(form_.get(), &e);
  }

  // The pointer rests at `p` long enough for Qt to ask for a tooltip.
  void RestPointer(Point p) {
    Hover(p);
    QHelpEvent e(QEvent::ToolTip, QPoint(p.x, p.y), Global(p));
    QApplication::sendEvent(form_.get(), &e);
  }
  static QString Tip() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }
  // Qt lets a tip fade out after a short while, not at once.
  static bool TipGone() {
    QElapsedTimer t;
    t.start();
    while (QToolTip::isVisible() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return !QToolTip::isVisible();
  }

  // Two people at this screen, as button 15 starts it, side 1 to move.
  void StartTwoPersonGame() { quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kTwoPeople, 1); }

  // Every opaque pixel of the sprite is on the frame at that slot.
  bool BeadAt(int sprite, Point slot) const {
    const QImage& f = form_->Frame();
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const QRgb c = beads_.pixel(16 * sprite + x, y);
        if (qAlpha(c) >= 128 && f.pixel(slot.x + x, slot.y + y) != (c | 0xFF000000u)) return false;
      }
    return true;
  }

  QTemporaryDir dir_;
  quorin::CollectingErrorReport report_;
  std::optional<QPoint> cursor_;
  std::unique_ptr<TForm1> form_;
  QImage beads_;
};

TEST_F(FormTest, StartsIdleAsTheBoardShapedWindow) {
  EXPECT_EQ(form_->size(), QSize(466, 318));
  EXPECT_EQ(form_->windowTitle(), "Quorin v1.0");
  EXPECT_TRUE(form_->windowFlags() & Qt::FramelessWindowHint);
  const QRegion shape = quorin::ui::WindowShape(quorin::ui::LoadArtwork().board);
  const QRegion window_shape = form_->windowHandle()->mask();
  EXPECT_EQ(window_shape, shape);
  EXPECT_FALSE(window_shape.contains(QPoint(0, 160)));
  EXPECT_FALSE(window_shape.contains(QPoint(200, 0)));
  EXPECT_TRUE(window_shape.contains(QPoint(1, 160)));
  EXPECT_TRUE(window_shape.contains(QPoint(465, 68)));
  EXPECT_EQ(S().Turn, 0);
  EXPECT_EQ(S().SowStep, 0);
  EXPECT_EQ(S().CompMove, 0);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(form_->pos(), quorin::ui::CentredOrigin(screen.size(), QSize(466, 318)));
}

// On a high-density screen the frame is the same, each pixel a block of
// 2 x 2 on the window; the outline is doubled alike, and the mouse, read in
// device pixels, maps back to the picture pixel under it.
TEST_F(FormTest, AtScale2EveryPixelIsABlockAndTheMouseMapsBack) {
  TForm1::Options o = OptionsFor(dir_);
  o.scale = 2;
  TForm1 big(o);
  big.show();
  EXPECT_EQ(big.Scale(), 2);
  EXPECT_EQ(big.size(), QSize(932, 636));
  const QRegion shape = quorin::ui::WindowShape(quorin::ui::LoadArtwork().board);
  EXPECT_EQ(big.Shape(), shape);
  EXPECT_EQ(big.windowHandle()->mask(), quorin::ui::ScaledUp(shape, 2));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(big.pos(), quorin::ui::CentredOrigin(screen, QSize(932, 636)));

  // Button 15's right column is x 247; 248 is outside. Both device pixels
  // of 247 are over the button.
  for (const int dx : {0, 1}) {
    cursor_ = big.geometry().topLeft() + QPoint(2 * 247 + dx, 2 * 227 + dx);
    big.Timer1Timer();
    EXPECT_EQ(big.State().Hovered, 15) << dx;
  }
  cursor_ = big.geometry().topLeft() + QPoint(2 * 248, 2 * 227);
  big.Timer1Timer();
  EXPECT_EQ(big.State().Hovered, -1);
  cursor_ = big.geometry().topLeft() + QPoint(2 * 247 + 1, 2 * 227 + 1);
  big.Timer1Timer();
  EXPECT_EQ(big.grab().toImage().convertToFormat(QImage::Format_RGB32), quorin::ui::ScaledUp(big.Frame(), 2));

  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, QPointF(2 * 247 + 1, 2 * 227 + 1), QPointF(*cursor_), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&big, &e);
  }
  EXPECT_NE(big.State().Turn, 0) << "the click on button 15 started no game";
  EXPECT_EQ(big.State().ComputerSide, 0);
}

TEST_F(FormTest, TheTimerTicksEvery50msPrecisely) {
  TForm1::Options o = OptionsFor(dir_);
  o.start_timer = true;
  TForm1 running(o);
  EXPECT_TRUE(running.TimerActive());
  const QTimer* timer = running.findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 50);
  EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
}

TEST_F(FormTest, IdleButtonLightsUpSinksWhileHeldAndStartsAGameOnRelease) {
  const quorin::ui::Quad& q = RegionQuads[15];
  const QRgb light = form_->Renderer().LightTone();
  const QRgb dark = form_->Renderer().DarkTone();
  HoverAway();
  Tick();
  const QImage idle = form_->Frame().copy();
  Hover(Centre(15));
  Tick();
  EXPECT_NE(form_->Frame(), idle);
  EXPECT_EQ(form_->Frame().pixel(q[0].x, q[0].y), light);
  EXPECT_EQ(form_->Frame().pixel(q[2].x, q[2].y), dark);
  Press(Centre(15), Qt::MiddleButton);  // the left and middle buttons act alike
  EXPECT_EQ(S().PressedRegion[15], 2);
  Tick();
  EXPECT_EQ(form_->Frame().pixel(q[0].x, q[0].y), dark);
  EXPECT_EQ(form_->Frame().pixel(q[2].x, q[2].y), light);
  Release(Centre(15), Qt::MiddleButton);
  EXPECT_TRUE(S().Turn == 1 || S().Turn == 2);
  EXPECT_EQ(S().ComputerSide, 0);
  EXPECT_EQ(S().OwnNo, 1);
  EXPECT_EQ(S().PressedRegion[15], 0);
}

TEST_F(FormTest, ButtonForTheComputerStartsAGameAgainstIt) {
  Click(Centre(14), Qt::MiddleButton);
  EXPECT_TRUE(S().Turn == 1 || S().Turn == 2);
  EXPECT_EQ(S().ComputerSide, 2);
  EXPECT_FALSE(S().LinkMode);
}

TEST_F(FormTest, ACommandNeedsPressAndReleaseOnTheSameButton) {
  Press(Centre(19));
  Release(Centre(3));
  EXPECT_TRUE(form_->isVisible());
  for (int b = 14; b < 20; ++b) EXPECT_EQ(S().PressedRegion[b], 0);
  Press(Centre(18));
  Release(Centre(19));
  EXPECT_TRUE(form_->isVisible());
  EXPECT_FALSE(form_->isMinimized());
  Press(Centre(19));
  Release({233, 100});  // a release anywhere clears the held button
  Release(Centre(19));
  EXPECT_TRUE(form_->isVisible());
  Click(Centre(17));  // the book opens the rules beside the board
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(S().Turn, 0);
  Press(Centre(19));
  Tick();
  Release(Centre(19));
  EXPECT_FALSE(form_->isVisible());
  EXPECT_FALSE(form_->TimerActive());
}

TEST_F(FormTest, APressOutsideEveryRegionMovesTheWindowAndReachesNoHandler) {
  StartTwoPersonGame();
  const QPoint start = form_->pos();
  const Point gap{233, 100};
  Press(gap);
  // Offscreen there is no window manager to move it: the window follows the mouse.
  QMouseEvent move(QEvent::MouseMove, QPointF(gap.x + 30, gap.y + 20), QPointF(Global(gap) + QPoint(30, 20)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form_.get(), &move);
  EXPECT_EQ(form_->pos(), start + QPoint(30, 20));
  Release(Centre(3));  // the drag's release starts no move
  EXPECT_EQ(S().SowStep, 0);
  Click(Centre(3));
  EXPECT_EQ(S().SowStep, 1);
  EXPECT_EQ(S().SowFrom, 3);
}

TEST_F(FormTest, GameButtonsRestDuringAGameWhileTheOthersLightUp) {
  StartTwoPersonGame();
  const quorin::Cells board = S().Board;
  HoverAway();
  Tick();
  const QImage away = form_->Frame().copy();
  for (const int b : {14, 15, 16}) {
    Hover(Centre(b));
    Tick();
    EXPECT_EQ(form_->Frame(), away) << b;
    Click(Centre(b));
    EXPECT_EQ(S().Board, board) << b;
    EXPECT_EQ(S().Turn, 1) << b;
  }
  Hover(Centre(17));
  Tick();
  EXPECT_NE(form_->Frame(), away);
  S().Board = {30, 0, 0, 0, 0, 0, 1, 20, 3, 4, 5, 6, 2, 1};
  Click(Centre(6));
  Tick();
  ASSERT_EQ(S().Turn, 3);  // a finished game keeps them resting too
  Hover(Centre(14));
  Tick();
  Click(Centre(14));
  EXPECT_EQ(S().Turn, 3);
}

TEST_F(FormTest, PlayablePitUnderTheMouseIsHighlightedAndAReleaseSowsIt) {
  StartTwoPersonGame();
  Hover(Centre(4));
  Tick();
  EXPECT_TRUE(BeadAt(GetNShar(4) + 4, PitSeedPos[4][5]));
  EXPECT_TRUE(BeadAt(GetNShar(3), PitSeedPos[3][5]));
  Hover(Centre(10));  // side 2's pit on side 1's turn
  Tick();
  EXPECT_TRUE(BeadAt(GetNShar(10), PitSeedPos[10][5]));
  EXPECT_TRUE(BeadAt(GetNShar(4), PitSeedPos[4][5]));
  Click(Centre(10));
  EXPECT_EQ(S().SowStep, 0);
  Click(Centre(4));
  ASSERT_EQ(S().SowStep, 1);
  // While sowing nothing is hovered, and buttons and pits ignore clicks.
  Tick();
  EXPECT_EQ(S().Hovered, 0);
  Click(Centre(19));
  Click(Centre(5));
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(S().SowFrom, 4);
  Tick(5);
  EXPECT_EQ(S().SowStep, 0);
  EXPECT_EQ(S().Board[4], 0);
  EXPECT_EQ(S().Board[7], 1);
  EXPECT_EQ(S().Turn, 2);
  Hover(Centre(10));  // now side 2's turn at this screen
  Tick();
  EXPECT_TRUE(BeadAt(GetNShar(10) + 4, PitSeedPos[10][6]));
}

TEST_F(FormTest, TheComputersPickShowsHighlightedAndFullForOneFrame) {
  quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kComputer, 2);
  HoverAway();
  Tick();
  const int pick = S().CompMove;
  ASSERT_GE(pick, 8);
  const int seeds = S().Board[pick];
  Tick();
  EXPECT_TRUE(BeadAt(GetNShar(pick) + 4, PitSeedPos[pick][seeds - 1]));
  EXPECT_EQ(S().Board[pick], 0);
  Tick();
  EXPECT_FALSE(BeadAt(GetNShar(pick) + 4, PitSeedPos[pick][0]));
  EXPECT_FALSE(BeadAt(GetNShar(pick), PitSeedPos[pick][0]));
}

TEST_F(FormTest, EscEndsTheGameAndTheBoardShowsEmpty) {
  HoverAway();
  Tick();
  const QImage idle = form_->Frame().copy();
  StartTwoPersonGame();
  HoverAway();
  Tick();
  EXPECT_NE(form_->Frame(), idle);
  Key(Qt::Key_A, "a");
  EXPECT_EQ(S().Turn, 1);
  Key(Qt::Key_Escape, "\x1b");
  EXPECT_EQ(S().Turn, 0);
  Tick();
  EXPECT_EQ(form_->Frame(), idle);
  StartTwoPersonGame();
  Key(Qt::Key_unknown, "\x1b");  // the typed character counts, whatever the key
  EXPECT_EQ(S().Turn, 0);
}

TEST_F(FormTest, AGamePlayedOutIsAddedToTheRecordAndOneLeftWithEscIsNot) {
  const std::filesystem::path record = quorin::StatisticsFileBeside(dir_.filePath("dataqrn.dat").toStdString());
  // Left with Esc: nothing to count.
  StartTwoPersonGame();
  Key(Qt::Key_Escape, "\x1b");
  Tick(3);
  EXPECT_FALSE(std::filesystem::exists(record));

  // Side 1's last seed ends the game: the back row's five go to its store,
  // and the front player wins 41 to 31.
  StartTwoPersonGame();
  S().Board = {26, 0, 0, 0, 0, 0, 1, 40, 5, 0, 0, 0, 0, 0};
  Click(Centre(6));
  QDeadlineTimer deadline(60000);
  while (!std::filesystem::exists(record) && !deadline.hasExpired()) {
    Tick();
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  ASSERT_EQ(S().Turn, quorin::kTurnFinished);
  // The file appears whole, by one rename, once the game is in it.
  quorin::Statistics stats;
  quorin::CollectingErrorReport report;
  ASSERT_EQ(quorin::LoadStatistics(record, stats, report), quorin::StatisticsFileState::kWhole);
  EXPECT_EQ(stats.two_people, (quorin::Tally{.won = 1, .lost = 0, .drawn = 0}));
  EXPECT_EQ(stats.computer[1].Games(), 0u);
  // The finished board on view stays counted once however long it stays.
  Tick(5);
  form_.reset();
  ASSERT_EQ(quorin::LoadStatistics(record, stats, report), quorin::StatisticsFileState::kWhole);
  EXPECT_EQ(stats.two_people.Games(), 1u);
  EXPECT_TRUE(report.problems.empty());
}

TEST_F(FormTest, KeysOneToSixPlayThePitsAsAClickWould) {
  StartTwoPersonGame();
  Key(Qt::Key_4, "4");
  ASSERT_EQ(S().SowStep, 1);
  EXPECT_EQ(S().SowFrom, 4);
  Key(Qt::Key_5, "5");  // nothing while seeds are moving
  EXPECT_EQ(S().SowFrom, 4);
  Tick(6);
  ASSERT_EQ(S().Turn, 2);
  // The back player's keys count from their pit farthest from their store.
  QKeyEvent keypad(QEvent::KeyPress, Qt::Key_2, Qt::KeypadModifier, "2");
  QApplication::sendEvent(form_.get(), &keypad);
  EXPECT_EQ(S().SowFrom, 9);
  Tick(10);

  // Against the computer the keys play only the front row, on your turn.
  Key(Qt::Key_Escape, "\x1b");
  Tick(10);
  quorin::StartGame(S(), form_->Brain(), quorin::GameMode::kComputer, 2);
  HoverAway();
  Key(Qt::Key_1, "1");
  EXPECT_EQ(S().SowStep, 0);
  for (int i = 0; i < 1000 && (S().Turn != 1 || S().SowStep != 0); ++i) Tick();
  ASSERT_EQ(S().Turn, 1);
  const quorin::Cells before = S().Board;
  Key(Qt::Key_3, "3");
  EXPECT_EQ(S().SowFrom, 3);
  EXPECT_EQ(S().SowCount, before[3]);
}

TEST_F(FormTest, MinimisedTheGameStandsStillAndGoesOnAfterwards) {
  StartTwoPersonGame();
  Click(Centre(2));
  Tick(2);
  const quorin::GameState before = S();
  Click(Centre(18));  // ignored while sowing
  EXPECT_FALSE(form_->isMinimized());
  form_->showMinimized();
  Tick(10);
  EXPECT_EQ(S().Board, before.Board);
  EXPECT_EQ(S().SowStep, before.SowStep);
  form_->showNormal();
  Tick();
  EXPECT_EQ(S().SowStep, before.SowStep + 1);
  Tick(10);
  Click(Centre(18));
  EXPECT_TRUE(form_->isMinimized());
}

TEST_F(FormTest, AnUnreadableCursorKeepsTheLastFrameWhileTheGameGoesOn) {
  StartTwoPersonGame();
  Hover(Centre(1));
  Tick();
  const QImage last = form_->Frame().copy();
  Click(Centre(1));
  cursor_.reset();
  Tick(3);
  EXPECT_EQ(S().SowStep, 4);
  EXPECT_EQ(form_->Frame(), last);
  EXPECT_EQ(S().Hovered, -1);
}

TEST_F(FormTest, OnlyFramesThatChangeAreDrawnAgain) {
  HoverAway();
  Tick();
  const int first = form_->FramesShown();
  Tick(10);
  EXPECT_EQ(form_->FramesShown(), first);
  Hover(Centre(15));
  Tick(3);
  EXPECT_EQ(form_->FramesShown(), first + 1);
  Press(Centre(15));
  Tick();
  EXPECT_EQ(form_->FramesShown(), first + 2);
  Release(Centre(15));
  ASSERT_EQ(form_->Game().Mode(), quorin::GameMode::kTwoPeople);
  StartTwoPersonGame();
  Click(Centre(3));
  Tick(6);  // six seeds, each a new frame
  EXPECT_EQ(form_->FramesShown(), first + 2 + 6);
  // A redrawn frame of the same state is exactly the one kept on screen.
  quorin::ui::BoardRenderer fresh(quorin::ui::LoadArtwork().board, quorin::ui::LoadArtwork().beads,
                                  quorin::ui::LoadArtwork().menu);
  fresh.Compose(quorin::ViewOf(S()));
  Tick(4);
  EXPECT_EQ(form_->Frame(), fresh.Frame());
}

TEST_F(FormTest, ARestingPointerGetsQtsTooltipForItsRegionNeverTheFrame) {
  StartTwoPersonGame();
  HoverAway();
  Tick();
  RestPointer(Centre(3));
  EXPECT_EQ(Tip(),
            "Front player's pit 3: 6 seeds\nClick it or press 3 to sow its seeds\n"
            "The front player's move. Front 0, back 0.");
  Hover(Centre(3));
  Tick();
  const QImage with_tip = form_->Frame().copy();
  QToolTip::hideText();
  Tick();
  EXPECT_EQ(form_->Frame(), with_tip);  // the tip is a window of its own

  // Under a resting pointer the tip follows the seeds and the turn.
  RestPointer(Centre(7));
  EXPECT_EQ(Tip(), "Front player's store: 0 seeds\nThe front player's move. Front 0, back 0.");
  Click(Centre(2));
  RestPointer(Centre(7));
  Tick(6);
  EXPECT_EQ(Tip(), "Front player's store: 1 seed\nThe back player's move. Front 1, back 0.");

  RestPointer(Centre(14));
  EXPECT_EQ(Tip(), "New game against the computer\nA game is on: Esc ends it");
  S().Turn = 3;
  Tick();
  EXPECT_EQ(Tip(), "New game against the computer\nEsc clears the finished game first");
  RestPointer({233, 100});  // between the regions: the board alone, no tip
  EXPECT_TRUE(TipGone());
  Tick();
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(FormTest, TheBookAndF1OpenTheRulesBesideTheRunningBoard) {
  const quorin::ui::Quad& q = RegionQuads[17];
  Hover(Centre(17));
  Press(Centre(17));
  Tick();
  EXPECT_EQ(form_->Frame().pixel(q[0].x, q[0].y), form_->Renderer().DarkTone());  // the press shows
  EXPECT_EQ(form_->Rules(), nullptr);
  Release(Centre(17));
  quorin::ui::RulesWindow* rules = form_->Rules();
  ASSERT_NE(rules, nullptr);
  EXPECT_TRUE(rules->isVisible());
  EXPECT_TRUE(rules->isWindow());
  EXPECT_EQ(rules->windowTitle(), "How to play Quorin");
  EXPECT_FALSE(rules->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(rules->windowModality(), Qt::NonModal);
  EXPECT_TRUE(rules->RulesText().contains("The fuller store wins; 36 to 36 is a draw."));
  EXPECT_TRUE(rules->RulesText().contains("F1"));
  EXPECT_EQ(rules->Status(), "No game on: a game button starts one.");

  // The board plays on behind it and the status line keeps up.
  EXPECT_TRUE(form_->isEnabled());
  StartTwoPersonGame();
  Tick();
  EXPECT_EQ(rules->Status(), "The front player's move. Front 0, back 0.");
  S().Board = {33, 0, 0, 0, 0, 0, 0, 39, 0, 0, 0, 0, 0, 0};
  S().Turn = 3;
  Tick();
  EXPECT_EQ(rules->Status(), "The front player won 39 to 33. Esc clears the board.");
  Key(Qt::Key_Escape, "\x1b");
  Click(Centre(15));
  S().Turn = 2;
  Tick();
  EXPECT_EQ(rules->Status(), "The back player's move. Front 0, back 0. Last game: the front player won 39 to 33.");

  // Esc there hides it and leaves the game alone; F1 brings it back.
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b");
  QApplication::sendEvent(rules, &esc);
  EXPECT_FALSE(rules->isVisible());
  EXPECT_EQ(S().Turn, 2);
  Key(Qt::Key_F1, "");
  EXPECT_TRUE(rules->isVisible());
  EXPECT_EQ(form_->Rules(), rules);
  rules->close();
  EXPECT_FALSE(rules->isVisible());
  EXPECT_TRUE(form_->isVisible());
  EXPECT_EQ(form_->Rules(), rules);
  Key(Qt::Key_F1, "");
  // Closing the board takes the rules window with it.
  Click(Centre(19));
  EXPECT_FALSE(form_->isVisible());
  EXPECT_FALSE(rules->isVisible());
}

}  // namespace

namespace {

TEST_F(FormTest, ADamagedMemoryFileIsReportedOnceTheWindowIsUp) {
  QTemporaryDir dir;
  QFile damaged(dir.path() + "/dataqrn.dat");
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));  // empty: not even a first byte
  damaged.close();
  report_.messages.clear();
  TForm1 form(OptionsFor(dir));
  EXPECT_TRUE(report_.messages.empty());
  form.show();
  ASSERT_TRUE(WaitForMemory(form));
  QApplication::processEvents();
  ASSERT_EQ(report_.messages.size(), 1u);
  EXPECT_NE(report_.messages[0].find("dataqrn.dat"), std::string::npos);
  EXPECT_EQ(form.State().Turn, 0);  // start-up went on
}

TEST_F(FormTest, TheMemoryOutlivesTheWindow) {
  QTemporaryDir dir;
  {
    TForm1 form(OptionsFor(dir));
    Point c = Centre(15);
    form.Image1MouseDown(c.x, c.y);
    form.Image1MouseUp(c.x, c.y);
    ASSERT_EQ(form.Game().Mode(), quorin::GameMode::kTwoPeople);
    quorin::StartGame(form.State(), form.Brain(), quorin::GameMode::kTwoPeople, 1);
    c = Centre(2);
    form.Image1MouseUp(c.x, c.y);
    ASSERT_EQ(form.Brain().size(), 1u);
  }
  EXPECT_TRUE(report_.messages.empty());
  TForm1 again(OptionsFor(dir));
  ASSERT_TRUE(WaitForMemory(again));
  EXPECT_EQ(again.Brain().size(), 1u);
}

TEST_F(FormTest, WhileTheMemoryIsReadTheBoardIsUpAndTheGameButtonsWait) {
  QTemporaryDir dir;
  quorin::PositionMemory brain;
  quorin::BrainRec rec;
  // 3000 positions a game can reach: never more than its 72 seeds.
  for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) rec.Cells[c] = 1;
  for (int k = 0; k < 3000; ++k) {
    rec.Cells[1] = static_cast<std::uint8_t>(7 + k % 20);
    rec.Cells[8] = static_cast<std::uint8_t>(k / 20 % 15);
    rec.Cells[9] = static_cast<std::uint8_t>(k / 300);
    rec.Played[1 + k % 6] = 1 + k % 5;
    brain.Append(rec);
  }
  ASSERT_TRUE(WriteMemoryFile(dir, brain));

  TForm1 form(OptionsFor(dir));
  form.show();
  // The memory reaches the game only through the window's own events, none
  // of which have run yet: it is still being read, whatever the thread did.
  ASSERT_TRUE(form.MemoryLoading());
  EXPECT_TRUE(form.Brain().empty());
  EXPECT_GT(form.FramesShown(), 0);  // the idle board, before any tick
  HoverAway();
  form.Timer1Timer();
  const QImage away = form.Frame().copy();
  for (const int b : {14, 15, 16}) {
    const Point c = Centre(b);
    Hover(c);
    form.Timer1Timer();
    EXPECT_EQ(form.Frame(), away) << b;  // resting, as during a game
    form.Image1MouseDown(c.x, c.y);
    form.Image1MouseUp(c.x, c.y);
    EXPECT_EQ(form.State().Turn, quorin::kTurnNone) << b;
  }
  Hover(Centre(17));
  form.Timer1Timer();
  EXPECT_NE(form.Frame(), away);

  ASSERT_TRUE(WaitForMemory(form));
  EXPECT_EQ(form.Brain().size(), brain.size());
  EXPECT_EQ(form.Brain()[2999].Played, brain[2999].Played);
  Hover(Centre(14));
  form.Timer1Timer();
  EXPECT_NE(form.Frame(), away);
  const Point c = Centre(14);
  form.Image1MouseDown(c.x, c.y);
  form.Image1MouseUp(c.x, c.y);
  EXPECT_EQ(form.Game().Mode(), quorin::GameMode::kComputer);
}

// What the reader has read reaches its receiver only through the receiver's
// own events, even when it was read whole before the asking; a window that
// goes first gets nothing.
TEST_F(FormTest, TheMemoryReadReachesTheWindowOnlyThroughItsEvents) {
  QTemporaryDir dir;
  quorin::PositionMemory brain;
  quorin::BrainRec rec;
  for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) rec.Cells[c] = 2;
  for (int k = 0; k < 50; ++k) {
    rec.Cells[1] = static_cast<std::uint8_t>(k);
    brain.Append(rec);
  }
  ASSERT_TRUE(WriteMemoryFile(dir, brain));

  const TForm1::Options o = OptionsFor(dir);
  quorin::app::MemoryReading reading(o.memory_file);
  ASSERT_TRUE(reading.Started());
  reading.Wait();  // read whole before the asking
  QObject receiver;
  std::size_t got = 0;
  int calls = 0;
  reading.WhenRead(&receiver, [&](quorin::app::MemoryReading::Read& read) {
    got = read.brain.size();
    ++calls;
  });
  EXPECT_EQ(calls, 0);
  QDeadlineTimer deadline(60000);
  while (calls == 0 && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, brain.size());

  // A window closed while its memory is still coming: the reading ends on
  // its own and hands nothing to the window gone.
  auto gone = std::make_unique<TForm1>(o);
  ASSERT_TRUE(gone->MemoryLoading());
  gone.reset();
  QApplication::processEvents();
  EXPECT_TRUE(report_.messages.empty());

  EXPECT_FALSE(quorin::app::MemoryReading(dir.path().toStdString() + "/none.dat").Started());
}

TEST_F(FormTest, ThePointerComesFromTheWindowsOwnEvents) {
  QTemporaryDir dir;
  TForm1::Options o = OptionsFor(dir);
  o.cursor = nullptr;
  TForm1 form(o);
  form.show();
  // Nothing has said where the pointer is: a failed read draws nothing.
  const int idle = form.FramesShown();
  form.Timer1Timer();
  EXPECT_EQ(form.State().Hovered, -1);
  EXPECT_EQ(form.FramesShown(), idle);

  const Point c = Centre(15);
  QEnterEvent enter(QPointF(c.x, c.y), QPointF(c.x, c.y), QPointF(form.geometry().topLeft() + QPoint(c.x, c.y)));
  QApplication::sendEvent(&form, &enter);
  form.Timer1Timer();
  EXPECT_EQ(form.State().Hovered, 15);

  const Point pit = Centre(3);
  QMouseEvent move(QEvent::MouseMove, QPointF(pit.x, pit.y), QPointF(form.geometry().topLeft() + QPoint(pit.x, pit.y)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &move);
  form.Timer1Timer();
  EXPECT_EQ(form.State().Hovered, 3);

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&form, &leave);
  form.Timer1Timer();
  EXPECT_EQ(form.State().Hovered, -1);
  EXPECT_GT(form.FramesShown(), idle);
}

TEST_F(FormTest, AFailedSaveAtExitIsReported) {
  TForm1::Options o = OptionsFor(dir_);
  o.memory_file = (dir_.path() + "/no such folder/dataqrn.dat").toStdString();
  report_.messages.clear();
  {
    TForm1 form(o);
    const Point c = Centre(14);
    form.Image1MouseDown(c.x, c.y);
    form.Image1MouseUp(c.x, c.y);
    ASSERT_EQ(form.Game().Mode(), quorin::GameMode::kComputer);
    quorin::StartGame(form.State(), form.Brain(), quorin::GameMode::kComputer, 1);
    form.Image1MouseUp(Centre(3).x, Centre(3).y);
  }
  EXPECT_EQ(report_.messages.size(), 1u);
}

TEST_F(FormTest, EveryRegionLiesInsideTheWindowsOutline) {
  for (int y = 0; y < 318; ++y)
    for (int x = 0; x < 466; ++x)
      if (quorin::ui::GetInd(x, y) >= 0) {
        ASSERT_TRUE(form_->Shape().contains(QPoint(x, y))) << x << "," << y;
      }
}

// Where the platform cannot cut the window to the outline (Wayland), the
// window is translucent: what it shows is the frame inside the outline and
// nothing outside, not even the beads a full pit parks in the black margin.
// The outline still goes to the window, which there says where clicks land.
TEST_F(FormTest, WhereTheWindowCannotBeCutItShowsNothingOutsideTheOutline) {
  EXPECT_FALSE(form_->SeeThrough()) << "a platform that keeps the shape needs no transparency";
  const QImage backdrop = quorin::ui::LoadArtwork().board.convertToFormat(QImage::Format_RGB32);
  const QRect parked(9, 9, 19, 19);
  for (const int scale : {1, 2}) {
    TForm1::Options o = OptionsFor(dir_);
    o.see_through = true;
    o.scale = scale;
    TForm1 clear(o);
    clear.show();
    ASSERT_TRUE(clear.SeeThrough());
    EXPECT_TRUE(clear.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(clear.windowHandle()->mask(), quorin::ui::ScaledUp(clear.Shape(), scale));
    quorin::StartGame(clear.State(), clear.Brain(), quorin::GameMode::kTwoPeople, 1);
    clear.State().Board[9] = 12;
    clear.State().Board[10] = 0;
    cursor_ = clear.geometry().topLeft() - QPoint(50, 50);
    clear.Timer1Timer();
    const QImage& frame = clear.Frame();
    ASSERT_NE(frame.copy(parked), backdrop.copy(parked)) << "the parked beads were not drawn";
    const QImage shown = clear.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), frame.size() * scale);
    int bad = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        const QPoint p(x / scale, y / scale);
        const QRgb seen = shown.pixel(x, y);
        bad += clear.Shape().contains(p) ? seen != (frame.pixel(p) | 0xFF000000u) : qAlpha(seen) != 0;
      }
    EXPECT_EQ(bad, 0) << "at scale " << scale;
  }
}

}  // namespace

namespace {

using quorin::testing::Fingerprint;

// The game started on each kind of memory file it cannot use: it says so
// once the window is up, plays on with an empty memory (or what came
// before the damage), and at exit writes over nothing it could not read.
TEST_F(FormTest, AMemoryFileThatCannotBeUsedIsSaidAndNothingIsLost) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* says;
    bool damaged;  // kept under another name, then replaced
  };
  const Case cases[] = {
      {"100 GiB",
       [](const fs::path& f) {
         std::ofstream(f).close();
         fs::resize_file(f, std::uintmax_t{100} << 30);
       },
       "the limit is 1 GiB", false},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, "a device", false},
      {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, "a named pipe", false},
      {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }, "cannot be opened", false},
      {"hello world", [](const fs::path& f) { std::ofstream(f) << "hello world\n"; }, "cannot come from a game", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const fs::path file = (dir.path() + "/dataqrn.dat").toStdString();
    c.make(file);
    const std::string before = Fingerprint(file);
    report_.messages.clear();
    {
      TForm1 form(OptionsFor(dir));
      form.show();
      ASSERT_TRUE(WaitForMemory(form));
      QApplication::processEvents();
      ASSERT_EQ(report_.messages.size(), 1u);
      const std::string& said = report_.messages[0];
      EXPECT_NE(said.find(c.says), std::string::npos) << said;
      EXPECT_NE(said.find(c.damaged ? "kept whole as" : "starts with an empty memory"), std::string::npos) << said;
      EXPECT_TRUE(form.Brain().empty());
      // A game, so that there is a memory to save at exit.
      Point p = Centre(15);
      form.Image1MouseDown(p.x, p.y);
      form.Image1MouseUp(p.x, p.y);
      form.State().Turn = 1;
      p = Centre(2);
      form.Image1MouseUp(p.x, p.y);
      ASSERT_FALSE(form.Brain().empty());
    }
    EXPECT_EQ(report_.messages.size(), 1u) << report_.messages.back();
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(file.parent_path())) entries.push_back(e.path());
    if (!c.damaged) {
      EXPECT_TRUE(Fingerprint(file) == before) << "written over";
      EXPECT_EQ(entries.size(), 1u);
      continue;
    }
    // The damaged file whole under the name the message gave, the new
    // memory in its place.
    const std::string said = report_.messages[0];
    const std::size_t from = said.find("kept whole as \"") + 15;
    const fs::path copy = said.substr(from, said.find('"', from) - from);
    EXPECT_EQ(copy.parent_path(), file.parent_path());
    EXPECT_TRUE(Fingerprint(copy) == before);
    EXPECT_EQ(entries.size(), 2u);
    quorin::PositionMemory back;
    quorin::CollectingErrorReport again;
    EXPECT_TRUE(quorin::LoadBrain(back, file, again));
    EXPECT_EQ(back.size(), 1u);
  }
}

// Button 18 minimises the game, which goes on: the computer's reply comes
// while the window is down. A minimise by the window manager pauses it.
TEST_F(FormTest, TheMinimiseButtonKeepsTheGameGoing) {
  Click(Centre(14));
  S().Turn = 1;
  Click(Centre(2));
  while (S().SowStep != 0) Tick();
  S().Turn = 2;  // the computer to move
  Click(Centre(18));
  ASSERT_TRUE(form_->isMinimized());
  Tick(3);
  EXPECT_GT(S().SowStep, 0) << "the computer's move did not start while minimised";

  form_->showNormal();
  while (S().SowStep != 0) Tick();
  S().Turn = 2;
  form_->showMinimized();  // by the window manager
  Tick(5);
  EXPECT_EQ(S().SowStep, 0);
  EXPECT_EQ(S().CompMove, 0);
}

// A move file that is there but cannot be opened is said once, then looked
// at again every tick until it can be.
TEST_F(FormTest, AMoveFileThatCannotBeOpenedIsSaidOnceAndTriedEveryTick) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  TForm1::Options o = OptionsFor(dir);
  o.move_file_folder = dir.path().toStdString();
  TForm1 form(o);
  report_.messages.clear();
  Point p = Centre(16);
  form.Image1MouseDown(p.x, p.y);
  form.Image1MouseUp(p.x, p.y);
  ASSERT_TRUE(form.State().LinkMode);
  const fs::path move_file = fs::path(dir.path().toStdString()) / "quorin.snd";
  fs::create_symlink("quorin.snd", move_file);  // a loop: it opens for nobody, root included
  for (int i = 0; i < 5; ++i) form.Timer1Timer();
  ASSERT_EQ(report_.messages.size(), 1u);
  EXPECT_NE(report_.messages[0].find("Could not open the move file quorin.snd"), std::string::npos)
      << report_.messages[0];
  fs::remove(move_file);
  std::ofstream(move_file, std::ios::binary) << "XOD:1,3,new\r\n";
  form.Timer1Timer();
  EXPECT_EQ(form.State().OwnNo, 2);
  EXPECT_EQ(form.State().SowFrom, 10);
  EXPECT_EQ(report_.messages.size(), 1u);
}

// Two windows in one folder, each playing the computer: one saves when the
// session manager asks and plays on, the other closes, then the first. The
// file keeps every game of both, as one copy playing them in that order.
TEST_F(FormTest, TwoWindowsInOneFolderBothKeepWhatTheyLearnt) {
  QTemporaryDir dir;
  const std::string file = (dir.path() + "/dataqrn.dat").toStdString();
  std::mt19937 random(11);
  std::vector<std::vector<quorin::Move>> games;
  auto play = [&](quorin::GameState& s, quorin::PositionMemory& brain, int n) {
    for (int g = 0; g < n; ++g) {
      quorin::StartComputerGame(s, brain, 1 + static_cast<int>(random() % 2));
      std::vector<quorin::Move> moves;
      const quorin::Side1Player side1 = [&](const quorin::GameState& st) {
        int pit = 0;
        while (st.Board[pit] == 0 || pit == 0) pit = 1 + static_cast<int>(random() % 6);
        return pit;
      };
      ASSERT_TRUE(quorin::PlayGame(s, brain, side1, &moves));
      games.push_back(moves);
    }
  };
  quorin::GameState earlier;
  quorin::PositionMemory earlier_brain;
  play(earlier, earlier_brain, 4);
  ASSERT_TRUE(quorin::SaveBrain(earlier_brain, file, report_));
  const quorin::PositionMemory start = earlier_brain;
  games.clear();

  auto a = std::make_unique<TForm1>(OptionsFor(dir));
  auto b = std::make_unique<TForm1>(OptionsFor(dir));
  ASSERT_TRUE(WaitForMemory(*a));
  ASSERT_TRUE(WaitForMemory(*b));
  play(a->State(), a->Brain(), 6);
  a->SaveMemoryNow();
  play(b->State(), b->Brain(), 6);
  b.reset();
  play(a->State(), a->Brain(), 3);
  a.reset();
  EXPECT_TRUE(report_.messages.empty());
  const std::optional<quorin::PositionMemory> expected = quorin::Replayed(start, games);
  ASSERT_TRUE(expected);
  const std::vector<std::uint8_t> bytes = quorin::EncodeBrain(*expected);
  EXPECT_EQ(quorin::support::ReadBytes(file), std::string(bytes.begin(), bytes.end()));
}

// The pointer says what a click would do, from the session's own decision,
// and is set on the window only when that changes.
TEST_F(FormTest, ThePointerIsAHandWhereAClickWouldActAndChangesOnlyWithIt) {
  struct CursorChanges : QObject {
    int seen = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      seen += e->type() == QEvent::CursorChange;
      return false;
    }
  } changes;
  form_->installEventFilter(&changes);
  const Qt::CursorShape hand = Qt::PointingHandCursor, arrow = Qt::ArrowCursor;
  const auto over = [&](Point p) {
    Hover(p);
    Tick();
    return form_->cursor().shape();
  };
  EXPECT_EQ(over(Centre(14)), hand) << "a game button with no game on";
  EXPECT_EQ(over({233, 100}), arrow) << "the bare board, which drags the window";
  EXPECT_EQ(over(Centre(3)), arrow) << "a pit with no game on";
  StartTwoPersonGame();
  S().Board[2] = 0;
  EXPECT_EQ(over(Centre(3)), hand) << "a pit of the side to move";
  EXPECT_EQ(over(Centre(2)), arrow) << "an empty pit";
  EXPECT_EQ(over(Centre(10)), arrow) << "the other side's pit";
  EXPECT_EQ(over(Centre(7)), arrow) << "a store";
  EXPECT_EQ(over(Centre(14)), arrow) << "a game button during a game";
  EXPECT_EQ(over(Centre(19)), hand) << "the close button";
  const int before = changes.seen;
  Tick(10);
  EXPECT_EQ(changes.seen, before) << "a resting pointer keeps its shape without being set again";
  HoverAway();
  Tick();
  EXPECT_EQ(form_->cursor().shape(), arrow) << "off the board";
  // The release that starts a move changes the pointer at once: nothing can
  // be clicked while the seeds move.
  Click(Centre(3));
  ASSERT_NE(S().SowStep, 0);
  EXPECT_EQ(form_->cursor().shape(), arrow) << "the pit just played";
  EXPECT_EQ(over(Centre(19)), arrow) << "the close button while seeds move";
  // A computer that thinks longer than a tick shows it, but still lets the
  // book, minimise and close be clicked.
  quorin::StartIdle(S());
  EXPECT_EQ(quorin::ui::PointerShape(form_->Game(), -1, true), Qt::BusyCursor);
  EXPECT_EQ(quorin::ui::PointerShape(form_->Game(), quorin::kButtonClose, true), hand);
}

// Copies started in one folder find each other: the first opens centred,
// the second in the corner where it covers the first board least, and a
// copy that ended leaves its place to the next one to start.
TEST_F(FormTest, ASecondCopyInTheSameFolderOpensClearOfTheFirst) {
  QTemporaryDir folder;
  TForm1::Options o = OptionsFor(folder);
  o.copies_file = folder.filePath(".quorin-window").toStdString();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize board(466, 318);
  const QPoint centred = quorin::ui::CentredOrigin(screen->geometry(), board);
  auto first = std::make_unique<TForm1>(o);
  EXPECT_EQ(first->pos(), centred);
  {
    TForm1 second(o);
    EXPECT_EQ(second.pos(),
              quorin::ui::CopyOrigin(screen->geometry(), screen->availableGeometry(), board, second.Shape(), 1));
    EXPECT_NE(second.pos(), centred);
    EXPECT_TRUE(screen->availableGeometry().contains(second.geometry()));
  }
  first.reset();
  EXPECT_EQ(TForm1(o).pos(), centred) << "the only copy running is the first";
  EXPECT_EQ(form_->pos(), centred) << "a copy of another folder is no second copy";
}

// Minimised, the rules window is still the book's and F1's to bring back,
// to the front, and it grows with the board.
TEST_F(FormTest, F1BringsTheRulesBackFromMinimisedAndTheyGrowWithTheBoard) {
  Key(Qt::Key_F1, "");
  quorin::ui::RulesWindow* rules = form_->Rules();
  ASSERT_NE(rules, nullptr);
  const QSize at_one = rules->size();
  rules->showMinimized();
  ASSERT_TRUE(rules->isMinimized());
  Key(Qt::Key_F1, "");
  EXPECT_FALSE(rules->isMinimized());
  EXPECT_TRUE(rules->isVisible());
  rules->showMinimized();
  Click(Centre(17));
  EXPECT_FALSE(rules->isMinimized()) << "the book as well";

  TForm1::Options o = OptionsFor(dir_);
  o.scale = 2;
  TForm1 big(o);
  big.OpenRules();
  ASSERT_NE(big.Rules(), nullptr);
  EXPECT_GT(big.Rules()->width(), at_one.width());
}

}  // namespace
