// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint: the best move for the side to move, found within a short time
// off the tick, with what best play makes of it where that is proven. The
// exact solver answers where it finishes (at once within the endgame
// tables); elsewhere the strong level's look ahead chooses, and the answer
// says it is not proven. Plain data, so that the window can run it on a
// thread of its own on a copy of the board and show the result later.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "quorin/analysis/solver.h"
#include "quorin/engine/board.h"

namespace quorin {

class StrongPlayer;

// The pit `cell` (1 to 6 or 8 to 13) as the side it belongs to counts it:
// 1 is the pit farthest from that side's store, as the keys 1 to 6 play it.
constexpr int PitAsCounted(int cell) { return IsPitOfSide1(cell) ? cell : cell - kStore1; }

// The hint's default thinking time: the tick never waits for it, but the
// person does.
inline constexpr std::chrono::milliseconds kHintTime{1000};

struct Hint {
  int cell = 0;  // the pit to play, 1 to 6 or 8 to 13
  int pit = 0;   // the same pit as its side counts it, 1 to 6
  // What the rest of the game adds after this move under best play by both
  // sides, mover's store less the other's (as analyse prints it), and the
  // store difference the game ends with: the stores now plus that. Proven
  // bounds, exact where the search finished.
  Bounds value{};
  Bounds margin{};
  // No other move can be better: proven by the bounds of all of them.
  bool proven_best = false;
  // The move is proven best and its value exact: "with best play you
  // finish margin.lo seeds ahead".
  bool Exact() const { return proven_best && value.Exact(); }
};

// Finds hints, keeping what its searches proved for the next position
// (the bounds stay true, so a game's later hints come sooner). One adviser
// is for one thread at a time.
class Adviser {
 public:
  using Clock = std::chrono::steady_clock;

  // `tables` may be null; they must outlive the adviser. `threads` search
  // the exact values together.
  explicit Adviser(const EndgameTables* tables = nullptr, int threads = 1);
  ~Adviser();
  Adviser(const Adviser&) = delete;
  Adviser& operator=(const Adviser&) = delete;

  // The hint for `side` (1 or 2) to move on `board`, which needs a seed in
  // that side's pits, within about `budget` of wall time. A raised `stop`
  // (from any thread) ends the thinking early with the best move found so
  // far; its bounds stay true.
  Hint Advise(const Cells& board, int side, Clock::duration budget = kHintTime,
              const std::atomic<bool>* stop = nullptr);

 private:
  const EndgameTables* tables_;
  std::unique_ptr<Solver> solver_;
  std::unique_ptr<StrongPlayer> look_ahead_;
};

// One hint with an adviser of its own.
Hint Advise(const Cells& board, int side, Adviser::Clock::duration budget = kHintTime,
            const std::atomic<bool>* stop = nullptr, const EndgameTables* tables = nullptr, int threads = 1);

}  // namespace quorin
