// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard stands on the board: Tab and Shift+Tab go over the pits
// the person here may play now and then the six buttons, the arrow keys along
// a row as the board shows it and between the pits and the buttons. The
// focused region takes the pointer's place while the keyboard moved last, so
// it is lit exactly as the pointer would light it.
#pragma once

#include <vector>

#include "quorin/engine/session.h"

namespace quorin::app {

class KeyboardFocus {
 public:
  // What Tab visits now, in its order: the playable pits in their sowing
  // order, then the buttons 14 to 19.
  static std::vector<int> Ring(const Session& game);

  // The focused region, -1 before the keyboard took one.
  int Region() const { return region_; }
  // The keyboard moved last, so the focused region stands for the pointer.
  bool Lit() const { return region_ >= 0 && lit_; }

  // Tab (forward) and Shift+Tab.
  void Next(const Session& game, bool forward);
  // Left (-1) and Right (+1) along the focused row as it lies on the screen.
  void Along(const Session& game, int step);
  // Up and Down: from the buttons to the pits and back.
  void Across(const Session& game, bool down);
  // The pointer moved: it lights what is under it again.
  void PointerMoved() { lit_ = false; }

 private:
  void Take(int region);

  int region_ = -1;
  bool lit_ = false;
};

}  // namespace quorin::app
