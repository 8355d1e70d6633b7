// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writers in one folder take turns: the second waits for the first, and
// gives up waiting on a holder that is stuck.
#include "quorin/files/folder_lock.h"

#include <chrono>
#include <optional>

#include <gtest/gtest.h>

#include "faulty_calls.h"
#include "support/temp_folder.h"

namespace quorin {
namespace {

using std::chrono::milliseconds;

TEST(FolderLock, TheNextWriterWaitsForTheFirstAndNotForEver) {
  const support::TempFolder dir;
  std::optional<FolderLock> first;
  first.emplace(dir.path(), FileCalls::System());
  ASSERT_TRUE(first->Held());

  // The clock moves only as the waiter sleeps: it gives up after the wait.
  testing::FaultyCalls calls;
  {
    const FolderLock stuck(dir.path(), calls, milliseconds(500));
    EXPECT_FALSE(stuck.Held());
    EXPECT_GE(calls.Slept(), milliseconds(500));
    EXPECT_LT(calls.Slept(), milliseconds(600));
  }

  // Once the first lets go, the next has the lock at once.
  first.reset();
  testing::FaultyCalls free;
  const FolderLock next(dir.path(), free);
  EXPECT_TRUE(next.Held());
  EXPECT_EQ(free.Slept(), milliseconds(0));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{}) << "the lock leaves nothing in the folder";

  // A folder that is not there is no lock, and no wait.
  testing::FaultyCalls none;
  EXPECT_FALSE(FolderLock(dir / "gone", none).Held());
  EXPECT_EQ(none.Slept(), milliseconds(0));
}

}  // namespace
}  // namespace quorin
