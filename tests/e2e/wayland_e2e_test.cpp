// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game natively on a real Wayland compositor (weston), which
// cannot cut a window to a shape: the board must be cut by its own
// transparency. The compositor's screenshots are compared with the desktop
// as it was before the game started and with the frames of a twin, the
// same form offscreen in this process: inside the outline the frame, pixel
// for pixel, outside it the desktop.
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "quorin/engine/error_report.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/ui/regions.h"
#include "tform1.h"
#include "wayland_session.h"
#include "x_session.h"

namespace {

using quorin::ui::Point;

constexpr int kScreenTimeoutMs = 60000;

Point Centre(int region) {
  const QPoint m = quorin::ui::RegionMiddle(region);
  return {m.x(), m.y()};
}

class WaylandE2eTest : public testing::Test {
 protected:
  void Start(bool input) {
    w_ = std::make_unique<WaylandSession>(WaylandSession::Setup{QSize(800, 600), input});
    ASSERT_TRUE(w_->ok()) << w_->error().toStdString();
    screen_ = w_->Desktop().size();
    // Where the pointer rests between clicks: off the board, in the corner.
    if (input) parked_ = QRect(screen_.width() - 64, screen_.height() - 64, 64, 64);
    TForm1::Options o;
    o.memory_file = (twin_dir_.path() + "/dataqrn.dat").toStdString();
    o.report = &twin_report_;
    o.start_timer = false;
    o.cursor = [this]() -> std::optional<QPoint> { return twin_->geometry().topLeft() + QPoint(mouse_.x, mouse_.y); };
    twin_ = std::make_unique<TForm1>(o);
  }

  // Waits until the screen shows the board at some place, with `frame` on
  // it, and the desktop everywhere else; the place is kept.
  bool BoardShows(const QImage& frame) {
    last_mismatches_ = -1;
    QImage shot;
    const bool shown = XSession::WaitFor(
        [&] {
          shot = w_->Shot();
          if (!origin_) origin_ = FindWindow(shot, w_->Desktop(), frame, twin_->Shape(), parked_);
          if (!origin_) return false;
          last_mismatches_ = SeeThroughMismatches(shot, w_->Desktop(), *origin_, frame, twin_->Shape(), parked_);
          return last_mismatches_ == 0;
        },
        kScreenTimeoutMs);
    if (!shown) Keep(shot, frame);
    last_shot_ = shot;
    return shown;
  }
  // Pixels that differ from the board with `frame` alone on the desktop.
  int Beside(const QImage& shot, const QImage& frame) {
    return SeeThroughMismatches(shot, w_->Desktop(), *origin_, frame, twin_->Shape(), parked_);
  }
  void Keep(const QImage& shot, const QImage& frame) {
    const QString name =
        QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-');
    QDir().mkpath("e2e-failures");
    if (!shot.isNull()) shot.save("e2e-failures/" + name + "-wayland-seen.png");
    frame.save("e2e-failures/" + name + "-wayland-expected.png");
  }

  void ParkPointer() {
    mouse_ = {-1000, -1000};
    w_->RunX("xdotool", {"mousemove", QString::number(screen_.width() - 1), QString::number(screen_.height() - 1)});
  }
  void Click(Point p) {
    w_->RunX("xdotool",
             {"mousemove", QString::number(origin_->x() + p.x), QString::number(origin_->y() + p.y), "click", "1"});
    mouse_ = p;
    twin_->Image1MouseDown(p.x, p.y);
    twin_->Image1MouseUp(p.x, p.y);
  }
  void Key(const QString& key) { w_->RunX("xdotool", {"key", key}); }

  quorin::GameState& Twin() { return twin_->State(); }
  void RunTwinUntilQuiet() {
    for (int i = 0; i < 5000 && (Twin().SowStep != 0 || Twin().CompMove != 0); ++i) twin_->Timer1Timer();
  }
  QImage TwinFrame() {
    twin_->Timer1Timer();
    return twin_->Frame().copy();
  }

  std::unique_ptr<WaylandSession> w_;
  QSize screen_;
  QRegion parked_;
  std::optional<QPoint> origin_;
  QTemporaryDir twin_dir_;
  quorin::CollectingErrorReport twin_report_;
  std::unique_ptr<TForm1> twin_;
  Point mouse_{-1000, -1000};
  QImage last_shot_;
  int last_mismatches_ = -1;
};

// The compositor places the window where it likes; wherever that is, the
// desktop shows through every pixel around the board.
TEST_F(WaylandE2eTest, TheDesktopShowsThroughEveryPixelOutsideTheOutline) {
  ASSERT_NO_FATAL_FAILURE(Start(false));
  ASSERT_TRUE(w_->StartGame()) << w_->error().toStdString();
  // Without a pointer the window shows the idle board it opened with.
  EXPECT_TRUE(BoardShows(twin_->Frame().copy()))
      << (origin_ ? std::to_string(last_mismatches_) + " pixels differ" : "no board-shaped window showed");
  EXPECT_EQ(w_->Game().state(), QProcess::Running);
}

// With a pointer and a keyboard: a message at start, the rules window and a
// game whose pits hold more seeds than they show, every bead parked in the
// black margin unseen.
TEST_F(WaylandE2eTest, MessagesTheRulesAndAFullPitOnTheTransparentBoard) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  ParkPointer();
  {
    QFile damaged(w_->WorkDir() + "/dataqrn.dat");
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));  // empty: not even a first byte
  }
  ASSERT_TRUE(w_->StartGame()) << w_->error().toStdString();
  const QImage idle = twin_->Frame().copy();
  // The message about the memory file comes up beside the board: the
  // screen settles on something that is neither the desktop nor the board
  // alone.
  QImage with_message, before;
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        with_message = w_->Shot();
        const bool settled = !with_message.isNull() && with_message == before;
        before = with_message;
        if (!settled || SeeThroughMismatches(with_message, w_->Desktop(), {}, idle, {}, parked_) == 0) return false;
        const std::optional<QPoint> board = FindWindow(with_message, w_->Desktop(), idle, twin_->Shape(), parked_);
        return !board || SeeThroughMismatches(with_message, w_->Desktop(), *board, idle, twin_->Shape(), parked_) != 0;
      },
      kScreenTimeoutMs))
      << "the message about the memory file never showed";
  Key("Return");
  ASSERT_TRUE(BoardShows(idle)) << "the message stayed or the board never showed alone: " << last_mismatches_;
  EXPECT_GT(Beside(with_message, idle), 1000) << "the message was no window of its own";

  // F1 opens the rules in a window of their own, Esc closes it.
  Click(Centre(1));  // the board takes the keyboard; with no game a pit does nothing
  ParkPointer();
  ASSERT_TRUE(BoardShows(TwinFrame()));
  Key("F1");
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        last_shot_ = w_->Shot();
        return !last_shot_.isNull() && Beside(last_shot_, TwinFrame()) > 10000;
      },
      kScreenTimeoutMs))
      << "F1 opened no window";
  Key("Escape");
  ASSERT_TRUE(BoardShows(TwinFrame())) << "Esc left the rules open: " << last_mismatches_ << " pixels differ";

  // Two people; key 1 shows who moves first.
  Click(Centre(15));
  ParkPointer();
  ASSERT_NE(Twin().Turn, 0) << "button 15 started no game";
  const quorin::GameState started = Twin();
  Key("1");
  QImage after[3];
  quorin::GameState found[3];
  for (const int side : {1, 2}) {
    Twin() = started;
    Twin().Turn = static_cast<std::uint8_t>(side);
    twin_->FormKeyPress('1');
    RunTwinUntilQuiet();
    after[side] = TwinFrame();
    found[side] = Twin();
  }
  int first = 0;
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        const QImage shot = w_->Shot();
        for (const int side : {1, 2})
          if (Beside(shot, after[side]) == 0) first = side;
        return first != 0;
      },
      kScreenTimeoutMs))
      << "neither side's first move showed";
  Twin() = found[first];

  // The highest key with seeds behind it, until a pit other than pit 1
  // holds more than its eight places show.
  const auto full_pit = [&] {
    for (int p = 2; p <= 13; ++p)
      if (p != 7 && Twin().Board[p] > 8) return true;
    return false;
  };
  for (int moves = 0; !full_pit(); ++moves) {
    ASSERT_LT(moves, 100);
    ASSERT_NE(Twin().Turn, quorin::kTurnFinished) << "the game ended before a pit filled";
    int key = 6;
    while (key > 0 && !quorin::CanXodFrom(Twin(), quorin::PitForKey(Twin(), key))) --key;
    ASSERT_GT(key, 0);
    Key(QString::number(key));
    twin_->FormKeyPress(static_cast<char>('0' + key));
    RunTwinUntilQuiet();
    ASSERT_TRUE(BoardShows(TwinFrame())) << "after key " << key << ", " << last_mismatches_ << " pixels differ";
  }
  // The beads a full pit cannot show are drawn in the black margin, and
  // there the desktop shows.
  const QRect margin(9, 9, 19, 19);
  const QImage frame = TwinFrame();
  EXPECT_NE(frame.copy(margin), twin_->Renderer().Backdrop().copy(margin));
  EXPECT_TRUE(BoardShows(frame)) << last_mismatches_ << " pixels differ";
  for (int y = margin.top(); y <= margin.bottom(); ++y)
    for (int x = margin.left(); x <= margin.right(); ++x)
      ASSERT_EQ(last_shot_.pixel(*origin_ + QPoint(x, y)), w_->Desktop().pixel(*origin_ + QPoint(x, y)))
          << x << "," << y;
}

// The compositor moves the window when a press on the bare board asks it
// to. A press beside the board, inside the window's rectangle, belongs to
// the desktop, and the same motion then moves nothing.
TEST_F(WaylandE2eTest, APressOnTheBareBoardDragsTheWindowAPressBesideItDoesNot) {
  ASSERT_NO_FATAL_FAILURE(Start(true));
  ASSERT_TRUE(w_->StartGame()) << w_->error().toStdString();
  const QImage idle = twin_->Frame().copy();
  ASSERT_TRUE(BoardShows(idle)) << last_mismatches_;
  const QPoint start = *origin_;
  // Presses at `p`, then moves the pointer 2 pixels right and down at a
  // time, each step until weston has shown it; the window's place after
  // each step, as far as it is seen.
  const auto drag = [&](Point p, bool* moved) {
    QPoint pointer = start + QPoint(p.x, p.y);
    w_->RunX("xdotool", {"mousemove", QString::number(pointer.x()), QString::number(pointer.y()), "mousedown", "1"});
    *moved = false;
    for (int step = 0; step < 30 && !*moved; ++step) {
      pointer += QPoint(2, 2);
      w_->RunX("xdotool", {"mousemove", QString::number(pointer.x()), QString::number(pointer.y())});
      const QRegion cursor(QRect(pointer - QPoint(8, 8), QSize(48, 48)));
      const std::optional<QPoint> at = FindWindow(w_->Shot(), w_->Desktop(), idle, twin_->Shape(), cursor + parked_);
      *moved = at && *at != start;
    }
    w_->RunX("xdotool", {"mouseup", "1"});
  };
  const Point beside{460, 300};
  ASSERT_FALSE(twin_->Shape().contains(QPoint(beside.x, beside.y)));
  bool moved = false;
  drag(beside, &moved);
  EXPECT_FALSE(moved) << "a press beside the board moved it";
  ParkPointer();
  ASSERT_TRUE(BoardShows(idle)) << last_mismatches_;
  EXPECT_EQ(*origin_, start);

  drag({233, 100}, &moved);
  EXPECT_TRUE(moved) << "a press on the bare board did not move it";
  ParkPointer();
  origin_.reset();
  ASSERT_TRUE(BoardShows(idle)) << last_mismatches_;
  EXPECT_GT(origin_->x(), start.x());
  EXPECT_GT(origin_->y(), start.y());
}

}  // namespace
