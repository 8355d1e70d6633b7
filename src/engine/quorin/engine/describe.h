// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own words for what is on the board: whose each cell is and what
// it holds, whose move it is or who won, and what each button does or why it
// does nothing now. Tooltips, the rules window and the screen reader's view
// all say the same through these, so they never disagree. Plain UTF-8, no Qt.
#pragma once

#include <string>

#include "quorin/engine/game_state.h"
#include "quorin/engine/session.h"

namespace quorin {

// The sides are named after the game's mode (ModeOf): you and the computer;
// the front and the back player at one screen; you and the other copy. A
// game left with Esc keeps its mode, so its result is told in its names.

// What the words need to know beyond the game itself.
struct DescribeContext {
  // The computer's memory is still being read; the game buttons wait for it.
  bool memory_loading = false;
};

// "1 seed", "5 seeds".
std::string SeedCount(int n);

// "Your pit 3", "Computer's store", "Back player's pit 1". Side 2's pits
// count in its own sowing order: cell 8 is its pit 1. Empty for a number
// that is no cell.
std::string CellName(const GameState& s, int cell);

// "Your pit 3: 5 seeds". While no game is on the board shows no seeds, and
// neither does this: the name alone.
std::string CellText(const GameState& s, int cell);

// Whose move it is and the score ("Your move. You 12, computer 9."), who won
// ("You won 39 to 33."), or that no game is on, with the last game's result.
std::string StatusLine(const GameState& s);

// The result of the game whose final position is on the board ("You won 39
// to 33"); empty when no finished game is on view.
std::string FinishedResult(const GameState& s);

// The status line, and during a game the result of the one before it when
// there was one ("Last game: you won 39 to 33.").
std::string StatusWithLastResult(const GameState& s, const std::string& last_result);

// Both stores alone: "You 12, computer 9".
std::string Score(const GameState& s);

// What button `region` (14 to 19) does: "New game against the computer".
std::string ButtonName(int region);

// Why the button does nothing now ("A game is on: Esc ends it"); empty when
// a click would do what it says.
std::string ButtonReason(const GameState& s, int region, const DescribeContext& context = {});

// The key (1 to 6) that stands for `cell` now (PitForKey), or 0 for none.
int KeyForPit(const GameState& s, int cell);

// Everything a pointer resting on `region` should be told, one line each:
// a cell's name and count, whether and how it can be played, and the status
// during or after a game; a button's name and, when it does nothing now, why.
// Empty for -1.
std::string RegionTip(const GameState& s, int region, const DescribeContext& context = {});

}  // namespace quorin
