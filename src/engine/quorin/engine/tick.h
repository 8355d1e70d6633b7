// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's main loop: one call per 50 ms timer firing. The tick owns the
// order of the steps and returns the frame's view; the window finds its
// input before (its state, the region under the cursor) and afterwards
// polls the move file and shows the view, in that order.
#pragma once

#include <optional>

#include "quorin/engine/board_view.h"
#include "quorin/engine/session.h"

namespace quorin {

// What the window knows of itself when the timer fires.
struct TickInput {
  // False while the window itself is minimised or maximised: nothing moves.
  bool normal = true;
  // The screen region under the cursor (-1 for none); nullopt when the
  // cursor could not be read.
  std::optional<int> region = -1;
};

// One tick of `session`'s game: the next seed falls, side 2's computer
// (Session::Computer) confirms its pick of the tick before and it starts,
// or picks anew. Returns the frame to show, filled before the computer's
// move and the move file's could start, so it shows the board as it was
// then. Nullopt when nothing is drawn: the window is not normal (then the
// move file waits too), or the cursor could not be read.
std::optional<BoardView> Timer1Timer(Session& session, const TickInput& input);

}  // namespace quorin
