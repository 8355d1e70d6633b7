// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The tables built while the game goes on: a build that is watched and can
// be stopped, and the file of tables that reads them or builds them in the
// background, hands them over and says once why it could not.
#include "quorin/analysis/tables_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "../files/faulty_calls.h"

namespace quorin {
namespace {

using namespace std::chrono_literals;

std::ptrdiff_t EntriesIn(const std::filesystem::path& dir) {
  return std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator());
}

// Waits for the build to leave kBuilding: however long a busy machine takes.
TablesFile::BuildState Settled(const TablesFile& f) {
  while (f.State() == TablesFile::BuildState::kBuilding) std::this_thread::sleep_for(5ms);
  return f.State();
}

class TablesInBackground : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("quorin-tables-bg-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST(WatchedBuild, ProgressRisesToTheWholeAndTheTablesAreTheSame) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> heard;
  EndgameTables::BuildControl control;
  control.threads = 3;
  control.progress = [&](std::uint64_t done, std::uint64_t total) { heard.emplace_back(done, total); };
  const std::optional<EndgameTables> watched = EndgameTables::Build(11, control);
  ASSERT_TRUE(watched);
  EXPECT_EQ(watched->Checksum(), EndgameTables::Build(11, 1).Checksum());
  ASSERT_FALSE(heard.empty());
  const std::uint64_t total = EndgameTables::CountUpTo(11);
  std::uint64_t last = 0;
  int layer_ends = 0, within_layers = 0;
  for (const auto& [done, all] : heard) {
    EXPECT_EQ(all, total);
    EXPECT_GE(done, last);
    last = done;
    bool layer_end = false;
    for (int s = 0; s <= 11; ++s) layer_end = layer_end || done == EndgameTables::CountUpTo(s);
    ++(layer_end ? layer_ends : within_layers);
  }
  // Each layer's end is said, the whole once at the end, and the large
  // layers on their way too.
  EXPECT_EQ(layer_ends, 12);
  EXPECT_EQ(heard.back().first, total);
  EXPECT_GT(within_layers, 5);

  // The plain build still hears each layer once, in order.
  std::vector<int> layers;
  EndgameTables::Build(7, 2, [&](int s) { layers.push_back(s); });
  EXPECT_EQ(layers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(WatchedBuild, AStopEndsItWithNoTables) {
  for (const int threads : {1, 3}) {
    std::atomic<bool> stop{false};
    std::uint64_t last = 0;
    EndgameTables::BuildControl control;
    control.threads = threads;
    control.stop = &stop;
    control.progress = [&](std::uint64_t done, std::uint64_t total) {
      last = done;
      if (done * 2 > total) stop = true;
    };
    EXPECT_FALSE(EndgameTables::Build(13, control)) << threads;
    EXPECT_LT(last, EndgameTables::CountUpTo(13)) << threads;
  }
  std::atomic<bool> stopped_before{true};
  EXPECT_FALSE(EndgameTables::Build(13, {.threads = 1, .progress = {}, .stop = &stopped_before}));
}

TEST_F(TablesInBackground, AMissingFileIsBuiltWhereItBelongsAndHandedOver) {
  const std::filesystem::path file = dir_ / "cache" / "quorin" / "endgame.tables";
  TablesFile tables(file, 10, 2);
  EXPECT_EQ(tables.Tables(), nullptr);
  EXPECT_EQ(tables.State(), TablesFile::BuildState::kNone);
  ASSERT_TRUE(tables.BuildIfMissing());
  EXPECT_FALSE(tables.BuildIfMissing()) << "one build a life";
  ASSERT_EQ(Settled(tables), TablesFile::BuildState::kBuilt);
  EXPECT_EQ(tables.Percent(), 100);
  EXPECT_EQ(tables.TakeFailure(), std::nullopt);

  const std::shared_ptr<const EndgameTables> handed = tables.Tables();
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(handed->MaxSeeds(), 10);
  EXPECT_EQ(tables.Tables(), handed) << "handed over, not read again";
  // The file is the one `tables build` would have written, alone in its folder.
  std::string error;
  const std::optional<EndgameTables> read = EndgameTables::Load(file.string(), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->Checksum(), handed->Checksum());
  EXPECT_EQ(EntriesIn(file.parent_path()), 1);

  // Another life finds the file and reads it; nothing is built over it.
  TablesFile again(file, 12, 2);
  EXPECT_FALSE(again.BuildIfMissing());
  const std::shared_ptr<const EndgameTables> from_file = again.Tables();
  ASSERT_NE(from_file, nullptr);
  EXPECT_EQ(from_file->Checksum(), handed->Checksum());
  EXPECT_EQ(again.State(), TablesFile::BuildState::kNone);
}

TEST_F(TablesInBackground, StoppedMidBuildItLeavesNoFileAndNoThread) {
  const std::filesystem::path file = dir_ / "endgame.tables";
  {
    TablesFile tables(file, 16, 2);
    ASSERT_TRUE(tables.BuildIfMissing());
    while (tables.Percent() < 1 && tables.State() == TablesFile::BuildState::kBuilding)
      std::this_thread::sleep_for(1ms);
    ASSERT_EQ(tables.State(), TablesFile::BuildState::kBuilding) << "the build outran the test";
    tables.Stop();
    EXPECT_EQ(tables.State(), TablesFile::BuildState::kNone);
    EXPECT_EQ(tables.TakeFailure(), std::nullopt) << "a stop is no failure";
    EXPECT_EQ(tables.Tables(), nullptr);
    EXPECT_FALSE(tables.BuildIfMissing()) << "stopped for good";
  }
  EXPECT_EQ(EntriesIn(dir_), 0);
  // The destructor stops a build as Stop does.
  {
    TablesFile tables(file, 16, 2);
    ASSERT_TRUE(tables.BuildIfMissing());
  }
  EXPECT_EQ(EntriesIn(dir_), 0);
}

TEST_F(TablesInBackground, AFailedBuildIsToldOnceAndLeavesNothing) {
  std::ofstream(dir_ / "a-file") << "x";
  testing::FaultyCalls disk_full;
  disk_full.write = {ENOSPC, -1};
  struct Case {
    const char* name;
    std::filesystem::path file;
    FileCalls* calls;
    TablesBuildFailure::Kind kind;
    int error;
  };
  const Case cases[] = {
      {"folder under a file", dir_ / "a-file" / "endgame.tables", &FileCalls::System(),
       TablesBuildFailure::Kind::kCannotWrite, ENOTDIR},
      {"disk full", dir_ / "full" / "endgame.tables", &disk_full, TablesBuildFailure::Kind::kCannotWrite, ENOSPC},
  };
  for (const Case& c : cases) {
    TablesFile tables(c.file, 6, 1, *c.calls);
    ASSERT_TRUE(tables.BuildIfMissing()) << c.name;
    ASSERT_EQ(Settled(tables), TablesFile::BuildState::kFailed) << c.name;
    const std::optional<TablesBuildFailure> failure = tables.TakeFailure();
    ASSERT_TRUE(failure) << c.name;
    EXPECT_EQ(failure->kind, c.kind) << c.name;
    EXPECT_EQ(failure->error, c.error) << c.name;
    EXPECT_EQ(failure->file, c.file) << c.name;
    EXPECT_EQ(tables.TakeFailure(), std::nullopt) << c.name << ": told once";
    EXPECT_EQ(tables.Tables(), nullptr) << c.name;
  }
  EXPECT_EQ(EntriesIn(dir_ / "full"), 0);
}

}  // namespace
}  // namespace quorin
