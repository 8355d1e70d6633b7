// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The copies' presences beside the move file: a partner that goes is told
// within a few looks, a third copy keeps out of a pair's game, and a partner
// without a presence is never said to have gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "link_test_support.h"
#include "quorin/engine/describe.h"
#include "quorin/link/presence.h"

namespace quorin::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Stage = PresenceRecord::Stage;

// Ticks for two seconds of play.
constexpr int kTwoSeconds = 40;

TEST(PresenceRecordTest, ARecordReadsBackAndAHalfWrittenOneIsRefused) {
  const PresenceRecord records[] = {
      {Stage::kIdle, ""},
      {Stage::kWaiting, ""},
      {Stage::kOpened, "0123456789abcdef"},
      {Stage::kPaired, "fedcba9876543210"},
      {Stage::kPaired, "-"},
      {Stage::kPlaying, "0123456789abcdef"},
      {Stage::kOver, "0123456789abcdef"},
  };
  for (const PresenceRecord& r : records) {
    const std::string text = FormatPresence(r);
    EXPECT_EQ(text.size(), FormatPresence(records[0]).size()) << "one width for all";
    EXPECT_EQ(ParsePresence(text), r) << text;
  }
  // A reader that met a write half done sees the new record's start over the
  // old one's end.
  const std::string opened = FormatPresence({Stage::kOpened, "0123456789abcdef"});
  const std::string paired = FormatPresence({Stage::kPaired, "fedcba9876543210"});
  for (std::size_t cut = 1; cut < paired.size(); ++cut) {
    const std::string mixed = paired.substr(0, cut) + opened.substr(cut);
    if (mixed != paired && mixed != opened) {
      EXPECT_EQ(ParsePresence(mixed), std::nullopt) << mixed;
    }
  }
  EXPECT_EQ(ParsePresence(""), std::nullopt);
  EXPECT_EQ(ParsePresence(opened.substr(1) + " "), std::nullopt);
}

class PresenceTest : public ::testing::Test {
 protected:
  TempFolder dir;
  std::unique_ptr<Copy> p = std::make_unique<Copy>(dir.path());
  std::unique_ptr<Copy> q = std::make_unique<Copy>(dir.path());

  void TickBoth(int n) {
    for (int i = 0; i < n; ++i) {
      p->Tick();
      if (q) q->Tick();
    }
  }
  // P opens with pit 3, Q joins, both learn who the other is.
  void Pair() {
    ASSERT_TRUE(p->PressButton16());
    ASSERT_TRUE(q->PressButton16());
    ASSERT_TRUE(p->Click(3));
    for (int i = 0; i < kTwoSeconds && (p->file.PartnerId().empty() || q->file.PartnerId().empty()); ++i) TickBoth(1);
    ASSERT_EQ(p->file.PartnerId(), q->file.OwnId());
    ASSERT_EQ(q->file.PartnerId(), p->file.OwnId());
    p->SowOut();
    q->SowOut();
    ASSERT_EQ(q->s.Turn, 1);
  }
  // Ticks both until P's game has ended; false when it had not after two
  // seconds.
  bool PEnds() {
    for (int i = 0; i < kTwoSeconds; ++i) {
      TickBoth(1);
      if (p->s.Turn == kTurnNone) return true;
    }
    return false;
  }
};

TEST_F(PresenceTest, APartnerThatLeavesEndsTheGameWithTheScoreSoFar) {
  const struct {
    const char* what;
    std::function<void(std::unique_ptr<Copy>&)> leave;
  } cases[] = {
      {"closed", [](std::unique_ptr<Copy>& c) { c.reset(); }},
      {"Esc", [](std::unique_ptr<Copy>& c) { c->Esc(); }},
      {"started a game against the computer",
       [](std::unique_ptr<Copy>& c) {
         c->Esc();
         c->session.StartGame(GameMode::kComputer);
       }},
      {"started another game with a second copy",
       [](std::unique_ptr<Copy>& c) {
         c->Esc();
         c->PressButton16();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    p = std::make_unique<Copy>(dir.path());
    q = std::make_unique<Copy>(dir.path());
    Pair();
    // Q's move is sown here while Q goes.
    ASSERT_TRUE(q->Click(5));
    TickBoth(2);
    ASSERT_NE(p->s.SowStep, 0);
    c.leave(q);
    const Cells board_before = p->s.Board;
    ASSERT_TRUE(PEnds());
    EXPECT_TRUE(p->s.PeerLeft);
    EXPECT_EQ(p->s.SowStep, 0) << "the move under way was sown to its end first";
    EXPECT_NE(p->s.Board, board_before);
    const StatusFacts status = DescribeStatus(p->s);
    EXPECT_EQ(status.kind, StatusKind::kPeerLeft);
    EXPECT_EQ(status.score.store1, p->s.Board[kStore1]);
    EXPECT_EQ(status.score.store2, p->s.Board[kStore2]);
    EXPECT_TRUE(p->session.ButtonAvailable(kButtonSecondCopy)) << "as after Esc";
    EXPECT_THAT(p->errors.messages, IsEmpty());
    // A new game forgets it.
    q.reset();
    ASSERT_TRUE(p->PressButton16());
    EXPECT_FALSE(p->s.PeerLeft);
    p->Esc();
  }
}

// The lock goes with the process, however it ends: a copy killed outright
// leaves its file behind, held by nobody.
TEST_F(PresenceTest, APartnerKilledOutrightIsToldByItsLock) {
  q.reset();
  ASSERT_TRUE(p->PressButton16());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Never outlives the test, whatever becomes of it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    Copy other(dir.path());
    other.PressButton16();
    for (int i = 0; i < 4000; ++i) {
      other.Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::_exit(0);
  }
  struct Reaper {
    pid_t pid;
    ~Reaper() {
      if (pid <= 0) return;
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  } reaper{child};
  ASSERT_TRUE(p->Click(3));
  for (int i = 0; i < 2000 && p->file.PartnerId().empty(); ++i) {
    p->Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(p->file.PartnerId().empty()) << "the child never joined";
  p->SowOut();
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  reaper.pid = 0;
  EXPECT_THAT(dir.Presences(), SizeIs(2)) << "a killed copy cannot remove its file";
  ASSERT_TRUE(PEnds());
  EXPECT_TRUE(p->s.PeerLeft);
  EXPECT_EQ(DescribeStatus(p->s).kind, StatusKind::kPeerLeft);
  // Its file is cleared away by the next copy that looks around.
  Copy r(dir.path());
  ASSERT_TRUE(r.PressButton16());
  r.Ticks(3 * MoveFile::kPresenceTicks);
  EXPECT_THAT(dir.Presences(), SizeIs(2)) << "P's and R's";
}

// A partner that speaks only the move file (written here by hand) is never
// said to have gone, however long it takes.
TEST_F(PresenceTest, APartnerWithoutAPresenceIsNeverSaidToHaveLeft) {
  q.reset();
  ASSERT_TRUE(p->PressButton16());
  ASSERT_TRUE(p->Click(3));
  p->SowOut();
  fs::remove(dir.MoveFilePath());  // the other copy took the opening
  p->Ticks(10 * kTwoSeconds);
  EXPECT_EQ(p->s.Turn, 2);
  dir.WriteMoveFile("XOD:2,5\r\n");
  p->Tick();
  EXPECT_EQ(p->s.SowFrom, 12);
  p->Ticks(10 * kTwoSeconds);
  EXPECT_NE(p->s.Turn, kTurnNone);
  EXPECT_FALSE(p->s.PeerLeft);
  EXPECT_TRUE(p->file.PartnerId().empty());
}

// A folder whose file system takes no locks, or cannot tell them: the copies
// play as copies without presences do, and nobody is ever said to have gone.
TEST(PresenceFaults, WithoutLocksTheCopiesPlayOnAndNoneIsSaidToHaveGone) {
  for (const bool cannot_lock : {true, false}) {
    SCOPED_TRACE(cannot_lock ? "no lock can be taken" : "no lock can be told");
    TempFolder dir;
    FaultyCalls calls;
    (cannot_lock ? calls.lock : calls.look) = {EINVAL, -1};
    auto p = std::make_unique<Copy>(dir.path(), calls);
    auto q = std::make_unique<Copy>(dir.path(), calls);
    ASSERT_TRUE(p->PressButton16());
    ASSERT_TRUE(q->PressButton16());
    ASSERT_TRUE(p->Click(3));
    for (int i = 0; i < kTwoSeconds; ++i) {
      p->Tick();
      q->Tick();
    }
    EXPECT_EQ(q->s.OwnNo, 2);
    EXPECT_TRUE(Mirrored(p->s.Board, q->s.Board));
    EXPECT_TRUE(p->file.PartnerId().empty() && q->file.PartnerId().empty());
    if (cannot_lock) {
      EXPECT_THAT(dir.Presences(), IsEmpty()) << "none made that could not be held";
    }
    q.reset();
    p->Ticks(4 * kTwoSeconds);
    EXPECT_FALSE(p->s.PeerLeft);
    EXPECT_EQ(p->s.Turn, kTurnSide2);
    EXPECT_THAT(p->errors.messages, IsEmpty());
  }
}

TEST_F(PresenceTest, AThirdCopyKeepsOutOfAPairsGame) {
  Pair();
  // Q's move is in the file when R comes.
  ASSERT_TRUE(q->Click(6));
  Copy r(dir.path());
  EXPECT_FALSE(r.PressButton16());
  ASSERT_THAT(r.errors.messages, SizeIs(1));
  EXPECT_THAT(r.errors.messages[0], HasSubstr("already playing each other"));
  EXPECT_EQ(r.s.Turn, kTurnNone);
  EXPECT_TRUE(r.s.KeptOut);
  EXPECT_EQ(DescribeStatus(r.s).kind, StatusKind::kKeptOut);
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:2,6\r\n") << "R left the pair's line alone";
  r.Ticks(10);
  TickBoth(20);
  EXPECT_THAT(p->received, ::testing::ElementsAre(6));
  EXPECT_TRUE(Mirrored(p->s.Board, q->s.Board));
}

// R waits before P and Q pair; once they have, R stops waiting, and never
// takes one of P's plain lines for an opening.
TEST_F(PresenceTest, AWaitingThirdCopyStopsWaitingOnceTheOthersHavePaired) {
  Copy r(dir.path());
  ASSERT_TRUE(r.PressButton16());
  Pair();
  for (int i = 0; i < kTwoSeconds && r.s.AwaitingPeer > 0; ++i) r.Tick();
  EXPECT_EQ(r.s.AwaitingPeer, 0);
  EXPECT_EQ(r.s.Turn, kTurnNone);
  EXPECT_TRUE(r.s.KeptOut);
  ASSERT_THAT(r.errors.messages, SizeIs(1));
  EXPECT_THAT(r.errors.messages[0], HasSubstr("now playing each other"));
  EXPECT_THAT(r.received, IsEmpty());
}

}  // namespace
}  // namespace quorin::testing
