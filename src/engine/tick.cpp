// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/tick.h"

#include "quorin/engine/player.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"

namespace quorin {

std::optional<BoardView> Timer1Timer(Session& session, const TickInput& input) {
  if (!input.normal) return std::nullopt;
  GameState& s = session.s_;
  PositionMemory& brain = session.brain_;
  Player& computer = session.Computer();

  SowNextSeed(s);

  std::optional<BoardView> view;
  if (input.region) {
    // The pick of the tick before becomes the choice (UtverditXod).
    if (s.CompMove > 0) s.CompMove = computer.Confirm(s, brain, s.CompMove);
    s.Hovered = (s.SowStep != 0 || s.CompMove != 0) ? 0 : *input.region;
    view = ViewOf(s, session.memory_loading_);
  } else {
    // Nothing was drawn, so nothing counts as hovered.
    s.Hovered = -1;
  }

  if (s.CompMove > 0) {
    // A pick that cannot be started would otherwise stay pending for good.
    if (!XodFrom(s, brain, s.CompMove)) s.CompMove = 0;
  } else {
    if (s.SowStep == 0 && s.ComputerSide > 0 && s.Turn == s.ComputerSide) {
      // The pick (CompXod). The memory is asked about this position on the
      // next tick; its record comes in from main memory meanwhile.
      brain.Prefetch(s.Board, s.Turn);
      s.CompMove = computer.Pick(s, brain);
    }
    AdvanceSow(s, brain);
  }
  return view;
}

}  // namespace quorin
