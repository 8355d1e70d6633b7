// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// solve_opening [--seconds S] [--tables FILE] [--table-mb M]: an attempt on
// the opening position (six seeds a pit, either side to move: the board is
// the same from both sides) for at most S seconds, on four threads:
//   lower  proves "the value is at least g" for g climbing from the bottom,
//   upper  proves "the value is below g" for g falling from the top,
//   mtd    runs MTD(f) from the estimate of the look-ahead,
//   ahead  looks ahead one more move at a time (an estimate, not a proof).
// Each line it prints is a fact proven so far, or an estimate marked as such.
// Not part of the suite or of `make bench`: it is meant to run for hours.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "quorin/analysis/solver.h"

namespace {

using quorin::Bounds;
using quorin::Solver;

std::mutex print_mutex;
const auto start = std::chrono::steady_clock::now();

double Elapsed() { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

template <typename... Args>
void Say(const char* format, Args... args) {
  std::lock_guard<std::mutex> lock(print_mutex);
  std::printf("%8.1fs ", Elapsed());
  std::printf(format, args...);
  std::printf("\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 3600;
  std::string tables_path;
  std::size_t table_mb = 1024;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--seconds") seconds = std::atof(argv[i + 1]);
    if (a == "--tables") tables_path = argv[i + 1];
    if (a == "--table-mb") table_mb = std::strtoul(argv[i + 1], nullptr, 10);
  }
  std::optional<quorin::EndgameTables> tables;
  if (!tables_path.empty()) {
    std::string error;
    tables = quorin::EndgameTables::Load(tables_path, error);
    if (!tables) {
      std::fprintf(stderr, "solve_opening: %s %s\n", tables_path.c_str(), error.c_str());
      return 1;
    }
    Say("tables: up to %d seeds", tables->MaxSeeds());
  }
  const quorin::EndgameTables* t = tables ? &*tables : nullptr;
  quorin::Pits opening;
  opening.fill(quorin::kSeedsPerPit);
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<Solver::Clock::duration>(std::chrono::duration<double>(seconds));
  std::atomic<bool> stop{false};
  std::atomic<int> best_lo{-72}, best_hi{72};
  auto proven = [&](Bounds b, const char* who, std::uint64_t nodes) {
    int lo = best_lo.load(), hi = best_hi.load();
    while (b.lo > lo && !best_lo.compare_exchange_weak(lo, b.lo)) {
    }
    while (b.hi < hi && !best_hi.compare_exchange_weak(hi, b.hi)) {
    }
    Say("%-5s proven: %d <= value <= %d (%llu nodes)", who, std::max(b.lo, best_lo.load()),
        std::min(b.hi, best_hi.load()), static_cast<unsigned long long>(nodes));
    if (best_lo.load() >= best_hi.load()) stop = true;
  };
  const std::size_t bytes = table_mb << 20;

  std::thread ahead([&] {
    Solver s(t, 16 << 20);
    s.SetDeadline(deadline);
    s.SetStopFlag(&stop);
    for (int depth = 1; !stop && std::chrono::steady_clock::now() < deadline; ++depth) {
      int j = -1;
      const auto before = std::chrono::steady_clock::now();
      const int v = s.DepthLimitedValue(opening, depth, &j);
      if (s.Stopped()) break;
      Say("ahead depth %d: estimate %d, move %d (%.1fs)", depth, v, j + 1,
          std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
      if (std::chrono::steady_clock::now() - before > (deadline - std::chrono::steady_clock::now()) / 8) break;
    }
  });
  std::thread mtd([&] {
    Solver s(t, bytes);
    s.SetDeadline(deadline);
    s.SetStopFlag(&stop);
    const Bounds b = s.Solve(opening, [&](Bounds b) { proven(b, "mtd", s.Nodes()); });
    Say("mtd   %s: %d <= value <= %d (%llu nodes)", b.Exact() ? "solved" : "stopped", b.lo, b.hi,
        static_cast<unsigned long long>(s.Nodes()));
    if (b.Exact()) stop = true;
  });
  // Ladders: each test asks one question a step beyond a bound, where the
  // answer is likeliest quick; a proven answer moves the bound.
  auto climb = [&](bool from_below) {
    Solver s(t, bytes);
    s.SetDeadline(deadline);
    s.SetStopFlag(&stop);
    while (!stop) {
      const int lo = best_lo.load(), hi = best_hi.load();
      if (lo >= hi) break;
      const std::optional<Bounds> r = s.TestOnce(opening, from_below ? lo + 1 : hi);
      if (!r) break;
      proven(*r, from_below ? "lower" : "upper", s.Nodes());
    }
  };
  std::thread lower(climb, true);
  std::thread upper(climb, false);
  mtd.join();
  lower.join();
  upper.join();
  stop = true;
  ahead.join();
  Say("final: %d <= value <= %d%s", best_lo.load(), best_hi.load(),
      best_lo.load() == best_hi.load() ? " (solved)" : "");
  return 0;
}
