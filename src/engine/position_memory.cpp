// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/position_memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "record_table.h"

namespace quorin {

using detail::RecordTable;

namespace {

// The choosing rule on a record's counters.
int ChooseFrom(const RecordTable::Counters& c, const Cells& board, int turn, int pit) {
  // Best ratio as a fraction, compared exactly: equal ratios are equal and
  // the smaller move stays.
  std::int64_t best_won = 0, best_played = 1;
  int chosen = 0;
  for (int j = 1; j <= 6; ++j) {
    const std::int64_t played = c[j - 1], won = c[j + 5];
    if (played <= 0) continue;
    // A move whose pit is empty here can only come from a file that does
    // not match the play that built it; it cannot be started.
    if (board[ViewCell(j, turn)] == 0) continue;
    if (won * best_played > best_won * played) {
      best_won = won;
      best_played = played;
      chosen = j;
    }
  }
  if (chosen == 0) return pit;
  return ViewCell(chosen, turn);
}

// A move as a record's mark: the move as the side's view numbers it, its
// sign the side.
std::int8_t MarkOf(int turn, int pos) { return static_cast<std::int8_t>(turn == 1 ? -pos : pos - 7); }

}  // namespace

PositionMemory::PositionMemory() = default;
PositionMemory::PositionMemory(const PositionMemory& other)
    : table_(other.table_ ? std::make_unique<RecordTable>(*other.table_) : nullptr), quick_load_(other.quick_load_) {}
PositionMemory& PositionMemory::operator=(const PositionMemory& other) {
  if (this != &other) *this = PositionMemory(other);
  return *this;
}
PositionMemory::PositionMemory(PositionMemory&& other) noexcept = default;
PositionMemory& PositionMemory::operator=(PositionMemory&& other) noexcept = default;
PositionMemory::~PositionMemory() = default;

RecordTable& PositionMemory::Table() {
  if (!table_) table_ = std::make_unique<RecordTable>();
  return *table_;
}

std::size_t PositionMemory::size() const { return table_ ? table_->size() : 0; }
BrainRec PositionMemory::operator[](std::size_t i) const { return (*table_)[i]; }

void PositionMemory::ForEachRecord(void (*call)(void*, const BrainRec&), void* context) const {
  if (table_) table_->ForEach([&](const BrainRec& rec) { call(context, rec); });
}

void PositionMemory::Clear() { table_.reset(); }
void PositionMemory::Reserve(std::size_t records) { Table().Reserve(records); }
void PositionMemory::Append(const BrainRec& rec) { Table().Append(rec); }

void PositionMemory::Append(std::span<const LoadedRecord> records) {
  // In pieces, so that the slots made stay in the cache until placed.
  constexpr std::size_t kPiece = 256;
  detail::Slot slots[kPiece];
  RecordTable& table = Table();
  for (std::size_t from = 0; from < records.size(); from += kPiece) {
    const std::size_t n = std::min(kPiece, records.size() - from);
    for (std::size_t k = 0; k < n; ++k) slots[k] = detail::SlotOf(records[from + k]);
    table.AppendSlots(slots, n);
  }
}

PositionMemory::BulkLoader::BulkLoader(std::size_t runs, unsigned threads, PartsRunner run) {
  const unsigned t = std::max(threads, 1u);
  // More shares than threads, so that the table is filled a share at a
  // time while the records staged for it are given back.
  records_ = std::make_unique<detail::BulkRecords>(runs, std::min(4 * t, 256u), std::move(run));
}
PositionMemory::BulkLoader::~BulkLoader() = default;

void PositionMemory::BulkLoader::Reserve(std::size_t run, std::size_t records) { records_->Reserve(run, records); }

void PositionMemory::BulkLoader::Add(std::size_t run, std::span<const LoadedRecord> records,
                                     std::uint32_t first_place) {
  for (std::size_t k = 0; k < records.size(); ++k)
    records_->Add(run, detail::SlotOf(records[k]), first_place + static_cast<std::uint32_t>(k));
}

void PositionMemory::Load(BulkLoader& records, std::size_t n, const std::function<void()>& room_taken) {
  Table().Load(*records.records_, n, room_taken);
}

void PositionMemory::BeginLoad(const BulkLoader& records, std::size_t most) {
  Table().BeginLoad(*records.records_, most, quick_load_ ? detail::Pages::kSmall : detail::Pages::kHuge);
}
void PositionMemory::LoadWindow(BulkLoader& records, std::size_t n) { Table().LoadWindow(*records.records_, n); }
void PositionMemory::FinishLoad(std::size_t n) { Table().FinishLoad(n); }

std::optional<BrainRec> PositionMemory::Find(const Cells& board, int turn) const {
  if (!table_) return std::nullopt;
  const std::size_t at = table_->Lookup(RecordTable::KeyOf(board, turn));
  if (at == RecordTable::kNone || table_->Detached(at)) return std::nullopt;
  return table_->RecordAt(at);
}

void PositionMemory::Prefetch(const Cells& board, int turn) const {
  if (table_) table_->Prefetch(RecordTable::KeyOf(board, turn));
}

void PositionMemory::Record(const Cells& board, int turn, int pos) {
  RecordTable& table = Table();
  const RecordTable::Key key = RecordTable::KeyOf(board, turn);
  const std::size_t at = table.FindOrAdd(key);
  // A record taken back with its move: made anew, where Add would put it.
  if (table.Detached(at)) table.Attach(at);
  table.Mark(at, MarkOf(turn, pos));
}

int PositionMemory::Choose(const Cells& board, int turn, int pit) const {
  if (!table_) return pit;
  const std::size_t at = table_->Lookup(RecordTable::KeyOf(board, turn));
  if (at == RecordTable::kNone || table_->Detached(at)) return pit;
  return ChooseFrom(table_->CountersAt(at), board, turn, pit);
}

int PositionMemory::ChooseAndRecord(const Cells& board, int turn, int pit) {
  RecordTable& table = Table();
  const std::size_t held = table.size();
  const std::size_t at = table.FindOrAdd(RecordTable::KeyOf(board, turn));
  int chosen = pit;
  // A record just made, or made anew, has nothing to choose from.
  if (table.Detached(at)) {
    table.Attach(at);
  } else if (table.size() == held) {
    chosen = ChooseFrom(table.CountersAt(at), board, turn, pit);
  }
  table.Mark(at, MarkOf(turn, chosen));
  return chosen;
}

void PositionMemory::Credit(const Cells& board) {
  if (!table_) return;
  const bool side1_kept = board[kStore1] >= board[kStore2], side2_kept = board[kStore2] >= board[kStore1];
  table_->TakeMarks([&](int mark) {
    const int j = mark < 0 ? -mark : mark;
    // No move of a side's view: nothing to credit.
    if (j > 6) return std::pair<int, int>{0, 0};
    return std::pair<int, int>{j, mark < 0 ? side1_kept : side2_kept};
  });
}

void PositionMemory::ClearMarks() {
  if (table_) table_->ClearMarks();
}

void PositionMemory::Rewind(std::size_t records) {
  if (table_) table_->Truncate(records);
}

std::size_t PositionMemory::MarkedCount() const { return table_ ? table_->MarkedCount() : 0; }

std::size_t PositionMemory::BytesHeld() const { return table_ ? table_->BytesHeld() : 0; }

}  // namespace quorin
