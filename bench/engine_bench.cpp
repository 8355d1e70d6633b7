// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's cost per move: the heuristic alone, the memory's recording
// and choosing at three sizes, and whole games through `quorin-cli play`.
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "quorin/analysis/match.h"
#include "quorin/engine/computer.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"

namespace quorin {
namespace {

int RandomPit(std::mt19937& rng, const Cells& b, int first) {
  std::vector<int> pits;
  for (int p = first; p < first + 6; ++p)
    if (b[p] > 0) pits.push_back(p);
  return pits[std::uniform_int_distribution<std::size_t>(0, pits.size() - 1)(rng)];
}

// Side 2's positions met in games against a random side 1.
std::vector<Cells> ComputerPositions(std::size_t n) {
  std::mt19937 rng(1);
  std::vector<Cells> boards;
  GameState s;
  PositionMemory brain;
  while (boards.size() < n) {
    StartComputerGame(s, brain, 1);
    while (GameRunning(s) && boards.size() < n) {
      if (s.Turn == 2) boards.push_back(s.Board);
      PlayMove(s, brain, s.Turn == 1 ? RandomPit(rng, s.Board, 1) : HeuristicPick(s.Board));
    }
  }
  return boards;
}

void BM_CompXod(benchmark::State& state) {
  const std::vector<Cells> boards = ComputerPositions(4096);
  GameState s;
  PositionMemory brain;
  std::size_t i = 0;
  for (auto _ : state) {
    s.Board = boards[i++ % boards.size()];
    CompXod(s, brain);
    benchmark::DoNotOptimize(s.CompMove);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompXod);

// A memory of `n` distinct positions with counters.
PositionMemory FilledMemory(std::size_t n) {
  std::mt19937 rng(42);
  std::uniform_int_distribution<int> seeds(0, 12), counter(0, 40);
  PositionMemory m;
  // Sized at once, as a memory read from a file is.
  m.Reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    BrainRec rec;
    // The record's number in the first cells keeps the positions distinct.
    rec.Cells[1] = static_cast<std::uint8_t>(k % 64);
    rec.Cells[2] = static_cast<std::uint8_t>(k / 64 % 64);
    rec.Cells[3] = static_cast<std::uint8_t>(k / 4096 % 64);
    rec.Cells[4] = static_cast<std::uint8_t>(k / 262144);
    for (int c : {5, 6, 8, 9, 10, 11, 12, 13}) rec.Cells[c] = static_cast<std::uint8_t>(seeds(rng));
    for (int j = 1; j <= 6; ++j) {
      rec.Played[j] = counter(rng);
      rec.Won[j] = std::uniform_int_distribution<int>(0, rec.Played[j])(rng);
    }
    m.Append(rec);
  }
  return m;
}

// One computer move as the game makes it: the memory's choice for the
// position, then the recording of the move made from it. Half of the
// positions are already held (a hit, as for the record just made), half are
// new and appended the first time they come. The positions are a working
// set of a few thousand, as in a session of play, or (Spread) a million
// positions spread over the whole memory, too many for any cache to keep.
// Side 2's boards for the moves: half from games (new positions, appended
// the first time), half held positions of the memory, from a working set of
// 2048 or from all of it.
std::vector<Cells> MoveBoards(const PositionMemory& m, bool spread_out) {
  const std::size_t n = m.size();
  const std::size_t count = spread_out ? std::size_t{1} << 20 : 4096;
  const std::vector<Cells> fresh = ComputerPositions(spread_out ? std::min<std::size_t>(n, 16384) : 2048);
  std::vector<Cells> boards;
  std::mt19937 rng(3);
  const std::size_t spread = spread_out ? n : std::min<std::size_t>(n, 2048);
  for (std::size_t k = 0; k < count; ++k) {
    if (k % 2 == 0) {
      boards.push_back(fresh[k / 2 % fresh.size()]);
      continue;
    }
    const BrainRec held = m[std::uniform_int_distribution<std::size_t>(0, spread - 1)(rng)];
    Cells b{};
    for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) b[ViewCell(c, 2)] = held.Cells[c];
    b[8] = static_cast<std::uint8_t>(b[8] | 1);  // a pit to play
    boards.push_back(b);
  }
  return boards;
}

void RecordAndChoose(benchmark::State& state, bool spread_out) {
  PositionMemory m = FilledMemory(static_cast<std::size_t>(state.range(0)));
  const std::vector<Cells> boards = MoveBoards(m, spread_out);
  std::size_t i = 0;
  for (auto _ : state) {
    const Cells& b = boards[i++ % boards.size()];
    const int pit = m.Choose(b, 2, 8);
    m.Record(b, 2, pit);
    if (i % 4096 == 0) m.ClearMarks();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["records"] = static_cast<double>(m.size());
}

// The whole of a computer move, positions spread over the memory: the
// heuristic's pick (during which the memory's record is fetched), the
// memory's choice, and the recording.
void BM_ComputerMoveSpread(benchmark::State& state) {
  GameState s;
  PositionMemory brain;
  brain = FilledMemory(static_cast<std::size_t>(state.range(0)));
  const std::vector<Cells> boards = MoveBoards(brain, true);
  std::size_t i = 0;
  for (auto _ : state) {
    s.Board = boards[i++ % boards.size()];
    s.Turn = 2;
    CompXod(s, brain);
    const int pit = UtverditXod(s, brain, s.CompMove);
    brain.Record(s.Board, 2, pit);
    if (i % 4096 == 0) brain.ClearMarks();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["records"] = static_cast<double>(brain.size());
}
BENCHMARK(BM_ComputerMoveSpread)->Arg(1000)->Arg(1000000)->Arg(10000000);

// The same moves as the game's tick makes them: one tick ends with the
// heuristic's pick (CompXod, which asks for the record), and the memory's
// choice and the recording open the next tick, 50 ms later, by when the
// record has long arrived. A benchmark cannot wait a tick for each move, so
// the picks run a few moves ahead of the choices instead: enough time for
// a record to come from main memory, as a tick gives it.
void BM_ComputerMoveSpreadAsTheTickMakesIt(benchmark::State& state) {
  constexpr std::size_t kAhead = 4;
  GameState s;
  PositionMemory brain;
  brain = FilledMemory(static_cast<std::size_t>(state.range(0)));
  const std::vector<Cells> boards = MoveBoards(brain, true);
  s.Turn = 2;
  struct Pick {
    Cells board;
    int pit;
  };
  std::array<Pick, kAhead> ahead{};
  std::size_t next = 0;
  auto pick = [&] {
    s.Board = boards[next++ % boards.size()];
    CompXod(s, brain);
    return Pick{s.Board, s.CompMove};
  };
  for (Pick& p : ahead) p = pick();
  std::size_t i = 0;
  for (auto _ : state) {
    Pick& due = ahead[i++ % kAhead];
    const Pick later = pick();
    s.Board = due.board;
    brain.Record(s.Board, 2, UtverditXod(s, brain, due.pit));
    if (i % 4096 == 0) brain.ClearMarks();
    due = later;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["records"] = static_cast<double>(brain.size());
}
BENCHMARK(BM_ComputerMoveSpreadAsTheTickMakesIt)->Arg(1000)->Arg(1000000)->Arg(10000000);

void BM_RecordAndChoose(benchmark::State& state) { RecordAndChoose(state, false); }
void BM_RecordAndChooseSpread(benchmark::State& state) { RecordAndChoose(state, true); }
BENCHMARK(BM_RecordAndChoose)->Arg(1000)->Arg(100000)->Arg(1000000);
BENCHMARK(BM_RecordAndChooseSpread)->Arg(1000)->Arg(1000000)->Arg(10000000);

// The reference for the spread moves: two reads, the second depending on
// the first, at random places of a block as big as a memory of `n` records
// takes (the cost of a lookup that reads an index and then a record).
void BM_TwoRandomReads(benchmark::State& state) {
  const std::size_t n = static_cast<std::size_t>(state.range(0));
  const std::size_t words = std::max<std::size_t>(n * 64 / sizeof(std::uint64_t), 1024);
  std::vector<std::uint64_t> block(words);
  std::mt19937_64 rng(9);
  for (auto& w : block) w = rng() % words;
  std::vector<std::size_t> starts(std::size_t{1} << 20);
  for (auto& s : starts) s = rng() % words;
  std::size_t i = 0;
  std::uint64_t sum = 0;
  for (auto _ : state) {
    const std::uint64_t first = block[starts[i++ % starts.size()] ^ (sum & 1)];
    sum += block[first];
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TwoRandomReads)->Arg(1000)->Arg(1000000)->Arg(10000000);

// Whole games against the computer through the companion, in games per
// second: parsing, the rules, the heuristic, the memory carried from game to
// game, and the output.
void BM_PlayGames(benchmark::State& state) {
  const int games = static_cast<int>(state.range(0));
  std::mt19937 rng(5);
  std::string input;
  GameState s;  // plays the same games the command will, to know side 1's moves
  PositionMemory brain;
  for (int g = 0; g < games; ++g) {
    const int first = 1 + g % 2;
    StartComputerGame(s, brain, first);
    std::string moves;
    PlayGame(s, brain, [&](const GameState& st) {
      const int pit = RandomPit(rng, st.Board, 1);
      if (!moves.empty()) moves += ',';
      moves += std::to_string(pit);
      return pit;
    });
    input += std::to_string(first) + " " + moves + "\n";
  }
  for (auto _ : state) {
    std::istringstream in(input);
    std::ostringstream out, err;
    if (cli::Main({"play"}, in, out, err) != 0) state.SkipWithError(err.str().c_str());
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetItemsProcessed(state.iterations() * games);
}
BENCHMARK(BM_PlayGames)->Arg(200)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorin

BENCHMARK_MAIN();
