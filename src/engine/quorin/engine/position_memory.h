// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's memory of positions and the rule it learns by: one record
// per position met at the start of a move, in the order the records were
// made (file order first, then play). The order matters to the file and to
// the first-match rule, so it is kept. How the records are stored is the
// engine's own (record_table.h); the file reader hands records over through
// the narrow loader below. One memory is for one thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>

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

namespace detail {
class RecordTable;
class BulkRecords;
}  // namespace detail

// View cell i of Board from the side to move.
constexpr int ViewCell(int i, int turn) { return turn == 1 ? i : (i + 7) % kCellCount; }

class PositionMemory {
 public:
  PositionMemory();
  PositionMemory(const PositionMemory& other);
  PositionMemory& operator=(const PositionMemory& other);
  PositionMemory(PositionMemory&& other) noexcept;
  PositionMemory& operator=(PositionMemory&& other) noexcept;
  ~PositionMemory();

  std::size_t size() const;
  bool empty() const { return size() == 0; }
  // Record `i` of the list, as a copy: the memory does not hold BrainRecs.
  BrainRec operator[](std::size_t i) const;

  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = BrainRec;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = BrainRec;
    const_iterator() = default;
    const_iterator(const PositionMemory* m, std::size_t i) : m_(m), i_(i) {}
    BrainRec operator*() const { return (*m_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++i_;
      return old;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

   private:
    const PositionMemory* m_ = nullptr;
    std::size_t i_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // Every record in list order, faster than indexing one by one over a
  // large memory (the next records are fetched ahead).
  template <class F>
  void ForEach(F&& f) const {
    ForEachRecord([](void* context, const BrainRec& rec) { (*static_cast<std::remove_reference_t<F>*>(context))(rec); },
                  const_cast<void*>(static_cast<const void*>(&f)));
  }

  void Clear();

  // Room for `records` in all, taken at once: appending them then moves
  // nothing.
  void Reserve(std::size_t records);

  // Appends a record at the tail, as the file reader does. A record whose
  // position is already held stays in the list but is never found: only the
  // first of equal positions counts.
  void Append(const BrainRec& rec);

  // First record matching Board seen from `turn`'s side, as a copy.
  std::optional<BrainRec> Find(const Cells& board, int turn) const;

  // Starts fetching the record for this position, so that a lookup soon
  // after finds it in the cache.
  void Prefetch(const Cells& board, int turn) const;

  // The recording phase of a move: marks the matching record with the move,
  // or appends a new one. `pos` is a pit of the side to move.
  void Record(const Cells& board, int turn, int pos);

  // The choosing rule: the remembered move (as a pit of the side to move)
  // with the best ratio of games not lost to games played, or `pit` when no
  // move has a ratio above 0. Moves whose pit is empty on `board` are skipped.
  int Choose(const Cells& board, int turn, int pit) const;
  // Choose, then Record of the move chosen, in one walk from the record's
  // home: the move the choosing rule makes here, as a pit of the side to
  // move, and its record marked with it. `pit` is a pit of the side to
  // move holding seeds.
  int ChooseAndRecord(const Cells& board, int turn, int pit);

  // End of a game: every marked record is credited from the final stores
  // and unmarked.
  void Credit(const Cells& board);

  // Start of a game: every mark dropped.
  void ClearMarks();

  // Back to the start of the running game, which began with `records`
  // records: every mark dropped and every record the game added taken out,
  // so that its moves played again learn what they would have taught
  // without the ones taken back. The records before stay exactly as they are.
  void Rewind(std::size_t records);

  // Records marked in the running game, for tests and tools.
  std::size_t MarkedCount() const;

  // Bytes held, for the benchmarks.
  std::size_t BytesHeld() const;

  // A record as the file reader hands it over: the view cells 1-6 and
  // 8-13, and Played[1..6] then Won[1..6], each at most kLoadedMax.
  struct LoadedRecord {
    std::array<std::uint8_t, 12> key;
    std::array<std::uint16_t, 12> counters;
  };
  static constexpr std::int32_t kLoadedMax = 4095;

  // Appends `records` in order, as Append would one by one, faster.
  void Append(std::span<const LoadedRecord> records);

  // The file reader's path for a large file, whose records are gathered on
  // several threads: the list in runs, one thread adding the records of
  // each run, their places rising within a run and after those of the runs
  // before it.
  class BulkLoader {
   public:
    // Runs part(0) .. part(parts - 1) and returns once all have ended. The
    // file reader runs them on its threads (RunParts): the memory starts
    // none itself.
    using PartsRunner = std::function<void(std::size_t parts, const std::function<void(std::size_t)>& part)>;
    // The records are indexed in shares for `threads` threads, through `run`
    // (empty: one share after another on this thread).
    BulkLoader(std::size_t runs, unsigned threads, PartsRunner run = {});
    BulkLoader(const BulkLoader&) = delete;
    BulkLoader& operator=(const BulkLoader&) = delete;
    ~BulkLoader();
    // Room for about `records` in `run`, taken at once; before its first
    // Add, on the thread that made this.
    void Reserve(std::size_t run, std::size_t records);
    // Records `first_place` on of the list, in run `run`.
    void Add(std::size_t run, std::span<const LoadedRecord> records, std::uint32_t first_place);

   private:
    friend class PositionMemory;
    std::unique_ptr<detail::BulkRecords> records_;
  };
  // Makes this memory hold the records of `records` with places below `n`
  // (each place from 0 to n - 1 given once) in list order, as appending
  // each would. Indexes the shares of the table through the loader's
  // runner when the memory is empty. The records are used up, and given back as they are.
  // `room_taken`, when given, is called once the memory has taken the room
  // it needs (so that what the caller no longer needs can go before the
  // table is filled), or before anything is indexed.
  void Load(BulkLoader& records, std::size_t n, const std::function<void()>& room_taken = {});
  // Load in windows: the file reader stages a window of records in
  // `records`, LoadWindow places those with places below `n` (which follow
  // the places of the windows before) and empties the loader, whose room
  // takes the next window; FinishLoad ends with the `n` records placed.
  // BeginLoad sizes the memory for `most` records, the most the windows
  // can hold. Between BeginLoad and FinishLoad the memory is used for
  // nothing else; on an exception it is left empty.
  void BeginLoad(const BulkLoader& records, std::size_t most);
  // Whether a large load lays the table out in small pages, which the
  // system has at hand at once, where huge ones may first have to be made:
  // for a memory that must be ready soon and is looked up seldom (the
  // window's). The system gathers them into huge pages in its own time.
  // Off (the default), huge pages from the start, for lookups by the
  // million.
  void SetQuickLoad(bool quick) { quick_load_ = quick; }
  void LoadWindow(BulkLoader& records, std::size_t n);
  void FinishLoad(std::size_t n);

 private:
  void ForEachRecord(void (*call)(void*, const BrainRec&), void* context) const;
  detail::RecordTable& Table();

  // Null while nothing is held.
  std::unique_ptr<detail::RecordTable> table_;
  bool quick_load_ = false;
};

}  // namespace quorin
