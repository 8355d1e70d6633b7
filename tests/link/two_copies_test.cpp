// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies of the game in one process, sharing one folder as two running
// programs share their working directory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "link_test_support.h"

namespace quorin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class TwoCopies : public ::testing::Test {
 protected:
  TempFolder dir;
  Copy p{dir.path()};
  Copy q{dir.path()};

  void SowOutBoth() {
    p.SowOut();
    q.SowOut();
  }
  void ExpectNumber(const Copy& c, int own_no) {
    EXPECT_EQ(c.s.OwnNo, own_no);
    EXPECT_EQ(c.s.PeerNo, 3 - own_no);
    EXPECT_EQ(c.s.AwaitingPeer, 0);
  }
  void TearDown() override {
    EXPECT_THAT(p.errors.messages, IsEmpty());
    EXPECT_THAT(q.errors.messages, IsEmpty());
  }
};

TEST_F(TwoCopies, BothStartThenTheFirstToMoveIsNumberOne) {
  ASSERT_TRUE(p.PressButton16());
  EXPECT_EQ(p.s.Turn, 1);
  p.Ticks(3);
  ASSERT_TRUE(q.PressButton16());
  q.Ticks(3);
  EXPECT_EQ(p.s.AwaitingPeer, 1);
  EXPECT_EQ(q.s.AwaitingPeer, 1);

  ASSERT_TRUE(p.Click(3));
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,3,new\r\n");
  ExpectNumber(p, 1);

  q.Tick();
  ExpectNumber(q, 2);
  EXPECT_EQ(q.s.Turn, 2);
  EXPECT_EQ(q.s.SowFrom, 10);
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));

  SowOutBoth();
  EXPECT_EQ(p.s.Turn, 2);
  EXPECT_EQ(q.s.Turn, 1);
  EXPECT_TRUE(Mirrored(p.s.Board, q.s.Board));

  ASSERT_TRUE(q.Click(5));
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:2,5\r\n");
  q.Ticks(2);
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:2,5\r\n") << "a copy's own line is not for it";
  p.Tick();
  EXPECT_EQ(p.s.SowFrom, 12);
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
  SowOutBoth();
  EXPECT_EQ(p.s.Turn, 1);
  EXPECT_EQ(q.s.Turn, 2);
  EXPECT_TRUE(Mirrored(p.s.Board, q.s.Board));
}

TEST_F(TwoCopies, ALineThatArrivesWhileSowingIsTakenWhenTheSowingEnds) {
  ASSERT_TRUE(p.PressButton16());
  ASSERT_TRUE(q.PressButton16());
  // Pit 1 ends in P's store: P moves again; in Q the move ends in Q's cell
  // 0, side 2's store, so Q keeps Turn 2.
  ASSERT_TRUE(p.Click(1));
  q.Tick();
  q.Ticks(3);
  ASSERT_EQ(q.s.SowStep, 4);
  p.SowOut();
  EXPECT_EQ(p.s.Turn, 1);
  ASSERT_TRUE(p.Click(2));
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,2\r\n");
  q.Ticks(2);
  EXPECT_EQ(q.s.SowStep, 6);
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,2\r\n");
  q.Tick();  // drops the last seed, settles the move, then reads
  EXPECT_EQ(q.s.SowFrom, 9);
  EXPECT_EQ(q.s.SowStep, 1);
  EXPECT_THAT(q.received, ElementsAre(1, 2));
  SowOutBoth();
  EXPECT_TRUE(Mirrored(p.s.Board, q.s.Board));
  EXPECT_EQ(p.s.Turn, 2);
  EXPECT_EQ(q.s.Turn, 1);
}

TEST_F(TwoCopies, AnAnnouncementMadeBeforeTheOtherStartsPairsThemLater) {
  ASSERT_TRUE(p.PressButton16());
  ASSERT_TRUE(p.Click(3));
  p.SowOut();
  p.Ticks(5);
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,3,new\r\n");

  ASSERT_TRUE(q.PressButton16());
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,3,new\r\n") << "an announcement survives the start";
  q.Tick();
  ExpectNumber(q, 2);
  EXPECT_EQ(q.s.SowFrom, 10);
  q.SowOut();
  EXPECT_TRUE(Mirrored(p.s.Board, q.s.Board));
  EXPECT_EQ(q.s.Turn, 1);
}

TEST_F(TwoCopies, AStaleAnnouncementIsTakenAsTheFirstMove) {
  dir.WriteMoveFile("XOD:1,4,new\r\n");
  ASSERT_TRUE(q.PressButton16());
  q.Tick();
  ExpectNumber(q, 2);
  EXPECT_EQ(q.s.Turn, 2);
  EXPECT_EQ(q.s.SowFrom, 11);
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
}

TEST_F(TwoCopies, APlainLineLeftFromAnEarlierGameIsDeletedAtTheStart) {
  dir.WriteMoveFile("XOD:2,5\r\n");
  ASSERT_TRUE(p.PressButton16());
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
  p.Ticks(5);
  EXPECT_EQ(p.s.AwaitingPeer, 1);
  EXPECT_EQ(p.s.Turn, 1);
  EXPECT_EQ(p.s.SowStep, 0);
}

// P opens into its store and moves again before Q has joined: the second
// line waits in P until Q, joining late, has taken the announcement.
TEST_F(TwoCopies, AnExtraTurnBeforeTheOtherJoinsWaitsBehindTheAnnouncement) {
  ASSERT_TRUE(p.PressButton16());
  ASSERT_TRUE(p.Click(1));  // into the store: P moves again
  p.SowOut();
  ASSERT_TRUE(p.Click(2));
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,1,new\r\n");
  p.SowOut();
  p.Ticks(5);
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,1,new\r\n");

  ASSERT_TRUE(q.PressButton16());
  for (int i = 0; i < 40; ++i) {
    q.Tick();
    p.Tick();
  }
  ExpectNumber(p, 1);
  ExpectNumber(q, 2);
  EXPECT_THAT(q.received, ElementsAre(1, 2));
  EXPECT_TRUE(Mirrored(p.s.Board, q.s.Board));
  EXPECT_EQ(p.s.Turn, 3 - q.s.Turn);
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
}

// Both open before either has read the other's opening: P's reached the
// file, Q's waits in Q. The opening in the file stands; Q sees it there once
// its own seeds have fallen, takes its own moves back and joins P's game.
TEST_F(TwoCopies, CrossedOpeningsSettleByThemselves) {
  const struct {
    const char* what;
    int q_pit;
  } cases[] = {
      {"one opening each", 4},
      {"Q's opening ends in its store: Q settles before its person moves again", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    Copy p(dir.path()), q(dir.path());
    ASSERT_TRUE(p.PressButton16());
    ASSERT_TRUE(q.PressButton16());
    ASSERT_TRUE(p.Click(3));
    ASSERT_TRUE(q.Click(c.q_pit));
    EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,3,new\r\n");
    EXPECT_THAT(q.file.WaitingLines(), SizeIs(1));
    for (int i = 0; i < 40 && !(q.s.OwnNo == 2 && p.Idle() && q.Idle()); ++i) {
      p.Tick();
      q.Tick();
    }
    ExpectNumber(p, 1);
    ExpectNumber(q, 2);
    EXPECT_THAT(q.received, ElementsAre(3));
    EXPECT_TRUE(q.file.WaitingLines().empty());
    EXPECT_TRUE(Mirrored(p.s.Board, q.s.Board));
    EXPECT_EQ(p.s.Turn, 2);
    EXPECT_EQ(q.s.Turn, 1);

    // The game goes on, each copy knowing the other by its presence.
    ASSERT_TRUE(q.Click(6));
    for (int i = 0; i < 20; ++i) {
      p.Tick();
      q.Tick();
    }
    EXPECT_THAT(p.received, ElementsAre(6));
    EXPECT_TRUE(Mirrored(p.s.Board, q.s.Board));
    EXPECT_EQ(p.file.PartnerId(), q.file.OwnId());
    EXPECT_EQ(q.file.PartnerId(), p.file.OwnId());
    EXPECT_THAT(p.errors.messages, IsEmpty());
    EXPECT_THAT(q.errors.messages, IsEmpty());
  }
}

// A copy that writes its opening over an unread one, as a copy without this
// care may: the one now in the file stands, and P, whose opening is gone
// unread, plays it as its partner's.
TEST_F(TwoCopies, AnOpeningWrittenOverOursStandsAndWeJoinIt) {
  ASSERT_TRUE(p.PressButton16());
  ASSERT_TRUE(p.Click(3));
  dir.WriteMoveFile("XOD:1,4,new\r\n");
  for (int i = 0; i < 40 && !(p.s.OwnNo == 2 && p.Idle()); ++i) p.Tick();
  ExpectNumber(p, 2);
  EXPECT_THAT(p.received, ElementsAre(4));
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
  GameState fresh;
  PositionMemory fresh_brain;
  StartGame(fresh, fresh_brain, GameMode::kSecondCopy);
  ASSERT_TRUE(JoinAnnouncedGame(fresh, fresh_brain, 4));
  while (fresh.SowStep != 0) {
    SowNextSeed(fresh);
    AdvanceSow(fresh, fresh_brain);
  }
  EXPECT_EQ(p.s.Board, fresh.Board) << "P's own opening is taken back";
  EXPECT_EQ(p.s.Turn, fresh.Turn);
}

TEST_F(TwoCopies, EscWhileWaitingStillLetsAnAnnouncementPairTheCopy) {
  ASSERT_TRUE(p.PressButton16());
  p.Esc();
  p.Ticks(3);
  EXPECT_EQ(p.s.Turn, 0);
  EXPECT_EQ(p.s.AwaitingPeer, 1);
  EXPECT_FALSE(CanXodFrom(p.s, 3));

  ASSERT_TRUE(q.PressButton16());
  ASSERT_TRUE(q.Click(2));
  p.Tick();
  ExpectNumber(p, 2);
  EXPECT_EQ(p.s.Turn, 2);
  EXPECT_EQ(p.s.SowFrom, 9);
}

TEST_F(TwoCopies, OnlyThisCopysPitsOnItsTurnCanBeClicked) {
  ASSERT_TRUE(p.PressButton16());
  ASSERT_TRUE(q.PressButton16());
  EXPECT_FALSE(p.Click(10)) << "side 2's pits come only from the file";
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
  ASSERT_TRUE(p.Click(3));
  EXPECT_FALSE(p.Click(4)) << "while sowing";
  q.Tick();
  SowOutBoth();
  EXPECT_FALSE(p.Click(4)) << "while the other person is to move";
  EXPECT_FALSE(q.Click(12));
  EXPECT_EQ(dir.ReadMoveFile(), std::nullopt);
  EXPECT_THAT(p.sent, ElementsAre(3));
}

// Two people play whole games at random, their copies' ticks interleaved in
// random order. A person clicks only once their last line has been taken
// (people are slower than a 50 ms tick), and only one of them opens; a race
// of two openers is the unpaired case above.
TEST(TwoCopiesPlaying, ManyWholeGamesStayInStep) {
  for (std::uint32_t seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    TempFolder dir;
    FaultyCalls calls;
    calls.skip_sync = true;
    Copy a(dir.path(), calls), b(dir.path(), calls);
    Copy* copies[2] = {&a, &b};
    SeedRandom(a.s, rng());
    SeedRandom(b.s, rng());
    const int opener = static_cast<int>(rng() % 2);
    bool started[2] = {false, false};
    // Some copies start with a line left from an earlier game.
    if (rng() % 3 == 0) dir.WriteMoveFile("XOD:2,3\r\n");

    long steps = 0;
    for (; steps < 200000; ++steps) {
      if (a.s.Turn == 3 && b.s.Turn == 3 && a.Idle() && b.Idle()) break;
      const int who = static_cast<int>(rng() % 2);
      Copy& c = *copies[who];
      const unsigned action = rng() % 8;
      if (!started[who]) {
        if (action == 0) {
          ASSERT_TRUE(c.PressButton16());
          started[who] = true;
        } else {
          c.Tick();
        }
      } else if (action == 0 && !fs::exists(dir.MoveFilePath()) && (who == opener || c.s.AwaitingPeer == 0)) {
        std::vector<int> playable;
        for (int pit = 1; pit <= 6; ++pit)
          if (CanXodFrom(c.s, pit)) playable.push_back(pit);
        if (!playable.empty()) {
          ASSERT_TRUE(c.Click(playable[rng() % playable.size()]));
        }
      } else {
        c.Tick();
      }
      if (started[0] && started[1] && a.Idle() && b.Idle() && !fs::exists(dir.MoveFilePath())) {
        ASSERT_TRUE(Mirrored(a.s.Board, b.s.Board)) << "after step " << steps;
      }
    }
    ASSERT_LT(steps, 200000) << "the game did not end";

    Copy& first = *copies[opener];
    Copy& second = *copies[1 - opener];
    EXPECT_EQ(first.s.OwnNo, 1);
    EXPECT_EQ(second.s.OwnNo, 2);
    // Every move made once on each side, in order.
    EXPECT_EQ(first.sent, second.received);
    EXPECT_EQ(second.sent, first.received);
    EXPECT_FALSE(first.sent.empty());
    EXPECT_TRUE(Mirrored(a.s.Board, b.s.Board));
    EXPECT_EQ(a.s.Board[0] + a.s.Board[7], kSeedsInGame);
    EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
    EXPECT_THAT(a.errors.messages, IsEmpty());
    EXPECT_THAT(b.errors.messages, IsEmpty());
    // Each knew the other by its presence, and neither was said to have left.
    EXPECT_EQ(a.file.PartnerId(), b.file.OwnId());
    EXPECT_EQ(b.file.PartnerId(), a.file.OwnId());
    EXPECT_FALSE(a.s.PeerLeft || b.s.PeerLeft);
  }
}

}  // namespace
}  // namespace quorin::testing
