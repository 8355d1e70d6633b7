// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/board_view.h"

#include <gtest/gtest.h>

#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"

namespace quorin {
namespace {

TEST(Highlight, PlayablePitUnderTheMouseOrTheComputersPick) {
  GameState s;
  PositionMemory brain;
  s.ComputerSide = 2;
  NewGame(s, brain);
  s.Turn = 1;
  s.Hovered = 3;
  EXPECT_EQ(HighlightedPits(s), 1u << 3);
  s.Hovered = 10;  // the computer's side
  EXPECT_EQ(HighlightedPits(s), 0u);
  s.Board[3] = 0;
  s.Hovered = 3;  // empty
  EXPECT_EQ(HighlightedPits(s), 0u);
  s.Turn = 2;
  s.Hovered = 0;
  s.CompMove = 11;
  EXPECT_EQ(HighlightedPits(s), 1u << 11);
  s.CompMove = 0;
  s.ComputerSide = 0;  // two people: side 2's pits light up on side 2's turn
  s.Hovered = 12;
  EXPECT_EQ(HighlightedPits(s), 1u << 12);
  s.LinkMode = true;  // the other copy's pits never do
  EXPECT_EQ(HighlightedPits(s), 0u);
}

TEST(Highlight, ButtonsLightUpWhenAvailable) {
  GameState s;
  s.Hovered = 15;
  EXPECT_EQ(LitButton(s), 15);
  s.Turn = 1;
  EXPECT_EQ(LitButton(s), -1);
  s.Hovered = 17;
  EXPECT_EQ(LitButton(s), 17);
  s.Turn = 3;
  s.Hovered = 16;
  EXPECT_EQ(LitButton(s), -1);
  s.Hovered = 5;
  EXPECT_EQ(LitButton(s), -1);
}

}  // namespace
}  // namespace quorin
