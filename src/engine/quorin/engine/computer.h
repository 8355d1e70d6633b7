// The computer's own judgement for side 2: a fixed one-move heuristic that
// simulates single sowings on the scratch board. No memory, no randomness:
// the same board always gives the same pit.
#pragma once

#include <cstdint>

#include "quorin/engine/game_state.h"

namespace quorin {

// Puts the heuristic's pick (a pit 8 to 13 that holds seeds) into CompMove.
// Needs at least one seed in pits 8 to 13.
void CompXod(GameState& s);

// The pit CompXod would pick on `board`, without touching a game.
int HeuristicPick(const Cells& board);

// Short-pit plays: refills SimBoard from Board, then counts how many pits of
// the side ending at `end` (13 or 6) could be played without passing the
// store, pass after pass.
std::int32_t MaxOstXod(GameState& s, std::int32_t end);

// Chained exact plays on SimBoard as the caller left it: how many moves in a
// row end in the store of the side ending at `end`.
std::int32_t GetCntFirstXod(GameState& s, std::int32_t end);

}  // namespace quorin
