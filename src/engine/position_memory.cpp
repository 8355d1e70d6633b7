// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/position_memory.h"

#include <cstring>

namespace quorin {
namespace {

constexpr int kViewCells[12] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};

std::uint64_t Mix(std::uint64_t x) {
  // splitmix64's finaliser: cheap and spreads the small cell counts well.
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

}  // namespace

PositionMemory::Key PositionMemory::KeyOf(const BrainRec& rec) {
  Key key;
  for (int k = 0; k < 12; ++k) key[k] = rec.Cells[kViewCells[k]];
  return key;
}

PositionMemory::Key PositionMemory::KeyOf(const Cells& board, int turn) {
  Key key;
  for (int k = 0; k < 12; ++k) key[k] = board[ViewCell(kViewCells[k], turn)];
  return key;
}

std::uint64_t PositionMemory::Hash(const Key& key) {
  std::uint64_t lo = 0;
  std::uint32_t hi = 0;
  std::memcpy(&lo, key.data(), 8);
  std::memcpy(&hi, key.data() + 8, 4);
  return Mix(lo ^ Mix(hi + 0x9e3779b97f4a7c15ULL));
}

void PositionMemory::Clear() {
  records_.clear();
  index_.clear();
  indexed_ = 0;
  marked_.clear();
}

std::size_t PositionMemory::Probe(const Key& key, std::uint64_t hash) const {
  const std::size_t mask = index_.size() - 1;
  const auto tag = static_cast<std::uint32_t>(hash);
  for (std::size_t slot = tag & mask;; slot = (slot + 1) & mask) {
    const Slot& s = index_[slot];
    if (s.entry == 0 || (s.tag == tag && KeyOf(records_[s.entry - 1]) == key)) return slot;
  }
}

void PositionMemory::Insert(std::uint32_t index, std::uint64_t hash) {
  const std::size_t mask = index_.size() - 1;
  const auto tag = static_cast<std::uint32_t>(hash);
  std::size_t slot = tag & mask;
  while (index_[slot].entry != 0) slot = (slot + 1) & mask;
  index_[slot] = {index + 1, tag};
  ++indexed_;
}

void PositionMemory::Grow() {
  std::vector<Slot> old;
  old.swap(index_);
  index_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
  indexed_ = 0;
  // The tag holds every bit of the hash that picks a slot, so growing reads
  // no record.
  for (const Slot& s : old) {
    if (s.entry != 0) Insert(s.entry - 1, s.tag);
  }
}

std::size_t PositionMemory::Lookup(const Key& key) const {
  if (index_.empty()) return kNone;
  const std::uint32_t entry = index_[Probe(key, Hash(key))].entry;
  return entry == 0 ? kNone : entry - 1;
}

void PositionMemory::Append(const BrainRec& rec) {
  records_.push_back(rec);
  records_.back().Mark = 0;
  const Key key = KeyOf(rec);
  const std::uint64_t hash = Hash(key);
  // Load factor kept at or below one half, so probes stay short.
  if ((indexed_ + 1) * 2 > index_.size()) Grow();
  if (index_[Probe(key, hash)].entry == 0) Insert(static_cast<std::uint32_t>(records_.size() - 1), hash);
}

const BrainRec* PositionMemory::Find(const Cells& board, int turn) const {
  const std::size_t at = Lookup(KeyOf(board, turn));
  return at == kNone ? nullptr : &records_[at];
}

void PositionMemory::Record(const Cells& board, int turn, int pos) {
  const Key key = KeyOf(board, turn);
  std::size_t at = Lookup(key);
  if (at == kNone) {
    BrainRec fresh;
    for (int k = 0; k < 12; ++k) fresh.Cells[kViewCells[k]] = key[k];
    Append(fresh);
    at = records_.size() - 1;
  }
  BrainRec& rec = records_[at];
  if (rec.Mark == 0) marked_.push_back(static_cast<std::uint32_t>(at));
  rec.Mark = turn == 1 ? -pos : pos - 7;
}

int PositionMemory::Choose(const Cells& board, int turn, int pit) const {
  const BrainRec* rec = Find(board, turn);
  if (rec == nullptr) return pit;
  // Best ratio as a fraction, compared exactly: equal ratios are equal and
  // the smaller move stays.
  std::int64_t best_won = 0, best_played = 1;
  int chosen = 0;
  for (int j = 1; j <= 6; ++j) {
    if (rec->Played[j] <= 0) continue;
    // A move whose pit is empty here can only come from a file that does
    // not match the play that built it; it cannot be started.
    if (board[ViewCell(j, turn)] == 0) continue;
    if (std::int64_t{rec->Won[j]} * best_played > best_won * std::int64_t{rec->Played[j]}) {
      best_won = rec->Won[j];
      best_played = rec->Played[j];
      chosen = j;
    }
  }
  if (chosen == 0) return pit;
  return ViewCell(chosen, turn);
}

void PositionMemory::Credit(const Cells& board) {
  for (std::uint32_t at : marked_) {
    BrainRec& rec = records_[at];
    const std::int32_t m = rec.Mark;
    if (m == 0) continue;
    const int j = m < 0 ? -m : m;
    ++rec.Played[j];
    if (m < 0 && board[kStore1] >= board[kStore2]) ++rec.Won[j];
    if (m > 0 && board[kStore2] >= board[kStore1]) ++rec.Won[j];
    rec.Mark = 0;
  }
  marked_.clear();
}

void PositionMemory::ClearMarks() {
  for (std::uint32_t at : marked_) records_[at].Mark = 0;
  marked_.clear();
}

}  // namespace quorin
