// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The solver against plain minimax over the game's own rules (PlayMove on a
// game state, so extra turns and the end sweep are the game's and not a copy
// of them), the endgame tables entry by entry, their file, and the bounds
// a search leaves when it is stopped.
#include "quorin/analysis/solver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>

#include <unistd.h>

#include "../files/faulty_calls.h"
#include "quorin/analysis/match.h"
#include "quorin/engine/position_memory.h"

namespace quorin {
namespace {

// Enough for the small positions here, and quick to clear.
constexpr std::size_t kSmallTable = std::size_t{1} << 20;

// A board with `pits` seen from `side` to move; the stores take the rest of
// the 72 seeds, as they would in a game.
Cells BoardOf(const Pits& pits, int side) {
  Cells b{};
  const int mine = side == 1 ? 1 : 8;
  const int theirs = side == 1 ? 8 : 1;
  for (int k = 0; k < 6; ++k) {
    b[mine + k] = pits[k];
    b[theirs + k] = pits[6 + k];
  }
  const int rest = kSeedsInGame - SeedsIn(pits);
  b[kStore2] = static_cast<std::uint8_t>(rest / 2);
  b[kStore1] = static_cast<std::uint8_t>(rest - rest / 2);
  return b;
}

int StoreOf(const Cells& b, int side) { return b[side == 1 ? kStore1 : kStore2]; }

// Plain minimax on the game's rules: the best final store difference the
// side to move can force from here. Values met before are remembered, so
// that positions with a lap or two of seeds stay quick.
class Minimaxer {
 public:
  int Value(const Cells& board, int side) {
    std::array<std::uint8_t, 13> key{};
    for (int c = 1; c < kCellCount; ++c) key[c - 1] = c == kStore1 ? 0 : board[c];
    key[kStore1 - 1] = static_cast<std::uint8_t>(side);
    if (const auto it = seen_.find(key); it != seen_.end()) return it->second;
    int best = -1000;
    for (int k = 0; k < 6; ++k) {
      const int pit = (side == 1 ? 1 : 8) + k;
      if (board[pit] == 0) continue;
      best = std::max(best, MoveValue(board, side, pit));
    }
    seen_[key] = best;
    return best;
  }

  int MoveValue(const Cells& board, int side, int pit) {
    if (brain_.size() > 20000) brain_.Clear();
    s_.Board = board;
    s_.Turn = static_cast<std::uint8_t>(side);
    s_.SowStep = 0;
    EXPECT_TRUE(PlayMove(s_, brain_, pit));
    const Cells after = s_.Board;
    const int turn = s_.Turn;
    int v = (StoreOf(after, side) - StoreOf(board, side)) - (StoreOf(after, 3 - side) - StoreOf(board, 3 - side));
    if (turn == side) v += Value(after, side);
    if (turn == 3 - side) v -= Value(after, 3 - side);
    return v;
  }

 private:
  GameState s_;
  PositionMemory brain_;
  std::map<std::array<std::uint8_t, 13>, int> seen_;
};

int Minimax(const Cells& board, int side) { return Minimaxer().Value(board, side); }
int Minimax(const Pits& pits) { return Minimax(BoardOf(pits, 1), 1); }

// Random positions with `low` to `high` seeds and a seed on each side.
std::vector<Pits> RandomPositions(int count, int low, int high, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::vector<Pits> out;
  while (static_cast<int>(out.size()) < count) {
    Pits p{};
    const int n = std::uniform_int_distribution<int>(low, high)(rng);
    for (int i = 0; i < n; ++i) ++p[std::uniform_int_distribution<int>(0, 11)(rng)];
    const int mine = p[0] + p[1] + p[2] + p[3] + p[4] + p[5];
    if (mine > 0 && mine < n) out.push_back(p);
  }
  return out;
}

struct KnownCase {
  const char* name;
  Pits pits;
  int value;
};

class KnownValue : public ::testing::TestWithParam<KnownCase> {};

TEST_P(KnownValue, SolverAndMinimaxAgree) {
  const KnownCase& c = GetParam();
  EXPECT_EQ(Minimax(c.pits), c.value);
  Solver solver(nullptr, kSmallTable);
  EXPECT_EQ(solver.Solve(c.pits), (Bounds{c.value, c.value}));
}

INSTANTIATE_TEST_SUITE_P(Positions, KnownValue,
                         ::testing::Values(
                             // The mover's last seed ends its row: the opponent sweeps its own seed.
                             KnownCase{"LastSeedSweepsTheOpponent", {0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0}, 0},
                             // Pit 6 then pit 5 then pit 6 again, all into the store by extra turns.
                             KnownCase{"ExtraTurnsChain", {0, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0, 1}, 2},
                             // Emptying the opponent's row wins the mover its own remaining seeds.
                             KnownCase{"OpponentEmptiesItsRow", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 2},
                             // Fourteen seeds go once round the board, the last back into their pit.
                             KnownCase{"FullLap", {14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1},
                             // The last seed in the opponent's store earns nobody a move; the
                             // mover's row is empty, so the opponent sweeps all it was sown.
                             KnownCase{"LastSeedInTheOtherStore", {0, 0, 0, 0, 0, 8, 1, 0, 0, 0, 0, 0}, -7},
                             // Past the opponent's store and back round into the mover's own row.
                             KnownCase{"PastBothStores", {0, 0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 1}, -2}),
                         [](const ::testing::TestParamInfo<KnownCase>& info) { return std::string(info.param.name); });

TEST(Solver, EveryMoveOfRandomSmallPositionsMatchesMinimax) {
  const EndgameTables tables = EndgameTables::Build(5, 2);
  Minimaxer minimax;
  for (const Pits& p : RandomPositions(200, 2, 11, 7)) {
    Solver bare(nullptr, kSmallTable);
    Solver with_tables(&tables, kSmallTable);
    const std::vector<MoveValue> moves = bare.AnalyseMoves(p);
    const std::vector<MoveValue> tabled = with_tables.AnalyseMoves(p);
    ASSERT_EQ(moves.size(), tabled.size());
    int best = -1000;
    for (std::size_t i = 0; i < moves.size(); ++i) {
      const int expected = minimax.MoveValue(BoardOf(p, 1), 1, 1 + moves[i].j);
      EXPECT_EQ(moves[i].value, (Bounds{expected, expected}))
          << "pit " << moves[i].j + 1 << " of " << ::testing::PrintToString(p);
      EXPECT_EQ(tabled[i].value, moves[i].value);
      best = std::max(best, expected);
    }
    Solver again(nullptr, kSmallTable);
    EXPECT_EQ(again.Solve(p), (Bounds{best, best}));
  }
}

// The search on several threads against the search on one, each with
// tables of another size: every value must be the same, exact both times.
// The threads' table is small, so that they overwrite each other's entries.
TEST(Solver, SeveralThreadsFindTheValuesOfOne) {
  const EndgameTables small = EndgameTables::Build(10, 2);
  const EndgameTables larger = EndgameTables::Build(12, 2);
  for (const Pits& p : RandomPositions(300, 10, 15, 13)) {
    Solver one(&larger, kSmallTable * 4);
    Solver several(&small, kSmallTable);
    several.SetThreads(4);
    const std::vector<MoveValue> expected = one.AnalyseMoves(p);
    const std::vector<MoveValue> moves = several.AnalyseMoves(p);
    ASSERT_EQ(moves.size(), expected.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
      EXPECT_EQ(moves[i].j, expected[i].j);
      EXPECT_TRUE(expected[i].value.Exact());
      EXPECT_EQ(moves[i].value, expected[i].value) << "pit " << moves[i].j + 1 << " of " << ::testing::PrintToString(p);
    }
    EXPECT_FALSE(several.Stopped());
  }
}

TEST(Solver, ReadsTheBoardFromEitherSide) {
  const Cells board{30, 1, 0, 0, 0, 0, 2, 30, 0, 0, 0, 0, 3, 6};
  EXPECT_EQ(PitsOf(board, 1), (Pits{1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 3, 6}));
  EXPECT_EQ(PitsOf(board, 2), (Pits{0, 0, 0, 0, 3, 6, 1, 0, 0, 0, 0, 2}));
  EXPECT_EQ(Solver(nullptr, kSmallTable).Solve(PitsOf(board, 2)).lo, Minimax(board, 2));
}

TEST(Solver, LookingFarEnoughAheadIsExact) {
  Minimaxer minimax;
  for (const Pits& p : RandomPositions(40, 2, 8, 11)) {
    Solver solver(nullptr, kSmallTable);
    int j = -1;
    const int v = solver.DepthLimitedValue(p, 60, &j);
    EXPECT_EQ(v, minimax.Value(BoardOf(p, 1), 1));
    ASSERT_GE(j, 0);
    ASSERT_GT(p[j], 0);
    const Step step = Sow(p, j);
    Solver exact(nullptr, kSmallTable);
    const int rest = step.kind == StepKind::kEnd ? 0 : exact.Solve(step.next).lo;
    EXPECT_EQ(step.gain + (step.kind == StepKind::kAgain ? rest : step.kind == StepKind::kPass ? -rest : 0), v);
  }
}

TEST(Solver, BoundsAfterEveryTestHoldTheFinalValue) {
  // Too many seeds for one test to settle: each test's bounds must already
  // be true, and they only narrow.
  for (const Pits& p : RandomPositions(4, 16, 18, 5)) {
    Solver solver(nullptr, kSmallTable * 16);
    std::vector<Bounds> seen;
    const Bounds exact = solver.Solve(p, [&](Bounds b) { seen.push_back(b); });
    ASSERT_TRUE(exact.Exact());
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_LE(seen[i].lo, exact.lo);
      EXPECT_GE(seen[i].hi, exact.hi);
      if (i > 0) {
        EXPECT_TRUE(seen[i].lo >= seen[i - 1].lo && seen[i].hi <= seen[i - 1].hi);
      }
    }
  }
}

TEST(Solver, StoppedSearchLeavesTrueBounds) {
  const Pits p = RandomPositions(1, 20, 20, 9)[0];
  Solver full;
  const std::vector<MoveValue> exact = full.AnalyseMoves(p);
  for (int nodes_budget : {0, 1, 2}) {
    std::atomic<bool> stop{nodes_budget == 0};
    Solver solver;
    // On three threads the time runs out with the moves part searched.
    solver.SetThreads(nodes_budget == 2 ? 3 : 1);
    if (nodes_budget == 2) solver.SetDeadline(Solver::Clock::now() + std::chrono::milliseconds(1));
    solver.SetStopFlag(&stop);
    if (nodes_budget == 1) solver.SetDeadline(Solver::Clock::now());
    const std::vector<MoveValue> moves = solver.AnalyseMoves(p);
    EXPECT_TRUE(solver.Stopped());
    ASSERT_EQ(moves.size(), exact.size());
    for (std::size_t i = 0; i < moves.size(); ++i) {
      EXPECT_LE(moves[i].value.lo, exact[i].value.lo);
      EXPECT_GE(moves[i].value.hi, exact[i].value.hi);
    }
  }
}

TEST(EndgameTables, IndexIsABijectionOntoEachCount) {
  const std::uint64_t n = EndgameTables::CountUpTo(4);
  EXPECT_EQ(n, 1820u);  // C(16, 12)
  for (std::uint64_t i = 0; i < n; ++i) {
    const Pits p = EndgameTables::PitsAt(i);
    ASSERT_LE(SeedsIn(p), 4);
    ASSERT_EQ(EndgameTables::IndexOf(p), i);
  }
  std::mt19937_64 rng(3);
  const std::uint64_t big = EndgameTables::CountUpTo(EndgameTables::kLimit);
  for (int k = 0; k < 2000; ++k) {
    const std::uint64_t i = rng() % big;
    ASSERT_EQ(EndgameTables::IndexOf(EndgameTables::PitsAt(i)), i);
  }
}

TEST(EndgameTables, EntriesReSolvedAtRandomMatchMinimax) {
  const EndgameTables tables = EndgameTables::Build(9, 3);
  ASSERT_EQ(tables.Size(), EndgameTables::CountUpTo(9));
  std::mt19937_64 rng(17);
  Minimaxer minimax;
  int checked = 0;
  while (checked < 300) {
    const Pits p = EndgameTables::PitsAt(rng() % tables.Size());
    const int mine = p[0] + p[1] + p[2] + p[3] + p[4] + p[5];
    if (mine == 0 || mine == SeedsIn(p)) continue;  // the game is over before anyone moves here
    ASSERT_EQ(tables.Value(p), minimax.Value(BoardOf(p, 1), 1)) << ::testing::PrintToString(p);
    ++checked;
  }
  Pits too_many{};
  too_many[0] = 10;
  EXPECT_EQ(tables.Value(too_many), std::nullopt);
}

class TablesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("quorin-tables-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "endgame.tables").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(TablesFile, SavedTablesLoadWithTheSameValues) {
  const EndgameTables built = EndgameTables::Build(6, 2);
  std::string error;
  ASSERT_TRUE(built.Save(path_, error)) << error;
  std::optional<EndgameTables> loaded = EndgameTables::Load(path_, error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->MaxSeeds(), 6);
  EXPECT_EQ(loaded->Checksum(), built.Checksum());
  for (const Pits& p : RandomPositions(50, 2, 6, 1)) EXPECT_EQ(loaded->Value(p), built.Value(p));
  // Only the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

TEST_F(TablesFile, BadFilesAreRefusedWithTheReason) {
  const EndgameTables built = EndgameTables::Build(6, 1);
  std::string error;
  ASSERT_TRUE(built.Save(path_, error));
  const std::uintmax_t size = std::filesystem::file_size(path_);
  struct Damage {
    const char* name;
    std::function<void()> apply;
    const char* reason;
  };
  const std::vector<Damage> damages = {
      {"one value changed",
       [&] {
         std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(static_cast<std::streamoff>(size / 2));
         f.put('\x05');
       },
       "checksum"},
      {"cut short", [&] { std::filesystem::resize_file(path_, size - 1); }, "size"},
      {"not a tables file", [&] { std::ofstream(path_, std::ios::binary) << "dataqrn"; },
       "not a file of endgame tables"},
      {"missing", [&] { std::filesystem::remove(path_); }, "cannot be read"},
      // Refused at once, without waiting for a writer; the alarm ends a
      // reader that waits all the same.
      {"a named pipe",
       [&] {
         std::filesystem::remove(path_);
         ASSERT_EQ(::mkfifo(path_.c_str(), 0644), 0);
       },
       "is a named pipe, not a regular file"},
      {"a folder",
       [&] {
         std::filesystem::remove(path_);
         std::filesystem::create_directory(path_);
       },
       "is a folder, not a regular file"},
  };
  ::alarm(60);
  for (const Damage& d : damages) {
    ASSERT_TRUE(built.Save(path_, error)) << d.name << ": " << error;
    d.apply();
    error.clear();
    EXPECT_FALSE(EndgameTables::Load(path_, error)) << d.name;
    EXPECT_NE(error.find(d.reason), std::string::npos) << d.name << ": " << error;
    std::filesystem::remove_all(path_);
  }
  ::alarm(0);
}

TEST_F(TablesFile, SaveReplacesOnlyARegularFile) {
  const EndgameTables built = EndgameTables::Build(3, 1);
  std::string error;
  ASSERT_EQ(::mkfifo(path_.c_str(), 0644), 0);
  ::alarm(60);
  EXPECT_FALSE(built.Save(path_, error));
  ::alarm(0);
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::is_fifo(path_));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1);
}

// Whichever step of the write fails, the tables there before are there still,
// as they were, and nothing is left beside them.
TEST_F(TablesFile, AFailedSaveLeavesTheOldTablesAsTheyWere) {
  const EndgameTables old = EndgameTables::Build(4, 1), built = EndgameTables::Build(5, 1);
  std::string error;
  ASSERT_TRUE(old.Save(path_, error)) << error;
  auto bytes = [&] {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();
  using testing::FaultyCalls;
  struct Case {
    const char* name;
    testing::Fault FaultyCalls::*fault;
    int err;
    const char* reason;
  };
  for (const Case& c : {Case{"create", &FaultyCalls::create, EACCES, "cannot be created: "},
                        Case{"write", &FaultyCalls::write, ENOSPC, "cannot be written: "},
                        Case{"flush", &FaultyCalls::fsync, EIO, "cannot be written: "},
                        Case{"place", &FaultyCalls::place, EXDEV, "cannot be written: "}}) {
    FaultyCalls calls;
    calls.*c.fault = {c.err, -1};
    error.clear();
    EXPECT_FALSE(built.Save(path_, error, calls)) << c.name;
    EXPECT_EQ(error, c.reason + std::string(std::strerror(c.err))) << c.name;
    EXPECT_EQ(bytes(), before) << c.name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), std::filesystem::directory_iterator()), 1)
        << c.name;
  }
  // Written a little at a time, the file is the same.
  FaultyCalls slow;
  slow.max_write = 1000;
  ASSERT_TRUE(built.Save(path_, error, slow)) << error;
  const std::optional<EndgameTables> loaded = EndgameTables::Load(path_, error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->Checksum(), built.Checksum());
}

TEST_F(TablesFile, AFailedReadIsReported) {
  const EndgameTables built = EndgameTables::Build(4, 1);
  std::string error;
  ASSERT_TRUE(built.Save(path_, error)) << error;
  testing::FaultyCalls calls;
  calls.open_read = {EACCES, 1};
  EXPECT_FALSE(EndgameTables::Load(path_, error, calls));
  EXPECT_EQ(error, "cannot be read: " + std::string(std::strerror(EACCES)));
}

TEST_F(TablesFile, SaveIntoAMissingFolderFailsAndLeavesNothing) {
  const EndgameTables built = EndgameTables::Build(3, 1);
  std::string error;
  EXPECT_FALSE(built.Save((dir_ / "no-such-folder" / "t").string(), error));
  EXPECT_NE(error.find("cannot be created"), std::string::npos);
}

}  // namespace
}  // namespace quorin
