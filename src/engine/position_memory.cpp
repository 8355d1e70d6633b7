// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/position_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <vector>

#include "quorin/parallel/parallel.h"

namespace quorin {
namespace {

constexpr int kViewCells[12] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};

std::uint64_t Load64(const void* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

std::uint64_t Mix(std::uint64_t x) {
  // splitmix64's finaliser: cheap and spreads the small cell counts well.
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

// How full the table is made when it is sized for a batch of records, and
// how full it may get from single appends before it grows. Linear probing
// stays short below these, and each slot's reach ends a miss early.
constexpr double kSizedLoad = 0.62;
constexpr double kMaxLoad = 0.8;

// Tables from this size up come straight from the system: zero pages that
// cost nothing until touched, in huge pages where it has them, so that a
// lookup is not also a walk of the page tables.
constexpr std::size_t kMappedBytes = 2u << 20;

__extension__ typedef unsigned __int128 Wide;

std::size_t MappedSize(std::size_t bytes) { return (bytes + kMappedBytes - 1) / kMappedBytes * kMappedBytes; }

}  // namespace

namespace detail {

void* AllocateRecords(std::size_t bytes, Pages pages) {
  if (bytes >= kMappedBytes) {
    void* p = ::mmap(nullptr, MappedSize(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (pages == Pages::kHuge) ::madvise(p, MappedSize(bytes), MADV_HUGEPAGE);
#endif
    return p;
  }
  void* p = std::aligned_alloc(alignof(PositionMemory::Slot), std::max<std::size_t>((bytes + 31) / 32 * 32, 32));
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void FreeRecords(void* p, std::size_t bytes) noexcept {
  if (p == nullptr) return;
  if (bytes >= kMappedBytes) {
    ::munmap(p, MappedSize(bytes));
  } else {
    std::free(p);
  }
}

}  // namespace detail

PositionMemory::Table::Table(std::size_t capacity) : capacity_(capacity) {
  const std::size_t bytes = capacity * sizeof(Slot);
  slots_ = static_cast<Slot*>(detail::AllocateRecords(bytes));
  // Mapped memory comes zeroed (and untouched until used); the rest is not.
  if (bytes < kMappedBytes) std::memset(static_cast<void*>(slots_), 0, bytes);
}

PositionMemory::Table& PositionMemory::Table::operator=(Table&& o) noexcept {
  if (this != &o) {
    Table old(std::move(*this));
    slots_ = o.slots_;
    capacity_ = o.capacity_;
    o.slots_ = nullptr;
    o.capacity_ = 0;
  }
  return *this;
}

bool PositionMemory::Table::Extend(std::size_t capacity) {
  const std::size_t bytes = capacity_ * sizeof(Slot), wanted = capacity * sizeof(Slot);
  if (bytes < kMappedBytes || wanted < bytes) return false;
  // The system moves the pages themselves, never their contents, and the
  // new part comes zeroed.
  void* p = ::mremap(slots_, MappedSize(bytes), MappedSize(wanted), MREMAP_MAYMOVE);
  if (p == MAP_FAILED) return false;
  slots_ = static_cast<Slot*>(p);
  capacity_ = capacity;
  return true;
}

PositionMemory::Table::~Table() { detail::FreeRecords(slots_, capacity_ * sizeof(Slot)); }

PositionMemory::PositionMemory(const PositionMemory& other)
    : indexed_(other.indexed_),
      order_(other.order_),
      shadows_(other.shadows_),
      pending_(other.pending_),
      spilled_(other.spilled_),
      marked_(other.marked_) {
  if (other.table_.capacity() > 0) {
    table_ = Table(other.table_.capacity());
    std::memcpy(static_cast<void*>(table_.data()), other.table_.data(), other.table_.capacity() * sizeof(Slot));
  }
}

PositionMemory& PositionMemory::operator=(const PositionMemory& other) {
  if (this != &other) *this = PositionMemory(other);
  return *this;
}

PositionMemory::PositionMemory(PositionMemory&& other) noexcept = default;
PositionMemory& PositionMemory::operator=(PositionMemory&& other) noexcept = default;
PositionMemory::~PositionMemory() = default;

// Built with loads and shifts: a key assembled in memory byte by byte and
// read back as words would stall on every lookup.
PositionMemory::Key PositionMemory::KeyOf(const Cells& board, int turn) {
  static_assert(std::endian::native == std::endian::little, "keys are read as little-endian words");
  constexpr std::uint64_t kSix = 0xffffffffffffULL;
  const std::uint64_t pits1 = Load64(board.data()) >> 8 & kSix;       // cells 1-6
  const std::uint64_t pits2 = Load64(board.data() + 6) >> 16 & kSix;  // cells 8-13
  const std::uint64_t own = turn == 1 ? pits1 : pits2, other = turn == 1 ? pits2 : pits1;
  return {own | other << 48, static_cast<std::uint32_t>(other >> 16)};
}

PositionMemory::Key PositionMemory::KeyOfSlot(const Slot& s) {
  std::uint32_t hi;
  std::memcpy(&hi, s.key.data() + 8, 4);
  return {Load64(s.key.data()), hi};
}

void PositionMemory::PutKey(Slot& s, const Key& key) {
  std::memcpy(s.key.data(), &key.lo, 8);
  std::memcpy(s.key.data() + 8, &key.hi, 4);
}

std::uint64_t PositionMemory::Hash(const Key& key) { return Mix(key.lo ^ Mix(key.hi + 0x9e3779b97f4a7c15ULL)); }

std::size_t PositionMemory::Home(std::uint64_t hash) const {
  // The hash scaled to the table: any capacity, not only powers of two.
  return static_cast<std::size_t>((static_cast<Wide>(hash) * table_.capacity()) >> 64);
}

std::int32_t PositionMemory::InlineCounter(const Slot& s, int k) {
  const int at = k * 3 / 2;
  const unsigned pair = s.counters[at] | unsigned{s.counters[at + 1]} << 8;
  return static_cast<std::int32_t>((k & 1 ? pair >> 4 : pair) & 0xfff);
}

void PositionMemory::SetInlineCounter(Slot& s, int k, std::int32_t v) {
  const int at = k * 3 / 2;
  unsigned pair = s.counters[at] | unsigned{s.counters[at + 1]} << 8;
  const unsigned shift = k & 1 ? 4 : 0;
  pair = (pair & ~(0xfffu << shift)) | (static_cast<unsigned>(v) << shift);
  s.counters[at] = static_cast<std::uint8_t>(pair);
  s.counters[at + 1] = static_cast<std::uint8_t>(pair >> 8);
}

PositionMemory::Counters PositionMemory::CountersOf(const Slot& s) const {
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

void PositionMemory::SetCounters(Slot& s, const Counters& c) {
  if ((s.info & 3) == kSpilled) {
    std::uint32_t entry;
    std::memcpy(&entry, s.counters.data(), 4);
    spilled_[entry] = c;
    return;
  }
  if (std::all_of(c.begin(), c.end(), [](std::int32_t v) { return v >= 0 && v <= kInlineMax; })) {
    for (int k = 0; k < 12; ++k) SetInlineCounter(s, k, c[k]);
    return;
  }
  const auto entry = static_cast<std::uint32_t>(spilled_.size());
  spilled_.push_back(c);
  s.counters.fill(0);
  std::memcpy(s.counters.data(), &entry, 4);
  s.info = static_cast<std::uint8_t>((s.info & ~3) | kSpilled);
}

bool PositionMemory::PackInline(const BrainRec& rec, Slot& slot) {
  slot = Slot{};
  for (int k = 0; k < 12; ++k) slot.key[k] = rec.Cells[kViewCells[k]];
  slot.info = kInline;
  for (int j = 1; j <= 6; ++j) {
    const std::int32_t p = rec.Played[j], w = rec.Won[j];
    if (p < 0 || p > kInlineMax || w < 0 || w > kInlineMax) return false;
    SetInlineCounter(slot, j - 1, p);
    SetInlineCounter(slot, j + 5, w);
  }
  return true;
}

void PositionMemory::PackCounters(Slot& slot, const std::uint16_t (&counters)[12]) {
  for (int k = 0; k < 12; k += 2) {
    const unsigned a = counters[k], b = counters[k + 1];
    std::uint8_t* p = slot.counters.data() + k * 3 / 2;
    p[0] = static_cast<std::uint8_t>(a);
    p[1] = static_cast<std::uint8_t>(a >> 8 | b << 4);
    p[2] = static_cast<std::uint8_t>(b >> 4);
  }
  slot.info = kInline;
}

BrainRec PositionMemory::ToRec(const Slot& s) const {
  BrainRec rec;
  for (int k = 0; k < 12; ++k) rec.Cells[kViewCells[k]] = s.key[k];
  const Counters c = CountersOf(s);
  for (int j = 1; j <= 6; ++j) {
    rec.Played[j] = c[j - 1];
    rec.Won[j] = c[j + 5];
  }
  rec.Mark = s.mark;
  return rec;
}

const PositionMemory::Slot& PositionMemory::ListSlot(std::size_t i) const {
  if (i >= order_.size()) return pending_[i - order_.size()];
  const std::uint32_t at = order_[i];
  return at & kShadow ? shadows_[at & ~kShadow] : table_.data()[at];
}

BrainRec PositionMemory::operator[](std::size_t i) const { return ToRec(ListSlot(i)); }

void PositionMemory::Clear() { *this = PositionMemory(); }

void PositionMemory::Reserve(std::size_t records) {
  if (records > order_.size() + pending_.size()) pending_.reserve(records - order_.size());
}

void PositionMemory::Append(const BrainRec& rec) {
  Slot slot;
  if (PackInline(rec, slot)) {
    pending_.push_back(slot);
    return;
  }
  Counters c;
  for (int j = 1; j <= 6; ++j) {
    c[j - 1] = rec.Played[j];
    c[j + 5] = rec.Won[j];
  }
  slot.counters.fill(0);
  SetCounters(slot, c);
  pending_.push_back(slot);
}

std::size_t PositionMemory::Lookup(const Key& key, std::uint64_t hash) const {
  const std::size_t capacity = table_.capacity();
  if (capacity == 0) return kNone;
  const Slot* slots = table_.data();
  std::size_t at = Home(hash);
  const int reach = slots[at].info >> 2;
  for (int d = 0;; ++d) {
    const Slot& s = slots[at];
    if ((s.info & 3) == kEmpty) return kNone;
    if (KeyOfSlot(s) == key) return at;
    if (d >= reach && reach != kFarReach) return kNone;
    if (++at == capacity) at = 0;
  }
}

void PositionMemory::Place(Slot* slots, const Slot& slot, std::size_t home, std::size_t at, int d) {
  const std::uint8_t reach_here = slots[at].info & ~3;
  slots[at] = slot;
  slots[at].info = static_cast<std::uint8_t>((slot.info & 3) | reach_here);
  const int reach = slots[home].info >> 2;
  if (d > reach && reach != kFarReach)
    slots[home].info = static_cast<std::uint8_t>((slots[home].info & 3) | std::min(d, kFarReach) << 2);
}

bool PositionMemory::Insert(const Slot& slot, std::uint64_t hash, std::size_t& at) {
  const std::size_t capacity = table_.capacity();
  Slot* slots = table_.data();
  const std::size_t home = Home(hash);
  at = home;
  int d = 0;
  for (; (slots[at].info & 3) != kEmpty; ++d) {
    if (KeyOfSlot(slots[at]) == KeyOfSlot(slot)) return false;
    if (++at == capacity) at = 0;
  }
  Place(slots, slot, home, at, d);
  ++indexed_;
  return true;
}

std::size_t PositionMemory::LookupOnce(const Key& key) const {
  if (last_valid_ && last_key_ == key) return last_at_;
  last_at_ = Lookup(key, Hash(key));
  last_key_ = key;
  last_valid_ = true;
  return last_at_;
}

void PositionMemory::Prefetch(const Cells& board, int turn) const {
  Settle();
  if (table_.capacity() == 0) return;
  // A position not held yet goes into the first free slot from there,
  // often in one of the next lines.
  const std::size_t home = Home(Hash(KeyOf(board, turn)));
  const std::size_t last = std::min(home + 8, table_.capacity() - 1);
  for (std::size_t at = home; at < last; at += 2) __builtin_prefetch(table_.data() + at);
  __builtin_prefetch(table_.data() + last);
}

void PositionMemory::Rebuild(std::size_t capacity) {
  last_valid_ = false;
  Table old = std::move(table_);
  table_ = Table(capacity);
  indexed_ = 0;
  marked_.clear();
  // The old table is read front to back, which the hardware fetches ahead
  // by itself; each record's new slot is fetched while the ones before it
  // are placed, and its number left in the old slot for the list below.
  // The keys are distinct already.
  constexpr std::size_t kAhead = 16;
  struct Moving {
    std::size_t from;
    std::uint64_t hash;
  };
  Moving ring[kAhead];
  std::size_t queued = 0, placed = 0;
  auto place = [&](const Moving& m) {
    Slot& s = old.data()[m.from];
    std::size_t at;
    Insert(s, m.hash, at);
    if (s.mark != 0) marked_.push_back(static_cast<std::uint32_t>(at));
    const auto to = static_cast<std::uint32_t>(at);
    std::memcpy(s.counters.data(), &to, 4);
    ++placed;
  };
  for (std::size_t from = 0; from < old.capacity(); ++from) {
    if ((old.data()[from].info & 3) == kEmpty) continue;
    const std::uint64_t hash = Hash(KeyOfSlot(old.data()[from]));
    __builtin_prefetch(table_.data() + Home(hash), 1);
    if (queued - placed == kAhead) place(ring[placed % kAhead]);
    ring[queued++ % kAhead] = {from, hash};
  }
  while (placed < queued) place(ring[placed % kAhead]);
  for (std::size_t i = 0; i < order_.size(); ++i) {
    if (i + kAhead < order_.size() && (order_[i + kAhead] & kShadow) == 0)
      __builtin_prefetch(old.data() + order_[i + kAhead]);
    std::uint32_t& entry = order_[i];
    if (entry & kShadow) continue;
    std::memcpy(&entry, old.data()[entry].counters.data(), 4);
  }
}

void PositionMemory::Grow() {
  const std::size_t old_capacity = table_.capacity();
  if (!table_.Extend(old_capacity * 2)) {
    const auto sized = static_cast<std::size_t>(static_cast<double>(indexed_ + 1) / kSizedLoad) + 1;
    Rebuild(std::max(sized, old_capacity * 2));
    return;
  }
  last_valid_ = false;
  Slot* slots = table_.data();
  const std::size_t capacity = table_.capacity();
  // A record's home in the doubled table is twice its old home or one
  // more, so from the top down nearly every record moves up into slots
  // already emptied. The few that would land at or below their old slot,
  // or wrap round to the unsorted bottom, wait in `later` until every old
  // slot is empty. The new slot of each record goes into `moved_to` for
  // the list.
  std::vector<std::uint32_t> moved_to(old_capacity);
  std::vector<std::pair<std::size_t, Slot>> later;
  marked_.clear();
  for (std::size_t from = old_capacity; from-- > 0;) {
    const Slot s = slots[from];
    slots[from] = Slot{};
    if ((s.info & 3) == kEmpty) continue;
    const std::size_t home = Home(Hash(KeyOfSlot(s)));
    std::size_t at = home;
    int d = 0;
    bool placed = home > from;
    while (placed && (slots[at].info & 3) != kEmpty) {
      ++d;
      placed = ++at < capacity;
    }
    if (!placed) {
      later.emplace_back(from, s);
      continue;
    }
    Place(slots, s, home, at, d);
    moved_to[from] = static_cast<std::uint32_t>(at);
    if (s.mark != 0) marked_.push_back(static_cast<std::uint32_t>(at));
  }
  indexed_ -= later.size();
  for (const auto& [from, s] : later) {
    std::size_t at;
    Insert(s, Hash(KeyOfSlot(s)), at);
    moved_to[from] = static_cast<std::uint32_t>(at);
    if (s.mark != 0) marked_.push_back(static_cast<std::uint32_t>(at));
  }
  for (std::uint32_t& entry : order_) {
    if ((entry & kShadow) == 0) entry = moved_to[entry];
  }
}

void PositionMemory::Settle() const {
  if (pending_.empty()) return;
  auto& self = const_cast<PositionMemory&>(*this);
  last_valid_ = false;
  const std::size_t wanted = indexed_ + pending_.size();
  if (static_cast<double>(wanted) > kMaxLoad * static_cast<double>(table_.capacity())) {
    // Doubled at least, so that play appending one record at a time
    // rebuilds the table seldom.
    const auto sized = static_cast<std::size_t>(static_cast<double>(wanted) / kSizedLoad) + 1;
    self.Rebuild(std::max(sized, table_.capacity() * 2));
  }
  // Each record's slot is fetched while the records before it are placed.
  constexpr std::size_t kAhead = 16;
  std::uint64_t hashes[kAhead];
  const std::size_t n = pending_.size();
  auto start = [&](std::size_t i) {
    hashes[i % kAhead] = Hash(KeyOfSlot(pending_[i]));
    __builtin_prefetch(table_.data() + Home(hashes[i % kAhead]), 1);
  };
  for (std::size_t i = 0; i < std::min(n, kAhead); ++i) start(i);
  order_.reserve(order_.size() + n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t hash = hashes[i % kAhead];
    if (i + kAhead < n) start(i + kAhead);
    std::size_t at;
    if (self.Insert(pending_[i], hash, at)) {
      order_.push_back(static_cast<std::uint32_t>(at));
    } else {
      order_.push_back(kShadow | static_cast<std::uint32_t>(shadows_.size()));
      shadows_.push_back(pending_[i]);
    }
  }
  decltype(pending_)().swap(pending_);
}

PositionMemory::BulkRecords::BulkRecords(std::size_t runs, unsigned shares, unsigned threads)
    : runs_(runs),
      shares_(std::clamp(shares, 1u, 256u)),
      threads_(threads != 0 ? threads : shares_),
      buckets_(runs * shares_),
      blocks_(runs) {}

PositionMemory::BulkRecords::~BulkRecords() {
  for (Bucket& b : buckets_) {
    if (!b.own) continue;
    detail::FreeRecords(b.held, b.room * sizeof(Slot));
    detail::FreeRecords(b.places, b.room * sizeof(std::uint32_t));
  }
  for (Block& block : blocks_) detail::FreeRecords(block.at, block.bytes);
}

void PositionMemory::BulkRecords::Reserve(std::size_t run, std::size_t records) {
  Block& block = blocks_[run];
  if (block.at != nullptr) return;
  // A share gets about its part of the records; a little more, so that it
  // seldom grows. One block for the run's slots, then its places.
  const std::size_t each = records / shares_ + records / shares_ / 16 + 16;
  block.bytes = shares_ * each * (sizeof(Slot) + sizeof(std::uint32_t));
  block.at = detail::AllocateRecords(block.bytes, detail::Pages::kSmall);
  auto* slots = static_cast<Slot*>(block.at);
  auto* places = reinterpret_cast<std::uint32_t*>(slots + shares_ * each);
  for (unsigned r = 0; r < shares_; ++r) {
    Bucket& b = buckets_[run * shares_ + r];
    b.held = slots + r * each;
    b.places = places + r * each;
    b.room = each;
    b.mapped = block.bytes >= kMappedBytes;
  }
}

void PositionMemory::BulkRecords::Grow(Bucket& b) {
  const std::size_t room = std::max<std::size_t>(16, 2 * b.room);
  auto* held = static_cast<Slot*>(detail::AllocateRecords(room * sizeof(Slot), detail::Pages::kSmall));
  std::uint32_t* places;
  try {
    places = static_cast<std::uint32_t*>(detail::AllocateRecords(room * sizeof(std::uint32_t), detail::Pages::kSmall));
  } catch (...) {
    detail::FreeRecords(held, room * sizeof(Slot));
    throw;
  }
  if (b.size > 0) {
    std::memcpy(static_cast<void*>(held), b.held, b.size * sizeof(Slot));
    std::memcpy(places, b.places, b.size * sizeof(std::uint32_t));
  }
  if (b.own) {
    detail::FreeRecords(b.held, b.room * sizeof(Slot));
    detail::FreeRecords(b.places, b.room * sizeof(std::uint32_t));
  }
  b.held = held;
  b.places = places;
  b.room = room;
  b.own = true;
  b.mapped = room * sizeof(Slot) >= kMappedBytes;
}

unsigned PositionMemory::BulkRecords::ShareOf(const Slot& slot) const {
  return static_cast<unsigned>((static_cast<Wide>(Hash(KeyOfSlot(slot))) * shares_) >> 64);
}

namespace {

constexpr std::uintptr_t kPage = 4096;

// Has the system give the pages of [begin, end) to this thread for writing,
// without reading them first: a fresh page that is read before it is written
// is mapped to the shared zero page, and writing it later costs a second
// fault and a flush of every thread's view of it. Pages only partly in the
// range are taken too; their contents do not change.
void FaultInForWriting(void* begin, void* end) {
#ifdef MADV_POPULATE_WRITE
  const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(begin) & ~(kPage - 1);
  const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(end) + kPage - 1) & ~(kPage - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)begin;
  (void)end;
#endif
}

// Gives the whole pages inside [begin, end) back to the system; they read
// as zero afterwards.
void GiveBack(void* begin, void* end) {
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(begin) + kPage - 1) & ~(kPage - 1);
  const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(end) & ~(kPage - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

}  // namespace

void PositionMemory::IndexBulk(BulkRecords& records, std::size_t n, const std::function<void()>& room_taken) {
  const unsigned shares = records.shares_;
  auto bucket = [&](std::size_t run, unsigned r) -> BulkRecords::Bucket& { return records.buckets_[run * shares + r]; };
  if (!empty() || shares < 2 || n >= kShadow) {
    const std::size_t before = pending_.size();
    pending_.resize(before + n);
    for (BulkRecords::Bucket& b : records.buckets_) {
      for (std::size_t j = 0; j < b.size; ++j)
        if (b.places[j] < n) pending_[before + b.places[j]] = b.held[j];
    }
    if (room_taken) room_taken();
    Settle();
    return;
  }
  if (n == 0) {
    if (room_taken) room_taken();
    return;
  }
  // A staged record that did not go to a table slot of its share.
  constexpr std::uint32_t kNotPlaced = 0xffffffffu;
  struct Aside {
    Slot slot;
    std::uint32_t place;
  };
  try {
    last_valid_ = false;
    // Sized as Settle sizes a table for a batch.
    table_ = Table(static_cast<std::size_t>(static_cast<double>(n) / kSizedLoad) + 1);
    const std::size_t capacity = table_.capacity();
    // Share r's homes lie in [bound[r], bound[r + 1]], its hashes being
    // those from the r-th fraction of the range up.
    std::vector<std::size_t> bound(shares + 1, capacity);
    for (unsigned r = 0; r < shares; ++r) {
      const Wide first = ((static_cast<Wide>(r) << 64) + shares - 1) / shares;
      bound[r] = Home(static_cast<std::uint64_t>(first));
    }
    struct Share {
      std::size_t placed = 0;
      std::vector<Aside> later;    // whose probe would leave the share's slots, in list order
      std::vector<Aside> shadows;  // later records of a position held
    };
    std::vector<Share> done(shares);
    // Taken here, where the memory comes from; few records need more.
    for (Share& share : done) {
      share.later.reserve(16);
      share.shadows.reserve(16);
    }
    order_.resize(n);  // pages untouched until written
    if (room_taken) room_taken();
    Slot* const table = table_.data();
    const bool mapped = capacity * sizeof(Slot) >= kMappedBytes;
    // Each share places its records in its own slots, in list order, as
    // Insert would; a probe that would run past them waits for the end.
    // There are more shares than threads, and a share's slots are faulted
    // in only when its thread comes to it, and each staged run of records
    // is given back once placed, so the table grows while the records
    // staged shrink. A placed record's slot number is kept at the front of
    // its run's room, where the records are already placed.
    RunParts(shares, records.threads_, [&](std::size_t r) {
      Share& share = done[r];
      const std::size_t end = bound[r + 1];
      if (mapped) FaultInForWriting(table + bound[r], table + end);
      auto place = [&](BulkRecords::Bucket& b, std::size_t j, std::uint64_t hash) {
        const Slot staged = b.held[j];
        auto* numbers = reinterpret_cast<std::uint32_t*>(b.held);
        numbers[j] = kNotPlaced;
        const Key key = KeyOfSlot(staged);
        const std::size_t home = Home(hash);
        std::size_t at = home;
        int d = 0;
        for (; at < end && (table[at].info & 3) != kEmpty; ++d, ++at) {
          if (KeyOfSlot(table[at]) == key) {
            share.shadows.push_back({staged, b.places[j]});
            return;
          }
        }
        if (at == end) {
          share.later.push_back({staged, b.places[j]});
          return;
        }
        Place(table, staged, home, at, d);
        ++share.placed;
        numbers[j] = static_cast<std::uint32_t>(at);
      };
      // Each record's slot is fetched while the records before it are placed.
      constexpr std::size_t kAhead = 16;
      std::uint64_t ring[kAhead];
      for (std::size_t run = 0; run < records.runs_; ++run) {
        BulkRecords::Bucket& b = bucket(run, static_cast<unsigned>(r));
        std::size_t count = 0;
        while (count < b.size && b.places[count] < n) ++count;  // the rest of the run is past the end
        for (std::size_t j = 0; j < count; ++j) {
          const std::uint64_t hash = Hash(KeyOfSlot(b.held[j]));
          __builtin_prefetch(table + Home(hash), 1);
          if (j >= kAhead) place(b, j - kAhead, ring[(j - kAhead) % kAhead]);
          ring[j % kAhead] = hash;
        }
        for (std::size_t j = count > kAhead ? count - kAhead : 0; j < count; ++j) place(b, j, ring[j % kAhead]);
        for (std::size_t j = count; j < b.size; ++j) reinterpret_cast<std::uint32_t*>(b.held)[j] = kNotPlaced;
        if (b.mapped) GiveBack(reinterpret_cast<std::uint32_t*>(b.held) + b.size, b.held + b.room);
      }
    });
    std::vector<Aside> shadowed;
    for (Share& share : done) {
      indexed_ += share.placed;
      for (const Aside& a : share.later) {
        std::size_t at;
        if (Insert(a.slot, Hash(KeyOfSlot(a.slot)), at)) {
          order_[a.place] = static_cast<std::uint32_t>(at);
        } else {
          shadowed.push_back(a);
        }
      }
    }
    // Each run's places are its own stretch of the list.
    RunParts(records.runs_, records.threads_, [&](std::size_t run) {
      for (unsigned r = 0; r < shares; ++r) {
        const BulkRecords::Bucket& b = bucket(run, r);
        const auto* numbers = reinterpret_cast<const std::uint32_t*>(b.held);
        for (std::size_t j = 0; j < b.size && b.places[j] < n; ++j) {
          if (numbers[j] != kNotPlaced) order_[b.places[j]] = numbers[j];
        }
      }
    });
    for (const Share& share : done) shadowed.insert(shadowed.end(), share.shadows.begin(), share.shadows.end());
    shadows_.reserve(shadowed.size());
    for (const Aside& a : shadowed) {
      Slot s = a.slot;
      s.mark = 0;
      order_[a.place] = kShadow | static_cast<std::uint32_t>(shadows_.size());
      shadows_.push_back(s);
    }
  } catch (...) {
    Clear();
    throw;
  }
}

std::optional<BrainRec> PositionMemory::Find(const Cells& board, int turn) const {
  Settle();
  const std::size_t at = LookupOnce(KeyOf(board, turn));
  if (at == kNone) return std::nullopt;
  return ToRec(table_.data()[at]);
}

void PositionMemory::Record(const Cells& board, int turn, int pos) {
  Settle();
  const Key key = KeyOf(board, turn);
  std::size_t at = LookupOnce(key);
  if (at == kNone) {
    const std::uint64_t hash = Hash(key);
    last_valid_ = false;
    Slot fresh{};
    PutKey(fresh, key);
    fresh.info = kInline;
    if (static_cast<double>(indexed_ + 1) > kMaxLoad * static_cast<double>(table_.capacity())) Grow();
    Insert(fresh, hash, at);
    order_.push_back(static_cast<std::uint32_t>(at));
  }
  Slot& s = table_.data()[at];
  if (s.mark == 0) marked_.push_back(static_cast<std::uint32_t>(at));
  s.mark = static_cast<std::int8_t>(turn == 1 ? -pos : pos - 7);
}

int PositionMemory::Choose(const Cells& board, int turn, int pit) const {
  Settle();
  const std::size_t at = LookupOnce(KeyOf(board, turn));
  if (at == kNone) return pit;
  const Counters c = CountersOf(table_.data()[at]);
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

void PositionMemory::Credit(const Cells& board) {
  const bool side1_kept = board[kStore1] >= board[kStore2], side2_kept = board[kStore2] >= board[kStore1];
  // The marked records lie anywhere in the table: each is fetched a few
  // records ahead.
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < std::min(kAhead, marked_.size()); ++i) __builtin_prefetch(table_.data() + marked_[i], 1);
  for (std::size_t i = 0; i < marked_.size(); ++i) {
    if (i + kAhead < marked_.size()) __builtin_prefetch(table_.data() + marked_[i + kAhead], 1);
    Slot& s = table_.data()[marked_[i]];
    const int m = s.mark;
    if (m == 0) continue;
    const int j = m < 0 ? -m : m;
    s.mark = 0;
    if (j > 6) continue;  // no move of a side's view: nothing to credit
    const int won = m < 0 ? side1_kept : side2_kept;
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

void PositionMemory::ClearMarks() {
  for (std::uint32_t at : marked_) table_.data()[at].mark = 0;
  marked_.clear();
}

std::size_t PositionMemory::BytesHeld() const {
  return table_.capacity() * sizeof(Slot) + order_.capacity() * sizeof(std::uint32_t) +
         (shadows_.capacity() + pending_.capacity()) * sizeof(Slot) + spilled_.capacity() * sizeof(Counters) +
         marked_.capacity() * sizeof(std::uint32_t);
}

}  // namespace quorin
