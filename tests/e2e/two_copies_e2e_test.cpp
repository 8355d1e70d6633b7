// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two real copies of the game in one folder on one X display, each clicked
// as its own person would, playing a whole game against each other through
// their move file. Beside each runs a twin offscreen in this process, the
// two twins sharing a folder of their own; the twins say what each screen
// must show once the real copies have caught up.
#include <signal.h>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "quorin/engine/describe.h"
#include "quorin/engine/error_report.h"
#include "quorin/engine/rules.h"
#include "quorin/link/move_file.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/texts.h"
#include "tform1.h"
#include "x_session.h"

namespace {

using quorin::ui::Point;

constexpr int kScreenTimeoutMs = 30000;

Point Centre(int region) {
  const QPoint m = quorin::ui::RegionMiddle(region);
  return {m.x(), m.y()};
}

class TwoCopiesE2eTest : public testing::Test {
 protected:
  struct Copy {
    int index = 0;
    QPoint origin;
    quorin::CollectingErrorReport report;
    std::unique_ptr<TForm1> twin;
    quorin::GameState& S() { return twin->State(); }
  };

  void SetUp() override {
    ASSERT_TRUE(x_.ok()) << x_.error().toStdString();
    ASSERT_TRUE(QDir(twin_dir_.path()).mkpath("moves"));
    // Moved to places the test knows, side by side and clear of each other:
    // the first opens centred, the second in a corner.
    const QPoint places[2] = {{8, 8}, {526, 374}};
    for (int i = 0; i < 2; ++i) {
      Copy& c = copies_[i];
      c.index = i;
      ASSERT_TRUE(x_.StartGame()) << "window " << i << ": " << x_.error().toStdString();
      const QString id = x_.GameWindow(i);
      x_.Run("xdotool", {"windowmove", "--sync", id, QString::number(places[i].x()), QString::number(places[i].y())});
      ASSERT_TRUE(XSession::WaitFor([&] { return x_.WindowPos(i) == places[i]; }, 10000))
          << "window " << i << " stayed at " << x_.WindowPos(i).x() << "," << x_.WindowPos(i).y();
      c.origin = places[i];

      TForm1::Options o;
      o.memory_file = QString("%1/dataqrn-%2.dat").arg(twin_dir_.path()).arg(i).toStdString();
      o.move_file_folder = (twin_dir_.path() + "/moves").toStdString();
      o.report = &c.report;
      o.start_timer = false;
      o.cursor = [this, &c]() -> std::optional<QPoint> { return c.twin->geometry().topLeft() + mouse_ - c.origin; };
      c.twin = std::make_unique<TForm1>(o);
    }
    MouseAway();
    ASSERT_TRUE(BothShowTheirTwins()) << "the idle boards never showed";
  }

  // Off both boards, so that nothing is lit on either.
  void MouseAway() {
    mouse_ = QPoint(4, 720);
    x_.Run("xdotool", {"mousemove", "--sync", QString::number(mouse_.x()), QString::number(mouse_.y())});
  }
  void Click(Copy& c, int region) {
    const Point p = Centre(region);
    mouse_ = c.origin + QPoint(p.x, p.y);
    x_.Run("xdotool", {"mousemove", "--sync", QString::number(mouse_.x()), QString::number(mouse_.y())});
    x_.Run("xdotool", {"click", "1"});
    c.twin->Image1MouseDown(p.x, p.y);
    c.twin->Image1MouseUp(p.x, p.y);
    MouseAway();
  }

  // Ticks the twins in turn until neither is sowing and no line waits.
  void RunTwinsUntilQuiet() {
    const QString line = twin_dir_.path() + "/moves/" + QString::fromLatin1(quorin::kMoveFileName.data());
    for (int i = 0; i < 5000; ++i) {
      if (copies_[0].S().SowStep == 0 && copies_[1].S().SowStep == 0 && !QFileInfo::exists(line)) return;
      copies_[0].twin->Timer1Timer();
      copies_[1].twin->Timer1Timer();
    }
    FAIL() << "the twins never came to rest";
  }

  // A twin of copy `c` in `folder`, beside those of SetUp.
  std::unique_ptr<TForm1> MakeTwin(Copy& c, const QString& folder, quorin::ErrorReport& report) {
    TForm1::Options o;
    o.memory_file = (folder + "/dataqrn.dat").toStdString();
    o.move_file_folder = folder.toStdString();
    o.report = &report;
    o.start_timer = false;
    auto twin = std::make_shared<TForm1*>(nullptr);
    o.cursor = [this, twin, &c]() -> std::optional<QPoint> {
      return (*twin)->geometry().topLeft() + mouse_ - c.origin;
    };
    auto made = std::make_unique<TForm1>(o);
    *twin = made.get();
    return made;
  }

  // Whether both windows show what the two twins `a` and `b` show now.
  bool ScreensShow(TForm1& a, TForm1& b, int timeout_ms) {
    TForm1* twins[2] = {&a, &b};
    QImage frames[2];
    for (int i = 0; i < 2; ++i) {
      twins[i]->Timer1Timer();
      frames[i] = twins[i]->Frame().copy();
    }
    return XSession::WaitFor(
        [&] {
          const QImage shot = x_.Shot();
          for (int i = 0; i < 2; ++i)
            if (FrameMismatches(shot, copies_[i].origin, frames[i], twins[i]->Shape(), false) != 0) return false;
          return true;
        },
        timeout_ms);
  }

  bool BothShowTheirTwins() {
    QImage frames[2];
    for (Copy& c : copies_) {
      c.twin->Timer1Timer();
      frames[c.index] = c.twin->Frame().copy();
    }
    QImage shot;
    const bool shown = XSession::WaitFor(
        [&] {
          shot = x_.Shot();
          for (Copy& c : copies_) {
            last_mismatches_[c.index] = FrameMismatches(shot, c.origin, frames[c.index], c.twin->Shape(), false);
            if (last_mismatches_[c.index] != 0) return false;
          }
          return true;
        },
        kScreenTimeoutMs);
    if (!shown && !shot.isNull()) {
      QDir().mkpath("e2e-failures");
      for (Copy& c : copies_) {
        const QString name = QString("e2e-failures/TwoCopies-%1").arg(c.index);
        shot.copy(QRect(c.origin, frames[c.index].size())).save(name + "-seen.png");
        frames[c.index].save(name + "-expected.png");
      }
    }
    return shown;
  }
  std::string Mismatched() const {
    return std::to_string(last_mismatches_[0]) + " and " + std::to_string(last_mismatches_[1]) + " pixels differ";
  }

  bool WaitForExit(int i) {
    if (!x_.Game(i).waitForFinished(60000)) return false;
    return x_.Game(i).exitStatus() == QProcess::NormalExit && x_.Game(i).exitCode() == 0;
  }

  XSession x_{QSize(1000, 730)};
  QTemporaryDir twin_dir_;
  Copy copies_[2];
  QPoint mouse_;
  int last_mismatches_[2] = {-1, -1};
};

TEST_F(TwoCopiesE2eTest, TwoPeoplePlayAWholeGameThroughTheMoveFile) {
  Copy& p = copies_[0];
  Copy& q = copies_[1];
  Click(p, 16);
  Click(q, 16);
  ASSERT_TRUE(BothShowTheirTwins()) << Mismatched();

  // Q's person opens: Q becomes number 1.
  Click(q, 3);
  RunTwinsUntilQuiet();
  ASSERT_EQ(q.S().OwnNo, 1);
  ASSERT_EQ(p.S().OwnNo, 2);
  ASSERT_TRUE(BothShowTheirTwins()) << "after the opening: " << Mismatched();

  for (int moves = 1; p.S().Turn != 3 || q.S().Turn != 3; ++moves) {
    ASSERT_LT(moves, 300);
    Copy& mover = p.S().Turn == 1 ? p : q;
    ASSERT_EQ(mover.S().Turn, 1) << "neither copy's person is to move";
    // The last playable pit, so that the game differs from the one-screen tests.
    int pit = -1;
    for (int c = 6; c >= 1 && pit < 0; --c)
      if (quorin::CanXodFrom(mover.S(), c)) pit = c;
    ASSERT_GE(pit, 0);
    Click(mover, pit);
    RunTwinsUntilQuiet();
    ASSERT_TRUE(BothShowTheirTwins()) << "after move " << moves << " from pit " << pit << " of copy " << mover.index
                                      << ": " << Mismatched();
  }
  EXPECT_EQ(p.S().Board[0] + p.S().Board[7], 72);
  EXPECT_TRUE(p.report.messages.empty());
  EXPECT_TRUE(q.report.messages.empty());
  EXPECT_FALSE(QFileInfo::exists(x_.WorkDir() + "/quorin.snd"));

  // Only number 1 keeps the memory of the game.
  const QString memory = x_.WorkDir() + "/dataqrn.dat";
  Click(p, 19);
  ASSERT_TRUE(WaitForExit(0));
  EXPECT_FALSE(QFileInfo::exists(memory));
  Click(q, 19);
  ASSERT_TRUE(WaitForExit(1));
  EXPECT_GT(QFileInfo(memory).size(), 0);
}

// A copy killed outright leaves its presence behind, held by nobody: the
// other copy ends the game on its own, as after Esc, and says why.
TEST_F(TwoCopiesE2eTest, ACopyWhosePartnerIsKilledEndsTheGame) {
  Copy& p = copies_[0];
  Copy& q = copies_[1];
  Click(p, 16);
  Click(q, 16);
  Click(p, 3);
  RunTwinsUntilQuiet();
  ASSERT_TRUE(BothShowTheirTwins()) << Mismatched();
  Click(q, 5);
  RunTwinsUntilQuiet();
  ASSERT_TRUE(BothShowTheirTwins()) << Mismatched();

  ::kill(static_cast<pid_t>(x_.Game(1).processId()), SIGKILL);
  ASSERT_TRUE(x_.Game(1).waitForFinished(10000));
  // Its twin goes too; the twin of P says what P shows.
  q.twin.reset();
  for (int i = 0; i < 100 && p.S().Turn != quorin::kTurnNone; ++i) p.twin->Timer1Timer();
  ASSERT_TRUE(p.S().PeerLeft);
  EXPECT_TRUE(quorin::ui::StatusLine(p.S()).startsWith("The other copy has left"))
      << quorin::ui::StatusLine(p.S()).toStdString();
  p.twin->Timer1Timer();
  const QImage expected = p.twin->Frame().copy();
  int mismatches = -1;
  EXPECT_TRUE(XSession::WaitFor(
      [&] {
        mismatches = FrameMismatches(x_.Shot(), p.origin, expected, p.twin->Shape(), false);
        return mismatches == 0;
      },
      kScreenTimeoutMs))
      << "P still shows the game: " << mismatches << " pixels differ";
  // The game buttons work again: a new game waits for a partner.
  Click(p, 16);
  p.twin->Timer1Timer();
  const QImage started = p.twin->Frame().copy();
  EXPECT_TRUE(XSession::WaitFor(
      [&] { return FrameMismatches(x_.Shot(), p.origin, started, p.twin->Shape(), false) == 0; }, kScreenTimeoutMs));
  EXPECT_TRUE(p.report.messages.empty());
}

// Both people open at the same moment: both copies are stopped, each is
// clicked, and both go on together. Whichever opening reached the move file
// first stands; the screens show that game, and it goes on.
TEST_F(TwoCopiesE2eTest, TwoOpeningsAtOnceSettleByThemselves) {
  Copy& p = copies_[0];
  Copy& q = copies_[1];
  Click(p, 16);
  Click(q, 16);
  ASSERT_TRUE(BothShowTheirTwins()) << Mismatched();

  const pid_t pids[2] = {static_cast<pid_t>(x_.Game(0).processId()), static_cast<pid_t>(x_.Game(1).processId())};
  for (pid_t pid : pids) ::kill(pid, SIGSTOP);
  for (auto [copy, pit] : {std::pair{&p, 3}, std::pair{&q, 4}}) {
    const Point at = Centre(pit);
    const QPoint screen = copy->origin + QPoint(at.x, at.y);
    x_.Run("xdotool", {"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y())});
    x_.Run("xdotool", {"click", "1"});
  }
  MouseAway();
  for (pid_t pid : pids) ::kill(pid, SIGCONT);

  // The two games it can become, each played by a pair of twins: P's
  // opening stands, or Q's.
  QTemporaryDir folders;
  struct Outcome {
    int opener;
    int pit;
    quorin::CollectingErrorReport reports[2];
    std::unique_ptr<TForm1> twins[2];
  } outcomes[2];
  for (int o = 0; o < 2; ++o) {
    Outcome& out = outcomes[o];
    out.opener = o;
    out.pit = o == 0 ? 3 : 4;
    const QString folder = folders.path() + "/" + QString::number(o);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < 2; ++i) {
      out.twins[i] = MakeTwin(copies_[i], folder, out.reports[i]);
      out.twins[i]->Game().StartGame(quorin::GameMode::kSecondCopy);
    }
    out.twins[o]->Game().PlayPit(out.pit);
    for (int i = 0; i < 200; ++i) {
      out.twins[0]->Timer1Timer();
      out.twins[1]->Timer1Timer();
    }
    ASSERT_EQ(out.twins[1 - o]->State().OwnNo, 2);
  }
  int settled = -1;
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        for (int o = 0; o < 2 && settled < 0; ++o)
          if (ScreensShow(*outcomes[o].twins[0], *outcomes[o].twins[1], 1)) settled = o;
        return settled >= 0;
      },
      kScreenTimeoutMs))
      << "the screens show neither opening settled";

  // The one to move plays on, and the other copy follows.
  Outcome& out = outcomes[settled];
  const int mover = out.twins[0]->State().Turn == 1 ? 0 : 1;
  ASSERT_EQ(out.twins[mover]->State().Turn, 1);
  int pit = -1;
  for (int c = 6; c >= 1 && pit < 0; --c)
    if (quorin::CanXodFrom(out.twins[mover]->State(), c)) pit = c;
  const Point at = Centre(pit);
  mouse_ = copies_[mover].origin + QPoint(at.x, at.y);
  x_.Run("xdotool", {"mousemove", "--sync", QString::number(mouse_.x()), QString::number(mouse_.y())});
  x_.Run("xdotool", {"click", "1"});
  out.twins[mover]->Image1MouseDown(at.x, at.y);
  out.twins[mover]->Image1MouseUp(at.x, at.y);
  MouseAway();
  for (int i = 0; i < 200; ++i) {
    out.twins[0]->Timer1Timer();
    out.twins[1]->Timer1Timer();
  }
  EXPECT_TRUE(ScreensShow(*out.twins[0], *out.twins[1], kScreenTimeoutMs)) << "after the next move from pit " << pit;
  EXPECT_TRUE(out.reports[0].messages.empty() && out.reports[1].messages.empty());
}

}  // namespace
