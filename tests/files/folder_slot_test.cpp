// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/files/folder_slot.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

// Slots are taken here by one process, so two calls of Take on the same file must compete with
// each other just as two copies of the game would.
TEST(FolderSlot, EachCopyTakesTheLowestFreeSlotAndLetsGoWhenItEnds) {
  const support::TempFolder dir;
  const fs::path file = dir.path() / ".quorin-window";
  std::optional<FolderSlot> first = FolderSlot::Take(file);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Number(), 0);
  std::optional<FolderSlot> second = FolderSlot::Take(file);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Number(), 1);
  // The first ends: the next copy to start is the first again.
  first.reset();
  std::optional<FolderSlot> third = FolderSlot::Take(file);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->Number(), 0);
  // A slot moved along is still held.
  FolderSlot moved = std::move(*second);
  // Destroying the moved-from object must not let go of slot 1. If it did, the next Take would
  // return 1 instead of 2.
  second.reset();
  // The temporary dies with this statement, so slot 2 is free again for the loop below.
  EXPECT_EQ(FolderSlot::Take(file)->Number(), 2);
  EXPECT_EQ(moved.Number(), 1);
  // More copies than slots share the last place.
  std::vector<FolderSlot> many;
  // Slots 0 and 1 are still held, so kSlots calls ask for two more than are left. The calls that
  // find none free get kSlots - 1 as well, not an empty result.
  for (int i = 0; i < FolderSlot::kSlots; ++i) many.push_back(*FolderSlot::Take(file));
  EXPECT_EQ(many.back().Number(), FolderSlot::kSlots - 1);
  EXPECT_TRUE(fs::is_regular_file(file));
  EXPECT_EQ(fs::file_size(file), 0u) << "the file holds nothing but its locks";
}

TEST(FolderSlot, AnotherProcesssSlotIsFreedWhenThatProcessEnds) {
  const support::TempFolder dir;
  const fs::path file = dir.path() / ".quorin-window";
  // The child reports on `ready` once it has tried for its slot, so the parent cannot look too
  // early. Nothing is written to `go_on`, which keeps the child blocked in read, still holding the
  // slot, until it is killed.
  int ready[2], go_on[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go_on), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Killed, not ended in order: the system still lets go of the slot.
    const std::optional<FolderSlot> held = FolderSlot::Take(file);
    const char c = held && held->Number() == 0 ? 'y' : 'n';
    if (write(ready[1], &c, 1) != 1) _exit(1);
    char wait_here;
    if (read(go_on[0], &wait_here, 1) < 0) _exit(1);
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  EXPECT_EQ(FolderSlot::Take(file)->Number(), 1) << "the other process holds the first slot";
  kill(child, SIGKILL);
  int status = 0;
  // Waiting for the child's end before the next Take matters: kill only sends the signal, and the
  // slot might still be held when it returns.
  waitpid(child, &status, 0);
  EXPECT_EQ(FolderSlot::Take(file)->Number(), 0);
  for (int fd : {ready[0], ready[1], go_on[0], go_on[1]}) close(fd);
}

TEST(FolderSlot, NoSlotWhereTheFileCannotBeAPlainFileOfItsOwn) {
  const support::TempFolder dir;
  EXPECT_FALSE(FolderSlot::Take(dir.path() / "no-such-folder" / ".quorin-window"));
  fs::create_symlink("elsewhere", dir.path() / "link");
  EXPECT_FALSE(FolderSlot::Take(dir.path() / "link")) << "a link planted under the name is not followed";
  // The link dangles, so an open that followed it and created the file would leave "elsewhere"
  // behind.
  EXPECT_FALSE(fs::exists(dir.path() / "elsewhere"));
  ASSERT_EQ(mkfifo((dir.path() / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(FolderSlot::Take(dir.path() / "fifo")) << "and a FIFO neither hangs nor counts";
}

}  // namespace
}  // namespace quorin
