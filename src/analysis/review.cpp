// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/analysis/review.h"

#include <algorithm>
#include <numeric>

#include "quorin/analysis/hint.h"
#include "quorin/engine/game_state.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"

namespace quorin {
namespace {

// Bounds proven by one position stay true for the rest of the review, so
// the table is sized for the whole game rather than for one position.
constexpr std::size_t kTableBytesPerThread = std::size_t{64} << 20;
// The table grows with the threads only up to this many: 1 thread gets 64 MiB, 3 get 192 MiB, and
// 4 or 8 both get 256 MiB.
constexpr int kMostTableThreads = 4;

std::string MoveNumber(std::size_t i) { return "move " + std::to_string(i + 1) + ": "; }

// The move from `pit`, seed by seed as the tick sows it, then settled.
// A replay learns nothing: the memory it records into is its own and
// thrown away.
void PlaySeedBySeed(GameState& s, PositionMemory& scratch, int pit) {
  XodFrom(s, scratch, pit);
  while (s.SowStep != 0) {
    SowNextSeed(s);
    AdvanceSow(s, scratch);
  }
}

}  // namespace

Cells OpeningBoard() {
  Cells board{};
  for (int c = 0; c < kCellCount; ++c) board[c] = c == kStore1 || c == kStore2 ? 0 : kSeedsPerPit;
  return board;
}

// Plays the moves on a private GameState and notes the board before each one. `start` may be any
// board whose pits and stores together hold kSeedsInGame, so a game can be replayed from its
// middle. An empty list of moves gives an empty result, not a fault.
std::optional<std::vector<GamePosition>> ReplayGame(const Cells& start, const std::vector<Move>& moves,
                                                    std::string& fault) {
  if (std::accumulate(start.begin(), start.end(), 0) != kSeedsInGame) {
    fault = "the board does not hold " + std::to_string(kSeedsInGame) + " seeds";
    return std::nullopt;
  }
  GameState s;
  PositionMemory scratch;
  s.Board = start;
  std::vector<GamePosition> positions;
  positions.reserve(moves.size());
  for (std::size_t i = 0; i < moves.size(); ++i) {
    const Move& m = moves[i];
    // Checked before the cast below, which would narrow a side of 257 to 1.
    if (m.side != 1 && m.side != 2) {
      fault = MoveNumber(i) + "the side is 1 or 2, not " + std::to_string(m.side);
      return std::nullopt;
    }
    // The first mover is whoever the list says, so the turn check below can only fail from the
    // second move on.
    if (i == 0) s.Turn = static_cast<std::uint8_t>(m.side);
    if (s.Turn == kTurnFinished) {
      fault = MoveNumber(i) + "the game is over";
      return std::nullopt;
    }
    if (m.side != s.Turn) {
      fault = MoveNumber(i) + "side " + std::to_string(s.Turn) + " is to move, not side " + std::to_string(m.side);
      return std::nullopt;
    }
    if (!(m.side == 1 ? IsPitOfSide1(m.pit) : IsPitOfSide2(m.pit))) {
      fault = MoveNumber(i) + "cell " + std::to_string(m.pit) + " is not a pit of side " + std::to_string(m.side);
      return std::nullopt;
    }
    // Side and owner of the pit have been checked by now, so a refusal here is reported as an
    // empty pit.
    if (!XodFromAllowed(s, m.pit)) {
      fault = MoveNumber(i) + "pit " + std::to_string(m.pit) + " is empty";
      return std::nullopt;
    }
    // Taken before the move is sown, so that positions[i] belongs to moves[i]; the board after the
    // last move is not kept.
    positions.push_back({s.Board, s.Turn});
    PlaySeedBySeed(s, scratch, m.pit);
  }
  return positions;
}

bool Review::Exact() const {
  return std::all_of(moves.begin(), moves.end(), [](const ReviewedMove& m) { return m.Exact(); });
}

std::optional<Review> ReviewGame(const Cells& start, const std::vector<Move>& moves, const ReviewOptions& options,
                                 std::string& fault, const std::atomic<bool>* stop, const ReviewProgress& progress,
                                 const ReviewedMoveHeard& heard) {
  const std::optional<std::vector<GamePosition>> positions = ReplayGame(start, moves, fault);
  if (!positions) return std::nullopt;
  const std::size_t n = moves.size();
  Review review;
  review.moves.resize(n);
  // One solver serves all positions, so that bounds stored for later ones are found again while
  // searching earlier ones.
  Solver solver(options.tables, kTableBytesPerThread * std::clamp(options.threads, 1, kMostTableThreads));
  solver.SetThreads(options.threads);
  solver.SetStopFlag(stop);
  bool cut = false;
  if (progress) progress(0, n);
  for (std::size_t done = 0; done < n; ++done) {
    const std::size_t i = n - 1 - done;
    const GamePosition& at = (*positions)[i];
    const int first = at.side == 1 ? 1 : 8;
    // Once stopped, each search gives up at once with the bounds known
    // without one.
    solver.SetDeadline(Solver::Clock::now() + options.per_position);
    // The replay accepted a move from here, so the mover has a seed to sow and `values` is not
    // empty; `best` below relies on that.
    const std::vector<MoveValue> values = solver.AnalyseMoves(PitsOf(at.board, at.side));
    // Only the flag counts as a cut. A position that runs out of its time budget just keeps wider
    // bounds.
    cut = cut || (stop != nullptr && stop->load());

    ReviewedMove& r = review.moves[i];
    r.side = at.side;
    r.cell = moves[i].pit;
    r.pit = PitAsCounted(r.cell);
    r.moves = static_cast<int>(values.size());
    r.stores = at.board[at.side == 1 ? kStore1 : kStore2] - at.board[at.side == 1 ? kStore2 : kStore1];
    // Starts no higher than any value, so that negative ones count too. The position is worth at
    // least the highest floor and at most the highest ceiling: moves of {-2, 1} and {0, 0} give
    // {0, 1}.
    r.best = {-kSeedsInGame, -kSeedsInGame};
    const MoveValue* best = nullptr;
    for (const MoveValue& v : values) {
      if (first + v.j == r.cell) r.played = v.value;
      r.best.lo = std::max(r.best.lo, v.value.lo);
      r.best.hi = std::max(r.best.hi, v.value.hi);
      // Values come in rising pit order, so the strict comparisons keep the lower pit among
      // equals.
      if (best == nullptr || v.value.lo > best->value.lo ||
          (v.value.lo == best->value.lo && v.value.hi > best->value.hi))
        best = &v;
    }
    r.best_cell = first + best->j;
    // With best {3, 5} and played {1, 2}, the loss is at least 3 - 2 = 1 and at most 5 - 1 = 4.
    // Overlapping bounds would make the floor negative, hence the 0.
    r.lost = {std::max(0, r.best.lo - r.played.hi), r.best.hi - r.played.lo};
    const Bounds before = r.FinalBest(), after = r.FinalPlayed();
    // Stores count here: 4 ahead, a best of -2 still wins by 2, while a played -4 only draws, so
    // the move turned the game.
    r.turned = (before.lo > 0 && after.hi <= 0) || (before.lo >= 0 && after.hi < 0);
    if (heard) heard(i, r);
    if (progress) progress(done + 1, n);
  }
  // A pass of its own in game order, since the search ran backwards and the first turning move is
  // wanted.
  for (std::size_t i = 0; i < n; ++i) {
    const ReviewedMove& r = review.moves[i];
    review.given_away[r.side].lo += r.lost.lo;
    review.given_away[r.side].hi += r.lost.hi;
    if (r.turned && !review.first_turning) review.first_turning = i;
  }
  review.complete = !cut;
  return review;
}

}  // namespace quorin
