// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies of the game in one folder, each with its own memory read from
// the one file: whichever saves last adds its learning to the other's.
#include "quorin/memory_file/memory_on_disk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../files/faulty_calls.h"
#include "../files/fingerprint.h"
#include "memory_test_util.h"
#include "quorin/analysis/match.h"
#include "quorin/engine/rules.h"
#include "support/temp_folder.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

// A copy of the game as far as its memory goes: what it read, its games.
struct Copy {
  GameState s;
  PositionMemory brain;
  MemoryOnDisk disk;
  CollectingErrorReport report;
  std::vector<std::vector<Move>> games;  // every game it finished, in order

  void Load(const fs::path& file) { LoadMemoryFile(brain, file, report, &disk); }
  // `n` games against the computer, side 1 at random.
  void Play(std::mt19937& random, int n) {
    for (int g = 0; g < n; ++g) {
      StartComputerGame(s, brain, 1 + static_cast<int>(random() % 2));
      std::vector<Move> moves;
      const Side1Player side1 = [&](const GameState& st) {
        std::vector<int> pits;
        for (int p = 1; p <= 6; ++p)
          if (st.Board[p] > 0) pits.push_back(p);
        return pits[random() % pits.size()];
      };
      ASSERT_TRUE(PlayGame(s, brain, side1, &moves));
      games.push_back(moves);
    }
  }
};

PositionMemory AfterGames(const PositionMemory& start, const std::vector<std::vector<Move>>& games) {
  std::optional<PositionMemory> m = Replayed(start, games);
  EXPECT_TRUE(m) << "the games do not replay";
  return m ? std::move(*m) : PositionMemory{};
}

class MemoryOnDiskTest : public ::testing::Test {
 protected:
  // A memory of earlier games, on disk.
  PositionMemory Earlier(std::mt19937& random, int games) {
    Copy c;
    c.Play(random, games);
    CollectingErrorReport report;
    EXPECT_TRUE(SaveBrain(c.brain, file_, report));
    return std::move(c.brain);
  }
  std::string Read() const { return support::ReadBytes(file_); }
  static std::string Bytes(const PositionMemory& brain) {
    const std::vector<std::uint8_t> b = EncodeBrain(brain);
    return std::string(b.begin(), b.end());
  }

  support::TempFolder folder_;
  fs::path file_ = folder_.path() / kMemoryFileName;
};

// A saves after B read the file; B saves over A's file; A, having saved
// while it played on (as a session manager asks), plays on and saves at
// exit. The file is then what one copy playing all those games in that
// order would have learnt, byte for byte, from an empty folder or a memory.
TEST_F(MemoryOnDiskTest, TwoCopiesBothKeepWhatTheyLearnt) {
  for (const int earlier : {0, 30}) {
    SCOPED_TRACE("earlier games: " + std::to_string(earlier));
    std::mt19937 random(17 + earlier);
    fs::remove(file_);
    const PositionMemory start = earlier ? Earlier(random, earlier) : PositionMemory{};
    Copy a, b;
    a.Load(file_);
    b.Load(file_);
    a.Play(random, 12);
    ASSERT_TRUE(SaveBrainAtExit(a.s, a.brain, file_, a.report, a.disk, {}, /*plays_on=*/true));
    EXPECT_EQ(Read(), Bytes(a.brain)) << "alone, a copy writes its memory as it is";
    b.Play(random, 12);
    ASSERT_TRUE(SaveBrainAtExit(b.s, b.brain, file_, b.report, b.disk));
    std::vector<std::vector<Move>> all = a.games;
    all.insert(all.end(), b.games.begin(), b.games.end());
    EXPECT_EQ(Read(), Bytes(AfterGames(start, all)));

    const std::size_t a_first = a.games.size();
    a.Play(random, 5);
    ASSERT_TRUE(SaveBrainAtExit(a.s, a.brain, file_, a.report, a.disk));
    all.insert(all.end(), a.games.begin() + static_cast<std::ptrdiff_t>(a_first), a.games.end());
    EXPECT_EQ(Read(), Bytes(AfterGames(start, all)));
    EXPECT_TRUE(a.report.messages.empty());
    EXPECT_TRUE(b.report.messages.empty());
  }
}

// Records by hand: what is on disk, what this copy read, what it has now.
TEST_F(MemoryOnDiskTest, WhatWasLearntSinceTheReadIsAddedRecordByRecord) {
  auto rec = [](int first_pit, std::initializer_list<int> played, std::initializer_list<int> won) {
    return RecordOf({first_pit, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, played, won);
  };
  PositionMemory base, now;
  // Learnt since the read: 2 games of move 1, 1 not lost.
  base.Append(rec(7, {3, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}));
  now.Append(rec(7, {5, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}));
  // Read, nothing learnt, and the file no longer has it: stays out.
  base.Append(rec(8, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}));
  now.Append(rec(8, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}));
  // Read, learnt of, not in the file: comes back with what was learnt.
  base.Append(rec(9, {1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}));
  now.Append(rec(9, {1, 4, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0}));
  // A later record of a position read before it: never played from.
  base.Append(rec(7, {9, 9, 0, 0, 0, 0}, {9, 9, 0, 0, 0, 0}));
  now.Append(rec(7, {9, 9, 0, 0, 0, 0}, {9, 9, 0, 0, 0, 0}));
  // New since the read, no game finished yet: as it is.
  now.Append(rec(10, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}));
  // New, and also made by the other copy: its counters added.
  now.Append(rec(11, {0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}));

  const std::vector<BrainRec> on_disk = {
      rec(11, {0, 0, 2, 0, 0, 0}, {0, 0, 0, 0, 0, 0}),  // the other copy's new one, first
      rec(7, {4, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}),
      rec(7, {50, 0, 0, 0, 0, 0}, {50, 0, 0, 0, 0, 0}),  // its later equal stays as it is
  };
  const std::vector<BrainRec> expected = {
      rec(11, {0, 0, 3, 0, 0, 0}, {0, 0, 1, 0, 0, 0}),  rec(7, {6, 0, 0, 0, 0, 1}, {2, 0, 0, 0, 0, 1}),
      rec(7, {50, 0, 0, 0, 0, 0}, {50, 0, 0, 0, 0, 0}), rec(9, {0, 4, 0, 0, 0, 0}, {0, 4, 0, 0, 0, 0}),
      rec(10, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}),
  };
  EXPECT_EQ(MergeLearnt(on_disk, base, now), expected);
}

// Counters beyond what the file holds are added in full, then fitted once.
TEST_F(MemoryOnDiskTest, CountersAboveWhatTheFileHoldsAddUpBeforeTheyAreFitted) {
  const BrainRec read = RecordOf({7, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {900, 0, 0, 0, 0, 0}, {600, 0, 0, 0, 0, 0});
  BrainRec played_on = read;
  played_on.Played[1] = 1900;
  played_on.Won[1] = 1600;
  PositionMemory base, now;
  base.Append(read);
  now.Append(played_on);
  const std::vector<BrainRec> merged = MergeLearnt({read}, base, now);
  ASSERT_EQ(merged.size(), 1u);
  EXPECT_EQ(merged[0].Played[1], 1900);
  EXPECT_EQ(merged[0].Won[1], 1600);
}

// What another copy wrote and this one cannot read is not written over; a
// damaged one is kept whole under another name and what it still holds
// takes this copy's learning.
TEST_F(MemoryOnDiskTest, AChangedFileThatCannotBeReadWholeIsKeptAsItIs) {
  std::mt19937 random(5);
  Earlier(random, 3);
  {
    Copy a;
    a.Load(file_);
    a.Play(random, 2);
    fs::remove(file_);
    ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
    const std::string before = testing::Fingerprint(file_);
    EXPECT_FALSE(SaveBrainAtExit(a.s, a.brain, file_, a.report, a.disk));
    EXPECT_EQ(testing::Fingerprint(file_), before);
    ASSERT_FALSE(a.report.messages.empty());
    EXPECT_NE(a.report.messages.back().find("was not saved"), std::string::npos) << a.report.messages.back();
    fs::remove(file_);
  }
  Copy a;
  a.Load(file_);  // no file: an empty memory
  a.Play(random, 2);
  const BrainRec kept = WorkedExampleRecord();
  const std::string damaged = LegacyText(kept, "00") + "\r\n0606";
  support::WriteBytes(file_, damaged);
  EXPECT_TRUE(SaveBrainAtExit(a.s, a.brain, file_, a.report, a.disk));
  ASSERT_EQ(a.report.messages.size(), 2u);
  EXPECT_NE(a.report.messages[0].find("damaged"), std::string::npos) << a.report.messages[0];
  EXPECT_NE(a.report.messages[1].find("kept whole as"), std::string::npos) << a.report.messages[1];
  std::vector<std::string> names = folder_.Names();
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], kMemoryFileName);
  EXPECT_EQ(support::ReadBytes(folder_.path() / names[1]), damaged);
  PositionMemory with_kept;
  with_kept.Append(kept);
  PositionMemory expected = AfterGames(with_kept, a.games);
  EXPECT_EQ(Read(), Bytes(expected));
}

// Savers take turns: one that finds the folder locked waits, then sees the
// file the other wrote; one that waits too long saves all the same.
class LockHolder final : public testing::FaultyCalls {
 public:
  std::function<void()> on_sleep;
  void Sleep(std::chrono::milliseconds pause) override {
    FaultyCalls::Sleep(pause);
    if (on_sleep) on_sleep();
  }
};

TEST_F(MemoryOnDiskTest, SaversInOneFolderTakeTurns) {
  std::mt19937 random(9);
  const PositionMemory start = Earlier(random, 4);
  Copy a, b;
  a.Load(file_);
  b.Load(file_);
  a.Play(random, 3);
  b.Play(random, 3);
  const int held = ::open(folder_.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  LockHolder calls;
  // The other saver finishes while this one waits.
  calls.on_sleep = [&] {
    if (calls.pauses.size() != 1) return;
    ::close(held);
    CollectingErrorReport report;
    EXPECT_TRUE(SaveLearnt(a.brain, file_, report, a.disk, false));
  };
  ASSERT_TRUE(SaveLearnt(b.brain, file_, b.report, b.disk, false, calls));
  EXPECT_FALSE(calls.pauses.empty());
  std::vector<std::vector<Move>> all = a.games;
  all.insert(all.end(), b.games.begin(), b.games.end());
  EXPECT_EQ(Read(), Bytes(AfterGames(start, all)));

  // A lock nobody lets go of: the save goes ahead after a while.
  Copy c;
  c.Load(file_);
  c.Play(random, 1);
  const int stuck = ::open(folder_.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(::flock(stuck, LOCK_EX), 0);
  LockHolder waiting;
  ASSERT_TRUE(SaveLearnt(c.brain, file_, c.report, c.disk, false, waiting));
  EXPECT_GE(waiting.Slept(), std::chrono::seconds(5));
  EXPECT_EQ(Read(), Bytes(c.brain));
  ::close(stuck);
}

}  // namespace
}  // namespace quorin
