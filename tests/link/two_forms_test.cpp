// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two game windows, offscreen, sharing one folder for their move file as two
// copies of the game share their working directory. Clicks go through the
// windows' own handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "link_test_support.h"
#include "quorin/ui/regions.h"
#include "tform1.h"

namespace quorin::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

ui::Point Centre(int region) {
  const QPoint m = ui::RegionMiddle(region);
  return {m.x(), m.y()};
}

struct Window {
  Window(const QTemporaryDir& home, const fs::path& move_folder) {
    TForm1::Options o;
    memory_file = (home.path() + "/dataqrn.dat").toStdString();
    o.memory_file = memory_file;
    o.move_file_folder = move_folder;
    o.report = &report;
    o.start_timer = false;
    o.cursor = [] { return std::optional<QPoint>(); };
    form = std::make_unique<TForm1>(o);
  }
  void Click(int region) {
    const ui::Point p = Centre(region);
    form->Image1MouseDown(p.x, p.y);
    form->Image1MouseUp(p.x, p.y);
  }
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) form->Timer1Timer();
  }
  GameState& S() { return form->State(); }

  fs::path memory_file;
  CollectingErrorReport report;
  std::unique_ptr<TForm1> form;
};

class TwoWindows : public ::testing::Test {
 protected:
  TempFolder shared;
  QTemporaryDir home_p, home_q;
  Window p{home_p, shared.path()};
  Window q{home_q, shared.path()};

  void TickBoth(int n) {
    for (int i = 0; i < n; ++i) {
      p.Tick();
      q.Tick();
    }
  }
};

TEST_F(TwoWindows, ButtonSixteenPairsTheCopiesAndPitClicksTravel) {
  p.Click(16);
  q.Click(16);
  EXPECT_EQ(p.S().AwaitingPeer, 1);
  EXPECT_EQ(q.S().Turn, 1);

  p.Click(3);
  EXPECT_EQ(shared.ReadMoveFile(), "XOD:1,3,new\r\n");
  TickBoth(10);
  EXPECT_EQ(q.S().OwnNo, 2);
  EXPECT_EQ(p.S().Turn, 2);
  EXPECT_EQ(q.S().Turn, 1);
  EXPECT_TRUE(Mirrored(p.S().Board, q.S().Board));

  p.Click(4);   // not P's turn
  q.Click(12);  // never a pit of the other person
  EXPECT_FALSE(fs::exists(shared.MoveFilePath()));
  q.Click(5);
  EXPECT_EQ(shared.ReadMoveFile(), "XOD:2,5\r\n");
  TickBoth(10);
  EXPECT_TRUE(Mirrored(p.S().Board, q.S().Board));
  EXPECT_EQ(p.S().Turn, 1);
  EXPECT_THAT(p.report.messages, IsEmpty());
  EXPECT_THAT(q.report.messages, IsEmpty());

  // Number 1 keeps the memory of the game; number 2 leaves it to number 1.
  p.form.reset();
  q.form.reset();
  EXPECT_TRUE(fs::exists(p.memory_file));
  EXPECT_FALSE(fs::exists(q.memory_file));
}

TEST_F(TwoWindows, AMoveThatCannotBeWrittenIsReportedAndNotMade) {
  QTemporaryDir home;
  Window lone(home, shared.path() / "gone");
  lone.Click(16);
  ASSERT_EQ(lone.S().Turn, 1);
  const Cells before = lone.S().Board;
  lone.Click(2);
  EXPECT_EQ(lone.S().SowStep, 0);
  EXPECT_EQ(lone.S().Board, before);
  ASSERT_THAT(lone.report.messages, SizeIs(1));
  EXPECT_THAT(lone.report.messages[0], HasSubstr("Could not create the move file quorin.snd"));
}

}  // namespace
}  // namespace quorin::testing
