// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// strength --memory FILE [--tables FILE] [--games N] [--depths 1,2,4]:
// how the game's computer (its heuristic, with the memory read from FILE
// replacing its pick as in the game) scores on side 2 against other players
// on side 1: random moves, the heuristic alone, and the solver looking a
// growing number of moves ahead. The memory is not changed while it plays,
// so every opponent meets the same computer. Each opponent plays N games,
// half of them opened by each side; the first two moves of every game are
// random, the same for every opponent, so that games between two fixed
// players differ. Prints one CSV line per opponent; bench/strength_report.py
// turns them into the README's table and plot.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/analysis/solver.h"
#include "quorin/analysis/strong_player.h"
#include "quorin/engine/error_report.h"
#include "quorin/memory_file/memory_file.h"

namespace {

using namespace quorin;

struct Score {
  int wins = 0, draws = 0, losses = 0;
  long diff = 0;
};

// One game: side 2 is `computer` (its memory not changed), side 1 is
// `opponent`. Moves are sown on a scratch state whose own memory is dropped.
void Play(Player& computer, Player& opponent, int first, std::uint32_t opening_seed, Score& score, GameState& s,
          PositionMemory& brain) {
  StartComputerGame(s, brain, first);
  std::mt19937 opening(opening_seed);
  opponent.StartGame(opening_seed ^ 0x5bd1e995u);
  for (int ply = 0; GameRunning(s); ++ply) {
    int pit;
    if (ply < 2) {
      pit = RandomPit(s.Board, s.Turn, opening);
    } else {
      pit = (s.Turn == 2 ? computer : opponent).Choose(s, brain);
    }
    if (!PlayMove(s, brain, pit)) {
      std::fprintf(stderr, "strength: an illegal move %d\n", pit);
      std::exit(1);
    }
  }
  if (brain.size() > 100000) brain.Clear();
  const int d = s.Board[kStore2] - s.Board[kStore1];
  score.diff += d;
  if (d > 0) ++score.wins;
  if (d == 0) ++score.draws;
  if (d < 0) ++score.losses;
}

}  // namespace

int main(int argc, char** argv) {
  std::string memory_path, tables_path;
  int games = 200;
  std::vector<int> depths = {1, 2, 4, 6};
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--memory") memory_path = v;
    if (a == "--tables") tables_path = v;
    if (a == "--games") games = std::atoi(v.c_str());
    if (a == "--depths") {
      depths.clear();
      std::stringstream in(v);
      for (std::string d; std::getline(in, d, ',');) depths.push_back(std::atoi(d.c_str()));
    }
  }
  PositionMemory memory;
  if (!memory_path.empty()) {
    CollectingErrorReport report;
    if (!LoadBrain(memory, memory_path, report)) {
      std::fprintf(stderr, "strength: %s cannot be read\n", memory_path.c_str());
      return 1;
    }
  }
  std::optional<EndgameTables> tables;
  if (!tables_path.empty()) {
    std::string error;
    tables = EndgameTables::Load(tables_path, error);
    if (!tables) {
      std::fprintf(stderr, "strength: %s %s\n", tables_path.c_str(), error.c_str());
      return 1;
    }
  }
  struct Opponent {
    std::string name;
    std::unique_ptr<Player> player;
  };
  std::vector<Opponent> opponents;
  opponents.push_back({"random", std::make_unique<RandomPlayer>()});
  opponents.push_back({"heuristic", std::make_unique<HeuristicPlayer>()});
  for (int d : depths)
    opponents.push_back(
        {"solver depth " + std::to_string(d), std::make_unique<LookAheadPlayer>(d, tables ? &*tables : nullptr)});

  std::printf("opponent,games,wins,draws,losses,mean_difference\n");
  GameState s;
  PositionMemory brain;
  LearningPlayer computer(&memory);
  for (const Opponent& o : opponents) {
    Score score;
    for (int g = 0; g < games; ++g)
      Play(computer, *o.player, 1 + g % 2, 1000u + static_cast<std::uint32_t>(g / 2), score, s, brain);
    std::printf("%s,%d,%d,%d,%d,%.2f\n", o.name.c_str(), games, score.wins, score.draws, score.losses,
                static_cast<double>(score.diff) / games);
    std::fflush(stdout);
  }
  return 0;
}
