// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One move as the rules have it: from the cells and a pit to the cells after
// the move, where its last seed fell and what is left to settle (an extra
// turn, a change of turn or the end of the game). The tick drops the same
// seeds one a tick along SeedCell and settles them with EndMove; whole moves
// and the solver take the move at once through Sow. Inline, as the solver's
// search spends most of its time here.
#pragma once

#include <cstdint>

#include "quorin/engine/board.h"

namespace quorin {

// The side (1 or 2) whose pit `pit` is; needs a pit, 1 to 6 or 8 to 13.
constexpr int SideOfPit(int pit) { return IsPitOfSide1(pit) ? 1 : 2; }
constexpr int FirstPitOf(int side) { return side == 1 ? 1 : 8; }
constexpr int StoreOf(int side) { return side == 1 ? kStore1 : kStore2; }

// The cell the k-th seed (k from 1) of a move from `pit` falls into. Sowing
// skips no cell: the opponent's store and the pit itself take seeds too.
constexpr int SeedCell(int pit, int k) { return (pit + k) % kCellCount; }

// The seeds in the six pits of `side`.
constexpr int SeedsInRow(const Cells& cells, int side) {
  int n = 0;
  for (int c = FirstPitOf(side); c < FirstPitOf(side) + 6; ++c) n += cells[c];
  return n;
}

// Drops `seeds` seeds at once where SeedCell puts them one by one, onto
// cells whose pit `pit` was already lifted: every cell gains seeds / 14 of
// them, and the first seeds % 14 cells after the pit one more.
constexpr void DropSeeds(Cells& cells, int pit, int seeds) {
  if (const int laps = seeds / kCellCount; laps > 0)
    for (std::uint8_t& c : cells) c = static_cast<std::uint8_t>(c + laps);
  for (int k = 1, c = pit; k <= seeds % kCellCount; ++k) {
    if (++c == kCellCount) c = 0;
    ++cells[c];
  }
}

// What the rules make of a move once its last seed has fallen.
enum class MoveEnd : std::uint8_t {
  kChangeOfTurn,  // the other side moves next
  kExtraTurn,     // the last seed fell into the mover's store: the mover again
  kGameOver,      // a side's pits are empty, and the other side's seeds went to its store
};

// Settles a move of `seeds` seeds from `pit` whose seeds have all fallen
// onto `cells`: when either side's six pits are empty, the seeds left in the
// other side's pits go to that side's store and the game is over; else the
// mover (the side whose pit it was) moves again exactly when the last seed
// fell into its own store. The additions to the stores never overflow: no
// cell exceeds the game's 72 seeds.
constexpr MoveEnd EndMove(Cells& cells, int pit, int seeds) {
  const int side1 = SeedsInRow(cells, 1), side2 = SeedsInRow(cells, 2);
  if (side1 == 0 || side2 == 0) {
    cells[kStore1] = static_cast<std::uint8_t>(cells[kStore1] + side1);
    cells[kStore2] = static_cast<std::uint8_t>(cells[kStore2] + side2);
    for (int c = 1; c <= 6; ++c) cells[c] = cells[c + 7] = 0;
    return MoveEnd::kGameOver;
  }
  return SeedCell(pit, seeds) == StoreOf(SideOfPit(pit)) ? MoveEnd::kExtraTurn : MoveEnd::kChangeOfTurn;
}

struct Sown {
  Cells cells{};  // after the move, the end sweep included
  int last = 0;   // the cell the last seed fell into
  MoveEnd end = MoveEnd::kChangeOfTurn;
};

// The whole move from `pit` (1 to 6 or 8 to 13, holding seeds), made by the
// side whose pit it is: lifts its seeds, sows them and settles the move.
constexpr Sown Sow(const Cells& cells, int pit) {
  Sown move{cells};
  const int seeds = cells[pit];
  move.cells[pit] = 0;
  DropSeeds(move.cells, pit, seeds);
  move.last = SeedCell(pit, seeds);
  move.end = EndMove(move.cells, pit, seeds);
  return move;
}

}  // namespace quorin
