// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/player.h"

#include <vector>

#include "quorin/engine/computer.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"

namespace quorin {
namespace {

// Picks pits for the players that need no person, either at random or by the heuristic, which is
// written for side 2 and reaches side 1 through a turned board.
constexpr int FirstPit(int side) { return side == kTurnSide1 ? 1 : 8; }

}  // namespace

// The side must have a seed in some pit: an empty list leaves no range to draw from.
int RandomPit(const Cells& board, int side, std::mt19937& random) {
  std::vector<int> pits;
  for (int p = FirstPit(side); p < FirstPit(side) + 6; ++p)
    if (board[p] > 0) pits.push_back(p);
  return pits[std::uniform_int_distribution<std::size_t>(0, pits.size() - 1)(random)];
}

int HeuristicPitFor(const Cells& board, int side) {
  if (side != kTurnSide1) return HeuristicPick(board);
  Cells turned;
  // Side 1's pits 1 to 6 land on 8 to 13, so a pick of 10 means pit 3.
  for (int c = 0; c < kCellCount; ++c) turned[c] = board[(c + 7) % kCellCount];
  return HeuristicPick(turned) - 7;
}

int LearningPlayer::Pick(const Game& g, const PositionMemory&) { return HeuristicPitFor(g.Board, g.Turn); }

int LearningPlayer::Confirm(const Game& g, const PositionMemory& brain, int pick) const {
  // A fixed memory, when set, replaces the game's own.
  return UtverditXod(g, fixed_ != nullptr ? *fixed_ : brain, pick);
}

int EasyPlayer::Pick(const Game& g, const PositionMemory&) {
  if (random_() % kEasyRandomShare == 0) return RandomPit(g.Board, g.Turn, random_);
  return HeuristicPitFor(g.Board, g.Turn);
}

}  // namespace quorin
