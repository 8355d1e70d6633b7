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
#include "quorin/engine/player.h"
#include "quorin/memory_file/record_codec.h"

namespace {

int Games(long n) {
  quorin::RandomPlayer side1;
  side1.StartGame(5);
  quorin::LearningPlayer computer;
  quorin::GameState s;  // plays the games play will, to know side 1's moves
  quorin::PositionMemory brain;
  std::vector<quorin::Move> played;
  std::string line;
  for (long g = 0; g < n; ++g) {
    const int first = 1 + static_cast<int>(g % 2);
    quorin::StartComputerGame(s, brain, first);
    line = std::to_string(first) + " ";
    played.clear();
    quorin::PlayGame(s, brain, side1, computer, &played);
    bool any = false;
    for (const quorin::Move& m : played) {
      if (m.side != quorin::kTurnSide1) continue;
      if (any) line += ',';
      line += std::to_string(m.pit);
      any = true;
    }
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
