// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The moves of the game on the board, side and pit as each was played, for
// the review: the window looks at the game after everything that may start
// a move (a click, a key, a tick, the other copy's line) and notes each
// move as it starts. A game's positions never come back (seeds only go
// forward, and every lap passes a store), so a move that starts from a
// position already noted took the later moves back, and one from a position
// that follows from none of them begins another game. The list stays after
// the game has ended, until the next game starts.
#pragma once

#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/engine/board.h"
#include "quorin/engine/game_state.h"

namespace quorin::app {

class PlayedMoves {
 public:
  // Notes the move that has just started, if one has; a new game with no
  // move yet empties the list.
  void Observe(const GameState& s);
  // After an undo or redo, which play their moves at once, unseen: the
  // moves are the game's own list from its start.
  void Adopt(const GameState& s);

  // The board the first move was played from, and the moves in order.
  const Cells& Start() const { return start_; }
  const std::vector<Move>& Moves() const { return moves_; }
  bool Empty() const { return moves_.empty(); }
  // The mode of the game the moves are of.
  GameMode Mode() const { return mode_; }

 private:
  void Clear();

  Cells start_{};
  std::vector<Move> moves_;
  std::vector<Cells> before_;  // the board before each move
  GameMode mode_ = GameMode::kNone;
  // The move last noted, as it stood when it started: a later look at the
  // same move notes nothing.
  Cells last_lifted_{};
  int last_from_ = 0;
};

}  // namespace quorin::app
