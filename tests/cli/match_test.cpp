// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// quorin-cli match, run in-process: its two lines, the same games for the
// same seed however many threads play them, its memory read and never
// written, and its misuse.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/companion.h"
#include "support/temp_folder.h"

namespace quorin::cli {
namespace {

using Outcome = support::CliRun;
using support::Cli;

// The first match has a fixed seed and is compared as text. The second checks the arithmetic of
// the lines, whatever the results are.
TEST(CliMatch, PrintsOneLinePerPlayerWhoseCountsAddUp) {
  const Outcome r = Cli({"match", "heuristic", "random", "--games", "10", "--seed", "3"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "heuristic: 100.0% (10 won, 0 drawn, 0 lost), mean margin +34.00\n"
            "random: 0.0% (0 won, 0 drawn, 10 lost), mean margin -34.00\n");
  EXPECT_EQ(r.err, "");

  // Draws count one half, and the same player on both sides is named by side.
  const Outcome same = Cli({"match", "heuristic", "heuristic", "--games", "3"});
  ASSERT_EQ(same.status, 0) << same.err;
  // The groups are the name with its side, the percentage, the games won, drawn and lost, and the
  // margin with its sign. The raw string lets the backslashes reach the regex as they are.
  const std::regex line(
      R"((heuristic \(side [12]\)): (\d+\.\d)% \((\d+) won, (\d+) drawn, (\d+) lost\), mean margin ([-+]\d+\.\d\d)\n)");
  std::smatch m;
  std::string rest = same.out;
  for (const char* side : {"heuristic (side 1)", "heuristic (side 2)"}) {
    // match_continuous makes the match begin at the first character of rest, so stray text before
    // or between the two lines fails.
    ASSERT_TRUE(std::regex_search(rest, m, line, std::regex_constants::match_continuous)) << same.out;
    EXPECT_EQ(m[1], side);
    const int won = std::stoi(m[3]), drawn = std::stoi(m[4]), lost = std::stoi(m[5]);
    EXPECT_EQ(won + drawn + lost, 3);
    // The share is rounded to a tenth of a percent: 2 won and 1 lost of 3 give 666.67, rounded to
    // 667, hence 66.7. One won, one drawn and one lost give 50.0.
    EXPECT_DOUBLE_EQ(std::stod(m[2]), std::round(1000.0 * (won + drawn / 2.0) / 3) / 10);
    // m refers to characters inside rest, so its groups must be read before this line replaces the
    // text.
    rest = m.suffix();
  }
}

TEST(CliMatch, TheSameSeedGivesTheSameGamesOnAnyNumberOfThreads) {
  const Args one = {"match", "easy", "random", "--games", "60", "--seed", "11", "--threads", "1"};
  Args four = one;
  // The number of threads has to stay the last word of the list for this to change it.
  four.back() = "4";
  const Outcome a = Cli(one), b = Cli(four);
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  Args other = one;
  // Word 6 is the value of --seed, counting "match" as word 0. A different result here shows that
  // the seed is really used, without which equal output above would prove little.
  other[6] = "12";
  EXPECT_NE(Cli(other).out, a.out);
}

// Learning starts from the file and leaves it as it was (that it learns as
// the game's computer does is the engine's test of the players).
TEST(CliMatch, LearningStartsFromTheMemoryAndNeverWritesIt) {
  support::TempFolder dir;
  const std::filesystem::path file = dir / "dataqrn.dat";
  // Makes a real memory for the learning player to start from; with no file there would be nothing
  // to compare.
  ASSERT_EQ(Cli({"train", "--games", "300", "--seed", "2", "--memory", file.string()}).status, 0);
  const std::string before = support::ReadBytes(file);

  const Outcome r = Cli({"match", "random", "learning", "--games", "50", "--seed", "9", "--memory", file.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  // Compares all the bytes, so a save that changed the contents without changing the size is
  // caught too.
  EXPECT_EQ(support::ReadBytes(file), before);

  EXPECT_NE(r.out.find("learning: "), std::string::npos);
}

// Besides bad values and a wrong number of players, an option that none of the chosen players uses
// is refused: --memory without learning, --move-seconds and --tables for random against easy. An
// empty file name is refused even with learning.
TEST(CliMatch, Misuse) {
  for (const Args& misuse : {
           Args{"match", "random", "--games", "2"},
           Args{"match", "random", "genius", "--games", "2"},
           Args{"match", "random", "easy"},
           Args{"match", "random", "easy", "--games", "0"},
           Args{"match", "random", "easy", "--games", "many"},
           Args{"match", "random", "easy", "--games", "2", "--seed", "-1"},
           Args{"match", "random", "easy", "--games", "2", "--memory", "m.dat"},
           Args{"match", "random", "learning", "--games", "2", "--memory", ""},
           Args{"match", "random", "easy", "--games", "2", "--move-seconds", "1"},
           Args{"match", "random", "strong", "--games", "2", "--move-seconds", "0"},
           Args{"match", "random", "strong", "--games", "2", "--move-seconds", "soon"},
           Args{"match", "random", "strong", "--games", "2", "--move-seconds", "9999"},
           Args{"match", "random", "easy", "--games", "2", "--threads", "0"},
           Args{"match", "random", "easy", "--games", "2", "--tables", "t"},
           Args{"match", "random", "easy", "learning", "--games", "2"},
       }) {
    const Outcome r = Cli(misuse);
    // Prints the whole command line, as the loop gives the cases no names.
    EXPECT_EQ(r.status, 2) << testing::PrintToString(misuse);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("quorin-cli: match: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: quorin-cli match "), std::string::npos) << r.err;
  }
}

TEST(CliMatch, ADamagedMemoryIsReportedAndNoGameIsPlayed) {
  support::TempFolder dir;
  const std::filesystem::path file = dir / "dataqrn.dat";
  // The stream is a temporary, closed at the end of this statement, so the text is in the file
  // before the companion opens it.
  std::ofstream(file) << "this is no memory";
  const Outcome r = Cli({"match", "learning", "random", "--games", "2", "--memory", file.string()});
  // Status 1 and not 2: the words were right, but the file they name cannot be used.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("No game was played."), std::string::npos) << r.err;
}

}  // namespace
}  // namespace quorin::cli
