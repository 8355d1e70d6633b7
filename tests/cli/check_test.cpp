// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// check: what it says of a memory file, and that it says it of the file
// exactly as the game reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "memory_file/memory_test_util.h"
#include "quorin/engine/error_report.h"
#include "quorin/memory_file/memory_file.h"
#include "support/companion.h"
#include "support/temp_folder.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;
using support::Cli;
using support::CliRun;

// Gives each test an empty folder and a path in it under the game's own memory file name. Nothing
// is created at that path until a test writes there.
class Check : public ::testing::Test {
 protected:
  // Must stay above file_: members are initialised in the order they are declared, and file_ asks
  // folder_ for its path.
  support::TempFolder folder_;
  std::string file_ = (folder_.path() / kMemoryFileName).string();
};

TEST_F(Check, ASoundFileOfEitherFormIsNamedWithItsRecords) {
  const std::string first = CreaStFrom(WorkedExampleRecord());
  const std::string second =
      CreaStFrom(RecordOf({0, 1, 0, 0, 0, 3, 9, 8, 7, 6, 5, 4}, {0, 9, 0, 0, 0, 1}, {0, 8, 0, 0, 0, 0}));
  ASSERT_EQ(Cli({"pack", file_}, first + "\n" + second + "\n").status, 0);
  CliRun r = Cli({"check", file_});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, file_ + ": packed form, 2 records, sound\n");
  EXPECT_EQ(r.err, "");

  // Overwrites the packed file at the same path with one record in the text form, so the form
  // named must come from the bytes and not from the name.
  support::WriteBytes(file_, LegacyText(WorkedExampleRecord(), "00") + "\r\n");
  r = Cli({"check", file_});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, file_ + ": legacy text form, 1 record, sound\n");
}

TEST_F(Check, ADamagedFileGivesTheGamesMessageAndFails) {
  // One whole record, then five digits where a record needs sixty: hence one record before the
  // damage.
  support::WriteBytes(file_, LegacyText(WorkedExampleRecord(), "00") + "\r\n" + "06060");
  const CliRun r = Cli({"check", file_});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, file_ + ": legacy text form, 1 record before the damage, damaged\n");

  // Word for word what the game reports for the same file.
  CollectingErrorReport game;
  PositionMemory brain;
  EXPECT_EQ(LoadMemoryFile(brain, file_, game), MemoryFileState::kDamaged);
  // An assertion that stops the test, because messages[0] is read next.
  ASSERT_EQ(game.messages.size(), 1u);
  EXPECT_EQ(r.err, "quorin-cli: check: " + game.messages[0] + "\n");
}

TEST_F(Check, NoMemoryToReadIsAFailureWithOneLine) {
  const CliRun missing = Cli({"check", file_});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("no file"), std::string::npos) << missing.err;

  const CliRun folder = Cli({"check", folder_.path().string()});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.out, "");
  EXPECT_NE(folder.err.find("was not read"), std::string::npos) << folder.err;

  // Wrong usage is status 2, whereas a file that cannot be read is status 1.
  EXPECT_EQ(Cli({"check"}).status, 2);
  EXPECT_EQ(Cli({"check", file_, file_}).status, 2);
}

}  // namespace
}  // namespace quorin
