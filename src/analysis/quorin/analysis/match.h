// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games against the computer at move level, for the companion, the
// trainer and the benchmarks. There is no clock, but every move goes the way
// the tick takes it: XodFrom, then one seed a step until the move settles;
// side 2 plays CompXod's pick as replaced by UtverditXod, as on screen.
#pragma once

#include <functional>
#include <vector>

#include "quorin/engine/game_state.h"

namespace quorin {

class Player;
class PositionMemory;

// One move of a game: the side that made it and its pit (1 to 6 or 8 to 13).
struct Move {
  int side = 0;
  int pit = 0;
  bool operator==(const Move&) const = default;
};

// Sets up a game against the computer as the menu's computer button does
// (OwnNo 1, ComputerSide 2, no second copy, NewGame, so every mark is
// cleared and the memory is kept), then gives the first move to
// `first_mover` (1 or 2). `brain` is the memory beside `s` that records the
// game's moves and is credited with its end.
void StartComputerGame(GameState& s, PositionMemory& brain, int first_mover);

// Is a game running with a side to move (Turn 1 or 2)?
inline bool GameRunning(const GameState& s) { return s.Turn == kTurnSide1 || s.Turn == kTurnSide2; }

// Starts a move from `pit` and sows it to its end, settling it (extra turn,
// change of turn or end of game). False, with nothing changed, when the
// move may not be started now.
bool PlayMove(GameState& s, PositionMemory& brain, int pit);

// The computer's pick for side 2 as the tick makes it over its two ticks:
// CompXod, then UtverditXod. Leaves it pending in CompMove and returns it;
// PlayMove(s, brain, s.CompMove) plays it. Needs Turn 2 and seeds in pits 8
// to 13.
int ComputerPick(GameState& s, const PositionMemory& brain);

// Asked for each move of side 1; answers a pit (1 to 6).
using Side1Player = std::function<int(const GameState&)>;

// Plays the running game to its end: side 1's moves from `side1`, side 2's
// from the computer. Each move made is appended to `moves` when given.
// Returns true when the game finished (Turn 3); false when side 1 answered
// a pit that cannot be played, which ends the loop there with the game
// still running and that pit not played.
//
// `peek`, when given, tells side 1's next move before it is asked for (0
// when not known), so that its record can be fetched early; the move played
// is still the one `side1` answers.
using Side1Peek = std::function<int()>;
bool PlayGame(GameState& s, PositionMemory& brain, const Side1Player& side1, std::vector<Move>* moves = nullptr,
              const Side1Peek& peek = {});

// The same with a player on each side; the memory records every move and
// credits the game at its end whoever plays, as in the game. False, with
// the game still running, when a player answered a pit that cannot be
// played.
bool PlayGame(GameState& s, PositionMemory& brain, Player& side1, Player& side2, std::vector<Move>* moves = nullptr);

}  // namespace quorin
