// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one tick's frame shows, as plain data: the tick fills it from the game
// and the window draws it, and nothing flows back. Two views with the same
// picture give the same pixels, so a frame equal to the one on screen need
// not be drawn again.
#pragma once

#include <cstdint>

#include "quorin/engine/board.h"
#include "quorin/engine/turn.h"

namespace quorin {

struct GameState;

struct BoardView {
  // False when the tick drew nothing (the cursor could not be read): the
  // last frame stays on the window.
  bool composed = false;
  bool seeds = false;             // a game is on view (Turn != 0); else the board shows empty
  Cells cells{};                  // the seeds drawn, only while `seeds`
  std::uint16_t highlighted = 0;  // bit p: pit p drawn in light beads
  int lit_button = -1;            // the button shown in full colour, -1 none
  int outline = -1;               // the button outlined, -1 none
  bool held = false;              // that outline sunk: the mouse went down on it

  // Not drawn, but what the picture was made from, for anyone who tells
  // what is on screen in words: Turn, Hovered and the computer's pick on
  // view (shown full and highlighted; 0 none), as they were when it was
  // composed.
  std::uint8_t turn = kTurnNone;
  int hovered = -1;
  int pick = 0;

  // Would `other` give the same pixels?
  bool SamePicture(const BoardView& other) const {
    return composed == other.composed && seeds == other.seeds && cells == other.cells &&
           highlighted == other.highlighted && lit_button == other.lit_button && outline == other.outline &&
           held == other.held;
  }
  bool operator==(const BoardView&) const = default;
};

// The pits drawn highlighted: the one under the mouse that the person here
// may play now, and the computer's pick on view.
std::uint16_t HighlightedPits(const GameState& s);

// The button of region Hovered when it lights up this tick, else -1; the
// game buttons do not while the memory is being read.
int LitButton(const GameState& s, bool memory_loading = false);

// The frame of `s` as it stands, Hovered included.
BoardView ViewOf(const GameState& s, bool memory_loading = false);

}  // namespace quorin
