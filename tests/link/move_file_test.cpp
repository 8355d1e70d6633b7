// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The move file seen from one copy: the line it writes, how it reads and
// deletes lines, and what it does when the file system refuses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "link_test_support.h"

namespace quorin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class MoveFileTest : public ::testing::Test {
 protected:
  TempFolder dir;
  FaultyCalls calls;
  Copy copy{dir.path(), calls};
  GameState& s = copy.s;
  MoveFile& file = copy.file;

  // This copy as number 2 of a running game, waiting for number 1's move.
  void BecomeNumberTwoAwaitingAMove() {
    ASSERT_TRUE(copy.PressButton16());
    s.OwnNo = 2;
    s.PeerNo = 1;
    s.AwaitingPeer = 0;
    s.Turn = 2;
  }
};

TEST_F(MoveFileTest, SendXodWritesTheLineByteForByte) {
  struct Case {
    int own_no, awaiting, pit;
    const char* line;
  };
  for (const Case& c : {Case{1, 1, 3, "XOD:1,3,new\r\n"}, Case{1, 0, 4, "XOD:1,4\r\n"}, Case{2, 0, 5, "XOD:2,5\r\n"},
                        Case{2, 0, 6, "XOD:2,6\r\n"}, Case{1, 1, 1, "XOD:1,1,new\r\n"}}) {
    fs::remove(dir.MoveFilePath());
    s.OwnNo = c.own_no;
    s.AwaitingPeer = c.awaiting;
    ASSERT_TRUE(file.SendXod(s, c.pit));
    EXPECT_EQ(dir.ReadMoveFile(), c.line);
    // Nothing half-made is left beside it.
    EXPECT_THAT(dir.Names(), ElementsAre("quorin.snd"));
  }
  EXPECT_FALSE(file.SendXod(s, 0));
  EXPECT_FALSE(file.SendXod(s, 7));
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,1,new\r\n");
  EXPECT_TRUE(copy.errors.messages.empty());
}

TEST_F(MoveFileTest, AReaderSeesNoFileOrTheWholeLineNeverAPart) {
  std::vector<std::optional<std::string>> seen;
  calls.on_write = [&] { seen.push_back(dir.ReadMoveFile()); };
  s.OwnNo = 1;
  ASSERT_TRUE(file.SendXod(s, 2));
  ASSERT_THAT(seen, SizeIs(1));
  EXPECT_EQ(seen[0], std::nullopt);
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,2\r\n");
}

// The other copy has not read this copy's last line: the next one waits in
// this copy, in order, and goes out on the first tick after the file is gone.
TEST_F(MoveFileTest, ALineNotYetReadIsNeverOverwritten) {
  s.OwnNo = 1;
  s.LinkMode = true;
  ASSERT_TRUE(file.SendXod(s, 1));
  ASSERT_TRUE(file.SendXod(s, 2));
  ASSERT_TRUE(file.SendXod(s, 3));
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,1\r\n");
  EXPECT_THAT(file.WaitingLines(), ElementsAre("XOD:1,2\r\n", "XOD:1,3\r\n"));
  copy.Ticks(3);
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,1\r\n");
  for (const char* next : {"XOD:1,2\r\n", "XOD:1,3\r\n"}) {
    fs::remove(dir.MoveFilePath());  // the other copy read it
    copy.Tick();
    EXPECT_EQ(dir.ReadMoveFile(), next);
  }
  EXPECT_THAT(file.WaitingLines(), IsEmpty());
  EXPECT_THAT(dir.Names(), ElementsAre("quorin.snd"));

  // A line that cannot go out when its turn comes is said once, and tried
  // again every tick.
  ASSERT_TRUE(file.SendXod(s, 4));
  fs::remove(dir.MoveFilePath());
  calls.create = {EACCES, 3};
  copy.Ticks(3);
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
  ASSERT_THAT(copy.errors.messages, SizeIs(1));
  EXPECT_THAT(copy.errors.messages[0], HasSubstr("Could not create the move file quorin.snd: Permission denied"));
  copy.Tick();
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,4\r\n");

  // A new game drops what the old one had still to send.
  ASSERT_TRUE(file.SendXod(s, 5));
  fs::remove(dir.MoveFilePath());
  ASSERT_TRUE(copy.PressButton16());
  EXPECT_THAT(file.WaitingLines(), IsEmpty());
  copy.Tick();
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
}

TEST_F(MoveFileTest, LoadXodAndDelFileReadTheFirstLine) {
  struct Case {
    std::optional<std::string> content;
    int expected;
    bool loads;
    int pit;
    bool survives_start;  // left by DelFile(false)
  };
  const Case cases[] = {
      {std::nullopt, 1, false, 0, false},
      {"", 1, false, 0, false},  // just created by the other copy
      {"XOD:1,3\r\n", 1, true, 3, false},
      {"XOD:1,3,new\r\n", 1, true, 3, true},
      {"XOD:2,5\r\n", 2, true, 5, false},
      {"XOD:2,5\r\n", 1, false, 0, false},  // not from the expected sender
      {"XOD:1,6\n", 1, true, 6, false},
      {"XOD:1,4\r\nXOD:2,5,new\r\n", 1, true, 4, false},  // only the first line counts
      {"XOD:2,1,new", 2, true, 1, true},                  // no line end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content.value_or("(no file)"));
    std::error_code ec;
    fs::remove(dir.MoveFilePath(), ec);
    if (c.content) dir.WriteMoveFile(*c.content);

    int pit = 0;
    EXPECT_EQ(file.LoadXod(pit, c.expected), c.loads);
    EXPECT_EQ(pit, c.pit);
    EXPECT_EQ(dir.ReadMoveFile(), c.content) << "LoadXod leaves the file alone";

    EXPECT_TRUE(file.DelFile(false));
    EXPECT_EQ(dir.ReadMoveFile().has_value(), c.survives_start);
    EXPECT_TRUE(file.DelFile(true));
    EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
  }
  EXPECT_TRUE(copy.errors.messages.empty());
}

TEST_F(MoveFileTest, MalformedLinesAreConsumedOnceAndNeverPlayed) {
  const char* lines[] = {"XOD:x,3\r\n", "XOD:1,x\r\n", "XOD:1,0\r\n", "XOD:1,7\r\n", "XOD:1,9,new\r\n",
                         "XOD:1\r\n",   "XOD\r\n",     "\r\n",        "XOD:1,\r\n",  "XOD:-1,3\r\n"};
  for (bool waiting : {false, true}) {
    for (const char* line : lines) {
      SCOPED_TRACE(std::string(waiting ? "waiting, " : "number 2, ") + line);
      if (waiting) {
        ASSERT_TRUE(copy.PressButton16());
      } else {
        BecomeNumberTwoAwaitingAMove();
      }
      const GameState before = s;
      dir.WriteMoveFile(line);
      copy.Tick();
      EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
      EXPECT_EQ(s.SowStep, 0);
      EXPECT_EQ(s.Board, before.Board);
      EXPECT_EQ(s.Turn, before.Turn);
      EXPECT_EQ(s.OwnNo, before.OwnNo);
      EXPECT_EQ(s.AwaitingPeer, before.AwaitingPeer);
      copy.Esc();
    }
  }
  EXPECT_TRUE(copy.errors.messages.empty());
}

TEST_F(MoveFileTest, ALineFromAnyOtherSenderStaysForItsReader) {
  BecomeNumberTwoAwaitingAMove();
  for (const char* line : {"XOD:2,3\r\n", "XOD:3,3\r\n", "XOD:0,1,new\r\n"}) {
    dir.WriteMoveFile(line);
    copy.Ticks(3);
    EXPECT_EQ(dir.ReadMoveFile(), line);
    EXPECT_EQ(s.SowStep, 0);
    EXPECT_EQ(s.Turn, 2);
  }
}

TEST_F(MoveFileTest, AMoveFromAnEmptyPitIsDroppedNotPlayed) {
  BecomeNumberTwoAwaitingAMove();
  s.Board[12] = 0;  // boards out of step: the other copy's pit 5 is empty here
  s.Board[7] = 6;
  dir.WriteMoveFile("XOD:1,5\r\n");
  copy.Tick();
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Turn, 2);
}

TEST_F(MoveFileTest, AnUndeletableFileIsReportedOnceAndItsMoveWaitsUntilItIsGone) {
  BecomeNumberTwoAwaitingAMove();
  dir.WriteMoveFile("XOD:1,4\r\n");
  calls.unlink_move_file = {EPERM, -1};
  copy.Ticks(10);
  EXPECT_EQ(s.SowStep, 0) << "a move must not be made while its line is still there";
  EXPECT_EQ(s.Board[11], 6);
  ASSERT_THAT(copy.errors.messages, SizeIs(1));
  EXPECT_THAT(copy.errors.messages[0], HasSubstr("quorin.snd"));
  EXPECT_THAT(copy.errors.messages[0], HasSubstr("Operation not permitted"));

  calls.unlink_move_file = {};
  copy.Tick();
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(s.SowFrom, 11);
  EXPECT_THAT(copy.received, ElementsAre(4));

  // A later episode is news again.
  copy.SowOut();
  s.Turn = 2;
  dir.WriteMoveFile("XOD:1,1\r\n");
  calls.unlink_move_file = {EPERM, 2};
  copy.Ticks(3);
  EXPECT_THAT(copy.errors.messages, SizeIs(2));
  EXPECT_THAT(copy.received, ElementsAre(4, 1));
}

TEST_F(MoveFileTest, AFileThatCannotBeOpenedOrReadIsReportedOnceAndTriedEveryTick) {
  BecomeNumberTwoAwaitingAMove();
  // A folder under the file's name opens but cannot be read, for root too.
  fs::create_directory(dir.MoveFilePath());
  copy.Ticks(5);
  EXPECT_EQ(s.SowStep, 0);
  ASSERT_THAT(copy.errors.messages, SizeIs(1));
  EXPECT_THAT(copy.errors.messages[0], HasSubstr("Could not read the move file quorin.snd"));
  fs::remove(dir.MoveFilePath());

  copy.errors.messages.clear();
  dir.WriteMoveFile("XOD:1,4\r\n");
  calls.open_read = {EACCES, 5};
  copy.Ticks(5);
  EXPECT_EQ(s.SowStep, 0);
  ASSERT_THAT(copy.errors.messages, SizeIs(1));
  EXPECT_THAT(copy.errors.messages[0], HasSubstr("Could not open the move file quorin.snd: Permission denied"));
  copy.Tick();
  EXPECT_THAT(copy.received, ElementsAre(4));
}

TEST_F(MoveFileTest, CreatingTheFileIsRetriedBriefly) {
  ASSERT_TRUE(copy.PressButton16());
  calls.create = {EACCES, 3};
  const int before = calls.creates;
  EXPECT_TRUE(copy.Click(3));
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,3,new\r\n");
  EXPECT_EQ(s.SowStep, 1);
  EXPECT_EQ(calls.creates - before, 4);
  EXPECT_THAT(calls.pauses, SizeIs(3));
  EXPECT_TRUE(copy.errors.messages.empty());
}

TEST_F(MoveFileTest, AFileThatCannotBeCreatedWithinASecondStopsTheMove) {
  ASSERT_TRUE(copy.PressButton16());
  const Cells board = s.Board;
  calls.create = {EACCES, -1};
  EXPECT_FALSE(copy.Click(3));
  EXPECT_GT(calls.creates, 2);
  EXPECT_LE(calls.Slept(), MoveFile::kRetryLimit);
  for (auto pause : calls.pauses) EXPECT_GT(pause.count(), 0) << "no busy loop";
  ASSERT_THAT(copy.errors.messages, SizeIs(1));
  EXPECT_THAT(copy.errors.messages[0], HasSubstr("Could not create the move file quorin.snd"));
  EXPECT_THAT(copy.errors.messages[0], HasSubstr("Permission denied"));
  // A move never starts unless its line was written.
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Board, board);
  EXPECT_EQ(s.AwaitingPeer, 1);
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));

  // The person can simply try again.
  calls.create = {};
  EXPECT_TRUE(copy.Click(3));
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,3,new\r\n");
}

// Every step of the write failing, on file systems with and without files
// that have no name yet: no line, no half-made file, the move not made.
TEST_F(MoveFileTest, AFailedWriteLeavesNothingAndTheMoveIsNotMade) {
  struct Case {
    Fault FaultyCalls::*step;
    bool retried;  // putting the file in place is part of creating it
    const char* message;
  };
  for (bool unnamed : {true, false}) {
    for (const Case& c : {Case{&FaultyCalls::create, true, "Could not create the move file quorin.snd"},
                          Case{&FaultyCalls::write, false, "Could not write the move file quorin.snd"},
                          Case{&FaultyCalls::fsync, false, "Could not write the move file quorin.snd"},
                          Case{&FaultyCalls::place, true, "Could not create the move file quorin.snd"}}) {
      SCOPED_TRACE(std::string(c.message) + (unnamed ? "" : ", named temporary"));
      calls.open_temporary = unnamed ? Fault{} : Fault{EOPNOTSUPP, -1};
      calls.pauses.clear();
      copy.errors.messages.clear();
      calls.*c.step = {ENOSPC, -1};
      s.OwnNo = 1;
      EXPECT_FALSE(file.SendXod(s, 2));
      calls.*c.step = {};
      EXPECT_THAT(dir.Names(), IsEmpty());
      EXPECT_THAT(file.WaitingLines(), IsEmpty());
      EXPECT_EQ(calls.pauses.empty(), !c.retried);
      ASSERT_THAT(copy.errors.messages, SizeIs(1));
      EXPECT_THAT(copy.errors.messages[0], HasSubstr(c.message));
      EXPECT_THAT(copy.errors.messages[0], HasSubstr("No space left on device"));
      ASSERT_TRUE(file.SendXod(s, 2));
      EXPECT_EQ(dir.ReadMoveFile(), "XOD:1,2\r\n");
      EXPECT_THAT(dir.Names(), ElementsAre("quorin.snd"));
      fs::remove(dir.MoveFilePath());
    }
  }
}

TEST_F(MoveFileTest, AHalfMadeFileLeftByADeadCopyIsRemoved) {
  const fs::path stale = dir.path() / "quorin.snd.new-4242-17-0";
  std::ofstream(stale) << "XOD:1,";
  s.OwnNo = 2;
  ASSERT_TRUE(file.SendXod(s, 4));
  EXPECT_EQ(dir.ReadMoveFile(), "XOD:2,4\r\n");
  EXPECT_THAT(dir.Names(), ElementsAre("quorin.snd"));
}

TEST_F(MoveFileTest, StartingAGameRetriesClearingTheFileBriefly) {
  dir.WriteMoveFile("XOD:2,5\r\n");
  calls.open_read = {EACCES, 2};
  ASSERT_TRUE(copy.PressButton16());
  EXPECT_FALSE(fs::exists(dir.MoveFilePath()));
  EXPECT_THAT(calls.pauses, SizeIs(2));
  EXPECT_EQ(s.AwaitingPeer, 1);
  EXPECT_EQ(s.Turn, 1);
  EXPECT_TRUE(s.LinkMode);
}

TEST_F(MoveFileTest, AGameThatCannotClearTheFileDoesNotStartWaiting) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* message;
  };
  const Case cases[] = {
      {"cannot open",
       [&] {
         calls.open_read = {EACCES, -1};
       },
       "Could not open the move file quorin.snd"},
      {"cannot delete",
       [&] {
         calls.unlink_move_file = {EBUSY, -1};
       },
       "Could not delete the move file quorin.snd"},
      {"cannot read",
       [&] {
         fs::remove(dir.MoveFilePath());
         fs::create_directory(dir.MoveFilePath());
       },
       "Could not read the move file quorin.snd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.WriteMoveFile("XOD:2,5\r\n");
    c.arrange();
    calls.pauses.clear();
    copy.errors.messages.clear();
    EXPECT_FALSE(copy.PressButton16());
    EXPECT_GT(calls.pauses.size(), 1u);
    EXPECT_LE(calls.Slept(), MoveFile::kRetryLimit);
    ASSERT_THAT(copy.errors.messages, SizeIs(1));
    EXPECT_THAT(copy.errors.messages[0], HasSubstr(c.message));
    EXPECT_EQ(s.Turn, 0);
    EXPECT_EQ(s.AwaitingPeer, 0);
    EXPECT_FALSE(s.LinkMode);
    // Nothing is polled, and no move can be started.
    copy.Ticks(3);
    EXPECT_FALSE(CanXodFrom(s, 3));
    EXPECT_EQ(s.Turn, 0);
    calls = FaultyCalls{};
    fs::remove_all(dir.MoveFilePath());
  }
}

// A message box runs the window's event loop, so ticks go on while it shows.
TEST_F(MoveFileTest, TicksRunningWhileAFailedStartIsShownFindNoGame) {
  class TickingReport final : public ErrorReport {
   public:
    using ErrorReport::Report;
    std::function<void()> during;
    void Report(std::string_view) override { during(); }
  } report;
  GameState g;
  PositionMemory brain;
  Session session(g, brain);
  MoveFile shown_file(dir.path(), report, calls);
  dir.WriteMoveFile("XOD:1,3\r\n");
  calls.unlink_move_file = {EBUSY, -1};
  bool started_meanwhile = true;
  report.during = [&] {
    calls.unlink_move_file = {};  // the file came free while the message was up
    shown_file.PollMoveFile(session);
    started_meanwhile = g.SowStep != 0 || g.Turn != 0;
  };
  EXPECT_FALSE(shown_file.StartSharedFileGame(session));
  EXPECT_FALSE(started_meanwhile);
  EXPECT_EQ(g.Turn, 0);
  EXPECT_EQ(g.SowStep, 0);
}

}  // namespace
}  // namespace quorin::testing
