// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/player.h"

#include <array>
#include <vector>

#include "quorin/engine/computer.h"
#include "quorin/engine/solver.h"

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

constexpr std::array<std::string_view, 5> kLevelNames = {"random", "easy", "heuristic", "learning", "strong"};

}  // namespace

int RandomPit(const Cells& board, int side, std::mt19937& random) {
  std::vector<int> pits;
  for (int p = FirstPit(side); p < FirstPit(side) + 6; ++p)
    if (board[p] > 0) pits.push_back(p);
  return pits[std::uniform_int_distribution<std::size_t>(0, pits.size() - 1)(random)];
}

int HeuristicPitFor(const Cells& board, int side) {
  if (side != kTurnSide1) return HeuristicPick(board);
  Cells turned;
  for (int c = 0; c < kCellCount; ++c) turned[c] = board[(c + 7) % kCellCount];
  return HeuristicPick(turned) - 7;
}

int EasyPlayer::Pick(const GameState& s) {
  if (random_() % kEasyRandomShare == 0) return RandomPit(s.Board, s.Turn, random_);
  return HeuristicPitFor(s.Board, s.Turn);
}

// Its search keeps no bounds worth a large table.
LookAheadPlayer::LookAheadPlayer(int depth, const EndgameTables* tables)
    : depth_(depth), solver_(std::make_unique<Solver>(tables, std::size_t{1} << 20)) {}

LookAheadPlayer::~LookAheadPlayer() = default;

int LookAheadPlayer::Pick(const GameState& s) {
  int j = -1;
  solver_->DepthLimitedValue(PitsOf(s.Board, s.Turn), depth_, &j);
  return FirstPit(s.Turn) + j;
}

StrongPlayer::StrongPlayer(const EndgameTables* tables, Clock::duration move_time)
    : tables_(tables), move_time_(move_time), solver_(std::make_unique<Solver>(tables, kStrongTableBytes)) {}

StrongPlayer::~StrongPlayer() = default;

int StrongPlayer::Think(const Cells& board, int side, Clock::duration budget, const std::atomic<bool>* stop) {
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
      const MoveValue* best = &moves.front();
      for (const MoveValue& m : moves)
        if (m.value.lo > best->value.lo) best = &m;
      return first + best->j;
    }
  }

  // The deepest look ahead that finishes in time; a depth is begun only
  // when what is left is likely to see it through, as each costs a few
  // times the one before.
  int choice = HeuristicPitFor(board, side);
  solver_->SetDeadline(deadline);
  for (int depth = 1; depth <= kMaxDepth; ++depth) {
    const Clock::time_point begun = Clock::now();
    int j = -1;
    solver_->DepthLimitedValue(pits, depth, &j);
    if (solver_->Stopped() || j < 0) break;
    choice = first + j;
    last_depth_ = depth;
    const Clock::time_point now = Clock::now();
    if (now + 2 * (now - begun) > deadline) break;
  }
  return choice;
}

std::optional<Level> LevelNamed(std::string_view name) {
  for (std::size_t i = 0; i < kLevelNames.size(); ++i)
    if (kLevelNames[i] == name) return static_cast<Level>(i);
  return std::nullopt;
}

std::string_view NameOf(Level level) { return kLevelNames[static_cast<std::size_t>(level)]; }

std::unique_ptr<Player> MakePlayer(Level level, const EndgameTables* tables, StrongPlayer::Clock::duration move_time) {
  switch (level) {
    case Level::kRandom:
      return std::make_unique<RandomPlayer>();
    case Level::kEasy:
      return std::make_unique<EasyPlayer>();
    case Level::kHeuristic:
      return std::make_unique<HeuristicPlayer>();
    case Level::kLearning:
      return std::make_unique<LearningPlayer>();
    case Level::kStrong:
      break;
  }
  return std::make_unique<StrongPlayer>(tables, move_time);
}

}  // namespace quorin
