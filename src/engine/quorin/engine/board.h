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

}  // namespace quorin
