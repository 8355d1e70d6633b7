// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// analyse-positions SEEDS N [computer|random]: N positions of real games,
// one a line as "SIDE CELLS" for quorin-cli analyse --side SIDE CELLS: the
// computer against a side 1 that moves at random (or random moves on both
// sides), seeded, each game taken at the first moment its pits hold exactly
// SEEDS seeds (a game that jumps past that count gives none). The same
// arguments give the same positions.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/analysis/solver.h"
#include "quorin/engine/position_memory.h"

int main(int argc, char** argv) {
  const std::string players = argc > 3 ? argv[3] : "computer";
  if (argc < 3 || argc > 4 || (players != "computer" && players != "random")) {
    std::fprintf(stderr, "usage: analyse-positions SEEDS N [computer|random]\n");
    return 2;
  }
  const bool computer = players == "computer";
  const int seeds = std::atoi(argv[1]);
  const long n = std::atol(argv[2]);
  std::mt19937 rng(static_cast<std::uint32_t>(seeds) * 7919u + 1u);
  quorin::GameState s;
  quorin::PositionMemory brain;
  for (long found = 0; found < n;) {
    quorin::StartComputerGame(s, brain, 1 + static_cast<int>(rng() % 2));
    while (quorin::GameRunning(s)) {
      const quorin::Pits p = quorin::PitsOf(s.Board, s.Turn);
      const int left = quorin::SeedsIn(p);
      if (left < seeds) break;
      if (left == seeds) {
        std::string cells;
        for (int c = 0; c < quorin::kCellCount; ++c) {
          if (c > 0) cells += ',';
          cells += std::to_string(s.Board[c]);
        }
        std::printf("%d %s\n", s.Turn, cells.c_str());
        ++found;
        break;
      }
      std::vector<int> pits;
      for (int k = 0; k < quorin::kPitsPerSide; ++k)
        if (p[k] > 0) pits.push_back((s.Turn == 1 ? 1 : 8) + k);
      quorin::PlayMove(s, brain, s.Turn == 1 || !computer ? pits[rng() % pits.size()] : quorin::ComputerPick(s, brain));
    }
    if (brain.size() > 100000) brain.Clear();
  }
  return 0;
}
