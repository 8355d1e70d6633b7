// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's memory of positions: one record per position met at the
// start of a move, in the order the records were made (file order first,
// then play). The order matters to the file and to the first-match rule, so
// it is kept; finding a position goes through a hash index on the twelve
// view cells instead of walking the list, and crediting touches only the
// records marked in the running game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "quorin/engine/board.h"

namespace quorin {

// A position seen from the side that moved: view cells 1 to 6 are the
// mover's pits, 8 to 13 the opponent's. Arrays are indexed as the view
// cells and moves are numbered (1-based); entries 0 and 7 of Cells are unused.
struct BrainRec {
  std::array<std::uint8_t, kCellCount> Cells{};
  std::array<std::int32_t, 7> Played{};  // per move j = 1..6
  std::array<std::int32_t, 7> Won{};     // games in which move j did not lose
  std::int32_t Mark = 0;                 // -j: side 1 made move j in this game; +j: side 2
};

// View cell i of Board from the side to move.
constexpr int ViewCell(int i, int turn) { return turn == 1 ? i : (i + 7) % kCellCount; }

class PositionMemory {
 public:
  PositionMemory() = default;

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  const BrainRec& operator[](std::size_t i) const { return records_[i]; }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  void Clear();

  // Appends a record at the tail, as the file reader does. A record whose
  // position is already held stays in the list but is never found: only the
  // first of equal positions counts.
  void Append(const BrainRec& rec);

  // First record matching Board seen from `turn`'s side, or nullptr.
  const BrainRec* Find(const Cells& board, int turn) const;

  // The recording phase of a move: marks the matching record with the move,
  // or appends a new one. `pos` is a pit of the side to move.
  void Record(const Cells& board, int turn, int pos);

  // The choosing rule: the remembered move (as a pit of the side to move)
  // with the best ratio of games not lost to games played, or `pit` when no
  // move has a ratio above 0. Moves whose pit is empty on `board` are skipped.
  int Choose(const Cells& board, int turn, int pit) const;

  // End of a game: every marked record is credited from the final stores
  // and unmarked.
  void Credit(const Cells& board);

  // Start of a game: every mark dropped.
  void ClearMarks();

  // Records marked in the running game, for tests and tools.
  std::size_t MarkedCount() const { return marked_.size(); }

 private:
  using Key = std::array<std::uint8_t, 12>;
  static Key KeyOf(const BrainRec& rec);
  static Key KeyOf(const Cells& board, int turn);
  static std::uint64_t Hash(const Key& key);
  // Slot of `key` in the index: holding its record, or the empty slot
  // where it would go.
  std::size_t Probe(const Key& key, std::uint64_t hash) const;
  void Insert(std::uint32_t index, std::uint64_t hash);
  void Grow();
  // Position in the list of the first record holding `key`, or kNone.
  std::size_t Lookup(const Key& key) const;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // A deque never moves its elements, so growth costs no copying of
  // records and the index can hold plain positions.
  std::deque<BrainRec> records_;
  // Open addressing, at most half full. A slot holds the record's position
  // + 1 (0 for an empty slot) and the low 32 bits of its key's hash, so that
  // a probe reads a record only when those agree: with millions of records
  // each record read is a trip to main memory.
  struct Slot {
    std::uint32_t entry = 0;
    std::uint32_t tag = 0;
  };
  std::vector<Slot> index_;
  std::size_t indexed_ = 0;
  std::vector<std::uint32_t> marked_;
};

}  // namespace quorin
