// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorin/analysis/solver.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "quorin/engine/sow.h"
#include "quorin/parallel/parallel.h"

namespace quorin {

Pits PitsOf(const Cells& board, int side) {
  // Seen from side 2, the board is turned round so that its pits sit where
  // side 1's do.
  const Cells& b = side == 1 ? board : Turned(board);
  Pits p{};
  for (int k = 0; k < kPitsPerSide; ++k) {
    p[k] = b[1 + k];
    p[kPitsPerSide + k] = b[8 + k];
  }
  return p;
}

int SeedsIn(const Pits& pits) {
  int n = 0;
  for (std::uint8_t c : pits) n += c;
  return n;
}

Step Sow(const Pits& p, int j) {
  // The board seen from the mover: its pits in cells 1 to 6, its store in
  // cell 7, the opponent's pits in 8 to 13 and store in 0, as side 1 sees
  // it. The stores start empty, so they end holding what the move won.
  Cells board{};
  for (int k = 0; k < kPitsPerSide; ++k) {
    board[1 + k] = p[k];
    board[8 + k] = p[kPitsPerSide + k];
  }
  const Sown move = Sow(board, 1 + j);
  Step step;
  step.gain = move.cells[kStore1] - move.cells[kStore2];
  if (move.end == MoveEnd::kGameOver) {
    step.kind = StepKind::kEnd;
    return step;
  }
  const bool again = move.end == MoveEnd::kExtraTurn;
  step.kind = again ? StepKind::kAgain : StepKind::kPass;
  for (int k = 0; k < kPitsPerSide; ++k) {
    const std::uint8_t own = move.cells[1 + k], other = move.cells[8 + k];
    step.next[k] = again ? own : other;
    step.next[kPitsPerSide + k] = again ? other : own;
  }
  return step;
}

// One position's proven bounds and the move that proved its last lower
// bound, tried first next time. Threads share the table without locks: the
// first word holds the key's first eight bytes xor the second word, so an
// entry torn between two writers no longer matches any key, and a reader
// sees either a whole entry or none.
struct Solver::Entry {
  std::uint64_t check = 0;  // k0 ^ data
  std::uint64_t data = 0;   // k1, lo, hi, best, work: a byte each but k1's four
};
static_assert(sizeof(Solver::Entry) == 16);

namespace {

constexpr int kWays = 4;

struct Key {
  std::uint64_t k0;
  std::uint32_t k1;
};

Key KeyOf(const Pits& p) {
  Key k{};
  std::memcpy(&k.k0, p.data(), 8);
  std::memcpy(&k.k1, p.data() + 8, 4);
  return k;
}

std::uint64_t HashOf(Key k) {
  std::uint64_t h = k.k0 * 0x9E3779B97F4A7C15ULL ^ (std::uint64_t{k.k1} * 0xC2B2AE3D27D4EB4FULL);
  return h ^ (h >> 32);
}

// An entry as read: its key and what is known of it.
struct Slot {
  Key key;
  std::int8_t lo, hi;
  std::uint8_t best, work;
  bool Empty() const { return key.k0 == 0 && key.k1 == 0; }
  bool Holds(Key k) const { return key.k0 == k.k0 && key.k1 == k.k1; }
};

std::uint64_t DataOf(const Slot& s) {
  return std::uint64_t{s.key.k1} | std::uint64_t{static_cast<std::uint8_t>(s.lo)} << 32 |
         std::uint64_t{static_cast<std::uint8_t>(s.hi)} << 40 | std::uint64_t{s.best} << 48 |
         std::uint64_t{s.work} << 56;
}

Slot SlotOf(std::uint64_t check, std::uint64_t data) {
  Slot s{};
  s.key.k0 = check ^ data;
  s.key.k1 = static_cast<std::uint32_t>(data);
  s.lo = static_cast<std::int8_t>(data >> 32);
  s.hi = static_cast<std::int8_t>(data >> 40);
  s.best = static_cast<std::uint8_t>(data >> 48);
  s.work = static_cast<std::uint8_t>(data >> 56);
  return s;
}

Bounds Mapped(const Step& step, Bounds rest) {
  if (step.kind == StepKind::kEnd) return {step.gain, step.gain};
  if (step.kind == StepKind::kAgain) return {step.gain + rest.lo, step.gain + rest.hi};
  return {step.gain - rest.hi, step.gain - rest.lo};
}

Bounds Unmapped(const Step& step, Bounds move) {
  if (step.kind == StepKind::kAgain) return {move.lo - step.gain, move.hi - step.gain};
  return {step.gain - move.hi, step.gain - move.lo};
}

Bounds Intersect(Bounds a, Bounds b) { return {std::max(a.lo, b.lo), std::min(a.hi, b.hi)}; }

}  // namespace

Solver::Solver(const EndgameTables* tables, std::size_t table_bytes) : tables_(tables) {
  std::size_t buckets = std::bit_floor(std::max<std::size_t>(table_bytes / (sizeof(Entry) * kWays), 1));
  entry_bytes_ = buckets * kWays * sizeof(Entry);
  void* map = ::mmap(nullptr, entry_bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) throw std::bad_alloc();
  // Every probe lands somewhere new in a large table: with huge pages most
  // of them no longer miss the address cache as well as the data cache.
  ::madvise(map, entry_bytes_, MADV_HUGEPAGE);
  entries_ = static_cast<Entry*>(map);
  mask_ = buckets - 1;
}

Solver::Solver(const Solver& owner, const std::atomic<bool>* move_stop)
    : tables_(owner.tables_),
      entries_(owner.entries_),
      entry_bytes_(owner.entry_bytes_),
      mask_(owner.mask_),
      deadline_(owner.deadline_),
      stop_(owner.stop_),
      move_stop_(move_stop),
      owns_table_(false) {}

Solver::~Solver() {
  if (owns_table_) ::munmap(entries_, entry_bytes_);
}

namespace {

Slot Read(const Solver::Entry& e) {
  // Relaxed loads: a torn pair fails the check and reads as another key.
  auto& words = const_cast<Solver::Entry&>(e);
  const std::uint64_t check = std::atomic_ref<std::uint64_t>(words.check).load(std::memory_order_relaxed);
  const std::uint64_t data = std::atomic_ref<std::uint64_t>(words.data).load(std::memory_order_relaxed);
  return SlotOf(check, data);
}

void Write(Solver::Entry& e, const Slot& s) {
  const std::uint64_t data = DataOf(s);
  std::atomic_ref<std::uint64_t>(e.check).store(s.key.k0 ^ data, std::memory_order_relaxed);
  std::atomic_ref<std::uint64_t>(e.data).store(data, std::memory_order_relaxed);
}

}  // namespace

Solver::Entry* Solver::BucketOf(const Pits& pits) const { return &entries_[(HashOf(KeyOf(pits)) & mask_) * kWays]; }

std::optional<Bounds> Solver::Find(const Pits& pits, const Entry* bucket, int* best) const {
  const Key k = KeyOf(pits);
  for (int w = 0; w < kWays; ++w) {
    const Slot s = Read(bucket[w]);
    if (s.Holds(k)) {
      if (best != nullptr) *best = s.best == 0xff ? -1 : s.best;
      return Bounds{s.lo, s.hi};
    }
  }
  return std::nullopt;
}

void Solver::Store(const Pits& pits, Bounds b, int best, std::uint64_t work) {
  const Key k = KeyOf(pits);
  Entry* bucket = BucketOf(pits);
  const auto cost = static_cast<std::uint8_t>(std::bit_width(work));
  Entry* e = nullptr;
  Slot slot{};
  for (int w = 0; w < kWays && e == nullptr; ++w) {
    const Slot s = Read(bucket[w]);
    if (s.Holds(k)) {
      e = &bucket[w];
      slot = s;
    }
  }
  if (e != nullptr) {
    // Another thread may have proven more meanwhile, or less: both are true.
    b = Intersect(b, {slot.lo, slot.hi});
  } else {
    // An empty way, else the one that was cheapest to find.
    e = &bucket[0];
    std::uint8_t cheapest = 0xff;
    for (int w = 0; w < kWays; ++w) {
      const Slot s = Read(bucket[w]);
      if (s.Empty()) {
        e = &bucket[w];
        break;
      }
      if (s.work < cheapest) {
        cheapest = s.work;
        e = &bucket[w];
      }
    }
    slot = Slot{k, 0, 0, 0xff, 0};
  }
  slot.lo = static_cast<std::int8_t>(b.lo);
  slot.hi = static_cast<std::int8_t>(b.hi);
  if (best >= 0) slot.best = static_cast<std::uint8_t>(best);
  slot.work = std::max(slot.work, cost);
  Write(*e, slot);
}

Bounds Solver::Known(const Pits& pits) const {
  const int s = SeedsIn(pits);
  if (tables_ != nullptr && s <= tables_->MaxSeeds()) {
    const int v = *tables_->Value(pits);
    return {v, v};
  }
  if (const std::optional<Bounds> b = Find(pits, BucketOf(pits))) return *b;
  return {-s, s};
}

bool Solver::ShouldStop() {
  if (stopped_) return true;
  if ((stop_ != nullptr && stop_->load(std::memory_order_relaxed)) ||
      (move_stop_ != nullptr && move_stop_->load(std::memory_order_relaxed)) ||
      (deadline_ && Clock::now() >= *deadline_))
    stopped_ = true;
  return stopped_;
}

Solver::Outcome Solver::Test(const Pits& pits, int g) {
  if ((++nodes_ & 1023) == 0) ShouldStop();
  if (stopped_) return {false, 0, true};
  const int seeds = SeedsIn(pits);
  if (tables_ != nullptr && seeds <= tables_->MaxSeeds()) {
    const int v = *tables_->Value(pits);
    return {v >= g, v, false};
  }
  int tried_first = -1;
  const std::optional<Bounds> found = Find(pits, BucketOf(pits), &tried_first);
  const Bounds known = found ? *found : Bounds{-seeds, seeds};
  if (known.lo >= g) return {true, known.lo, false};
  if (known.hi < g) return {false, known.hi, false};
  const std::uint64_t nodes_before = nodes_;

  struct Candidate {
    Step step;
    Bounds value;
    int j;
    int order;
  };
  std::array<Candidate, kPitsPerSide> moves;
  // Where each child's value lies: in the tables (its index) or in a bucket.
  std::array<std::uint64_t, kPitsPerSide> index{};
  std::array<const Entry*, kPitsPerSide> bucket{};
  int n = 0;
  for (int j = 0; j < kPitsPerSide; ++j) {
    if (pits[j] == 0) continue;
    Candidate& m = moves[n];
    m.step = Sow(pits, j);
    m.j = j;
    bucket[n] = nullptr;
    // Each child's value is a miss of the cache: ask for all of them before
    // waiting for the first.
    if (m.step.kind != StepKind::kEnd) {
      if (tables_ != nullptr && SeedsIn(m.step.next) <= tables_->MaxSeeds()) {
        index[n] = EndgameTables::IndexOf(m.step.next);
        tables_->Prefetch(index[n]);
      } else {
        bucket[n] = BucketOf(m.step.next);
        __builtin_prefetch(bucket[n]);
        __builtin_prefetch(reinterpret_cast<const char*>(bucket[n]) + 63);
      }
    }
    ++n;
  }
  Bounds node{-kSeedsInGame - 1, -kSeedsInGame - 1};
  for (int i = 0; i < n; ++i) {
    Candidate& m = moves[i];
    Bounds rest{};
    if (m.step.kind != StepKind::kEnd) {
      if (bucket[i] == nullptr) {
        const int v = tables_->ValueAt(index[i]);
        rest = {v, v};
      } else {
        const int s = SeedsIn(m.step.next);
        rest = Find(m.step.next, bucket[i]).value_or(Bounds{-s, s});
      }
    }
    m.value = Mapped(m.step, rest);
    // The move that last proved enough, then the most promising by what is
    // known already; moves that earn another move break ties.
    m.order = (m.j == tried_first ? 1000 : 0) + m.value.lo + m.value.hi + (m.step.kind == StepKind::kAgain ? 1 : 0);
    node.lo = std::max(node.lo, m.value.lo);
    node.hi = std::max(node.hi, m.value.hi);
  }
  node = Intersect(node, known);
  if (node.lo >= g || node.hi < g) {
    Store(pits, node, -1, 1);
    return {node.lo >= g, node.lo >= g ? node.lo : node.hi, false};
  }
  for (int i = 1; i < n; ++i)
    for (int k = i; k > 0 && moves[k].order > moves[k - 1].order; --k) std::swap(moves[k], moves[k - 1]);

  for (int i = 0; i < n; ++i) {
    Candidate& m = moves[i];
    if (m.value.hi < g) continue;
    const bool again = m.step.kind == StepKind::kAgain;
    // The move reaches g when the rest reaches g - gain (the mover moves
    // again) or stays below gain - g + 1 (the opponent moves).
    const Outcome r = Test(m.step.next, again ? g - m.step.gain : m.step.gain - g + 1);
    if (r.stopped) return r;
    const Bounds rest = r.at_least ? Bounds{r.value, kSeedsInGame} : Bounds{-kSeedsInGame, r.value};
    m.value = Intersect(m.value, Mapped(m.step, rest));
    if (m.value.lo >= g) {
      Store(pits, {m.value.lo, known.hi}, m.j, nodes_ - nodes_before);
      return {true, m.value.lo, false};
    }
  }
  // Every move stays below g: the best of their upper bounds is the node's.
  int hi = -kSeedsInGame - 1;
  for (int i = 0; i < n; ++i) hi = std::max(hi, moves[i].value.hi);
  hi = std::min(hi, known.hi);
  Store(pits, {known.lo, hi}, -1, nodes_ - nodes_before);
  return {false, hi, false};
}

bool Solver::Converge(const Pits& pits, Bounds& b, int guess, const std::function<void(Bounds)>& progress) {
  // MTD(f): null-window tests around the latest estimate, each of which
  // proves a bound, until the two bounds meet.
  b = Intersect(b, Known(pits));
  int f = guess;
  while (!b.Exact()) {
    const int g = f <= b.lo ? b.lo + 1 : std::min(f, b.hi);
    const Outcome r = Test(pits, g);
    if (r.stopped) return false;
    if (r.at_least) {
      b.lo = std::max(b.lo, r.value);
    } else {
      b.hi = std::min(b.hi, r.value);
    }
    b = Intersect(b, Known(pits));
    f = r.value;
    if (progress) progress(b);
  }
  return true;
}

int Solver::Guess(const Pits& pits) {
  // A short look ahead gives the first estimate; its cost is small beside
  // the tests it saves.
  const std::uint64_t before = nodes_;
  int v = 0;
  for (int depth = 1; depth <= 8 && nodes_ - before < 200000; ++depth) {
    const int deeper = DepthLimitedValue(pits, depth);
    if (stopped_) break;
    v = deeper;
  }
  return v;
}

std::size_t BestMove(const std::vector<MoveValue>& moves) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < moves.size(); ++i) {
    const Bounds a = moves[i].value, b = moves[best].value;
    if (a.lo > b.lo || (a.lo == b.lo && a.hi > b.hi)) best = i;
  }
  return best;
}

std::vector<MoveValue> Solver::AnalyseMoves(const Pits& pits) {
  if (threads_ > 1) return AnalyseInParallel(pits);
  stopped_ = false;
  std::vector<MoveValue> moves;
  std::vector<Step> steps;
  for (int j = 0; j < kPitsPerSide; ++j) {
    if (pits[j] == 0) continue;
    steps.push_back(Sow(pits, j));
    const Step& s = steps.back();
    moves.push_back({j, Mapped(s, s.kind == StepKind::kEnd ? Bounds{} : Known(s.next))});
  }
  // Each open move gets an even share of the time left, so that one hard
  // move does not leave the others with nothing; what a quick one leaves
  // passes on, and a second round takes up what is still open.
  const std::optional<Clock::time_point> deadline = deadline_;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
      if (moves[i].value.Exact()) continue;
      std::size_t open = 0;
      for (std::size_t k = i; k < moves.size(); ++k) open += moves[k].value.Exact() ? 0 : 1;
      if (deadline && round == 0) {
        const auto now = Clock::now();
        deadline_ = now + (*deadline > now ? (*deadline - now) / static_cast<int>(open) : Clock::duration{});
      }
      stopped_ = false;
      Bounds rest = Unmapped(steps[i], moves[i].value);
      Converge(steps[i].next, rest, Guess(steps[i].next), {});
      moves[i].value = Mapped(steps[i], rest);
    }
    deadline_ = deadline;
  }
  stopped_ = false;
  for (const MoveValue& m : moves) stopped_ = stopped_ || !m.value.Exact();
  return moves;
}

std::vector<MoveValue> Solver::AnalyseInParallel(const Pits& pits) {
  struct Task {
    Step step;
    Bounds rest;  // proven bounds of the position the move leads to
    int guess = 0;
    int tries = 0;
    int workers = 0;
    std::atomic<bool> solved{false};  // stops its helpers
  };
  std::vector<Task> tasks(kPitsPerSide);
  std::size_t n = 0;
  std::vector<MoveValue> moves;
  for (int j = 0; j < kPitsPerSide; ++j) {
    if (pits[j] == 0) continue;
    Task& t = tasks[n++];
    t.step = Sow(pits, j);
    t.rest = t.step.kind == StepKind::kEnd ? Bounds{} : Known(t.step.next);
    t.solved = t.rest.Exact();
    moves.push_back({j, {}});
  }
  std::mutex mutex;
  const std::optional<Clock::time_point> deadline = deadline_;
  std::atomic<std::uint64_t> nodes{0};
  auto over = [&] { return (stop_ != nullptr && stop_->load()) || (deadline && Clock::now() >= *deadline); };
  auto work = [&](std::size_t) {
    for (;;) {
      // A move no one has tried yet, else the open move with the fewest
      // searchers, which this one joins.
      std::unique_lock lock(mutex);
      if (over()) return;
      Task* task = nullptr;
      std::size_t open = 0;
      for (std::size_t i = 0; i < n; ++i) {
        Task& t = tasks[i];
        if (t.solved) continue;
        ++open;
        const bool better = task == nullptr || (t.tries == 0 && task->tries > 0) ||
                            ((t.tries == 0) == (task->tries == 0) && task->tries > 0 && t.workers < task->workers);
        if (better) task = &t;
      }
      if (task == nullptr) return;
      const bool first = task->tries++ == 0;
      const int helper = task->workers++;
      Solver searcher(*this, &task->solved);
      // The first try of a move gets its share of the time left, as on one
      // thread, so that a hard move does not keep the others from theirs.
      if (deadline && first && open > static_cast<std::size_t>(threads_)) {
        const auto now = Clock::now();
        searcher.deadline_ = now + (*deadline - now) * threads_ / static_cast<int>(open);
      }
      Bounds rest = task->rest;
      int guess = task->guess;
      lock.unlock();

      if (first) guess = searcher.Guess(task->step.next);
      // Helpers start their tests elsewhere, so that they fill the shared
      // table with bounds the first searcher has not reached yet.
      const int offset = 2 * ((helper + 1) / 2) * (helper % 2 == 1 ? 1 : -1);
      searcher.stopped_ = false;
      const bool exact = searcher.Converge(task->step.next, rest, guess + offset, {});
      nodes += searcher.nodes_;

      lock.lock();
      if (first) task->guess = guess;
      task->rest = Intersect(task->rest, rest);
      --task->workers;
      if (exact || task->rest.Exact()) task->solved = true;
    }
  };
  RunParts(static_cast<std::size_t>(threads_), static_cast<unsigned>(threads_), work);
  nodes_ += nodes;
  stopped_ = false;
  for (std::size_t i = 0; i < n; ++i) {
    moves[i].value = Mapped(tasks[i].step, tasks[i].rest);
    stopped_ = stopped_ || !moves[i].value.Exact();
  }
  return moves;
}

std::optional<Bounds> Solver::TestOnce(const Pits& pits, int g) {
  stopped_ = false;
  const Outcome r = Test(pits, g);
  if (r.stopped) return std::nullopt;
  Bounds b = Known(pits);
  if (r.at_least) b.lo = std::max(b.lo, r.value);
  if (!r.at_least) b.hi = std::min(b.hi, r.value);
  return b;
}

Bounds Solver::Solve(const Pits& pits, const std::function<void(Bounds)>& progress) {
  stopped_ = false;
  Bounds b = Known(pits);
  Converge(pits, b, b.Exact() ? b.lo : Guess(pits), progress);
  return b;
}

int Solver::Limited(const Pits& pits, int depth, int alpha, int beta, int* best_j) {
  if ((++nodes_ & 1023) == 0) ShouldStop();
  if (stopped_) return 0;
  if (tables_ != nullptr && SeedsIn(pits) <= tables_->MaxSeeds()) {
    const int v = *tables_->Value(pits);
    if (best_j == nullptr) return v;
  }
  if (depth <= 0) return 0;
  // Moves that earn another move first: they are most often the best.
  std::array<int, kPitsPerSide> order{};
  int n = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int j = 0; j < kPitsPerSide; ++j)
      if (pits[j] > 0 && (pits[j] == kPitsPerSide - j) == (pass == 0)) order[n++] = j;
  int best = -kSeedsInGame - 1;
  for (int i = 0; i < n; ++i) {
    const Step step = Sow(pits, order[i]);
    int v = step.gain;
    if (step.kind == StepKind::kAgain) v += Limited(step.next, depth - 1, alpha - step.gain, beta - step.gain, nullptr);
    if (step.kind == StepKind::kPass) v -= Limited(step.next, depth - 1, step.gain - beta, step.gain - alpha, nullptr);
    if (v > best) {
      best = v;
      if (best_j != nullptr) *best_j = order[i];
    }
    alpha = std::max(alpha, v);
    if (alpha >= beta) break;
  }
  return best;
}

int Solver::DepthLimitedValue(const Pits& pits, int depth, int* best_j) {
  stopped_ = false;
  return Limited(pits, std::max(depth, 1), -kSeedsInGame - 1, kSeedsInGame + 1, best_j);
}

}  // namespace quorin
