// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whoever chooses the moves of one side, behind one interface: random moves,
// the computer's heuristic alone, the computer as the game has it (the
// heuristic, then its memory), a gentle level for beginners and a strong one
// that searches. The companion's match, the trainer and the benchmarks play
// through these, and so does the window for side 2's computer. Every player
// answers a pit of the side to move that holds seeds, and reads the game and
// the memory beside it without changing either.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "quorin/engine/game_state.h"

namespace quorin {

class EndgameTables;
class Solver;
class LookAhead;
class PositionMemory;

class Player {
 public:
  virtual ~Player() = default;

  // A new game begins; a player that draws at random starts its draws anew
  // from `seed`, so that a game can be played again.
  virtual void StartGame(std::uint32_t seed) { (void)seed; }

  // The first step of a choice for the side to move (Turn 1 or 2): the
  // pick. Needs seeds in that side's pits.
  virtual int Pick(const Game& g, const PositionMemory& brain) = 0;
  // The second step, a tick later in the window: the choice that is played,
  // which only the learning computer's memory makes differ from the pick.
  virtual int Confirm(const Game& g, const PositionMemory& brain, int pick) const {
    (void)g;
    (void)brain;
    return pick;
  }
  // Both steps, for loops that have no tick.
  int Choose(const Game& g, const PositionMemory& brain) { return Confirm(g, brain, Pick(g, brain)); }
};

// The pits of `side` (1 or 2) that hold seeds, one drawn evenly by `random`.
// Needs at least one.
int RandomPit(const Cells& board, int side, std::mt19937& random);

// The computer's heuristic, for either side: side 1's board is turned round
// so that its pits sit where the heuristic looks.
int HeuristicPitFor(const Cells& board, int side);

class RandomPlayer final : public Player {
 public:
  void StartGame(std::uint32_t seed) override { random_.seed(seed); }
  int Pick(const Game& g, const PositionMemory&) override { return RandomPit(g.Board, g.Turn, random_); }

 private:
  std::mt19937 random_{0};
};

class HeuristicPlayer final : public Player {
 public:
  int Pick(const Game& g, const PositionMemory&) override { return HeuristicPitFor(g.Board, g.Turn); }
};

// The game's own computer: the heuristic's pick (CompXod's), then the move
// the game's memory (Brain) remembers as best for the position, as
// UtverditXod makes it. The memory learns from every move played, whoever
// made it, as XodFrom and GameOver always do. Given a memory of its own, it
// consults that one instead, which learns nothing: the benchmarks' way of
// meeting every opponent with the same computer.
class LearningPlayer final : public Player {
 public:
  explicit LearningPlayer(const PositionMemory* fixed = nullptr) : fixed_(fixed) {}
  int Pick(const Game& g, const PositionMemory& brain) override;
  int Confirm(const Game& g, const PositionMemory& brain, int pick) const override;

 private:
  const PositionMemory* fixed_;
};

// The solver looking `depth` moves ahead, what lies beyond counting as
// nothing gained (exact within the tables, which may be null).
class LookAheadPlayer final : public Player {
 public:
  explicit LookAheadPlayer(int depth, const EndgameTables* tables = nullptr);
  ~LookAheadPlayer() override;
  LookAheadPlayer(const LookAheadPlayer&) = delete;
  LookAheadPlayer& operator=(const LookAheadPlayer&) = delete;
  int Pick(const Game& g, const PositionMemory& brain) override;

 private:
  int depth_;
  std::unique_ptr<Solver> solver_;
};

// A gentle opponent: the heuristic, but one move in kEasyRandomShare at
// random.
inline constexpr int kEasyRandomShare = 3;

class EasyPlayer final : public Player {
 public:
  void StartGame(std::uint32_t seed) override { random_.seed(seed); }
  int Pick(const Game& g, const PositionMemory& brain) override;

 private:
  std::mt19937 random_{0};
};

// The strong level's thinking time per move unless told otherwise.
inline constexpr std::chrono::milliseconds kStrongMoveTime{1000};

// Plays by the exact solver where it finishes in time (at once within the
// endgame tables), else by the best move of the deepest look ahead that the
// time allows, counting what lies beyond it as nothing gained. Its search
// is its own: one StrongPlayer is for one thread at a time, and Think needs
// nothing of a game, so the window can run it on a thread of its own on a
// copy of the board, and stop it through the flag.
class StrongPlayer final : public Player {
 public:
  using Clock = std::chrono::steady_clock;

  // `tables` may be null, and must outlive the player.
  explicit StrongPlayer(const EndgameTables* tables = nullptr, Clock::duration move_time = kStrongMoveTime);
  ~StrongPlayer() override;
  StrongPlayer(const StrongPlayer&) = delete;
  StrongPlayer& operator=(const StrongPlayer&) = delete;

  void StartGame(std::uint32_t seed) override { random_.seed(seed); }
  // Think for the side to move, avoiding the moves that the game's memory
  // says lost every game they were made in from this position.
  int Pick(const Game& g, const PositionMemory& brain) override;

  // The pit `side` should play on `board` (which needs seeds in that side's
  // pits), thinking for at most `budget`. A raised `stop` ends the thinking
  // early with the best move found so far. Among moves of equal value one
  // is drawn, and a move of `avoid` (bit j - 1 for the pit at view cell j)
  // gives way to one nearly as good, so that an opponent that learns
  // cannot simply play a won game again.
  int Think(const Cells& board, int side, Clock::duration budget, const std::atomic<bool>* stop = nullptr,
            unsigned avoid = 0);

  // How deep the last Think looked ahead; 0 when the solver settled it
  // exactly.
  int LastDepth() const { return last_depth_; }

 private:
  const EndgameTables* tables_;
  Clock::duration move_time_;
  std::unique_ptr<Solver> solver_;
  std::unique_ptr<LookAhead> look_ahead_;
  std::mt19937 random_{0};
  int last_depth_ = 0;
};

// The levels and players by the names the companion gives them.
enum class Level : std::uint8_t { kRandom, kEasy, kHeuristic, kLearning, kStrong };

std::optional<Level> LevelNamed(std::string_view name);
std::string_view NameOf(Level level);

// A player of `level`; the strong one with `tables` (may be null) and
// `move_time`.
std::unique_ptr<Player> MakePlayer(Level level, const EndgameTables* tables = nullptr,
                                   StrongPlayer::Clock::duration move_time = kStrongMoveTime);

}  // namespace quorin
