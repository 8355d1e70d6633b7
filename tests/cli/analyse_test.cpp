// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// quorin-cli analyse and tables build, run in-process: the answer's format,
// exact with tables and bounded when the time runs out, the tables' file
// found, built and refused when damaged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "support/companion.h"

namespace quorin::cli {
namespace {

using Outcome = support::CliRun;
using support::Cli;

// Eight seeds in the pits: side 2 has 2 and 3 in pits 12 and 13, side 1 has
// 2 and 1 in pits 5 and 6. Pit 12 ends in the store, pit 13 then empties
// side 2's row and side 1 sweeps its 6 seeds: 2 - 6 = -4.
constexpr char kSmall[] = "30,0,0,0,0,2,1,34,0,0,0,0,2,3";
constexpr char kSmallForSide2[] = "12: -4\n13: -2\nbest: 13\n";
constexpr char kSmallForSide1[] = "5: -4\n6: -2\nbest: 6\n";
constexpr char kOpening[] = "0,6,6,6,6,6,6,0,6,6,6,6,6,6";

// Each test gets its own cache folder, so that no tables of the machine's
// user are found, and one small set of tables built there.
class CliAnalyse : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("quorin-analyse-test-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    const char* old = std::getenv("XDG_CACHE_HOME");
    old_cache_ = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_CACHE_HOME", dir_.c_str(), 1);
  }
  void TearDown() override {
    if (old_cache_) {
      ::setenv("XDG_CACHE_HOME", old_cache_->c_str(), 1);
    } else {
      ::unsetenv("XDG_CACHE_HOME");
    }
    std::filesystem::remove_all(dir_);
  }
  std::string DefaultTables() const { return (dir_ / "quorin" / "endgame.tables").string(); }
  std::filesystem::path dir_;
  std::optional<std::string> old_cache_;
};

TEST_F(CliAnalyse, TablesAreBuiltIntoTheCacheAndFoundThere) {
  const Outcome built = Cli({"tables", "build", "--seeds", "8", "--threads", "2"});
  ASSERT_EQ(built.status, 0) << built.err;
  EXPECT_NE(built.out.find("positions: 125970\n"), std::string::npos) << built.out;  // C(20, 12)
  EXPECT_NE(built.out.find("file: " + DefaultTables() + "\n"), std::string::npos) << built.out;
  ASSERT_TRUE(std::filesystem::exists(DefaultTables()));

  const Outcome r = Cli({"analyse", kSmall});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kSmallForSide2);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Cli({"analyse", kSmall, "--side", "1"}).out, kSmallForSide1);
}

TEST_F(CliAnalyse, TablesThatCannotBeWrittenAreReportedBeforeTheBuild) {
  { std::ofstream(dir_ / "plain-file") << "x"; }
  const std::string path = (dir_ / "plain-file" / "endgame.tables").string();
  const Outcome r = Cli({"tables", "build", "--seeds", "24", "--tables", path});  // minutes, were it built
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.rfind("quorin-cli: tables: " + path + " cannot be written: ", 0), 0u) << r.err;
}

TEST_F(CliAnalyse, WithoutTablesSmallPositionsAreStillExact) {
  // The longest time there is: a small position is exact long before.
  for (const char* seconds : {"30", "1e7", "10000000"}) {
    const Outcome r = Cli({"analyse", "--seconds", seconds, kSmall});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kSmallForSide2);
    EXPECT_EQ(r.err, "");  // no tables is no fault
  }
  EXPECT_EQ(Cli({"analyse", "--threads", "3", kSmall}).out, kSmallForSide2);
}

TEST_F(CliAnalyse, OneBoardALineFromStandardInputAnswersSeparatedByAnEmptyLine) {
  const Outcome r = Cli({"analyse"}, std::string(kSmall) + "\n" + kSmall + "\r\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string(kSmallForSide2) + "\n" + kSmallForSide2);
  EXPECT_EQ(Cli({"analyse"}).out, "");
}

TEST_F(CliAnalyse, WhenTheTimeRunsOutEveryMoveHasABound) {
  const Outcome r = Cli({"analyse", kOpening, "--seconds", "0.05"});
  EXPECT_EQ(r.status, 0);
  std::istringstream lines(r.out);
  std::string line;
  const std::regex move(R"((\d+): (-?\d+|>=-?\d+|<=-?\d+))");
  std::smatch m;
  for (int pit = 8; pit <= 13; ++pit) {
    ASSERT_TRUE(std::getline(lines, line));
    ASSERT_TRUE(std::regex_match(line, m, move)) << line;
    EXPECT_EQ(m[1], std::to_string(pit));
  }
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_TRUE(std::regex_match(line, std::regex(R"(best: (8|9|10|11|12|13))"))) << line;
  EXPECT_FALSE(std::getline(lines, line));
  // The best move shows its lower bound; a bound is never past the seeds.
  EXPECT_NE(r.out.find(": >=", 0), std::string::npos) << r.out;
}

TEST_F(CliAnalyse, ADamagedTablesFileIsReportedAndIgnored) {
  ASSERT_EQ(Cli({"tables", "build", "--seeds", "6"}).status, 0);
  {
    std::fstream f(DefaultTables(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(100);
    f.put('\x11');
  }
  const Outcome r = Cli({"analyse", kSmall});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, kSmallForSide2);
  EXPECT_EQ(r.err, "quorin-cli: analyse: " + DefaultTables() +
                       " is damaged: its checksum does not match; going on without endgame tables (quorin-cli "
                       "tables build makes them)\n");
  const std::string missing = (dir_ / "none").string();
  const Outcome named = Cli({"analyse", kSmall, "--tables", missing});
  EXPECT_EQ(named.out, kSmallForSide2);
  EXPECT_EQ(named.err.rfind("quorin-cli: analyse: " + missing + " cannot be read: ", 0), 0u) << named.err;
}

TEST_F(CliAnalyse, BadBoardsAsForPick) {
  struct Case {
    Args args;
    std::string input;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"analyse", "0,6,6,6,6,6,6,0,6,6,6,6,6,5"}, "", "quorin-cli: analyse: CELLS: the cells hold 71 seeds, not 72\n"},
      {{"analyse"},
       std::string(kSmall) + "\n30,6,6,6,6,6,6,6,0,0,0,0,0,0\n" + kSmall + "\n",
       "quorin-cli: analyse: line 2: side 2's pits (cells 8 to 13) hold no seeds: there is no move to pick\n"},
      {{"analyse", "--side", "1", "36,0,0,0,0,0,0,0,6,6,6,0,0,18"},
       "",
       "quorin-cli: analyse: CELLS: side 1's pits (cells 1 to 6) hold no seeds: there is no move to pick\n"},
  };
  for (const Case& c : cases) {
    const Outcome r = Cli(c.args, c.input);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, c.input.empty() ? "" : kSmallForSide2);  // answers already given stand
  }
}

TEST_F(CliAnalyse, Misuse) {
  for (const Args& misuse :
       {Args{"analyse", "--side", "3"}, Args{"analyse", "--seconds", "0"}, Args{"analyse", "--seconds", "soon"},
        Args{"analyse", "--side"}, Args{"analyse", kSmall, kSmall}, Args{"analyse", "--depth", "3"}, Args{"tables"},
        Args{"tables", "show"}, Args{"tables", "build", "--seeds", "99"}, Args{"tables", "build", "--seeds"},
        Args{"tables", "build", "--threads", "0"}, Args{"analyse", "--threads", "0"}}) {
    const Outcome r = Cli(misuse);
    EXPECT_EQ(r.status, 2) << testing::PrintToString(misuse);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("usage: quorin-cli "), std::string::npos) << r.err;
  }
  EXPECT_FALSE(std::filesystem::exists(DefaultTables()));
}

}  // namespace
}  // namespace quorin::cli
