// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/memory_file/memory_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "../files/faulty_calls.h"
#include "memory_test_util.h"
#include "quorin/memory_file/memory_on_disk.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

class MemoryFile : public ::testing::Test {
 protected:
  static std::string Read(const fs::path& p) { return support::ReadBytes(p); }
  static void Write(const fs::path& p, const std::string& bytes) { support::WriteBytes(p, bytes); }
  // Everything in the folder: a failed save must leave no stray file.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names = folder_.Names();
    std::sort(names.begin(), names.end());
    return names;
  }

  static PositionMemory Memory(std::uint32_t seed, int n) {
    std::mt19937 random(seed);
    PositionMemory brain;
    brain.Append(WorkedExampleRecord());
    for (int i = 1; i < n; ++i) brain.Append(RandomRecord(random, false));
    return brain;
  }

  support::TempFolder folder_;
  fs::path dir_ = folder_.path();
  fs::path file_ = dir_ / kMemoryFileName;
};

TEST_F(MemoryFile, MissingFileIsAnEmptyMemoryAndNoFailure) {
  PositionMemory brain = Memory(1, 3);
  CollectingErrorReport report;
  EXPECT_TRUE(LoadBrain(brain, file_, report));
  EXPECT_TRUE(brain.empty());
  EXPECT_TRUE(report.messages.empty());
}

// A save killed between the link and the rename of its temporary leaves the
// whole new file under the temporary's name; the next load removes it, but
// never one a live save still holds.
TEST_F(MemoryFile, LoadingRemovesWhatAKilledSaveLeftBeside) {
  const PositionMemory brain = Memory(4, 50);
  CollectingErrorReport report;
  ASSERT_TRUE(SaveBrain(brain, file_, report));
  const std::string saved = Read(file_);
  Write(dir_ / "dataqrn.dat.new-4242-17-0", saved);
  Write(dir_ / "dataqrn.dat.new-4343-18-0", saved);
  Write(dir_ / "dataqrn.dat.damaged-20260101-000000", "kept");
  const int live = ::open((dir_ / "dataqrn.dat.new-4343-18-0").c_str(), O_RDONLY);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  PositionMemory back;
  EXPECT_TRUE(LoadBrain(back, file_, report));
  EXPECT_EQ(RecordStrings(back), SavedRecordStrings(brain));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"dataqrn.dat", "dataqrn.dat.damaged-20260101-000000",
                                                 "dataqrn.dat.new-4343-18-0"}));
  ::close(live);
  // The first save of all, killed: no memory file yet, only its temporary.
  fs::remove(file_);
  EXPECT_TRUE(LoadBrain(back, file_, report));
  EXPECT_EQ(Entries(), std::vector<std::string>{"dataqrn.dat.damaged-20260101-000000"});
  EXPECT_TRUE(report.messages.empty());
}

TEST_F(MemoryFile, SavedMemoryLoadsBackThroughARealFile) {
  const PositionMemory brain = Memory(2, 2000);
  CollectingErrorReport report;
  ASSERT_TRUE(SaveBrain(brain, file_, report));
  EXPECT_EQ(Entries(), std::vector<std::string>{kMemoryFileName});
  PositionMemory back;
  EXPECT_TRUE(LoadBrain(back, file_, report));
  EXPECT_TRUE(report.messages.empty());
  EXPECT_EQ(RecordStrings(back), SavedRecordStrings(brain));

  // A legacy file is replaced by its packed form at the first save.
  Write(file_, LegacyText(WorkedExampleRecord(), "00") + "\r\n");
  ASSERT_TRUE(LoadBrain(back, file_, report));
  ASSERT_TRUE(SaveBrain(back, file_, report));
  EXPECT_EQ(static_cast<unsigned char>(Read(file_)[0]), 0xA2);
}

// The load reads through the calls it is given: each of its steps failing
// as the system's would is reported once, no record is kept and the file
// stays as it was.
TEST_F(MemoryFile, AFailedOpenExaminationOrReadIsReportedAndTheFileKept) {
  struct ReadingCalls final : testing::FaultyCalls {
    testing::Fault examine, read;
    int Fstat(int fd, struct stat* st) override { return examine.Hit() ? -1 : FileCalls::Fstat(fd, st); }
    long Read(int fd, char* buf, std::size_t n) override { return read.Hit() ? -1 : FileCalls::Read(fd, buf, n); }
  };
  CollectingErrorReport report;
  ASSERT_TRUE(SaveBrain(Memory(6, 300), file_, report));
  const std::string saved = Read(file_);
  struct Case {
    testing::Fault ReadingCalls::*step;
    const char* said;
  };
  for (const Case c :
       {Case{&ReadingCalls::open_read, "it cannot be opened: "},
        Case{&ReadingCalls::examine, "it cannot be examined: "}, Case{&ReadingCalls::read, "it could not be read: "}}) {
    SCOPED_TRACE(c.said);
    ReadingCalls calls;
    (calls.*c.step) = {EIO, -1};
    PositionMemory brain = Memory(1, 3);
    report.messages.clear();
    EXPECT_EQ(LoadMemoryFile(brain, file_, report, nullptr, calls), MemoryFileState::kUnread);
    EXPECT_TRUE(brain.empty());
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_NE(report.messages[0].find(c.said), std::string::npos) << report.messages[0];
    EXPECT_EQ(Read(file_), saved);
  }
}

// The game keeps the bytes it read for its saves and reads the memory from
// them: a memory large enough to be read on several threads is the one read
// without keeping them, and a failed read is no memory either way.
TEST_F(MemoryFile, TheBytesKeptAreTheFilesAndHoldTheSameMemory) {
  CollectingErrorReport report;
  ASSERT_TRUE(SaveBrain(Memory(4, 30'000), file_, report));
  const std::string saved = Read(file_);
  PositionMemory plain, kept;
  MemoryOnDisk seen;
  ASSERT_EQ(LoadMemoryFile(plain, file_, report), MemoryFileState::kWhole);
  ASSERT_EQ(LoadMemoryFile(kept, file_, report, &seen), MemoryFileState::kWhole);
  EXPECT_TRUE(report.messages.empty());
  EXPECT_EQ(std::string(seen.bytes.begin(), seen.bytes.end()), saved);
  EXPECT_EQ(RecordStrings(kept), RecordStrings(plain));

  struct FailingRead final : testing::FaultyCalls {
    testing::Fault read;
    long Read(int fd, char* buf, std::size_t n) override { return read.Hit() ? -1 : FileCalls::Read(fd, buf, n); }
  };
  FailingRead calls;
  calls.read = {EIO, -1};
  EXPECT_EQ(LoadMemoryFile(kept, file_, report, &seen, calls), MemoryFileState::kUnread);
  EXPECT_TRUE(kept.empty());
  EXPECT_EQ(report.messages.size(), 1u);
}

TEST_F(MemoryFile, DamageIsReportedOnceAndKeepsWhatCameBefore) {
  Write(file_, LegacyText(WorkedExampleRecord(), "00") + "\r\n" + "0606");
  PositionMemory brain;
  CollectingErrorReport report;
  EXPECT_FALSE(LoadBrain(brain, file_, report));
  ASSERT_EQ(report.messages.size(), 1u);
  EXPECT_NE(report.messages[0].find("dataqrn.dat"), std::string::npos) << report.messages[0];
  EXPECT_NE(report.messages[0].find("1 record was read"), std::string::npos) << report.messages[0];
  ASSERT_EQ(brain.size(), 1u);
  EXPECT_EQ(brain[0], WorkedExampleRecord());

  Write(file_, "");
  report.messages.clear();
  EXPECT_FALSE(LoadBrain(brain, file_, report));
  EXPECT_EQ(report.messages.size(), 1u);
  EXPECT_TRUE(brain.empty());
}

// A file of zero bytes is no memory: a record of no seeds after the head's
// guard is damage, and the save keeps the file whole before it replaces it.
TEST_F(MemoryFile, AFileOfZerosIsDamageAndKeptBeforeTheSave) {
  const std::string zeros(10'000'000, '\0');
  Write(file_, zeros);
  GameState s;
  PositionMemory brain;
  CollectingErrorReport report;
  const MemoryFileState state = LoadMemoryFile(brain, file_, report);
  EXPECT_EQ(state, MemoryFileState::kDamaged);
  ASSERT_EQ(report.messages.size(), 1u);
  EXPECT_NE(report.messages[0].find("record 1 cannot come from a game: its pits are all empty"), std::string::npos)
      << report.messages[0];
  EXPECT_TRUE(brain.empty());
  s.OwnNo = 1;
  brain = Memory(6, 10);
  const fs::path copy = dir_ / "dataqrn.dat.damaged-20260102-030405";
  EXPECT_TRUE(SaveBrainAtExit(s, brain, file_, report, state, copy));
  EXPECT_EQ(Read(copy), zeros);
  PositionMemory back;
  EXPECT_TRUE(LoadBrain(back, file_, report));
  EXPECT_EQ(RecordStrings(back), SavedRecordStrings(brain));
  EXPECT_EQ(report.messages.size(), 1u);
}

TEST_F(MemoryFile, OnlyACopyThatStartedAGameWritesAtExit) {
  CollectingErrorReport report;
  GameState s;
  PositionMemory brain;
  brain = Memory(3, 10);
  for (int own : {0, 2}) {
    s.OwnNo = own;
    EXPECT_TRUE(SaveBrainAtExit(s, brain, file_, report));
    EXPECT_FALSE(fs::exists(file_)) << own;
  }
  s.OwnNo = 1;
  brain.Clear();
  EXPECT_TRUE(SaveBrainAtExit(s, brain, file_, report));
  EXPECT_FALSE(fs::exists(file_));

  brain = Memory(3, 10);
  EXPECT_TRUE(SaveBrainAtExit(s, brain, file_, report));
  EXPECT_TRUE(fs::exists(file_));
  EXPECT_TRUE(report.messages.empty());
}

// Every step of the save failing, on file systems with and without files
// that have no name yet.
TEST_F(MemoryFile, FailedSaveLeavesTheOldFileAsItWas) {
  const PositionMemory old_memory = Memory(4, 50);
  CollectingErrorReport report;
  ASSERT_TRUE(SaveBrain(old_memory, file_, report));
  const std::string before = Read(file_);
  const PositionMemory new_memory = Memory(5, 5000);

  using testing::Fault;
  using testing::FaultyCalls;
  for (bool unnamed : {true, false}) {
    for (Fault FaultyCalls::*step :
         {&FaultyCalls::create, &FaultyCalls::write, &FaultyCalls::fsync, &FaultyCalls::place}) {
      FaultyCalls calls;
      if (!unnamed) calls.open_temporary = {EOPNOTSUPP, -1};
      (calls.*step) = {EIO, -1};
      report.messages.clear();
      EXPECT_FALSE(SaveBrain(new_memory, file_, report, calls));
      ASSERT_EQ(report.messages.size(), 1u);
      EXPECT_NE(report.messages[0].find("left as it was"), std::string::npos) << report.messages[0];
      EXPECT_NE(report.messages[0].find("Input/output error"), std::string::npos) << report.messages[0];
      EXPECT_TRUE(Read(file_) == before);
      EXPECT_EQ(Entries(), std::vector<std::string>{kMemoryFileName});
    }
  }
  // A write that stops part-way.
  FaultyCalls calls;
  calls.max_write = 4096;
  int writes = 0;
  calls.on_write = [&] {
    if (++writes == 2) calls.write = {ENOSPC, 1};
  };
  report.messages.clear();
  EXPECT_FALSE(SaveBrain(new_memory, file_, report, calls));
  EXPECT_TRUE(Read(file_) == before);
  EXPECT_EQ(Entries(), std::vector<std::string>{kMemoryFileName});
  calls.on_write = nullptr;
  // The file is in place; only the folder was not flushed: said, not undone.
  calls.sync_folder = {EIO, 1};
  report.messages.clear();
  EXPECT_FALSE(SaveBrain(new_memory, file_, report, calls));
  ASSERT_EQ(report.messages.size(), 1u);
  EXPECT_NE(report.messages[0].find("folder could not be flushed"), std::string::npos) << report.messages[0];
  PositionMemory back;
  EXPECT_TRUE(LoadBrain(back, file_, report));
  EXPECT_EQ(RecordStrings(back), SavedRecordStrings(new_memory));
}

// Runs a save as a user without the power to write anywhere: in a child
// that gives up root when the tests run as root. 0: failed and reported
// once; 1: saved; 2: failed, not reported once; 77: root could not be left.
int SaveUnprivileged(const PositionMemory& brain, const fs::path& file) {
  if (!support::RunsAsRoot()) {
    CollectingErrorReport report;
    if (SaveBrain(brain, file, report)) return 1;
    return report.messages.size() == 1 ? 0 : 2;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    if (!support::BecomeNobody()) ::_exit(77);
    CollectingErrorReport report;
    const bool saved = SaveBrain(brain, file, report);
    ::_exit(saved ? 1 : report.messages.size() == 1 ? 0 : 2);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 3;
  return WEXITSTATUS(status);
}

TEST_F(MemoryFile, ReadOnlyFolderOrFileFailsTheSaveAndKeepsTheFile) {
  CollectingErrorReport report;
  ASSERT_TRUE(SaveBrain(Memory(6, 20), file_, report));
  const std::string before = Read(file_);
  const auto read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto everyone_rwx = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;

  // The test's folder must be in the unprivileged user's reach, or the save
  // would fail for want of it.
  const std::string no_unprivileged_run = support::WhyNoUnprivilegedRun(dir_.parent_path());
  if (!no_unprivileged_run.empty()) GTEST_SKIP() << no_unprivileged_run;
  fs::permissions(dir_, read_only | fs::perms::owner_exec | fs::perms::others_exec);
  int result = SaveUnprivileged(Memory(7, 20), file_);
  ASSERT_NE(result, 77) << "root could not become the user nobody";
  EXPECT_EQ(result, 0) << "1: the save went through, 2: not reported once";
  EXPECT_EQ(Read(file_), before);
  EXPECT_EQ(Entries(), std::vector<std::string>{kMemoryFileName});

  // A folder anyone may write in, with a read-only file.
  fs::permissions(dir_, everyone_rwx);
  fs::permissions(file_, read_only);
  result = SaveUnprivileged(Memory(7, 20), file_);
  EXPECT_EQ(result, 0) << "1: the save went through, 2: not reported once";
  EXPECT_EQ(Read(file_), before);
  EXPECT_EQ(Entries(), std::vector<std::string>{kMemoryFileName});
}

TEST_F(MemoryFile, SaveFailsCleanlyWhereNoFileCanBe) {
  CollectingErrorReport report;
  // The folder named is a regular file.
  Write(dir_ / "plain", "not a folder");
  EXPECT_FALSE(SaveBrain(Memory(8, 5), dir_ / "plain" / kMemoryFileName, report));
  EXPECT_EQ(Read(dir_ / "plain"), "not a folder");
  // A folder stands where the file should go, with something in it.
  fs::create_directory(file_);
  Write(file_ / "keep", "x");
  EXPECT_FALSE(SaveBrain(Memory(8, 5), file_, report));
  EXPECT_EQ(Read(file_ / "keep"), "x");
  EXPECT_EQ(report.messages.size(), 2u);
  EXPECT_EQ(Entries(), (std::vector<std::string>{kMemoryFileName, "plain"}));
}

TEST_F(MemoryFile, ReplacementKeepsThePermissionsOfTheOldFile) {
  CollectingErrorReport report;
  ASSERT_TRUE(SaveBrain(Memory(9, 5), file_, report));
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(SaveBrain(Memory(10, 5), file_, report));
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace quorin
