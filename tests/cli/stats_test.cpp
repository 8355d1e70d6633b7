// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// stats: the lines it prints of the games the game recorded, and that it
// only reads: a damaged record is reported as the game reports it and left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "quorin/engine/error_report.h"
#include "quorin/memory_file/statistics.h"
#include "support/companion.h"
#include "support/temp_folder.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;
using support::Cli;
using support::CliRun;

// Each test gets a fresh temporary folder, with the record under the name the game gives it, so
// that stats finds it when handed only the folder.
class Stats : public ::testing::Test {
 protected:
  // Goes through RecordGame, so the command reads a record written by the engine's own code, not a
  // text made up here. The margin is the size of the difference: a lost game passes 4, not -4. A
  // failed ASSERT leaves only this helper; the test that called it runs on.
  void Record(PlayMode mode, ComputerLevel level, Side1Result result, int margin) {
    CollectingErrorReport report;
    ASSERT_TRUE(RecordGame(file_, {mode, level, result, margin}, report)) << report.messages[0];
  }
  support::TempFolder folder_;
  // Must stay below folder_: members are initialised in the order they are declared, and this path
  // is built from that one.
  fs::path file_ = folder_ / kStatisticsFileName;
};

TEST_F(Stats, OneLineForEachModeAndLevelThenTheStreakAndTheMargin) {
  // Margins 2, 4, 6, 8 and 10: a streak of five, and the best margin of 10.
  for (int i = 0; i < 5; ++i) Record(PlayMode::kComputer, ComputerLevel::kLearning, Side1Result::kWon, 2 * i + 2);
  for (int i = 0; i < 6; ++i) Record(PlayMode::kComputer, ComputerLevel::kLearning, Side1Result::kLost, 4);
  Record(PlayMode::kComputer, ComputerLevel::kLearning, Side1Result::kDrawn, 0);
  // After the losses and the draw this win starts a new streak, the "current one: 1" below.
  Record(PlayMode::kComputer, ComputerLevel::kStrong, Side1Result::kWon, 2);
  // A margin of 14 would beat the 10 above if games between two people counted, and the losses
  // after it would end the current streak. Both figures below show that they do not.
  Record(PlayMode::kTwoPeople, ComputerLevel::kLearning, Side1Result::kWon, 14);
  Record(PlayMode::kTwoPeople, ComputerLevel::kLearning, Side1Result::kLost, 6);
  Record(PlayMode::kTwoPeople, ComputerLevel::kLearning, Side1Result::kLost, 6);
  Record(PlayMode::kSecondCopy, ComputerLevel::kLearning, Side1Result::kDrawn, 0);

  const CliRun r = Cli({"stats", folder_.path().string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The whole output is compared, so a level without games must still have its line, and a count
  // of one must read "1 game".
  EXPECT_EQ(r.out,
            "against the computer (easy): 0 games, 0 won, 0 lost, 0 drawn\n"
            "against the computer (learning): 12 games, 5 won, 6 lost, 1 drawn\n"
            "against the computer (strong): 1 game, 1 won, 0 lost, 0 drawn\n"
            "two people at this screen: 3 games, 1 won by the front player, 2 by the back player, 0 drawn\n"
            "against a second copy: 1 game, 0 won by the copy that opened the game, 0 by the copy that joined it, 1 "
            "drawn\n"
            "longest winning streak against the computer: 5 games (the current one: 1)\n"
            "best margin against the computer: 10 seeds (learning)\n");
}

TEST_F(Stats, TheGamesFolderIsTheCurrentOneAndNoGamesYetAreNoFailure) {
  const CliRun none = Cli({"stats", folder_.path().string()});
  EXPECT_EQ(none.status, 0) << none.err;
  EXPECT_NE(none.out.find("against the computer (learning): 0 games, 0 won, 0 lost, 0 drawn\n"), std::string::npos);
  EXPECT_NE(none.out.find("best margin against the computer: no game won yet\n"), std::string::npos);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{}) << "reading makes no file";

  Record(PlayMode::kComputer, ComputerLevel::kEasy, Side1Result::kWon, 72);
  // The current folder belongs to the whole process, so it is put back straight after the run,
  // before anything is checked.
  const fs::path was = fs::current_path();
  fs::current_path(folder_.path());
  const CliRun here = Cli({"stats"});
  fs::current_path(was);
  EXPECT_EQ(here.status, 0) << here.err;
  EXPECT_NE(here.out.find("against the computer (easy): 1 game, 1 won, 0 lost, 0 drawn\n"), std::string::npos);
  EXPECT_NE(here.out.find("longest winning streak against the computer: 1 game (the current one: 1)\n"),
            std::string::npos);
  EXPECT_NE(here.out.find("best margin against the computer: 72 seeds (easy)\n"), std::string::npos);
}

TEST_F(Stats, ADamagedRecordIsReportedAsTheGameReportsItAndLeftAsItIs) {
  Record(PlayMode::kComputer, ComputerLevel::kEasy, Side1Result::kWon, 4);
  std::string bytes = support::ReadBytes(file_);
  // The offset 5 skips "easy " and lands on the count of games. One digit becomes another, so the
  // file keeps its length and form and only the checksum can tell.
  bytes[bytes.find("easy 1") + 5] = '7';
  support::WriteBytes(file_, bytes);

  const CliRun r = Cli({"stats", folder_.path().string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  CollectingErrorReport game;
  Statistics read;
  EXPECT_EQ(LoadStatistics(file_, read, game), StatisticsFileState::kDamaged);
  // An ASSERT, since messages[0] is read next.
  ASSERT_EQ(game.messages.size(), 1u);
  EXPECT_EQ(r.err, "quorin-cli: stats: " + game.messages[0] + "\n");
  // The comparison above would hold whatever words both sides used; this one fixes the words.
  EXPECT_EQ(r.err, "quorin-cli: stats: The statistics file \"" + file_.string() +
                       "\" is damaged: its checksum does not match what it holds. When the next game ends, it is "
                       "kept whole under another name and the statistics start again.\n");
  // The message speaks of the next game's end: until then the damaged bytes stay, and no second
  // file appears beside them.
  EXPECT_EQ(support::ReadBytes(file_), bytes);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{kStatisticsFileName});
}

TEST_F(Stats, AFolderThatIsNotThereOrNotAFolderFails) {
  const CliRun missing = Cli({"stats", (folder_ / "gone").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "quorin-cli: stats: there is no folder \"" + (folder_ / "gone").string() + "\"\n");

  support::WriteBytes(folder_ / "plain", "x");
  const CliRun plain = Cli({"stats", (folder_ / "plain").string()});
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.err, "quorin-cli: stats: \"" + (folder_ / "plain").string() + "\" is not a folder\n");

  // The record's name taken by a folder: said, and left.
  fs::create_directory(file_);
  // Here the folder is fine and the record itself cannot be read; only the end of the message is
  // checked.
  const CliRun unread = Cli({"stats", folder_.path().string()});
  EXPECT_EQ(unread.status, 1);
  EXPECT_NE(unread.err.find("it is a folder, not a regular file. It is left as it is.\n"), std::string::npos)
      << unread.err;

  // Misuse of the command line gives 2, apart from the 1 of a folder or record that cannot be
  // read.
  EXPECT_EQ(Cli({"stats", "a", "b"}).status, 2);
  EXPECT_EQ(Cli({"stats", "--games", "3"}).status, 2);
}

}  // namespace
}  // namespace quorin
