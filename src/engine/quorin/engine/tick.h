// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's main loop: one call per 50 ms timer firing. The tick owns the
// order of the steps and fills the frame's view; what only the window can do
// (tell its state and the cursor, find the region at a point, poll the move
// file, show the view) comes through TickPlatform, so the order can be tested
// without a window.
#pragma once

#include <optional>

#include "quorin/engine/board_view.h"
#include "quorin/engine/buttons.h"
#include "quorin/engine/game_state.h"

namespace quorin {

struct CursorPoint {
  int x = 0;
  int y = 0;
};

class TickPlatform {
 public:
  virtual ~TickPlatform() = default;
  // False while the window itself is minimised or maximised.
  virtual bool WindowStateNormal() = 0;
  // The cursor in board-picture coordinates (screen position less the
  // window's top-left corner); nullopt when it cannot be read.
  virtual std::optional<CursorPoint> CursorPos() = 0;
  // The screen region at a board-picture point, -1 for none.
  virtual int GetInd(int x, int y) = 0;
  // The shared move file's two polling rules; may start a move.
  virtual void PollMoveFile(GameState& s) = 0;
  // The tick's last step. The view was filled before the computer's move
  // and the move file's could start, so it shows the board as it was then.
  virtual void ShowFrame(const BoardView& view) = 0;
};

void Timer1Timer(GameState& s, TickPlatform& platform);

}  // namespace quorin
