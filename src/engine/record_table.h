// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the position memory stores its records; private to the engine (and
// the benchmarks that measure it). PositionMemory puts the learning rule on
// top of this and the file reader reaches it through the narrow loader only.
//
// Memories run to millions of records, so the layout is built for size and
// for one trip to main memory per lookup: the records themselves are the
// slots of an open-addressing hash table keyed on the twelve view cells, 32
// bytes each and never straddling a cache line, and a separate array of slot
// numbers keeps the list order. A record holds its counters in 12 bits each;
// a record whose counters outgrow that keeps them in a side table.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "quorin/engine/board.h"
#include "quorin/engine/position_memory.h"

namespace quorin::detail {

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

// Hashing and reading words, shared by the table's inline lookups.
__extension__ typedef unsigned __int128 Wide;

inline std::uint64_t Load64(const void* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

inline std::uint64_t Mix(std::uint64_t x) {
  // splitmix64's finaliser: cheap and spreads the small cell counts well.
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

// A record as the table holds it.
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
inline constexpr std::uint8_t kEmpty = 0, kInline = 1, kSpilled = 2;
// A record taken out of the list (RecordTable::Truncate) whose slot stays
// taken, so that lookups still pass over it; never found.
inline constexpr std::uint8_t kDetached = 3;
inline constexpr int kFarReach = 63;
inline constexpr std::int32_t kInlineMax = 4095;
static_assert(kInlineMax == PositionMemory::kLoadedMax);

// A loaded record in slot form, its counters inline.
Slot SlotOf(const PositionMemory::LoadedRecord& rec);

// The records of a large file, gathered on several threads. Records whose
// hashes fall in different shares of the hash range never meet in the
// table, so each share is indexed on a thread of its own. The list is
// gathered in runs, one thread adding the records of each run; each run
// keeps its records apart by share.
class BulkRecords {
 public:
  // `shares` at most 256, indexed through `run` (empty: one after another).
  BulkRecords(std::size_t runs, unsigned shares, PositionMemory::BulkLoader::PartsRunner run);
  BulkRecords(const BulkRecords&) = delete;
  BulkRecords& operator=(const BulkRecords&) = delete;
  ~BulkRecords();
  void Reserve(std::size_t run, std::size_t records);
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
  friend class RecordTable;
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
  PositionMemory::BulkLoader::PartsRunner run_;
  std::vector<Bucket> buckets_;  // run by run, a bucket for each share
  std::vector<Block> blocks_;    // each run's room, in large pages
};

// The records in list order, found by position. Only the first of equal
// positions is found; later ones stay in the list as shadows.
class RecordTable {
 public:
  using Counters = std::array<std::int32_t, 12>;  // Played[1..6], Won[1..6]
  // The twelve view cells as two words, the mover's pits in the low bytes
  // of `lo`; the same bytes as a slot's key.
  struct Key {
    std::uint64_t lo = 0;
    std::uint32_t hi = 0;
    bool operator==(const Key&) const = default;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  RecordTable() = default;
  RecordTable(const RecordTable& other);
  RecordTable& operator=(const RecordTable&) = delete;
  ~RecordTable() = default;

  static Key KeyOf(const Cells& board, int turn);
  static Key KeyOfSlot(const Slot& s);
  static std::uint64_t Hash(const Key& key);

  std::size_t size() const { return order_.size(); }
  BrainRec operator[](std::size_t i) const { return ToRec(ListSlot(i)); }
  template <class F>
  void ForEach(F&& f) const;

  // Sizes the table for `records` in all at once.
  void Reserve(std::size_t records);
  void Append(const BrainRec& rec);
  // The records of `slots`, in order, as Append would add them one by one.
  void AppendSlots(const Slot* slots, std::size_t n);
  // Makes the empty table hold the records of `records` with places below
  // `n` (each place from 0 to n - 1 given once) in list order, as
  // AppendSlots would; see PositionMemory::Load.
  void Load(BulkRecords& records, std::size_t n, const std::function<void()>& room_taken);
  // Load in windows, for a file read a stretch at a time: the staged records
  // are placed window by window and the staging room is used again. Sized
  // for `most` records; each LoadWindow takes the records staged since the
  // last one (those with places below `n`), whose places follow the ones
  // before, and empties `records`; FinishLoad ends the load with `n`
  // records. See PositionMemory::BeginLoad.
  // `pages` for the table (see PositionMemory::SetQuickLoad); small pages
  // are given up for huge ones once the load is done.
  void BeginLoad(const BulkRecords& records, std::size_t most, Pages pages = Pages::kHuge);
  void LoadWindow(BulkRecords& records, std::size_t n, bool give_back = false);
  void FinishLoad(std::size_t n);

  // Table slot holding `key`, or kNone.
  std::size_t Lookup(const Key& key) const;
  void Prefetch(const Key& key) const;
  // A fresh record for `key`, not held yet, at the tail; its table slot.
  std::size_t Add(const Key& key);
  // The table slot holding `key`, a fresh record at the tail when none
  // does: Lookup then Add in one walk from its home.
  std::size_t FindOrAdd(const Key& key);
  BrainRec RecordAt(std::size_t at) const { return ToRec(table_.data()[at]); }
  Counters CountersAt(std::size_t at) const { return CountersOf(table_.data()[at]); }
  void Mark(std::size_t at, std::int8_t mark) {
    Slot& s = table_.data()[at];
    if (s.mark == 0) marked_.push_back(static_cast<std::uint32_t>(at));
    s.mark = mark;
  }
  // Every marked record unmarked; `credit(mark)` names the move to count a
  // game for (0: none) and whether it was not lost.
  template <class F>
  void TakeMarks(F&& credit);
  void ClearMarks();
  std::size_t MarkedCount() const { return marked_.size(); }

  // Every mark dropped and the records from place `n` on taken out of the
  // list, as if never added. A table record stays in its slot, detached and
  // emptied of counters, so that no other record moves; Record gives it
  // back its place (Attach) when its position is met again, as Add would,
  // and an Append of its position fills it again.
  void Truncate(std::size_t n);
  bool Detached(std::size_t at) const { return (table_.data()[at].info & 3) == kDetached; }
  void Attach(std::size_t at) {
    Slot& s = table_.data()[at];
    s.info = static_cast<std::uint8_t>((s.info & ~3) | kInline);
    order_.push_back(static_cast<std::uint32_t>(at));
  }
  std::size_t BytesHeld() const;

 private:
  static void PutKey(Slot& s, const Key& key);
  std::size_t Home(std::uint64_t hash) const;

  static std::int32_t InlineCounter(const Slot& s, int k);
  static void SetInlineCounter(Slot& s, int k, std::int32_t v);
  Counters CountersOf(const Slot& s) const;
  void SetCounters(Slot& s, const Counters& c);
  BrainRec ToRec(const Slot& s) const;
  const Slot& ListSlot(std::size_t i) const {
    const std::uint32_t at = order_[i];
    return at & kShadow ? shadows_[at & ~kShadow] : table_.data()[at];
  }
  void PutInList(const Slot& slot, std::uint64_t hash);

  // Puts `slot` into the table; false (nothing changed) when its key is
  // held already. `at` receives the slot it went to.
  bool Insert(const Slot& slot, std::uint64_t hash, std::size_t& at);
  // Puts `slot` into the free slot `at`, `d` slots on from its home, and
  // makes the home's reach cover it.
  static void Place(Slot* slots, const Slot& slot, std::size_t home, std::size_t at, int d);
  // Makes the reach of the home `home` cover a record `d` slots on from it.
  static void CoverReach(Slot* slots, std::size_t home, int d);
  void Rebuild(std::size_t capacity);
  // Room for `more` records besides those held: at least doubled, so that
  // play appending one record at a time rebuilds the table seldom.
  void MakeRoom(std::size_t more);
  // Makes room for one more record made in play: the table doubles where
  // it lies (its records stay in memory already touched), else Rebuild.
  void Grow();
  // Entries of order_ with this bit name a record of shadows_.
  static constexpr std::uint32_t kShadow = 0x80000000u;

  // A staged record that did not go to a table slot of its share.
  struct Aside {
    Slot slot;
    std::uint32_t place;
  };
  struct LoadShare {
    std::size_t placed = 0;
    std::vector<Aside> later;    // whose probe would leave the share's slots, in list order
    std::vector<Aside> shadows;  // later records of a position held
    bool faulted = false;        // its slots faulted in
  };
  // A load under way (BeginLoad to FinishLoad).
  struct Loading {
    bool shared = false;             // in shares, on the loader's threads; else appended
    std::size_t next = 0;            // appended: the first place of the next window
    std::vector<std::size_t> bound;  // share r's homes lie in [bound[r], bound[r + 1]]
    std::vector<LoadShare> shares;
    bool small_pages = false;  // the table's, until the load is done
  };
  void AbandonLoad() noexcept;

  // The table: capacity_ slots, zero (empty) where unused.
  class Table {
   public:
    Table() = default;
    explicit Table(std::size_t capacity, Pages pages = Pages::kHuge);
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
    // Taken in small pages: the system may gather them into huge ones.
    void AllowHugePages();
    Slot* data() const { return slots_; }
    std::size_t capacity() const { return capacity_; }

   private:
    Slot* slots_ = nullptr;
    std::size_t capacity_ = 0;
  };

  Table table_;
  std::size_t indexed_ = 0;  // records in the table
  // List order: table slot, or kShadow | shadow.
  std::vector<std::uint32_t, RecordAllocator<std::uint32_t>> order_;
  std::vector<Slot> shadows_;          // later records of a position already held
  std::vector<Counters> spilled_;      // counters too big for 12 bits
  std::vector<std::uint32_t> marked_;  // table slots marked in the running game
  std::unique_ptr<Loading> loading_;
};

template <class F>
void RecordTable::ForEach(F&& f) const {
  constexpr std::size_t kAhead = 16;
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n && (order_[i + kAhead] & kShadow) == 0) __builtin_prefetch(table_.data() + order_[i + kAhead]);
    f(ToRec(ListSlot(i)));
  }
}

template <class F>
void RecordTable::TakeMarks(F&& credit) {
  // The marked records lie anywhere in the table: each is fetched a few
  // records ahead.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < std::min(kAhead, marked_.size()); ++i) __builtin_prefetch(table_.data() + marked_[i], 1);
  for (std::size_t i = 0; i < marked_.size(); ++i) {
    if (i + kAhead < marked_.size()) __builtin_prefetch(table_.data() + marked_[i + kAhead], 1);
    Slot& s = table_.data()[marked_[i]];
    const int m = s.mark;
    if (m == 0) continue;
    s.mark = 0;
    const auto [j, won] = credit(m);
    if (j == 0) continue;
    // Nearly always two counters in the slot itself, changed where they are.
    if ((s.info & 3) == kInline) {
      const std::int32_t played = InlineCounter(s, j - 1) + 1, kept = InlineCounter(s, j + 5) + won;
      if (played <= kInlineMax && kept <= kInlineMax) {
        SetInlineCounter(s, j - 1, played);
        SetInlineCounter(s, j + 5, kept);
        continue;
      }
    }
    Counters c = CountersOf(s);
    ++c[j - 1];
    c[j + 5] += won;
    SetCounters(s, c);
  }
  marked_.clear();
}

// Built with loads and shifts: a key assembled in memory byte by byte and
// read back as words would stall on every lookup.
inline RecordTable::Key RecordTable::KeyOf(const Cells& board, int turn) {
  static_assert(std::endian::native == std::endian::little, "keys are read as little-endian words");
  constexpr std::uint64_t kSix = 0xffffffffffffULL;
  const std::uint64_t pits1 = Load64(board.data()) >> 8 & kSix;       // cells 1-6
  const std::uint64_t pits2 = Load64(board.data() + 6) >> 16 & kSix;  // cells 8-13
  const std::uint64_t own = turn == 1 ? pits1 : pits2, other = turn == 1 ? pits2 : pits1;
  return {own | other << 48, static_cast<std::uint32_t>(other >> 16)};
}

inline RecordTable::Key RecordTable::KeyOfSlot(const Slot& s) {
  std::uint32_t hi;
  std::memcpy(&hi, s.key.data() + 8, 4);
  return {Load64(s.key.data()), hi};
}

inline void RecordTable::PutKey(Slot& s, const Key& key) {
  std::memcpy(s.key.data(), &key.lo, 8);
  std::memcpy(s.key.data() + 8, &key.hi, 4);
}

inline std::uint64_t RecordTable::Hash(const Key& key) { return Mix(key.lo ^ Mix(key.hi + 0x9e3779b97f4a7c15ULL)); }

inline std::size_t RecordTable::Home(std::uint64_t hash) const {
  // The hash scaled to the table: any capacity, not only powers of two.
  return static_cast<std::size_t>((static_cast<Wide>(hash) * table_.capacity()) >> 64);
}

inline std::int32_t RecordTable::InlineCounter(const Slot& s, int k) {
  const int at = k * 3 / 2;
  const unsigned pair = s.counters[at] | unsigned{s.counters[at + 1]} << 8;
  return static_cast<std::int32_t>((k & 1 ? pair >> 4 : pair) & 0xfff);
}

inline void RecordTable::SetInlineCounter(Slot& s, int k, std::int32_t v) {
  const int at = k * 3 / 2;
  unsigned pair = s.counters[at] | unsigned{s.counters[at + 1]} << 8;
  const unsigned shift = k & 1 ? 4 : 0;
  pair = (pair & ~(0xfffu << shift)) | (static_cast<unsigned>(v) << shift);
  s.counters[at] = static_cast<std::uint8_t>(pair);
  s.counters[at + 1] = static_cast<std::uint8_t>(pair >> 8);
}

inline RecordTable::Counters RecordTable::CountersOf(const Slot& s) const {
  if ((s.info & 3) == kSpilled) {
    std::uint32_t entry;
    std::memcpy(&entry, s.counters.data(), 4);
    return spilled_[entry];
  }
  // Two counters in each three bytes, read as words from the slot itself
  // (the counters fill it to its end).
  const auto* base = reinterpret_cast<const std::uint8_t*>(&s);
  constexpr int kAt = offsetof(Slot, counters);
  const std::uint64_t a = Load64(base + kAt), b = Load64(base + kAt + 6), c = Load64(base + kAt + 10);
  const std::uint64_t three[6] = {a, a >> 24, b, b >> 24, c >> 16, c >> 40};
  Counters out;
  for (int p = 0; p < 6; ++p) {
    out[2 * p] = static_cast<std::int32_t>(three[p] & 0xfff);
    out[2 * p + 1] = static_cast<std::int32_t>(three[p] >> 12 & 0xfff);
  }
  return out;
}

inline std::size_t RecordTable::Lookup(const Key& key) const {
  const std::size_t capacity = table_.capacity();
  if (capacity == 0) return kNone;
  const Slot* slots = table_.data();
  std::size_t at = Home(Hash(key));
  const int reach = slots[at].info >> 2;
  for (int d = 0;; ++d) {
    const Slot& s = slots[at];
    if ((s.info & 3) == kEmpty) return kNone;
    if (KeyOfSlot(s) == key) return at;
    if (d >= reach && reach != kFarReach) return kNone;
    if (++at == capacity) at = 0;
  }
}

}  // namespace quorin::detail
