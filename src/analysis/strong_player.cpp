// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/analysis/strong_player.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "quorin/analysis/solver.h"
#include "quorin/engine/position_memory.h"

namespace quorin {
namespace {

constexpr int FirstPit(int side) { return side == kTurnSide1 ? 1 : 8; }

// The transposition table of the strong player's exact searches.
constexpr std::size_t kStrongTableBytes = std::size_t{64} << 20;
// Positions up to this many seeds above the tables (or this many in all
// without them) are tried exactly first, with a third of the time: there
// the solver mostly finishes, and the bounds it proves stay for later moves.
constexpr int kExactAboveTables = 8;
constexpr int kExactWithoutTables = 14;
// Past this the look ahead reaches the end of nearly every line anyway.
constexpr int kMaxDepth = 60;

// The strong player's look ahead: alpha-beta, deeper each time, over the
// store difference gained, in quarter seeds, with each seed still in a
// side's pits counted at kPitSeedWorth quarters for that side (at the end
// they go to their side's store unless sown across first). Bounds found at
// a depth are kept in a table by position, for the next depth and the next
// move, and its best move is tried first.
constexpr int kQuarters = 4;
constexpr int kPitSeedWorth = -2;
constexpr std::size_t kLookAheadEntries = std::size_t{1} << 20;
// How much worse, in quarter seeds, a move may look for it to be played
// instead of one that lost every game it was made in from the position.
constexpr int kAvoidMargin = 2 * kQuarters;

}  // namespace

class LookAhead {
 public:
  explicit LookAhead(const EndgameTables* tables) : tables_(tables), entries_(kLookAheadEntries) {}

  // A best move (0 to 5) looking `depth` moves ahead, or -1 when the
  // deadline or `stop` came first. Moves in `avoid` (bit j for move j) are
  // passed over for one whose value is within kAvoidMargin of the best;
  // among the rest, one of the highest value is drawn by `random`. Every
  // move's value is found where it comes that near the best.
  int Best(const Pits& pits, int depth, StrongPlayer::Clock::time_point deadline, const std::atomic<bool>* stop,
           unsigned avoid, std::mt19937& random) {
    deadline_ = deadline;
    stop_ = stop;
    stopped_ = stop != nullptr && stop->load(std::memory_order_relaxed);
    if (stopped_) return -1;
    std::array<int, kPitsPerSide> order{}, value{};
    int n = 0;
    for (int j = 0; j < kPitsPerSide; ++j)
      if (pits[j] > 0) order[n++] = j;
    std::shuffle(order.begin(), order.begin() + n, random);
    const int margin = avoid != 0 ? kAvoidMargin : 0;
    int best = -kInfinity;
    for (int i = 0; i < n; ++i) {
      const Step step = Sow(pits, order[i]);
      const int gain = step.gain * kQuarters, floor = best - margin - 1;
      int v = gain;
      if (step.kind == StepKind::kAgain) v += Node(step.next, depth - 1, floor - gain, kInfinity);
      if (step.kind == StepKind::kPass) v -= Node(step.next, depth - 1, -kInfinity, gain - floor);
      if (stopped_) return -1;
      value[i] = v;
      best = std::max(best, v);
    }
    int top = -kInfinity;
    for (int i = 0; i < n; ++i)
      if ((avoid >> order[i] & 1u) == 0 && value[i] >= best - margin) top = std::max(top, value[i]);
    if (top == -kInfinity) {
      avoid = 0;
      top = best;
    }
    std::array<int, kPitsPerSide> equal{};
    int ties = 0;
    for (int i = 0; i < n; ++i)
      if ((avoid >> order[i] & 1u) == 0 && value[i] == top) equal[ties++] = order[i];
    return equal[std::uniform_int_distribution<int>(0, ties - 1)(random)];
  }

 private:
  static constexpr int kInfinity = (kSeedsInGame + 1) * kQuarters * 2;
  enum Kind : std::uint8_t { kNone, kExact, kLower, kUpper };
  struct Entry {
    Pits key{};
    std::int16_t value = 0;
    std::int8_t depth = -1;
    Kind kind = kNone;
    std::uint8_t best = 0xff;
  };

  Entry& Slot(const Pits& p) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const std::uint8_t c : p) h = (h ^ c) * 0x100000001b3ULL;
    return entries_[(h ^ (h >> 29)) & (entries_.size() - 1)];
  }

  int Node(const Pits& p, int depth, int alpha, int beta) {
    if ((++nodes_ & 1023) == 0 &&
        ((stop_ != nullptr && stop_->load(std::memory_order_relaxed)) || StrongPlayer::Clock::now() >= deadline_))
      stopped_ = true;
    if (stopped_) return 0;
    if (tables_ != nullptr && SeedsIn(p) <= tables_->MaxSeeds()) return *tables_->Value(p) * kQuarters;
    if (depth <= 0) {
      int mine = 0, theirs = 0;
      for (int k = 0; k < kPitsPerSide; ++k) {
        mine += p[k];
        theirs += p[kPitsPerSide + k];
      }
      return (mine - theirs) * kPitSeedWorth;
    }
    Entry& e = Slot(p);
    const bool known = e.kind != kNone && e.key == p;
    if (known && e.depth >= depth) {
      if (e.kind == kExact) return e.value;
      if (e.kind == kLower && e.value >= beta) return e.value;
      if (e.kind == kUpper && e.value <= alpha) return e.value;
    }
    // The move that was best before, then those that earn another move.
    std::array<int, kPitsPerSide> order{};
    int n = 0;
    const int first = known ? e.best : 0xff;
    if (first < kPitsPerSide && p[first] > 0) order[n++] = first;
    for (int pass = 0; pass < 2; ++pass)
      for (int j = kPitsPerSide - 1; j >= 0; --j)
        if (p[j] > 0 && j != first && (p[j] == kPitsPerSide - j) == (pass == 0)) order[n++] = j;
    const int alpha_in = alpha;
    int best = -kInfinity, best_move = order[0];
    for (int i = 0; i < n; ++i) {
      const Step step = Sow(p, order[i]);
      const int gain = step.gain * kQuarters;
      int v = gain;
      if (step.kind == StepKind::kAgain) v += Node(step.next, depth - 1, alpha - gain, beta - gain);
      if (step.kind == StepKind::kPass) v -= Node(step.next, depth - 1, gain - beta, gain - alpha);
      if (stopped_) return 0;
      if (v > best) {
        best = v;
        best_move = order[i];
      }
      alpha = std::max(alpha, v);
      if (alpha >= beta) break;
    }
    e.key = p;
    e.value = static_cast<std::int16_t>(best);
    e.depth = static_cast<std::int8_t>(std::min(depth, 127));
    e.kind = best <= alpha_in ? kUpper : best >= beta ? kLower : kExact;
    e.best = static_cast<std::uint8_t>(best_move);
    return best;
  }

  const EndgameTables* tables_;
  std::vector<Entry> entries_;
  StrongPlayer::Clock::time_point deadline_;
  const std::atomic<bool>* stop_ = nullptr;
  bool stopped_ = false;
  std::uint64_t nodes_ = 0;
};

// Its search keeps no bounds worth a large table.
LookAheadPlayer::LookAheadPlayer(int depth, const EndgameTables* tables)
    : depth_(depth), solver_(std::make_unique<Solver>(tables, std::size_t{1} << 20)) {}

LookAheadPlayer::~LookAheadPlayer() = default;

int LookAheadPlayer::Pick(const Game& g, const PositionMemory&) {
  int j = -1;
  solver_->DepthLimitedValue(PitsOf(g.Board, g.Turn), depth_, &j);
  return FirstPit(g.Turn) + j;
}

StrongPlayer::StrongPlayer(const EndgameTables* tables, Clock::duration move_time)
    : tables_(tables),
      move_time_(move_time),
      solver_(std::make_unique<Solver>(tables, kStrongTableBytes)),
      look_ahead_(std::make_unique<LookAhead>(tables)) {}

StrongPlayer::~StrongPlayer() = default;

int StrongPlayer::Pick(const Game& g, const PositionMemory& brain) {
  unsigned avoid = 0;
  if (const std::optional<BrainRec> rec = brain.Find(g.Board, g.Turn))
    for (int j = 1; j <= kPitsPerSide; ++j)
      if (rec->Played[j] > 0 && rec->Won[j] == 0) avoid |= 1u << (j - 1);
  return Think(g.Board, g.Turn, move_time_, nullptr, avoid);
}

int StrongPlayer::Think(const Cells& board, int side, Clock::duration budget, const std::atomic<bool>* stop,
                        unsigned avoid) {
  const int first = FirstPit(side);
  const Pits pits = PitsOf(board, side);
  last_depth_ = 0;
  int legal = 0, only = 0;
  for (int j = 0; j < kPitsPerSide; ++j) {
    if (pits[j] == 0) continue;
    ++legal;
    only = j;
  }
  if (legal == 1) return first + only;

  const Clock::time_point start = Clock::now(), deadline = start + budget;
  solver_->SetStopFlag(stop);
  const int seeds = SeedsIn(pits);
  const int exact_up_to = tables_ != nullptr ? tables_->MaxSeeds() + kExactAboveTables : kExactWithoutTables;
  if (seeds <= exact_up_to) {
    solver_->SetDeadline(start + budget / 3);
    const std::vector<MoveValue> moves = solver_->AnalyseMoves(pits);
    if (!solver_->Stopped()) {
      int best = -kSeedsInGame - 1;
      for (const MoveValue& m : moves) best = std::max(best, m.value.lo);
      std::vector<int> equal;
      for (const MoveValue& m : moves)
        if (m.value.lo == best) equal.push_back(m.j);
      return first + equal[std::uniform_int_distribution<std::size_t>(0, equal.size() - 1)(random_)];
    }
  }

  // The deepest look ahead that finishes in time; a depth is begun only
  // when what is left is likely to see it through, as each costs a few
  // times the one before.
  int choice = HeuristicPitFor(board, side);
  for (int depth = 1; depth <= kMaxDepth; ++depth) {
    const Clock::time_point begun = Clock::now();
    const int j = look_ahead_->Best(pits, depth, deadline, stop, avoid, random_);
    if (j < 0) break;
    choice = first + j;
    last_depth_ = depth;
    const Clock::time_point now = Clock::now();
    if (now + 2 * (now - begun) > deadline) break;
  }
  return choice;
}

}  // namespace quorin
