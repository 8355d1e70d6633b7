// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one running copy of the game knows, as plain data in three parts:
// the game on the board, the pointer over it, and the link to a second
// copy. The position memory lives beside it, not in it, so that two copies
// can live side by side (in a test, or a trainer) with one memory or two.
// The fields carry the names the rest of the game and its documentation use;
// only the Session changes them in the running game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "quorin/engine/board.h"
#include "quorin/engine/turn.h"

namespace quorin {

// A PressedRegion entry of a button the mouse went down on.
inline constexpr std::uint8_t kHeld = 2;

// The game on the board.
struct Game {
  Cells Board{};
  std::uint8_t Turn = kTurnNone;
  // The move being sown: SowStep k >= 1 means the next tick drops seed k.
  std::int32_t SowStep = 0;
  std::int32_t SowFrom = 0;
  std::int32_t SowCount = 0;
  // The computer's pick (8 to 13) not yet started; 0 for none.
  std::int32_t CompMove = 0;
  // 2 when the computer plays side 2, else 0.
  std::int32_t ComputerSide = 0;
  GameMode Mode = GameMode::kNone;
  // Draws the first mover of each game.
  std::mt19937 Random{0};
  // The pits this game's moves were started from, in order (each names its
  // side), and the moves taken back, the next to be played again last. A
  // move other than that next one drops the moves taken back.
  std::vector<std::int8_t> Moves;
  std::vector<std::int8_t> TakenBack;
  // The records the memory held when this game began: the later ones are
  // this game's own.
  std::size_t RecordsAtStart = 0;
};

// The pointer over the board.
struct PointerState {
  // The screen region under the cursor this tick (-1 none); 0 while sowing
  // or while a computer pick is pending.
  std::int32_t Hovered = -1;
  // kHeld from a press on button 14 to 19 until the next release.
  std::array<std::uint8_t, 20> PressedRegion{};
};

// Play with a second copy through the shared move file.
struct LinkState {
  bool LinkMode = false;
  std::int32_t OwnNo = 0;  // 0 before any game; also decides whether the memory is saved
  std::int32_t PeerNo = 0;
  std::int32_t AwaitingPeer = 0;
  // The game with a second copy ended because that copy left it.
  bool PeerLeft = false;
  // This copy stayed out of a game two other copies are playing.
  bool KeptOut = false;
};

// One copy's state: each rule takes the part it needs.
struct GameState : Game, PointerState, LinkState {};

}  // namespace quorin
