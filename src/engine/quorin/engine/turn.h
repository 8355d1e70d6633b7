// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The values of a game's Turn and Mode, for code that names them without
// reading a game: the buttons, the words, the frame's view.
#pragma once

#include <cstdint>

namespace quorin {

// The values of Turn.
inline constexpr std::uint8_t kTurnNone = 0;      // no game: before the first, after Esc
inline constexpr std::uint8_t kTurnSide1 = 1;     // side 1 to move
inline constexpr std::uint8_t kTurnSide2 = 2;     // side 2 to move
inline constexpr std::uint8_t kTurnFinished = 3;  // the final position stays on view until Esc

// Who plays side 2 in the game on view (or the last one, after Esc).
enum class GameMode : std::uint8_t {
  kNone,        // no game started yet in this run
  kComputer,    // the computer (button 14)
  kTwoPeople,   // a second person at this screen (button 15)
  kSecondCopy,  // the person at a second running copy (button 16)
};

}  // namespace quorin
