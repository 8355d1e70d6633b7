// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers of the screen regions that the rules give a meaning to: 0 to
// 13 are the cells, 14 to 19 the six command buttons painted on the board's
// front face. Where each region lies on the picture is the window's.
#pragma once

#include "quorin/engine/board.h"
#include "quorin/engine/turn.h"

namespace quorin {

inline constexpr int kRegionCount = 20;

inline constexpr int kButtonComputer = 14;    // a new game against the computer
inline constexpr int kButtonTwoPeople = 15;   // a new game of two people at this screen
inline constexpr int kButtonSecondCopy = 16;  // a new game with a second running copy
inline constexpr int kButtonBook = 17;        // how to play: the rules window
inline constexpr int kButtonMinimise = 18;
inline constexpr int kButtonClose = 19;
inline constexpr int kFirstButton = kButtonComputer;
inline constexpr int kLastButton = kButtonClose;

constexpr bool IsCell(int region) { return region >= 0 && region < kCellCount; }
constexpr bool IsButton(int region) { return region >= kFirstButton && region <= kLastButton; }

// Is button `region` available: the book, minimise and close always, the
// three game buttons only while no game is on.
constexpr bool ButtonAvailable(int region, int turn) {
  return IsButton(region) && (region >= kButtonBook || turn == kTurnNone);
}

// The same, and the game buttons not while the computer's memory is still
// being read.
constexpr bool ButtonAvailable(int region, int turn, bool memory_loading) {
  return ButtonAvailable(region, turn) && !(memory_loading && region < kButtonBook);
}

}  // namespace quorin
