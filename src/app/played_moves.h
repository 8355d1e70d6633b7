// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The moves of the game on the board, side and pit as each was played, for
// the review. The game keeps them itself from its start, undo and redo
// included; they stay after it has ended, until the next game starts.
#pragma once

#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/engine/board.h"
#include "quorin/engine/game_state.h"

namespace quorin::app {

class PlayedMoves {
 public:
  static PlayedMoves Of(const Game& g);

  // The board the first move was played from, and the moves in order.
  const Cells& Start() const { return start_; }
  const std::vector<Move>& Moves() const { return moves_; }
  bool Empty() const { return moves_.empty(); }
  // The mode of the game the moves are of.
  GameMode Mode() const { return mode_; }

 private:
  Cells start_{};
  std::vector<Move> moves_;
  GameMode mode_ = GameMode::kNone;
};

}  // namespace quorin::app
