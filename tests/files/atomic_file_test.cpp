// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The one way the game writes a file: whole or not at all, and nothing left
// behind by a writer that died on the way.
#include "quorin/files/atomic_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "faulty_calls.h"

namespace quorin::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quorin-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "dataqrn.dat";
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // A writer killed while it writes, as kill -9 would: in a child that ends
  // itself at its first write.
  void KilledWhileWriting(bool unnamed) {
    const pid_t child = ::fork();
    if (child == 0) {
      FaultyCalls calls;
      if (!unnamed) calls.open_temporary = {EOPNOTSUPP, -1};
      calls.on_write = [] { ::raise(SIGKILL); };
      WriteWhole(calls, file_, "new", Placing::kReplace);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
  }

  fs::path dir_, file_;
};

TEST_F(AtomicFile, AKilledWriterLeavesTheOldFileAndTheNextWriterClearsUp) {
  ASSERT_TRUE(WriteWhole(FileCalls::System(), file_, "old", Placing::kReplace).ok());
  KilledWhileWriting(true);
  EXPECT_EQ(Read(file_), "old");
  EXPECT_THAT(Names(), ElementsAre("dataqrn.dat")) << "an unnamed temporary dies with its writer";

  // Without unnamed files the temporary has a name, which outlives the writer.
  KilledWhileWriting(false);
  EXPECT_EQ(Read(file_), "old");
  ASSERT_EQ(Names().size(), 2u);
  // One still being written by a live writer is its lock's, and stays.
  const fs::path busy = dir_ / "dataqrn.dat.new-1-2-3";
  const int held = ::open(busy.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ASSERT_TRUE(WriteWhole(FileCalls::System(), file_, "newer", Placing::kReplace).ok());
  EXPECT_EQ(Read(file_), "newer");
  EXPECT_THAT(Names(), ElementsAre("dataqrn.dat", "dataqrn.dat.new-1-2-3"));
  ::close(held);
  RemoveStaleTemporaries(FileCalls::System(), dir_, "dataqrn.dat");
  EXPECT_THAT(Names(), ElementsAre("dataqrn.dat"));
}

TEST_F(AtomicFile, CreatingNewNeverWritesOverWhatIsThere) {
  for (bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed temporary" : "named temporary");
    FaultyCalls calls;
    if (!unnamed) calls.open_temporary = {EOPNOTSUPP, -1};
    fs::remove(file_);
    EXPECT_TRUE(WriteWhole(calls, file_, "first", Placing::kCreateNew).ok());
    const AtomicWrite second = WriteWhole(calls, file_, "second", Placing::kCreateNew);
    EXPECT_EQ(second.failed, AtomicWrite::Step::kPlace);
    EXPECT_EQ(second.error, EEXIST);
    EXPECT_EQ(Read(file_), "first");
    EXPECT_THAT(Names(), ElementsAre("dataqrn.dat"));
    EXPECT_TRUE(WriteWhole(calls, file_, "third", Placing::kReplace).ok());
    EXPECT_EQ(Read(file_), "third");
  }
}

TEST_F(AtomicFile, LinksAreFollowedToTheFileTheyName) {
  fs::create_directory(dir_ / "sub");
  fs::create_symlink("sub/real", file_);
  fs::create_symlink(file_, dir_ / "second");
  int error = 0;
  EXPECT_EQ(FollowLinks(dir_ / "second", error), dir_ / "sub/real");  // dangling: the file a save creates
  fs::create_symlink("loop", dir_ / "loop");
  EXPECT_EQ(FollowLinks(dir_ / "loop", error), std::nullopt);
  EXPECT_EQ(error, ELOOP);
}

}  // namespace
}  // namespace quorin::testing
