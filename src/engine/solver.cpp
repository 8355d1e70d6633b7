// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quorin/engine/solver.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quorin {

Pits PitsOf(const Cells& board, int side) {
  const int mine = side == 1 ? 1 : 8;
  const int theirs = side == 1 ? 8 : 1;
  Pits p{};
  for (int k = 0; k < kPitsPerSide; ++k) {
    p[k] = board[mine + k];
    p[kPitsPerSide + k] = board[theirs + k];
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
  // cell 7, the opponent's pits in 8 to 13 and store in 0, as side 1 sees it.
  std::array<int, kCellCount> c{};
  for (int k = 0; k < kPitsPerSide; ++k) {
    c[1 + k] = p[k];
    c[8 + k] = p[kPitsPerSide + k];
  }
  const int from = 1 + j;
  const int n = c[from];
  c[from] = 0;
  if (const int laps = n / kCellCount; laps > 0)
    for (int& cell : c) cell += laps;
  for (int i = 1; i <= n % kCellCount; ++i) ++c[(from + i) % kCellCount];

  Step step;
  step.gain = c[kStore1] - c[kStore2];
  int mine = 0, theirs = 0;
  for (int k = 0; k < kPitsPerSide; ++k) {
    mine += c[1 + k];
    theirs += c[8 + k];
  }
  // The end sweep as the game settles a move: an empty row of the mover
  // gives the opponent its own seeds; an empty row of the opponent gives
  // the mover its seeds.
  if (mine == 0 || theirs == 0) {
    step.gain += mine - theirs;
    step.kind = StepKind::kEnd;
    return step;
  }
  const bool again = (from + n) % kCellCount == kStore1;
  step.kind = again ? StepKind::kAgain : StepKind::kPass;
  for (int k = 0; k < kPitsPerSide; ++k) {
    const auto own = static_cast<std::uint8_t>(c[1 + k]);
    const auto other = static_cast<std::uint8_t>(c[8 + k]);
    step.next[k] = again ? own : other;
    step.next[kPitsPerSide + k] = again ? other : own;
  }
  return step;
}

// One position's proven bounds and the move that proved its last lower
// bound, tried first next time.
struct Solver::Entry {
  std::uint64_t k0 = 0;
  std::uint32_t k1 = 0;
  std::int8_t lo = 0;
  std::int8_t hi = 0;
  std::uint8_t best = 0xff;
  std::uint8_t work = 0;  // bit length of the nodes searched below it: what it costs to lose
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

Solver::~Solver() { ::munmap(entries_, entry_bytes_); }

Solver::Entry* Solver::Find(const Pits& pits) const {
  const Key k = KeyOf(pits);
  Entry* bucket = &entries_[(HashOf(k) & mask_) * kWays];
  for (int w = 0; w < kWays; ++w)
    if (bucket[w].k0 == k.k0 && bucket[w].k1 == k.k1) return &bucket[w];
  return nullptr;
}

void Solver::Store(const Pits& pits, Bounds b, int best, std::uint64_t work) {
  const Key k = KeyOf(pits);
  Entry* bucket = &entries_[(HashOf(k) & mask_) * kWays];
  const auto cost = static_cast<std::uint8_t>(std::bit_width(work));
  Entry* e = nullptr;
  for (int w = 0; w < kWays && e == nullptr; ++w)
    if (bucket[w].k0 == k.k0 && bucket[w].k1 == k.k1) e = &bucket[w];
  if (e != nullptr) {
    b = Intersect(b, {e->lo, e->hi});
  } else {
    // An empty way, else the one that was cheapest to find.
    e = &bucket[0];
    for (int w = 0; w < kWays; ++w) {
      if (bucket[w].k0 == 0 && bucket[w].k1 == 0) {
        e = &bucket[w];
        break;
      }
      if (bucket[w].work < e->work) e = &bucket[w];
    }
    *e = Entry{};
    e->k0 = k.k0;
    e->k1 = k.k1;
  }
  e->lo = static_cast<std::int8_t>(b.lo);
  e->hi = static_cast<std::int8_t>(b.hi);
  if (best >= 0) e->best = static_cast<std::uint8_t>(best);
  e->work = std::max(e->work, cost);
}

Bounds Solver::Known(const Pits& pits) const {
  const int s = SeedsIn(pits);
  if (tables_ != nullptr && s <= tables_->MaxSeeds()) {
    const int v = *tables_->Value(pits);
    return {v, v};
  }
  if (const Entry* e = Find(pits)) return {e->lo, e->hi};
  return {-s, s};
}

bool Solver::ShouldStop() {
  if (stopped_) return true;
  if ((stop_ != nullptr && stop_->load(std::memory_order_relaxed)) || (deadline_ && Clock::now() >= *deadline_))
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
  const Entry* e = Find(pits);
  const Bounds known = e != nullptr ? Bounds{e->lo, e->hi} : Bounds{-seeds, seeds};
  if (known.lo >= g) return {true, known.lo, false};
  if (known.hi < g) return {false, known.hi, false};
  const int tried_first = e != nullptr ? e->best : -1;
  const std::uint64_t nodes_before = nodes_;

  struct Candidate {
    Step step;
    Bounds value;
    int j;
    int order;
  };
  std::array<Candidate, kPitsPerSide> moves;
  int n = 0;
  Bounds node{-kSeedsInGame - 1, -kSeedsInGame - 1};
  for (int j = 0; j < kPitsPerSide; ++j) {
    if (pits[j] == 0) continue;
    Candidate& m = moves[n++];
    m.step = Sow(pits, j);
    m.j = j;
    m.value = Mapped(m.step, m.step.kind == StepKind::kEnd ? Bounds{} : Known(m.step.next));
    // The move that last proved enough, then the most promising by what is
    // known already; moves that earn another move break ties.
    m.order = (j == tried_first ? 1000 : 0) + m.value.lo + m.value.hi + (m.step.kind == StepKind::kAgain ? 1 : 0);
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

std::vector<MoveValue> Solver::AnalyseMoves(const Pits& pits) {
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
