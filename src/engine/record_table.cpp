// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record_table.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <vector>

namespace quorin::detail {
namespace {

constexpr int kViewCells[12] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};

// How full the table is made when it is sized for a batch of records, and
// how full it may get from single appends before it grows. Linear probing
// stays short below these, and each slot's reach ends a miss early.
constexpr double kSizedLoad = 0.62;
constexpr double kMaxLoad = 0.8;

// Tables from this size up come straight from the system: zero pages that
// cost nothing until touched, in huge pages where it has them, so that a
// lookup is not also a walk of the page tables.
constexpr std::size_t kMappedBytes = 2u << 20;

std::size_t MappedSize(std::size_t bytes) { return (bytes + kMappedBytes - 1) / kMappedBytes * kMappedBytes; }

}  // namespace

void* AllocateRecords(std::size_t bytes, Pages pages) {
  if (bytes >= kMappedBytes) {
    void* p = ::mmap(nullptr, MappedSize(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (pages == Pages::kHuge) ::madvise(p, MappedSize(bytes), MADV_HUGEPAGE);
#endif
    return p;
  }
  void* p = std::aligned_alloc(alignof(Slot), std::max<std::size_t>((bytes + 31) / 32 * 32, 32));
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

RecordTable::Table::Table(std::size_t capacity, Pages pages) : capacity_(capacity) {
  const std::size_t bytes = capacity * sizeof(Slot);
  slots_ = static_cast<Slot*>(AllocateRecords(bytes, pages));
  // Mapped memory comes zeroed (and untouched until used); the rest is not.
  if (bytes < kMappedBytes) std::memset(static_cast<void*>(slots_), 0, bytes);
}

RecordTable::Table& RecordTable::Table::operator=(Table&& o) noexcept {
  if (this != &o) {
    Table old(std::move(*this));
    slots_ = o.slots_;
    capacity_ = o.capacity_;
    o.slots_ = nullptr;
    o.capacity_ = 0;
  }
  return *this;
}

bool RecordTable::Table::Extend(std::size_t capacity) {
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

void RecordTable::Table::AllowHugePages() {
#ifdef MADV_HUGEPAGE
  const std::size_t bytes = capacity_ * sizeof(Slot);
  if (bytes >= kMappedBytes) ::madvise(slots_, MappedSize(bytes), MADV_HUGEPAGE);
#endif
}

RecordTable::Table::~Table() { FreeRecords(slots_, capacity_ * sizeof(Slot)); }

RecordTable::RecordTable(const RecordTable& other)
    : indexed_(other.indexed_),
      order_(other.order_),
      shadows_(other.shadows_),
      spilled_(other.spilled_),
      marked_(other.marked_) {
  if (other.table_.capacity() > 0) {
    table_ = Table(other.table_.capacity());
    std::memcpy(static_cast<void*>(table_.data()), other.table_.data(), other.table_.capacity() * sizeof(Slot));
  }
}

void RecordTable::SetCounters(Slot& s, const Counters& c) {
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

namespace {

// Counters `c` (Played[1..6], Won[1..6]) into the slot's inline form.
void PackCounters(Slot& slot, const std::uint16_t* c) {
  for (int k = 0; k < 12; k += 2) {
    const unsigned a = c[k], b = c[k + 1];
    std::uint8_t* p = slot.counters.data() + k * 3 / 2;
    p[0] = static_cast<std::uint8_t>(a);
    p[1] = static_cast<std::uint8_t>(a >> 8 | b << 4);
    p[2] = static_cast<std::uint8_t>(b >> 4);
  }
}

}  // namespace

Slot SlotOf(const PositionMemory::LoadedRecord& rec) {
  Slot slot{};
  slot.key = rec.key;
  PackCounters(slot, rec.counters.data());
  slot.info = kInline;
  return slot;
}

BrainRec RecordTable::ToRec(const Slot& s) const {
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

void RecordTable::Reserve(std::size_t records) {
  if (records > order_.size()) order_.reserve(records);
  if (static_cast<double>(records) > kMaxLoad * static_cast<double>(table_.capacity()))
    Rebuild(static_cast<std::size_t>(static_cast<double>(records) / kSizedLoad) + 1);
}

void RecordTable::PutInList(const Slot& slot, std::uint64_t hash) {
  std::size_t at;
  if (Insert(slot, hash, at)) {
    order_.push_back(static_cast<std::uint32_t>(at));
  } else if ((table_.data()[at].info & 3) == kDetached) {
    // A record taken out of the list comes back in the slot it kept.
    Slot& s = table_.data()[at];
    const auto reach = static_cast<std::uint8_t>(s.info & ~3);
    s = slot;
    s.info = static_cast<std::uint8_t>((slot.info & 3) | reach);
    order_.push_back(static_cast<std::uint32_t>(at));
  } else {
    order_.push_back(kShadow | static_cast<std::uint32_t>(shadows_.size()));
    shadows_.push_back(slot);
    shadows_.back().info = static_cast<std::uint8_t>(slot.info & 3);
  }
}

void RecordTable::Append(const BrainRec& rec) {
  Slot slot{};
  for (int k = 0; k < 12; ++k) slot.key[k] = rec.Cells[kViewCells[k]];
  slot.info = kInline;
  Counters c;
  for (int j = 1; j <= 6; ++j) {
    c[j - 1] = rec.Played[j];
    c[j + 5] = rec.Won[j];
  }
  // The counters are set first: a shadow's spilled counters are its own.
  SetCounters(slot, c);
  MakeRoom(1);
  PutInList(slot, Hash(KeyOfSlot(slot)));
}

void RecordTable::MakeRoom(std::size_t more) {
  const std::size_t wanted = indexed_ + more;
  if (static_cast<double>(wanted) <= kMaxLoad * static_cast<double>(table_.capacity())) return;
  const auto sized = static_cast<std::size_t>(static_cast<double>(wanted) / kSizedLoad) + 1;
  Rebuild(std::max(sized, table_.capacity() * 2));
}

void RecordTable::CoverReach(Slot* slots, std::size_t home, int d) {
  const int reach = slots[home].info >> 2;
  if (d > reach && reach != kFarReach)
    slots[home].info = static_cast<std::uint8_t>((slots[home].info & 3) | std::min(d, kFarReach) << 2);
}

void RecordTable::Place(Slot* slots, const Slot& slot, std::size_t home, std::size_t at, int d) {
  const std::uint8_t reach_here = slots[at].info & ~3;
  slots[at] = slot;
  slots[at].info = static_cast<std::uint8_t>((slot.info & 3) | reach_here);
  CoverReach(slots, home, d);
}

bool RecordTable::Insert(const Slot& slot, std::uint64_t hash, std::size_t& at) {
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

void RecordTable::Prefetch(const Key& key) const {
  if (table_.capacity() == 0) return;
  // A position not held yet goes into the first free slot from there,
  // often in one of the next lines: four lines in all, more being too many
  // misses at once for the fetches ahead of a game.
  const std::size_t home = Home(Hash(key));
  const std::size_t last = std::min(home + 6, table_.capacity() - 1);
  for (std::size_t at = home; at < last; at += 2) __builtin_prefetch(table_.data() + at);
  __builtin_prefetch(table_.data() + last);
}

std::size_t RecordTable::Add(const Key& key) {
  Slot fresh{};
  PutKey(fresh, key);
  fresh.info = kInline;
  if (static_cast<double>(indexed_ + 1) > kMaxLoad * static_cast<double>(table_.capacity())) Grow();
  std::size_t at;
  Insert(fresh, Hash(key), at);
  order_.push_back(static_cast<std::uint32_t>(at));
  return at;
}

std::size_t RecordTable::FindOrAdd(const Key& key) {
  const std::size_t capacity = table_.capacity();
  if (capacity == 0 || static_cast<double>(indexed_ + 1) > kMaxLoad * static_cast<double>(capacity)) {
    const std::size_t at = Lookup(key);
    return at != kNone ? at : Add(key);
  }
  // No slot is ever emptied (a record taken out of the list stays in its
  // slot, detached), so a held key lies before the first free slot from its
  // home, and a fresh one goes into that slot.
  Slot* slots = table_.data();
  const std::size_t home = Home(Hash(key));
  std::size_t at = home;
  int d = 0;
  for (; (slots[at].info & 3) != kEmpty; ++d) {
    if (KeyOfSlot(slots[at]) == key) return at;
    if (++at == capacity) at = 0;
  }
  // The fresh record is written in whole words where it goes: one put
  // together in bytes elsewhere and copied would be read back while its
  // bytes are still on the way.
  Slot& s = slots[at];
  const std::uint64_t info = kInline | (s.info & ~3u);
  const std::uint64_t words[4] = {key.lo, key.hi | info << 8 * (offsetof(Slot, info) - 8), 0, 0};
  static_assert(offsetof(Slot, mark) == 12 && offsetof(Slot, info) == 13 && offsetof(Slot, counters) == 14);
  std::memcpy(static_cast<void*>(&s), words, sizeof words);
  CoverReach(slots, home, d);
  ++indexed_;
  order_.push_back(static_cast<std::uint32_t>(at));
  return at;
}

void RecordTable::Rebuild(std::size_t capacity) {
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

void RecordTable::Grow() {
  const std::size_t old_capacity = table_.capacity();
  if (!table_.Extend(old_capacity * 2)) {
    const auto sized = static_cast<std::size_t>(static_cast<double>(indexed_ + 1) / kSizedLoad) + 1;
    Rebuild(std::max(sized, old_capacity * 2));
    return;
  }
  Slot* slots = table_.data();
  const std::size_t capacity = table_.capacity();
  // A record's home in the doubled table is twice its old home or one
  // more, so from the top down nearly every record moves up into slots
  // already emptied. The few that would land at or below their old slot,
  // or wrap round to the unsorted bottom, wait in `later` until every old
  // slot is empty. The new slot of each record goes into `moved_to` for
  // the list.
  // Every entry for a record is written before it is read.
  const std::unique_ptr<std::uint32_t[]> moved_to(new std::uint32_t[old_capacity]);
  std::vector<std::pair<std::size_t, Slot>> later;
  marked_.clear();
  // Both walks go down, where the hardware fetches less well by itself:
  // the slots a few lines on are fetched ahead, old and new.
  constexpr std::size_t kAhead = 32;
  for (std::size_t from = old_capacity; from-- > 0;) {
    if (from >= kAhead) {
      __builtin_prefetch(slots + from - kAhead, 1);
      __builtin_prefetch(slots + 2 * (from - kAhead), 1);
    }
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
  // The list names slots all over the table.
  const std::size_t n = order_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n && (order_[i + kAhead] & kShadow) == 0) __builtin_prefetch(&moved_to[order_[i + kAhead]]);
    std::uint32_t& entry = order_[i];
    if ((entry & kShadow) == 0) entry = moved_to[entry];
  }
}

void RecordTable::AppendSlots(const Slot* slots, std::size_t n) {
  if (n == 0) return;
  MakeRoom(n);
  // Each record's slot is fetched while the records before it are placed.
  constexpr std::size_t kAhead = 16;
  std::uint64_t hashes[kAhead];
  auto start = [&](std::size_t i) {
    hashes[i % kAhead] = Hash(KeyOfSlot(slots[i]));
    __builtin_prefetch(table_.data() + Home(hashes[i % kAhead]), 1);
  };
  for (std::size_t i = 0; i < std::min(n, kAhead); ++i) start(i);
  order_.reserve(order_.size() + n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t hash = hashes[i % kAhead];
    if (i + kAhead < n) start(i + kAhead);
    PutInList(slots[i], hash);
  }
}

BulkRecords::BulkRecords(std::size_t runs, unsigned shares, PositionMemory::BulkLoader::PartsRunner run)
    : runs_(runs),
      shares_(std::clamp(shares, 1u, 256u)),
      run_(run ? std::move(run) : [](std::size_t parts, const std::function<void(std::size_t)>& part) {
        for (std::size_t p = 0; p < parts; ++p) part(p);
      }),
      buckets_(runs * shares_),
      blocks_(runs) {}

BulkRecords::~BulkRecords() {
  for (Bucket& b : buckets_) {
    if (!b.own) continue;
    FreeRecords(b.held, b.room * sizeof(Slot));
    FreeRecords(b.places, b.room * sizeof(std::uint32_t));
  }
  for (Block& block : blocks_) FreeRecords(block.at, block.bytes);
}

void BulkRecords::Reserve(std::size_t run, std::size_t records) {
  Block& block = blocks_[run];
  if (block.at != nullptr) return;
  // A share gets about its part of the records; a little more, so that it
  // seldom grows. One block for the run's slots, then its places.
  const std::size_t each = records / shares_ + records / shares_ / 16 + 16;
  block.bytes = shares_ * each * (sizeof(Slot) + sizeof(std::uint32_t));
  block.at = AllocateRecords(block.bytes, Pages::kSmall);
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

void BulkRecords::Grow(Bucket& b) {
  const std::size_t room = std::max<std::size_t>(16, 2 * b.room);
  auto* held = static_cast<Slot*>(AllocateRecords(room * sizeof(Slot), Pages::kSmall));
  std::uint32_t* places;
  try {
    places = static_cast<std::uint32_t*>(AllocateRecords(room * sizeof(std::uint32_t), Pages::kSmall));
  } catch (...) {
    FreeRecords(held, room * sizeof(Slot));
    throw;
  }
  if (b.size > 0) {
    std::memcpy(static_cast<void*>(held), b.held, b.size * sizeof(Slot));
    std::memcpy(places, b.places, b.size * sizeof(std::uint32_t));
  }
  if (b.own) {
    FreeRecords(b.held, b.room * sizeof(Slot));
    FreeRecords(b.places, b.room * sizeof(std::uint32_t));
  }
  b.held = held;
  b.places = places;
  b.room = room;
  b.own = true;
  b.mapped = room * sizeof(Slot) >= kMappedBytes;
}

unsigned BulkRecords::ShareOf(const Slot& slot) const {
  return static_cast<unsigned>((static_cast<Wide>(RecordTable::Hash(RecordTable::KeyOfSlot(slot))) * shares_) >> 64);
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

void RecordTable::AbandonLoad() noexcept {
  table_ = Table();
  indexed_ = 0;
  decltype(order_)().swap(order_);
  decltype(shadows_)().swap(shadows_);
  loading_.reset();
}

void RecordTable::Load(BulkRecords& records, std::size_t n, const std::function<void()>& room_taken) {
  BeginLoad(records, n);
  if (room_taken) room_taken();
  LoadWindow(records, n, true);
  FinishLoad(n);
}

void RecordTable::BeginLoad(const BulkRecords& records, std::size_t most, Pages pages) {
  loading_ = std::make_unique<Loading>();
  Loading& loading = *loading_;
  const unsigned shares = records.shares_;
  loading.shared = size() == 0 && shares >= 2 && most < kShadow && most > 0;
  if (!loading.shared) return;
  try {
    // Sized as MakeRoom sizes a table for a batch.
    table_ = Table(static_cast<std::size_t>(static_cast<double>(most) / kSizedLoad) + 1, pages);
    loading.small_pages = pages == Pages::kSmall;
    const std::size_t capacity = table_.capacity();
    // Share r's homes lie in [bound[r], bound[r + 1]], its hashes being
    // those from the r-th fraction of the range up.
    loading.bound.assign(shares + 1, capacity);
    for (unsigned r = 0; r < shares; ++r) {
      const Wide first = ((static_cast<Wide>(r) << 64) + shares - 1) / shares;
      loading.bound[r] = Home(static_cast<std::uint64_t>(first));
    }
    loading.shares.resize(shares);
    // Taken here, where the memory comes from; few records need more.
    for (LoadShare& share : loading.shares) {
      share.later.reserve(16);
      share.shadows.reserve(16);
    }
    order_.resize(most);  // pages untouched until written
  } catch (...) {
    AbandonLoad();
    throw;
  }
}

void RecordTable::LoadWindow(BulkRecords& records, std::size_t n, bool give_back) {
  Loading& loading = *loading_;
  const unsigned shares = records.shares_;
  auto bucket = [&](std::size_t run, unsigned r) -> BulkRecords::Bucket& { return records.buckets_[run * shares + r]; };
  auto empty = [&records] {
    for (BulkRecords::Bucket& b : records.buckets_) b.size = 0;
  };
  if (!loading.shared) {
    // The window's places follow those of the windows before.
    const std::size_t first = loading.next;
    std::size_t past = first;
    for (const BulkRecords::Bucket& b : records.buckets_) {
      for (std::size_t j = 0; j < b.size; ++j)
        if (b.places[j] < n) past = std::max<std::size_t>(past, b.places[j] + std::size_t{1});
    }
    std::vector<Slot, RecordAllocator<Slot>> listed(past - first);
    for (BulkRecords::Bucket& b : records.buckets_) {
      for (std::size_t j = 0; j < b.size; ++j)
        if (b.places[j] < n) listed[b.places[j] - first] = b.held[j];
    }
    empty();
    loading.next = past;
    AppendSlots(listed.data(), listed.size());
    return;
  }
  constexpr std::uint32_t kNotPlaced = 0xffffffffu;
  try {
    Slot* const table = table_.data();
    const bool mapped = table_.capacity() * sizeof(Slot) >= kMappedBytes;
    // Each share places its records in its own slots, in list order, as
    // Insert would; a probe that would run past them waits for the end.
    // There are more shares than threads, and a share's slots are faulted
    // in only when its thread first comes to it. A placed record's slot
    // number is kept at the front of its run's room, where the records are
    // already placed. Given back, the staged runs shrink while the table
    // grows; else their room, already faulted in, takes the next window.
    records.run_(shares, [&](std::size_t r) {
      LoadShare& share = loading.shares[r];
      const std::size_t end = loading.bound[r + 1];
      if (mapped && !share.faulted) FaultInForWriting(table + loading.bound[r], table + end);
      share.faulted = true;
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
        if (give_back && b.mapped) GiveBack(reinterpret_cast<std::uint32_t*>(b.held) + b.size, b.held + b.room);
      }
    });
    // Each run's places are its own stretch of the list.
    records.run_(records.runs_, [&](std::size_t run) {
      for (unsigned r = 0; r < shares; ++r) {
        const BulkRecords::Bucket& b = bucket(run, r);
        const auto* numbers = reinterpret_cast<const std::uint32_t*>(b.held);
        for (std::size_t j = 0; j < b.size && b.places[j] < n; ++j) {
          if (numbers[j] != kNotPlaced) order_[b.places[j]] = numbers[j];
        }
      }
    });
    empty();
  } catch (...) {
    AbandonLoad();
    throw;
  }
}

void RecordTable::FinishLoad(std::size_t n) {
  const std::unique_ptr<Loading> loading = std::move(loading_);
  if (!loading->shared) return;
  try {
    std::vector<Aside> shadowed;
    for (LoadShare& share : loading->shares) {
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
    for (const LoadShare& share : loading->shares)
      shadowed.insert(shadowed.end(), share.shadows.begin(), share.shadows.end());
    // In list order, as appending them would hold them.
    std::sort(shadowed.begin(), shadowed.end(), [](const Aside& a, const Aside& b) { return a.place < b.place; });
    shadows_.reserve(shadowed.size());
    for (const Aside& a : shadowed) {
      Slot s = a.slot;
      s.mark = 0;
      order_[a.place] = kShadow | static_cast<std::uint32_t>(shadows_.size());
      shadows_.push_back(s);
    }
    // Fewer records than the table was sized for (a file damaged early):
    // sized again for those held.
    if (n < order_.size()) {
      order_.resize(n);
      const auto sized = static_cast<std::size_t>(static_cast<double>(indexed_) / kSizedLoad) + 1;
      if (sized < table_.capacity() / 2) {
        decltype(order_)(order_).swap(order_);
        Rebuild(sized);
      }
    }
    if (loading->small_pages) table_.AllowHugePages();
  } catch (...) {
    AbandonLoad();
    throw;
  }
}

void RecordTable::ClearMarks() {
  for (std::uint32_t at : marked_) table_.data()[at].mark = 0;
  marked_.clear();
}

void RecordTable::Truncate(std::size_t n) {
  ClearMarks();
  while (order_.size() > n) {
    const std::uint32_t entry = order_.back();
    order_.pop_back();
    if (entry & kShadow) {
      shadows_.resize(entry & ~kShadow);
      continue;
    }
    Slot& s = table_.data()[entry];
    // Counters spilled to the side table stay there, unused.
    s.counters.fill(0);
    s.info = static_cast<std::uint8_t>((s.info & ~3) | kDetached);
  }
}

std::size_t RecordTable::BytesHeld() const {
  return table_.capacity() * sizeof(Slot) + order_.capacity() * sizeof(std::uint32_t) +
         shadows_.capacity() * sizeof(Slot) + spilled_.capacity() * sizeof(Counters) +
         marked_.capacity() * sizeof(std::uint32_t);
}

}  // namespace quorin::detail
