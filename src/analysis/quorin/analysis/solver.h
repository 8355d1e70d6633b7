// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Exact values of positions under perfect play by both sides. With no
// capture, seeds only ever leave the pits, so a position is its twelve pits
// and the side to move; its value is the store difference (mover minus
// opponent) that the rest of the game adds, extra turns and the end sweep
// included. Small positions come from endgame tables built once by
// retrograde analysis; larger ones are searched with proven bounds, so a
// search cut short by the clock still says something true. The game's own
// computer does not use any of this.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quorin/engine/board.h"
#include "quorin/files/file_calls.h"

namespace quorin {

// A position seen from the side to move: [0..5] its pits in sowing order
// (0 farthest from its store), [6..11] the opponent's, also in sowing order.
using Pits = std::array<std::uint8_t, 12>;

inline constexpr int kPitsPerSide = 6;

// Board seen from `side` (1 or 2) to move; the stores are left out.
Pits PitsOf(const Cells& board, int side);

int SeedsIn(const Pits& pits);

// What one move leads to.
enum class StepKind : std::uint8_t {
  kEnd,    // a side's pits are empty: the game is over, sweep included
  kAgain,  // last seed in the mover's store: `next` is the mover's again
  kPass,   // `next` is seen from the opponent, now to move
};

struct Step {
  Pits next{};
  int gain = 0;  // seeds into the mover's store less seeds into the other (sweep included)
  StepKind kind = StepKind::kPass;
};

// The move from the mover's pit `j` (0 to 5, as in Pits); needs pits[j] > 0.
Step Sow(const Pits& pits, int j);

// A proven range of a value.
struct Bounds {
  int lo = 0;
  int hi = 0;
  bool Exact() const { return lo == hi; }
  bool operator==(const Bounds&) const = default;
};

// Exact values of every position with at most MaxSeeds() seeds in its pits,
// one signed byte each, under a perfect index: positions are ranked by seed
// count, then as compositions of that count into twelve parts.
class EndgameTables {
 public:
  // The largest table `Build` accepts: 28 seeds would be some 5 GB.
  static constexpr int kLimit = 24;

  EndgameTables(EndgameTables&&) noexcept;
  EndgameTables& operator=(EndgameTables&&) noexcept;
  ~EndgameTables();

  // Every position with at most `max_seeds` (2 to kLimit) seeds, layer by
  // layer from the fewest seeds up, on `threads` threads. `progress`, when
  // given, hears after each layer how many seeds it held.
  static EndgameTables Build(int max_seeds, int threads, const std::function<void(int)>& progress = {});

  // How a build that can be watched and stopped goes.
  struct BuildControl {
    int threads = 1;
    // Hears the positions done so far and all there are to do, on the
    // calling thread: often within a layer and once at the end, with done
    // equal to total.
    std::function<void(std::uint64_t done, std::uint64_t total)> progress;
    // Raised from any thread, it ends the build within a moment.
    const std::atomic<bool>* stop = nullptr;
  };
  // As Build, or nullopt when `control.stop` ended it first.
  static std::optional<EndgameTables> Build(int max_seeds, const BuildControl& control);

  // Reads a file written by Save, through `calls` (on several threads at
  // once); nullopt with `error` set when it cannot be read or its size,
  // header or checksum do not hold.
  static std::optional<EndgameTables> Load(const std::string& path, std::string& error,
                                           FileCalls& calls = FileCalls::System());

  // Writes the tables to `path` whole or not at all (WriteWhole), replacing
  // only a regular file; false with `error` set when that fails, the old
  // file then as it was, and `error_number`, when given, set to the errno
  // (0 for a name that is no regular file).
  bool Save(const std::string& path, std::string& error, FileCalls& calls = FileCalls::System(),
            int* error_number = nullptr) const;

  int MaxSeeds() const { return max_seeds_; }
  std::size_t Size() const { return size_; }
  std::uint64_t Checksum() const;

  // The exact value, or nullopt when the position holds too many seeds.
  std::optional<int> Value(const Pits& pits) const;
  // The value at an index below Size(), and a hint that it is wanted soon.
  int ValueAt(std::uint64_t index) const { return values_[index]; }
  void Prefetch(std::uint64_t index) const { __builtin_prefetch(values_ + index); }

  // Number of arrangements of up to `max_seeds` seeds in twelve pits.
  static std::uint64_t CountUpTo(int max_seeds);
  // Index of an arrangement in the tables' order, for any count of seeds.
  static std::uint64_t IndexOf(const Pits& pits);
  // The arrangement at `index` (the inverse of IndexOf).
  static Pits PitsAt(std::uint64_t index);

 private:
  EndgameTables() = default;
  int max_seeds_ = 0;
  const std::int8_t* values_ = nullptr;
  std::size_t size_ = 0;
  std::vector<std::int8_t> owned_;
  void* mapped_ = nullptr;
  std::size_t mapped_bytes_ = 0;
};

// What a search learnt about one move of the position it was asked about.
struct MoveValue {
  int j = 0;       // the mover's pit, 0 to 5 as in Pits
  Bounds value{};  // gain of the move plus what follows, from the mover's side
};

// The best of `moves` (not empty): the highest proven floor, the higher
// ceiling breaking ties, the first among equals; of exact values, the best.
std::size_t BestMove(const std::vector<MoveValue>& moves);

// The searcher: MTD(f), null-window tests ("is the value at least g?") to
// the end of the game or the tables, around a first estimate from a short
// iterative-deepening look ahead, with proven bounds kept in a transposition
// table and the move that last proved enough tried first. Bounds once proven
// stay true, so the table never needs clearing between searches, and a
// search stopped by the clock leaves every bound it reached true.
class Solver {
 public:
  using Clock = std::chrono::steady_clock;

  // `tables` may be null; it must outlive the solver. `table_bytes` sizes
  // the transposition table.
  explicit Solver(const EndgameTables* tables = nullptr, std::size_t table_bytes = std::size_t{64} << 20);
  ~Solver();
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

  // Stops at the deadline with the bounds proven so far; none: until exact.
  void SetDeadline(std::optional<Clock::time_point> deadline) { deadline_ = deadline; }
  // Another thread may set this to stop the search as the deadline does.
  void SetStopFlag(const std::atomic<bool>* stop) { stop_ = stop; }
  // The threads AnalyseMoves searches on, sharing the transposition table.
  void SetThreads(int threads) { threads_ = std::max(threads, 1); }

  // Every legal move of `pits` with its value, exact unless the search was
  // stopped first; with a deadline, each open move gets its share of the
  // time. Needs a seed in the mover's pits. On several threads each takes
  // a move of its own, and helps with one still open once none is left;
  // the values are the same, only found sooner.
  std::vector<MoveValue> AnalyseMoves(const Pits& pits);

  // The position's own value: the best of its moves. `progress` hears the
  // bounds after each test. Needs a seed in the mover's pits.
  Bounds Solve(const Pits& pits, const std::function<void(Bounds)>& progress = {});

  // One null-window test, "is the value at least g?", searched to the end;
  // the bounds of `pits` proven afterwards, or nullopt when stopped first.
  std::optional<Bounds> TestOnce(const Pits& pits, int g);

  // The value the search reaches looking `depth` moves ahead, counting what
  // lies beyond as nothing gained (exact where the tables or the game's end
  // reach), and the first move with that value. For players of limited sight;
  // it stops, with a value that means nothing, where a search would.
  int DepthLimitedValue(const Pits& pits, int depth, int* best_j = nullptr);

  // Proven bounds of a position without searching: the tables, the
  // transposition table, or no more than its seeds either way.
  Bounds Known(const Pits& pits) const;

  std::uint64_t Nodes() const { return nodes_; }
  // Did the last search stop before every value it was asked for was exact?
  bool Stopped() const { return stopped_; }

  struct Entry;

 private:
  struct Outcome {
    bool at_least;  // the value is at least g, and at least `value`; else below g, at most `value`
    int value;
    bool stopped;
  };

  // Is the value of `pits` at least g? Searched to the end of the game or
  // to the tables; the answer comes with a proven bound.
  Outcome Test(const Pits& pits, int g);
  // Narrows `b` to the exact value, starting near `guess`; false when stopped.
  bool Converge(const Pits& pits, Bounds& b, int guess, const std::function<void(Bounds)>& progress);
  int Guess(const Pits& pits);
  std::vector<MoveValue> AnalyseInParallel(const Pits& pits);
  Entry* BucketOf(const Pits& pits) const;
  // The bounds in `bucket` (pits' own) and the move tried first, if any.
  std::optional<Bounds> Find(const Pits& pits, const Entry* bucket, int* best = nullptr) const;
  void Store(const Pits& pits, Bounds b, int best, std::uint64_t work);
  bool ShouldStop();
  int Limited(const Pits& pits, int depth, int alpha, int beta, int* best_j);

  // A searcher of its own on the owner's transposition table, also stopped
  // by `move_stop`.
  Solver(const Solver& owner, const std::atomic<bool>* move_stop);

  const EndgameTables* tables_;
  // Zeroed pages from the system, touched only as the search needs them,
  // so that a large table costs nothing for a position the tables answer.
  Entry* entries_ = nullptr;
  std::size_t entry_bytes_ = 0;
  std::size_t mask_ = 0;  // bucket count - 1
  std::optional<Clock::time_point> deadline_;
  const std::atomic<bool>* stop_ = nullptr;
  const std::atomic<bool>* move_stop_ = nullptr;
  bool owns_table_ = true;
  int threads_ = 1;
  std::uint64_t nodes_ = 0;
  bool stopped_ = false;
};

}  // namespace quorin
