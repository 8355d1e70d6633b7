// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of sowing, as changes of the game state. No clock of their own:
// the tick drops seeds and settles moves, input and the computer start them.
// The rules that record positions and credit games are handed the memory.
#pragma once

#include <cstdint>

#include "quorin/engine/game_state.h"

namespace quorin {

class PositionMemory;

// Seeds the generator that draws the first mover of each game.
void SeedRandom(Game& g, std::uint32_t seed);

// Sets up a game: six seeds a pit, first mover at random (1 in a game with a
// second copy), every move mark cleared, no move played yet; the memory's
// size is noted as the game's start. A computer pick still pending from
// the abandoned game is dropped, never played into the new one.
void NewGame(GameState& s, PositionMemory& brain);

// May the person at this screen start a move from `cell` now?
bool CanXodFrom(const GameState& s, int cell);

// Could anyone start a move from `pit` now: a pit of the side to move that
// holds seeds, no move being sown, the game not finished. After Esc (Turn 0)
// a pending computer pick still counts as side 2's.
bool XodFromAllowed(const Game& g, int pit);

// Records the position in `brain`, notes the move in Moves and lifts the
// seeds of `pit`. With its precondition (XodFromAllowed) broken it changes
// nothing and returns false.
bool XodFrom(GameState& s, PositionMemory& brain, int pit);

// First step of every tick: the next seed of the move being sown falls.
void SowNextSeed(Game& g);

// After the frame is drawn: the move steps on, and is settled once its last
// seed has fallen.
void AdvanceSow(Game& g, PositionMemory& brain);

// Settles a move whose last seed has fallen: end of game, extra turn or
// change of turn.
void FinishXod(Game& g, PositionMemory& brain);

// Sets Turn to 0 and credits the finished game to every marked record.
void GameOver(Game& g, PositionMemory& brain);

// The memory's replacement for the computer's pick.
int UtverditXod(const Game& g, const PositionMemory& brain, int pit);

}  // namespace quorin
