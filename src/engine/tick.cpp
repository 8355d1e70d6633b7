// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/tick.h"

#include "quorin/engine/computer.h"
#include "quorin/engine/rules.h"

namespace quorin {

void Timer1Timer(GameState& s, TickPlatform& platform) {
  if (!platform.WindowStateNormal()) return;

  SowNextSeed(s);

  BoardView view;
  if (const std::optional<CursorPoint> cursor = platform.CursorPos()) {
    if (s.CompMove > 0) s.CompMove = UtverditXod(s, s.CompMove);
    s.Hovered = (s.SowStep != 0 || s.CompMove != 0) ? 0 : platform.GetInd(cursor->x, cursor->y);
    view = ViewOf(s);
  } else {
    // Nothing was drawn, so nothing counts as hovered.
    s.Hovered = -1;
  }

  if (s.CompMove > 0) {
    // A pick that cannot be started would otherwise stay pending for good.
    if (!XodFrom(s, s.CompMove)) s.CompMove = 0;
  } else {
    if (s.SowStep == 0 && s.ComputerSide > 0 && s.Turn == s.ComputerSide) CompXod(s);
    AdvanceSow(s);
  }

  platform.PollMoveFile(s);
  platform.ShowFrame(view);
}

}  // namespace quorin
