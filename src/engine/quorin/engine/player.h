// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whoever chooses the moves of one side, behind one interface: random moves,
// the computer's heuristic alone, the computer as the game has it (the
// heuristic, then its memory) and a gentle level for beginners; the strong
// one that searches lives with the solver. The companion's match, the
// trainer and the benchmarks play through these, and so does the window for
// side 2's computer; the person here and the other copy are players too.
// Every player answers a pit of the side to move that holds seeds (or 0 for
// "not yet"), and reads the game and the memory beside it without changing
// either.
#pragma once

#include <cstdint>
#include <random>

#include "quorin/engine/game_state.h"

namespace quorin {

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

// A side whose moves come from outside the engine: the move is offered
// first (the cell the person here chose, or the one the link handed over)
// and answered by the next Pick, once; 0 while none is offered. The
// session plays what it answers at once, so nothing is left pending.
class OfferedMovePlayer : public Player {
 public:
  void Offer(int cell) { offered_ = cell; }
  int Pick(const Game&, const PositionMemory&) override {
    const int cell = offered_;
    offered_ = 0;
    return cell;
  }

 private:
  int offered_ = 0;
};

// The person at this screen: a click or a key the session accepted.
class PersonPlayer final : public OfferedMovePlayer {};

// The person at the other running copy: the move its line brought.
class PeerPlayer final : public OfferedMovePlayer {};

}  // namespace quorin
