// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cell layout shared by every part of the game. Cell 0 is side 2's store,
// 1 to 6 side 1's pits, 7 side 1's store, 8 to 13 side 2's pits; sowing runs
// up the indices and wraps from 13 to 0.
#pragma once

#include <array>
#include <cstdint>

namespace quorin {

inline constexpr int kCellCount = 14;
inline constexpr int kSeedsInGame = 72;
inline constexpr int kSeedsPerPit = 6;
inline constexpr int kStore1 = 7;  // side 1's store
inline constexpr int kStore2 = 0;  // side 2's store

using Cells = std::array<std::uint8_t, kCellCount>;

constexpr bool IsPitOfSide1(int cell) { return cell >= 1 && cell <= 6; }
constexpr bool IsPitOfSide2(int cell) { return cell >= 8 && cell <= 13; }

// The board turned round, so that each side's pits and store sit where the
// other's were: cell c of one is cell TurnedCell(c) of the other, both ways.
constexpr int TurnedCell(int cell) { return (cell + 7) % kCellCount; }

constexpr Cells Turned(const Cells& board) {
  Cells turned{};
  for (int c = 0; c < kCellCount; ++c) turned[c] = board[TurnedCell(c)];
  return turned;
}

}  // namespace quorin
