// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// play's results held to those of an earlier, plainly written build: the
// output and the memory file of many games against a random side 1, from no
// memory and from a file, as checksums. However play is made faster, every
// move, every final board and every record it learns stay what they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/engine/error_report.h"
#include "quorin/engine/player.h"
#include "quorin/memory_file/memory_file.h"
#include "support/companion.h"
#include "support/temp_folder.h"

namespace quorin::cli {
namespace {

class Silent final : public ErrorReport {
 public:
  using ErrorReport::Report;
  void Report(std::string_view) override {}
};

// FNV-1a: enough to tell any change apart, and the same on every build.
std::uint64_t Checksum(const std::string& bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `n` games for play's input against a random side 1 seeded with `seed`,
// as play will play them from the memory in `file` (none when missing).
std::string RandomGames(const std::filesystem::path& file, std::uint32_t seed, int n) {
  PositionMemory brain;
  Silent report;
  LoadMemoryFile(brain, file, report);
  RandomPlayer side1;
  side1.StartGame(seed);
  LearningPlayer computer;
  GameState s;
  std::vector<Move> played;
  std::string text;
  for (int g = 0; g < n; ++g) {
    const int first = 1 + (g + static_cast<int>(seed)) % 2;
    StartComputerGame(s, brain, first);
    played.clear();
    EXPECT_TRUE(PlayGame(s, brain, side1, computer, &played));
    text += std::to_string(first);
    char sep = ' ';
    for (const Move& m : played) {
      if (m.side != kTurnSide1) continue;
      text += sep;
      text += std::to_string(m.pit);
      sep = ',';
    }
    text += '\n';
  }
  return text;
}

struct Batch {
  std::uint32_t seed;
  int games;
  std::uint64_t out;   // checksum of what play printed
  std::uint64_t file;  // and of the memory file after it
};

// Batches played one after another on one memory file: small ones, then
// enough games for the memory to grow through many sizes, then more games
// on the memory read back from the file.
struct Series {
  const char* name;
  std::vector<Batch> batches;
};

void PrintTo(const Series& s, std::ostream* os) { *os << s.name; }

class CliPlayResults : public testing::TestWithParam<Series> {};

TEST_P(CliPlayResults, StayWhatThePlainBuildGave) {
  const support::TempFolder dir;
  const std::filesystem::path file = dir.path() / "dataqrn.dat";
  for (const Batch& b : GetParam().batches) {
    const std::string input = RandomGames(file, b.seed, b.games);
    const support::CliRun r = support::Cli({"play", "--memory", file.string()}, input);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Checksum(r.out), b.out) << "seed " << b.seed << ", " << b.games << " games: output";
    EXPECT_EQ(Checksum(FileText(file)), b.file) << "seed " << b.seed << ", " << b.games << " games: memory file";
  }
}

INSTANTIATE_TEST_SUITE_P(Games, CliPlayResults,
                         testing::Values(Series{"Few",
                                                {{1, 1, 4885751133594851412ULL, 13836341704952715176ULL},
                                                 {2, 7, 2852925662139347441ULL, 9972659101820953515ULL},
                                                 {3, 60, 16497266757041335493ULL, 832121937475451291ULL}}},
                                         Series{"Many",
                                                {{11, 30000, 8576570077542929280ULL, 143248006725026448ULL},
                                                 {12, 3000, 12869486780548407693ULL, 9592358554115657210ULL}}},
                                         Series{"OtherSeeds",
                                                {{21, 5000, 2345619870845979210ULL, 8406461771106018634ULL},
                                                 {22, 500, 14761021818653004486ULL, 9934390942049442239ULL}}}),
                         [](const testing::TestParamInfo<Series>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorin::cli
