// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's own judgement for side 2: a fixed one-move heuristic that
// simulates single sowings on a scratch board of its own. No randomness:
// the same board always gives the same pit.
#pragma once

#include <array>
#include <cstdint>

#include "quorin/engine/game_state.h"

namespace quorin {

class PositionMemory;

// The working values of one choice, for tests and for anyone who wants to
// see why a pit was picked. Arrays are indexed by cell; only 8 to 13 mean
// anything. Values of steps not reached stay 0.
struct CompXodWorkings {
  bool Endgame = false;
  std::array<std::int32_t, kCellCount> Overflow{};
  std::int32_t OpponentChain = 0;
  std::array<std::int32_t, kCellCount> Risk{};
  int LeastRisk = 0;
  std::array<std::int32_t, kCellCount> Spoil{};
  int BestSpoil = 0;
  int Step = 0;  // the step of the rule that made the pick: 2, 4, 8, 9 or 10
};

// Puts the heuristic's pick (a pit 8 to 13 that holds seeds) into CompMove.
// Needs at least one seed in pits 8 to 13. `brain` is asked about the
// position next (UtverditXod): its record is fetched meanwhile.
void CompXod(Game& g, const PositionMemory& brain);

// The pit CompXod would pick on `board`, without touching a game; with
// `workings`, also how it got there.
int HeuristicPick(const Cells& board, CompXodWorkings* workings = nullptr);

// Short-pit plays: refills the scratch board `SimBoard` from `Board`, then
// counts how many pits of the side ending at `end` (13 or 6) could be played
// without passing the store, pass after pass.
std::int32_t MaxOstXod(const Cells& Board, Cells& SimBoard, std::int32_t end);

// Chained exact plays on `SimBoard` as the caller left it: how many moves in
// a row end in the store of the side ending at `end`.
std::int32_t GetCntFirstXod(Cells& SimBoard, std::int32_t end);

}  // namespace quorin
