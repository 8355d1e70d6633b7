// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/tick.h"

#include "quorin/engine/computer.h"
#include "quorin/engine/rules.h"

namespace quorin {

std::optional<BoardView> Timer1Timer(GameState& s, const TickInput& input) {
  if (!input.normal) return std::nullopt;

  SowNextSeed(s);

  std::optional<BoardView> view;
  if (input.region) {
    if (s.CompMove > 0) s.CompMove = UtverditXod(s, s.CompMove);
    s.Hovered = (s.SowStep != 0 || s.CompMove != 0) ? 0 : *input.region;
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
  return view;
}

}  // namespace quorin
