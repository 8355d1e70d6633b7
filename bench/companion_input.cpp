// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Inputs for timing the companion as a whole program (bench/companion.sh):
//   companion-input games N     N games for `quorin-cli play`, side 1 random
//   companion-input records N   N record strings for `pack`, like a trained
//                               memory's
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/memory_file/record_codec.h"

namespace {

int Games(long n) {
  std::mt19937 rng(5);
  quorin::GameState s;  // plays the games play will, to know side 1's moves
  quorin::PositionMemory brain;
  std::string line;
  for (long g = 0; g < n; ++g) {
    const int first = 1 + static_cast<int>(g % 2);
    quorin::StartComputerGame(s, brain, first);
    line = std::to_string(first) + " ";
    bool any = false;
    quorin::PlayGame(s, brain, [&](const quorin::GameState& st) {
      std::vector<int> pits;
      for (int p = 1; p <= 6; ++p)
        if (st.Board[p] > 0) pits.push_back(p);
      const int pit = pits[std::uniform_int_distribution<std::size_t>(0, pits.size() - 1)(rng)];
      if (any) line += ',';
      line += std::to_string(pit);
      any = true;
      return pit;
    });
    line += '\n';
    std::fputs(line.c_str(), stdout);
  }
  return 0;
}

int Records(long n) {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> seeds(0, 9), move(1, 6);
  for (long k = 0; k < n;) {
    quorin::BrainRec rec;
    for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) rec.Cells[c] = static_cast<std::uint8_t>(seeds(random));
    rec.Cells[1] = static_cast<std::uint8_t>(7 + seeds(random));
    const int j = move(random);
    rec.Played[j] = 1 + (random() % 8 == 0 ? static_cast<int>(random() % 30) : 0);
    rec.Won[j] = random() % 2 == 0 ? rec.Played[j] : 0;
    if (!quorin::PassesSaveFilter(rec)) continue;
    std::fputs((quorin::CreaStFrom(rec) + "\n").c_str(), stdout);
    ++k;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "games") == 0) return Games(std::atol(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "records") == 0) return Records(std::atol(argv[2]));
  std::fputs("usage: companion-input games N | records N\n", stderr);
  return 2;
}
