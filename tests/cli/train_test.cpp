// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// train on a fixed seed plays the same games as it always has: its summary
// and the memory it writes, byte for byte, against both opponents. Any
// change in the rules, the players, the draws or the memory shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/case_name.h"
#include "support/companion.h"
#include "support/temp_folder.h"

namespace quorin {
namespace {

using support::PrintTo;

// FNV-1a over the file's bytes: a short stand-in for the whole file.
std::uint64_t Hash(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  return h;
}

struct TrainCase {
  const char* what;
  const char* opponent;
  const char* summary;
  std::uint64_t file_hash;
};

class Train : public testing::TestWithParam<TrainCase> {};

TEST_P(Train, FixedSeedPlaysTheSameGamesAndWritesTheSameMemory) {
  const TrainCase& c = GetParam();
  support::TempFolder dir;
  const std::string file = (dir / "memory.dat").string();
  const support::CliRun r =
      support::Cli({"train", "--games", "300", "--seed", "7", "--opponent", c.opponent, "--memory", file});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, c.summary);
  EXPECT_EQ(Hash(support::ReadBytes(file)), c.file_hash);
}

INSTANTIATE_TEST_SUITE_P(Cli, Train,
                         testing::Values(TrainCase{"heuristic_opponent", "heuristic",
                                                   "games: 300\ncomputer won: 237\ndrawn: 38\ncomputer lost: 25\n"
                                                   "records in memory: 20206\nbytes written: 96621\n",
                                                   0x0cf03f212d329c1cULL},
                                         TrainCase{"random_opponent", "random",
                                                   "games: 300\ncomputer won: 300\ndrawn: 0\ncomputer lost: 0\n"
                                                   "records in memory: 26018\nbytes written: 187072\n",
                                                   0xc5ebaae49efe24d0ULL}),
                         support::CaseName());

}  // namespace
}  // namespace quorin
