// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The players that search: the solver to a fixed depth, and the strong
// level, which plays exactly where it can and looks ahead where it cannot.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>

#include "quorin/engine/player.h"

namespace quorin {

class EndgameTables;
class Solver;
class LookAhead;

// The solver looking `depth` moves ahead, what lies beyond counting as
// nothing gained (exact within the tables, which may be null).
class LookAheadPlayer final : public Player {
 public:
  explicit LookAheadPlayer(int depth, const EndgameTables* tables = nullptr);
  ~LookAheadPlayer() override;
  LookAheadPlayer(const LookAheadPlayer&) = delete;
  LookAheadPlayer& operator=(const LookAheadPlayer&) = delete;
  int Pick(const Game& g, const PositionMemory& brain) override;

 private:
  int depth_;
  std::unique_ptr<Solver> solver_;
};

// The strong level's thinking time per move unless told otherwise.
inline constexpr std::chrono::milliseconds kStrongMoveTime{1000};

// Plays by the exact solver where it finishes in time (at once within the
// endgame tables), else by the best move of the deepest look ahead that the
// time allows, counting what lies beyond it as nothing gained. Its search
// is its own: one StrongPlayer is for one thread at a time, and Think needs
// nothing of a game, so the window can run it on a thread of its own on a
// copy of the board, and stop it through the flag.
class StrongPlayer final : public Player {
 public:
  using Clock = std::chrono::steady_clock;

  // `tables` may be null, and must outlive the player.
  explicit StrongPlayer(const EndgameTables* tables = nullptr, Clock::duration move_time = kStrongMoveTime);
  ~StrongPlayer() override;
  StrongPlayer(const StrongPlayer&) = delete;
  StrongPlayer& operator=(const StrongPlayer&) = delete;

  void StartGame(std::uint32_t seed) override { random_.seed(seed); }
  // Think for the side to move, avoiding the moves that the game's memory
  // says lost every game they were made in from this position.
  int Pick(const Game& g, const PositionMemory& brain) override;

  // The pit `side` should play on `board` (which needs seeds in that side's
  // pits), thinking for at most `budget`. A raised `stop` ends the thinking
  // early with the best move found so far. Among moves of equal value one
  // is drawn, and a move of `avoid` (bit j - 1 for the pit at view cell j)
  // gives way to one nearly as good, so that an opponent that learns
  // cannot simply play a won game again.
  int Think(const Cells& board, int side, Clock::duration budget, const std::atomic<bool>* stop = nullptr,
            unsigned avoid = 0);

  // How deep the last Think looked ahead; 0 when the solver settled it
  // exactly.
  int LastDepth() const { return last_depth_; }

 private:
  const EndgameTables* tables_;
  Clock::duration move_time_;
  std::unique_ptr<Solver> solver_;
  std::unique_ptr<LookAhead> look_ahead_;
  std::mt19937 random_{0};
  int last_depth_ = 0;
};

}  // namespace quorin
