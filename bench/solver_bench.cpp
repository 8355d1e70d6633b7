// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The solver's speed: one sowing, one table look-up, building tables, and
// exact solving of random positions by seed count, without tables, with
// small tables built here, and beside plain minimax (no table, no pruning)
// as the reference; then every move of positions from real games, with the
// tables named by QUORIN_TABLES (the small ones when it is not set), on one
// thread beside eight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/analysis/solver.h"
#include "quorin/engine/position_memory.h"

namespace quorin {
namespace {

std::vector<Pits> Positions(int seeds, std::size_t n) {
  std::mt19937 rng(static_cast<std::uint32_t>(seeds));
  std::vector<Pits> out;
  while (out.size() < n) {
    Pits p{};
    for (int i = 0; i < seeds; ++i) ++p[rng() % 12];
    const int mine = p[0] + p[1] + p[2] + p[3] + p[4] + p[5];
    if (mine > 0 && mine < seeds) out.push_back(p);
  }
  return out;
}

int PlainMinimax(const Pits& p) {
  int best = -1000;
  for (int j = 0; j < kPitsPerSide; ++j) {
    if (p[j] == 0) continue;
    const Step s = Sow(p, j);
    const int v = s.gain + (s.kind == StepKind::kEnd     ? 0
                            : s.kind == StepKind::kAgain ? PlainMinimax(s.next)
                                                         : -PlainMinimax(s.next));
    best = std::max(best, v);
  }
  return best;
}

void BM_Sow(benchmark::State& state) {
  const std::vector<Pits> ps = Positions(30, 1024);
  std::size_t i = 0;
  for (auto _ : state) {
    const Pits& p = ps[i++ % ps.size()];
    const int j = static_cast<int>(i % 6);
    if (p[j] > 0) benchmark::DoNotOptimize(Sow(p, j));
  }
}
BENCHMARK(BM_Sow);

void BM_PlainMinimax(benchmark::State& state) {
  const std::vector<Pits> ps = Positions(static_cast<int>(state.range(0)), 64);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(PlainMinimax(ps[i++ % ps.size()]));
}
BENCHMARK(BM_PlainMinimax)->Arg(5)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);

// A fresh solver for each position, so that no position is answered from
// the one before.
void BM_SolveWithoutTables(benchmark::State& state) {
  const std::vector<Pits> ps = Positions(static_cast<int>(state.range(0)), 64);
  std::size_t i = 0;
  for (auto _ : state) {
    Solver s(nullptr, std::size_t{64} << 20);
    benchmark::DoNotOptimize(s.Solve(ps[i++ % ps.size()]));
  }
}
BENCHMARK(BM_SolveWithoutTables)->Arg(5)->Arg(6)->Arg(7)->Arg(10)->Arg(14)->Arg(18)->Unit(benchmark::kMillisecond);

const EndgameTables& SmallTables() {
  static const EndgameTables tables = EndgameTables::Build(14, 4);
  return tables;
}

// The tables a player would build (quorin-cli tables build), named by
// QUORIN_TABLES; the small ones when it is not set.
const EndgameTables& PlayersTables() {
  static const std::optional<EndgameTables> loaded = []() -> std::optional<EndgameTables> {
    const char* path = std::getenv("QUORIN_TABLES");
    if (path == nullptr) return std::nullopt;
    std::string error;
    return EndgameTables::Load(path, error);
  }();
  return loaded ? *loaded : SmallTables();
}

// Positions of real games (the computer against a random side 1) at the
// first moment their pits hold `seeds` or fewer.
std::vector<Pits> GamePositions(int seeds, std::size_t n) {
  std::mt19937 rng(static_cast<std::uint32_t>(seeds) * 7919u);
  std::vector<Pits> out;
  GameState s;
  PositionMemory brain;
  while (out.size() < n) {
    StartComputerGame(s, brain, 1 + static_cast<int>(rng() % 2));
    while (GameRunning(s)) {
      const Pits p = PitsOf(s.Board, s.Turn);
      if (SeedsIn(p) <= seeds) {
        out.push_back(p);
        break;
      }
      std::vector<int> pits;
      for (int k = 0; k < 6; ++k)
        if (p[k] > 0) pits.push_back((s.Turn == 1 ? 1 : 8) + k);
      PlayMove(s, brain, s.Turn == 1 ? pits[rng() % pits.size()] : ComputerPick(s, brain));
    }
    if (brain.size() > 100000) brain.Clear();
  }
  return out;
}

// Every move of positions from real games on range(1) threads, with a
// table of the size analyse gives a search of ten seconds.
void BM_SolveGamePositions(benchmark::State& state) {
  const EndgameTables& t = PlayersTables();
  if (t.MaxSeeds() + 8 < state.range(0)) {
    state.SkipWithError("too far above these tables: name a player's tables in QUORIN_TABLES");
    return;
  }
  const std::vector<Pits> ps = GamePositions(static_cast<int>(state.range(0)), 8);
  std::size_t i = 0;
  for (auto _ : state) {
    Solver s(&t, std::size_t{512} << 20);
    s.SetThreads(static_cast<int>(state.range(1)));
    benchmark::DoNotOptimize(s.AnalyseMoves(ps[i++ % ps.size()]));
  }
  state.counters["table_seeds"] = t.MaxSeeds();
}
BENCHMARK(BM_SolveGamePositions)
    ->ArgsProduct({{24, 28, 32}, {1, 8}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
    ->UseRealTime();

void BM_SolveWithTables14(benchmark::State& state) {
  const EndgameTables& t = SmallTables();
  const std::vector<Pits> ps = Positions(static_cast<int>(state.range(0)), 64);
  std::size_t i = 0;
  for (auto _ : state) {
    Solver s(&t, std::size_t{64} << 20);
    benchmark::DoNotOptimize(s.Solve(ps[i++ % ps.size()]));
  }
}
BENCHMARK(BM_SolveWithTables14)->Arg(18)->Arg(22)->Unit(benchmark::kMillisecond);

void BM_TableLookup(benchmark::State& state) {
  const EndgameTables& t = SmallTables();
  const std::vector<Pits> ps = Positions(14, 4096);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(t.Value(ps[i++ % ps.size()]));
}
BENCHMARK(BM_TableLookup);

void BM_BuildTables(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(EndgameTables::Build(static_cast<int>(state.range(0)), 4).Size());
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * EndgameTables::CountUpTo(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_BuildTables)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorin

BENCHMARK_MAIN();
