// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/analysis/hint.h"

#include <algorithm>
#include <vector>

#include "quorin/analysis/strong_player.h"

namespace quorin {
namespace {

// Positions up to this many seeds above the tables (or this many in all
// without them) are mostly solved within a second, so the exact search gets
// most of the time there and little elsewhere, where the look ahead's move
// is the better use of it.
constexpr int kLikelyExactAboveTables = 8;
constexpr int kLikelyExactWithoutTables = 14;

// The transposition table: what a second of searching fills, a thread.
constexpr std::size_t kTableBytesPerThread = std::size_t{64} << 20;
constexpr int kMostTableThreads = 4;

// Can no other move be better than moves[i]?
bool ProvenBest(const std::vector<MoveValue>& moves, std::size_t i) {
  for (std::size_t k = 0; k < moves.size(); ++k)
    if (k != i && moves[k].value.hi > moves[i].value.lo) return false;
  return true;
}

}  // namespace

Adviser::Adviser(const EndgameTables* tables, int threads)
    : tables_(tables),
      solver_(std::make_unique<Solver>(tables, kTableBytesPerThread * std::clamp(threads, 1, kMostTableThreads))),
      look_ahead_(std::make_unique<StrongPlayer>(tables)) {
  solver_->SetThreads(threads);
}

Adviser::~Adviser() = default;

Hint Adviser::Advise(const Cells& board, int side, Clock::duration budget, const std::atomic<bool>* stop) {
  const Clock::time_point start = Clock::now(), deadline = start + budget;
  const Pits pits = PitsOf(board, side);
  const int first = side == 1 ? 1 : 8;
  const int seeds = SeedsIn(pits);
  const bool likely_exact =
      seeds <= (tables_ != nullptr ? tables_->MaxSeeds() + kLikelyExactAboveTables : kLikelyExactWithoutTables);

  solver_->SetStopFlag(stop);
  solver_->SetDeadline(start + (likely_exact ? budget * 3 / 4 : budget / 4));
  const std::vector<MoveValue> moves = solver_->AnalyseMoves(pits);

  std::size_t chosen = BestMove(moves);
  if (!ProvenBest(moves, chosen)) {
    // Unproven: the look ahead's move, unless the bounds already show that
    // another is better.
    const bool stopped = stop != nullptr && stop->load();
    if (const Clock::time_point now = Clock::now(); !stopped && now < deadline) {
      const int j = look_ahead_->Think(board, side, deadline - now, stop) - first;
      for (std::size_t i = 0; i < moves.size(); ++i)
        if (moves[i].j == j && moves[i].value.hi >= moves[chosen].value.lo) chosen = i;
    }
  }

  Hint hint;
  hint.cell = first + moves[chosen].j;
  hint.pit = PitAsCounted(hint.cell);
  hint.value = moves[chosen].value;
  const int stores = board[side == 1 ? kStore1 : kStore2] - board[side == 1 ? kStore2 : kStore1];
  hint.margin = {stores + hint.value.lo, stores + hint.value.hi};
  hint.proven_best = ProvenBest(moves, chosen);
  return hint;
}

Hint Advise(const Cells& board, int side, Adviser::Clock::duration budget, const std::atomic<bool>* stop,
            const EndgameTables* tables, int threads) {
  Adviser adviser(tables, threads);
  return adviser.Advise(board, side, budget, stop);
}

}  // namespace quorin
