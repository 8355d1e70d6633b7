// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's memory of positions: one record per position met at the
// start of a move, in the order the records were made (file order first,
// then play). The order matters to the file and to the first-match rule, so
// it is kept.
//
// Memories run to millions of records, so the layout is built for size and
// for one trip to main memory per lookup: the records themselves are the
// slots of an open-addressing hash table keyed on the twelve view cells, 32
// bytes each and never straddling a cache line, and a separate array of slot
// numbers keeps the list order. A record holds its counters in 12 bits each;
// a record whose counters outgrow that keeps them in a side table. Records
// appended in a row (a file being read) are indexed together before the next
// lookup, in a table sized once for all of them; so even a lookup may change
// the object, and one memory is for one thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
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

namespace detail {

// Memory for many records at once: large blocks straight from the system,
// untouched until used. Huge pages (where the system has them) pay for a
// block read at random, where every lookup would otherwise also walk the
// page tables; a block written and read front to back (records staged, a
// file's bytes) takes small pages, which the system finds at once where a
// huge one may first have to be made.
enum class Pages { kHuge, kSmall };
void* AllocateRecords(std::size_t bytes, Pages pages = Pages::kHuge);
void FreeRecords(void* p, std::size_t bytes) noexcept;

template <class T>
struct RecordAllocator {
  using value_type = T;
  RecordAllocator() = default;
  template <class U>
  RecordAllocator(const RecordAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateRecords(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeRecords(p, n * sizeof(T)); }
  // Elements made without a value are left as they come: whoever makes
  // them fills them, and fresh pages are touched only then.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const RecordAllocator<U>&) const {
    return true;
  }
};

}  // namespace detail

// View cell i of Board from the side to move.
constexpr int ViewCell(int i, int turn) { return turn == 1 ? i : (i + 7) % kCellCount; }

class PositionMemory {
 public:
  PositionMemory() = default;
  PositionMemory(const PositionMemory& other);
  PositionMemory& operator=(const PositionMemory& other);
  PositionMemory(PositionMemory&& other) noexcept;
  PositionMemory& operator=(PositionMemory&& other) noexcept;
  ~PositionMemory();

  std::size_t size() const { return order_.size() + pending_.size(); }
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
  // large memory (the next records' slots are fetched ahead).
  template <class F>
  void ForEach(F&& f) const;

  void Clear();

  // Room for `records` in all without moving anything (a hint; the file
  // reader gives the most its file can hold).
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

  // End of a game: every marked record is credited from the final stores
  // and unmarked.
  void Credit(const Cells& board);

  // Start of a game: every mark dropped.
  void ClearMarks();

  // Records marked in the running game, for tests and tools.
  std::size_t MarkedCount() const { return marked_.size(); }

  // Bytes held, for the benchmarks.
  std::size_t BytesHeld() const;

  // A record as the memory holds it. Public for the file reader, which
  // decodes straight into it.
  struct alignas(32) Slot {
    std::array<std::uint8_t, 12> key;  // view cells 1-6, 8-13
    std::int8_t mark;
    // Bits 0-1: kEmpty, kInline (counters below) or kSpilled (counters in
    // the side table, whose entry number is in the first four bytes below).
    // Bits 2-7 in a table slot: the farthest any record whose home is this
    // slot lies from it, kFarReach meaning "that far or farther".
    std::uint8_t info;
    std::array<std::uint8_t, 18> counters;  // Played[1..6], Won[1..6], 12 bits each
  };
  static_assert(sizeof(Slot) == 32);
  static constexpr std::uint8_t kEmpty = 0, kInline = 1, kSpilled = 2;
  static constexpr int kFarReach = 63;
  static constexpr std::int32_t kInlineMax = 4095;

  // Appends a record already in slot form, its counters inline (the file
  // reader's counters always fit).
  void AppendSlot(const Slot& slot) {
    pending_.push_back(slot);
    pending_.back().mark = 0;
    pending_.back().info = kInline;
  }
  // True, with `slot` filled, when every counter fits inline.
  static bool PackInline(const BrainRec& rec, Slot& slot);
  // Played[1..6] then Won[1..6], each at most kInlineMax, into `slot`.
  static void PackCounters(Slot& slot, const std::uint16_t (&counters)[12]);

  // Indexes the records appended since the last lookup. Lookups do it
  // themselves; the file reader calls it so that a memory read in the
  // background arrives ready.
  void Index() const { Settle(); }

  // The file reader's path for a large file, whose records are gathered on
  // several threads. Records whose hashes fall in different shares of the
  // hash range never meet in the table, so each share is indexed on a
  // thread of its own. The list is gathered in runs, one thread adding the
  // records of each run; each run keeps its records apart by share.
  class BulkRecords {
   public:
    // `shares` at most 256, indexed on `threads` threads (0: one a share).
    BulkRecords(std::size_t runs, unsigned shares, unsigned threads = 0);
    BulkRecords(const BulkRecords&) = delete;
    BulkRecords& operator=(const BulkRecords&) = delete;
    ~BulkRecords();
    // Room for about `records` in `run`, taken at once; before its first
    // Add, on the thread that made this (see RunParts).
    void Reserve(std::size_t run, std::size_t records);
    // Record `place` of the list, in run `run`; the places of a run come
    // after those of the runs before it and rise within it.
    void Add(std::size_t run, const Slot& slot, std::uint32_t place) {
      Bucket& b = buckets_[run * shares_ + ShareOf(slot)];
      if (b.size == b.room) Grow(b);
      Slot& s = b.held[b.size];
      s = slot;
      s.mark = 0;
      s.info = kInline;
      b.places[b.size++] = place;
    }

   private:
    friend class PositionMemory;
    unsigned ShareOf(const Slot& slot) const;
    // Apart, since each is filled by one thread and read by another.
    struct alignas(64) Bucket {
      Slot* held = nullptr;
      std::uint32_t* places = nullptr;
      std::size_t size = 0, room = 0;
      bool own = false;     // its room its own, not a part of its run's
      bool mapped = false;  // its room straight from the system, given back in pages
    };
    void Grow(Bucket& b);
    struct Block {
      void* at = nullptr;
      std::size_t bytes = 0;
    };
    std::size_t runs_;
    unsigned shares_;
    unsigned threads_;
    std::vector<Bucket> buckets_;  // run by run, a bucket for each share
    std::vector<Block> blocks_;    // each run's room, in large pages
  };
  // Makes this memory hold the records of `records` with places below `n`
  // (each place from 0 to n - 1 given once) in list order, indexed, as
  // AppendSlot for each and then Index would. Takes a thread for each share
  // when the memory is empty. The records are used up, and given back as
  // they are. `room_taken`, when given, is called once the memory has
  // taken the room it needs (so that what the caller no longer needs can go
  // before the table is filled), or before anything is indexed.
  void IndexBulk(BulkRecords& records, std::size_t n, const std::function<void()>& room_taken = {});

 private:
  // The twelve view cells as two words, the mover's pits in the low bytes
  // of `lo`; the same bytes as a slot's key.
  struct Key {
    std::uint64_t lo = 0;
    std::uint32_t hi = 0;
    bool operator==(const Key&) const = default;
  };
  static Key KeyOfSlot(const Slot& s);
  static void PutKey(Slot& s, const Key& key);
  using Counters = std::array<std::int32_t, 12>;
  static Key KeyOf(const Cells& board, int turn);
  static std::uint64_t Hash(const Key& key);
  std::size_t Home(std::uint64_t hash) const;

  static std::int32_t InlineCounter(const Slot& s, int k);
  static void SetInlineCounter(Slot& s, int k, std::int32_t v);
  Counters CountersOf(const Slot& s) const;
  void SetCounters(Slot& s, const Counters& c);
  BrainRec ToRec(const Slot& s) const;
  const Slot& ListSlot(std::size_t i) const;

  // Table slot holding `key`, or kNone.
  std::size_t Lookup(const Key& key, std::uint64_t hash) const;
  // Lookup, remembering its answer: the recording of a move looks up the
  // position the choosing has just looked up.
  std::size_t LookupOnce(const Key& key) const;
  // Puts `slot` into the table; false (nothing changed) when its key is
  // held already. `at` receives the slot it went to.
  bool Insert(const Slot& slot, std::uint64_t hash, std::size_t& at);
  // Puts `slot` into the free slot `at`, `d` slots on from its home, and
  // makes the home's reach cover it.
  static void Place(Slot* slots, const Slot& slot, std::size_t home, std::size_t at, int d);
  // Indexes the pending records, in a table big enough for all.
  void Settle() const;
  void Rebuild(std::size_t capacity);
  // Makes room for one more record made in play: the table doubles where
  // it lies (its records stay in memory already touched), else Rebuild.
  void Grow();
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // Entries of order_ with this bit name a record of shadows_.
  static constexpr std::uint32_t kShadow = 0x80000000u;

  // The table: capacity_ slots, zero (empty) where unused.
  class Table {
   public:
    Table() = default;
    explicit Table(std::size_t capacity);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    Table(Table&& o) noexcept : slots_(o.slots_), capacity_(o.capacity_) {
      o.slots_ = nullptr;
      o.capacity_ = 0;
    }
    Table& operator=(Table&& o) noexcept;
    ~Table();
    // To `capacity` slots, the new ones zero and the old ones as they
    // were; false (nothing changed) unless the table is a mapping of its
    // own that the system can extend.
    bool Extend(std::size_t capacity);
    Slot* data() const { return slots_; }
    std::size_t capacity() const { return capacity_; }

   private:
    Slot* slots_ = nullptr;
    std::size_t capacity_ = 0;
  };

  // Mutable: lookups in const methods index the pending records first.
  mutable Table table_;
  mutable std::size_t indexed_ = 0;  // records in the table
  // List order: table slot, or kShadow | shadow.
  mutable std::vector<std::uint32_t, detail::RecordAllocator<std::uint32_t>> order_;
  mutable std::vector<Slot> shadows_;  // later records of a position already held
  // Appended, not yet indexed; after order_ in the list.
  mutable std::vector<Slot, detail::RecordAllocator<Slot>> pending_;
  std::vector<Counters> spilled_;              // counters too big for 12 bits
  mutable std::vector<std::uint32_t> marked_;  // table slots marked in the running game
  mutable Key last_key_{};
  mutable std::size_t last_at_ = kNone;
  mutable bool last_valid_ = false;
};

template <class F>
void PositionMemory::ForEach(F&& f) const {
  constexpr std::size_t kAhead = 16;
  const std::size_t settled = order_.size();
  for (std::size_t i = 0; i < settled; ++i) {
    if (i + kAhead < settled && (order_[i + kAhead] & kShadow) == 0)
      __builtin_prefetch(table_.data() + order_[i + kAhead]);
    f(ToRec(ListSlot(i)));
  }
  for (const Slot& s : pending_) f(ToRec(s));
}

}  // namespace quorin
