// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Records and memories for the memory file's tests.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "quorin/analysis/match.h"
#include "quorin/engine/position_memory.h"
#include "quorin/memory_file/record_codec.h"

namespace quorin {

inline bool operator==(const BrainRec& a, const BrainRec& b) {
  return a.Cells == b.Cells && a.Played == b.Played && a.Won == b.Won && a.Mark == b.Mark;
}

inline constexpr int kStored[12] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};

// Cells in record-string order (view cells 1-6, then 8-13); counters from move 1.
inline BrainRec RecordOf(const std::array<int, 12>& cells, std::initializer_list<int> played,
                         std::initializer_list<int> won) {
  BrainRec rec;
  for (int k = 0; k < 12; ++k) rec.Cells[kStored[k]] = static_cast<std::uint8_t>(cells[k]);
  int j = 1;
  for (int p : played) rec.Played[j++] = p;
  j = 1;
  for (int w : won) rec.Won[j++] = w;
  return rec;
}

inline BrainRec WorkedExampleRecord() {
  return RecordOf({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {4, 0, 1, 0, 0, 12}, {3, 0, 0, 0, 0, 5});
}

// The 62 characters of a legacy record, with `cell7` in the place of cell 7.
inline std::string LegacyText(const BrainRec& rec, const std::string& cell7) {
  const std::string s = CreaStFrom(rec);
  return s.substr(0, 12) + cell7 + s.substr(12);
}

inline std::span<const std::uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Mostly positions of a game; with `big`, some counters beyond three digits.
inline BrainRec RandomRecord(std::mt19937& random, bool big) {
  BrainRec rec;
  std::uniform_int_distribution<int> cell(0, 14), any_cell(0, 99), counter(0, 999), huge(1000, 100'000);
  for (int c : kStored) rec.Cells[c] = static_cast<std::uint8_t>(random() % 10 == 0 ? any_cell(random) : cell(random));
  // Mostly no more than a game's 72 seeds; now and then a record no game makes.
  if (random() % 20 != 0) {
    int seeds = 0;
    for (int c : kStored) seeds += rec.Cells[c];
    for (std::size_t k = 0; seeds > 72; k = (k + 1) % 12) {
      const int take = std::min<int>(rec.Cells[kStored[k]], seeds - 72);
      rec.Cells[kStored[k]] = static_cast<std::uint8_t>(rec.Cells[kStored[k]] - (take + 1) / 2);
      seeds -= (take + 1) / 2;
    }
  }
  for (int j = 1; j <= 6; ++j) {
    // Mostly no move from an empty pit either.
    if (rec.Cells[j] == 0 && random() % 20 != 0) continue;
    rec.Played[j] = big && random() % 2 ? huge(random) : counter(random);
    rec.Won[j] = std::uniform_int_distribution<int>(0, rec.Played[j])(random);
  }
  return rec;
}

inline std::vector<std::string> RecordStrings(const PositionMemory& brain) {
  std::vector<std::string> out;
  for (const BrainRec& r : brain) out.push_back(CreaStFrom(r));
  return out;
}

// What a save of `brain` must read back as.
inline std::vector<std::string> SavedRecordStrings(const PositionMemory& brain) {
  std::vector<std::string> out;
  for (const BrainRec& r : brain)
    if (PassesSaveFilter(r)) out.push_back(CreaStFrom(r));
  return out;
}

// The memory one copy of the game has after playing `games` against the
// computer move for move, from `start`; nullopt when a move cannot be made
// or a game does not end with its last move.
inline std::optional<PositionMemory> Replayed(PositionMemory start, const std::vector<std::vector<Move>>& games) {
  GameState s;
  PositionMemory brain;
  brain = std::move(start);
  for (const std::vector<Move>& moves : games) {
    if (moves.empty()) return std::nullopt;
    StartComputerGame(s, brain, moves.front().side);
    for (const Move& m : moves)
      if (!PlayMove(s, brain, m.pit)) return std::nullopt;
    if (s.Turn != kTurnFinished) return std::nullopt;
  }
  return brain;
}

}  // namespace quorin
