// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "played_moves.h"

#include <algorithm>

#include "quorin/analysis/review.h"
#include "quorin/engine/sow.h"
#include "quorin/engine/turn.h"

namespace quorin::app {

void PlayedMoves::Clear() {
  moves_.clear();
  before_.clear();
  mode_ = GameMode::kNone;
}

void PlayedMoves::Observe(const GameState& s) {
  const bool side_to_move = s.Turn == kTurnSide1 || s.Turn == kTurnSide2;
  if (s.SowStep == 0) {
    // Between moves: the next start is another move, even one that looks
    // like the last (the same first move of another game).
    last_from_ = 0;
    if (side_to_move && s.Board == OpeningBoard() && !moves_.empty()) Clear();
    return;
  }
  // Only the look right after the start sees the seeds still all lifted.
  if (s.SowStep != 1 || !side_to_move) return;
  if (s.Board == last_lifted_ && s.SowFrom == last_from_) return;
  last_lifted_ = s.Board;
  last_from_ = s.SowFrom;
  Cells before = s.Board;
  before[s.SowFrom] = static_cast<std::uint8_t>(s.SowCount);

  const auto again = std::find(before_.begin(), before_.end(), before);
  if (again != before_.end()) {
    const auto kept = again - before_.begin();
    before_.resize(kept);
    moves_.resize(kept);
  } else if (moves_.empty() || Sow(before_.back(), moves_.back().pit).cells != before) {
    Clear();
  }
  if (moves_.empty()) {
    start_ = before;
    mode_ = s.Mode;
  }
  before_.push_back(before);
  moves_.push_back({s.Turn, s.SowFrom});
}

void PlayedMoves::Adopt(const GameState& s) {
  Clear();
  last_from_ = 0;
  Cells board = OpeningBoard();
  start_ = board;
  mode_ = s.Mode;
  for (const std::int8_t pit : s.Moves) {
    before_.push_back(board);
    moves_.push_back({IsPitOfSide1(pit) ? 1 : 2, pit});
    board = Sow(board, pit).cells;
  }
}

}  // namespace quorin::app
