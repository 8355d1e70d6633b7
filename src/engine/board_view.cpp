// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/board_view.h"

#include "quorin/engine/buttons.h"
#include "quorin/engine/rules.h"

namespace quorin {

// Derives what the window shows from a GameState, which it only reads. ViewOf gathers the picture,
// taking the marked pits from HighlightedPits as a bit set and the active button from LitButton.
// Seeds and marks are filled in only while a turn is set; button, hover and pick are passed on
// regardless.
std::uint16_t HighlightedPits(const GameState& s) {
  std::uint16_t bits = 0;
  for (int p = 1; p <= 13; ++p) {
    if (p == kStore1) continue;
    // Bit p stands for pit p: a playable hovered pit 3 and a CompMove of 10 give 8 + 1024 = 1032.
    if ((p == s.Hovered && CanXodFrom(s, p)) || p == s.CompMove) bits = static_cast<std::uint16_t>(bits | (1u << p));
  }
  return bits;
}

int LitButton(const GameState& s, bool memory_loading) {
  return ButtonAvailable(s.Hovered, s.Turn, memory_loading) ? s.Hovered : -1;
}

BoardView ViewOf(const GameState& s, bool memory_loading) {
  BoardView v;
  v.composed = true;
  if (s.Turn != kTurnNone) {
    v.seeds = true;
    v.cells = s.Board;
    v.highlighted = HighlightedPits(s);
  }
  v.lit_button = LitButton(s, memory_loading);
  // LitButton gives -1 for no button, which must not index PressedRegion; outline and held then
  // keep their defaults.
  if (v.lit_button >= 0) {
    v.outline = v.lit_button;
    v.held = s.PressedRegion[v.outline] != 0;
  }
  v.turn = s.Turn;
  v.hovered = s.Hovered;
  v.pick = s.CompMove;
  return v;
}

}  // namespace quorin
