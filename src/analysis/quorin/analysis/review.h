// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The review of a game: every move beside the best move of its position
// under perfect play, with the exact solver given a time budget for each
// position. Values are proven: exact where the search finished, bounds
// otherwise, and a move is called a mistake only when it is proven worse
// than the best. Plain data, for the window's review and for quorin-cli
// review; it runs on a thread of its own, reports its progress and stops
// when asked.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/analysis/solver.h"
#include "quorin/engine/board.h"

namespace quorin {

// A game's position before one of its moves.
struct GamePosition {
  Cells board{};
  int side = 0;  // to move, 1 or 2
};

// The board a game starts from: six seeds a pit, the stores empty.
Cells OpeningBoard();

// The positions before each of `moves` made from `start` by the game's
// rules, or nullopt with `fault` set to what keeps them from being a game:
// a move by the side not to move, from a pit not its own or empty, or after
// the game has ended. The first move's side is the first mover.
std::optional<std::vector<GamePosition>> ReplayGame(const Cells& start, const std::vector<Move>& moves,
                                                    std::string& fault);

struct ReviewedMove {
  int side = 0;   // who played it, 1 or 2
  int cell = 0;   // 1 to 6 or 8 to 13
  int pit = 0;    // as its side counts it, 1 to 6
  int moves = 0;  // the legal moves there
  // The mover's store less the other's before the move.
  int stores = 0;
  // What the rest of the game adds under best play after the move played
  // and after the best move there (the position's value), mover's view, as
  // analyse prints them.
  Bounds played{};
  Bounds best{};
  int best_cell = 0;  // a move of the best value: the highest proven floor, the lower pit among equals
  // best - played: the seeds this move gave away, proven at least lo and at
  // most hi.
  Bounds lost{};
  // After the move a win or a draw under best play became a draw or a loss
  // for its mover, proven.
  bool turned = false;

  bool Exact() const { return played.Exact() && best.Exact(); }
  // Proven worse than the best move there.
  bool Mistake() const { return lost.lo > 0; }
  // The store difference the game ends with under best play, mover's view.
  Bounds FinalPlayed() const { return {stores + played.lo, stores + played.hi}; }
  Bounds FinalBest() const { return {stores + best.lo, stores + best.hi}; }
};

struct Review {
  std::vector<ReviewedMove> moves;  // in the game's order
  // The seeds each side ([1] and [2]) gave away in all: the sums of its
  // moves' `lost`.
  std::array<Bounds, 3> given_away{};
  // The first move that turned the result (an index into `moves`).
  std::optional<std::size_t> first_turning;
  // Every position was searched; false when stopped first, and the
  // positions left out keep the bounds known without a search.
  bool complete = false;

  bool Exact() const;
};

struct ReviewOptions {
  std::chrono::steady_clock::duration per_position = std::chrono::seconds(1);
  const EndgameTables* tables = nullptr;  // may be null
  int threads = 1;
};

// Hears how many of the positions have been searched, of how many.
using ReviewProgress = std::function<void(std::size_t done, std::size_t total)>;
// Hears each move's row as soon as its position has been searched: the
// index into the game's moves, and the row.
using ReviewedMoveHeard = std::function<void(std::size_t index, const ReviewedMove& move)>;

// Reviews the game of `moves` from `start` (ReplayGame's faults give
// nullopt with `fault` set). Positions are searched from the last to the
// first: the later ones are quicker, and the bounds they prove serve the
// earlier ones. A raised `stop` (from any thread) ends it within moments,
// leaving `complete` false. `progress` is called on this thread once at
// the start with 0 done and after each position, `heard` just before it.
std::optional<Review> ReviewGame(const Cells& start, const std::vector<Move>& moves, const ReviewOptions& options,
                                 std::string& fault, const std::atomic<bool>* stop = nullptr,
                                 const ReviewProgress& progress = {}, const ReviewedMoveHeard& heard = {});

}  // namespace quorin
