// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "played_moves.h"

#include "quorin/analysis/review.h"
#include "quorin/engine/sow.h"

namespace quorin::app {

PlayedMoves PlayedMoves::Of(const Game& g) {
  PlayedMoves p;
  // Every game starts from the opening board.
  p.start_ = OpeningBoard();
  p.mode_ = g.Mode;
  p.moves_.reserve(g.Moves.size());
  for (const std::int8_t pit : g.Moves) p.moves_.push_back({SideOfPit(pit), pit});
  return p;
}

}  // namespace quorin::app
