// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Boards for play's look-ahead, which makes each board from the one before
// at once: held as two whole words with two bytes to spare, and sown as a
// word. A board built seed by seed in bytes, or copied in overlapping
// pieces, can be read back as words only once its bytes have all reached
// the cache, and the look-ahead waited for that at every move.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "quorin/engine/board.h"
#include "quorin/engine/sow.h"

namespace quorin::cli {

__extension__ typedef unsigned __int128 BoardWord;

struct alignas(16) WideBoard {
  Cells cells{};
  std::array<std::uint8_t, 16 - kCellCount> spare{};  // always zero
};
static_assert(sizeof(WideBoard) == sizeof(BoardWord));

inline BoardWord Read(const WideBoard& board) {
  BoardWord w;
  std::memcpy(&w, &board, sizeof w);
  return w;
}

inline void Write(WideBoard& board, BoardWord w) { std::memcpy(static_cast<void*>(&board), &w, sizeof w); }

namespace wide {

inline constexpr BoardWord kEveryCell = (BoardWord{0x0000010101010101ULL} << 64) | 0x0101010101010101ULL;
inline constexpr BoardWord kRow1 = BoardWord{0xffffffffffffULL} << 8;   // cells 1-6
inline constexpr BoardWord kRow2 = BoardWord{0xffffffffffffULL} << 64;  // cells 8-13

// One seed in each of the first `n` cells.
inline BoardWord FirstCells(int n) { return kEveryCell & ((BoardWord{1} << (8 * n)) - 1); }

}  // namespace wide

// Sow from `pit` (1 to 6 or 8 to 13, holding seeds) on the board `now`:
// `now` and `after` become the cells after the move, as Sow leaves them;
// returns what is left to settle.
inline MoveEnd SowWide(BoardWord& now, int pit, WideBoard& after) {
  using namespace wide;
  const int seeds = static_cast<int>(now >> (8 * pit) & 0xff);
  BoardWord b = now & ~(BoardWord{0xff} << (8 * pit));
  b += static_cast<BoardWord>(seeds / kCellCount) * kEveryCell;
  // The seeds of the last, partial lap, from the cell after the pit on,
  // over the end of the board and round again.
  const int rest = seeds % kCellCount, first = pit + 1 == kCellCount ? 0 : pit + 1;
  if (first + rest <= kCellCount) {
    b += FirstCells(rest) << (8 * first);
  } else {
    b += (FirstCells(kCellCount - first) << (8 * first)) + FirstCells(first + rest - kCellCount);
  }
  Write(after, b);
  now = b;
  if ((b & kRow1) != 0 && (b & kRow2) != 0)
    return SeedCell(pit, seeds) == StoreOf(SideOfPit(pit)) ? MoveEnd::kExtraTurn : MoveEnd::kChangeOfTurn;
  // Once a game, the sweep: as the rules make it.
  const MoveEnd end = EndMove(after.cells, pit, seeds);
  now = Read(after);
  return end;
}

}  // namespace quorin::cli
