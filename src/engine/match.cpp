// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/match.h"

#include "quorin/engine/computer.h"
#include "quorin/engine/player.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"

namespace quorin {
namespace {

// Where a move leads, worked out before it is made so that the memory can
// fetch the record of the position after it meanwhile: the board then and
// the side to move, 0 when the game ends there. Only a hint: nothing is
// played from it.
struct Ahead {
  Cells board;
  int turn = 0;
};

// Sows `seeds` seeds from `pit` onto `b` at once: every cell gains seeds /
// 14 of them, and the first seeds % 14 after the pit one more.
void SowAll(Cells& b, int pit, int seeds) {
  const int laps = seeds / kCellCount, rest = seeds % kCellCount;
  for (int c = 0; c < kCellCount; ++c) {
    const int offset = c > pit ? c - pit : c - pit + kCellCount;
    b[c] = static_cast<std::uint8_t>(b[c] + laps + (offset <= rest));
  }
}

Ahead After(const Cells& b, int turn, int pit) {
  Ahead next{b};
  const int seeds = b[pit];
  next.board[pit] = 0;
  SowAll(next.board, pit, seeds);
  int side1 = 0, side2 = 0;
  for (int c = 1; c <= 6; ++c) {
    side1 += next.board[c];
    side2 += next.board[c + 7];
  }
  if (side1 == 0 || side2 == 0) return next;
  const int last = (pit + seeds) % kCellCount;
  next.turn = last == (turn == kTurnSide1 ? kStore1 : kStore2) ? turn : 3 - turn;
  return next;
}

}  // namespace

void StartComputerGame(GameState& s, int first_mover) { StartGame(s, GameMode::kComputer, first_mover); }

bool PlayMove(GameState& s, int pit) {
  if (!XodFrom(s, pit)) return false;
  // Every seed at once, where the tick would drop them one by one; then
  // the move settles.
  SowAll(s.Board, s.SowFrom, s.SowCount);
  FinishXod(s);
  return true;
}

int ComputerPick(GameState& s) {
  CompXod(s);
  s.CompMove = UtverditXod(s, s.CompMove);
  return s.CompMove;
}

bool PlayGame(GameState& s, Player& side1, Player& side2, std::vector<Move>* moves) {
  while (GameRunning(s)) {
    const int side = s.Turn;
    const int pit = s.CompMove = (side == kTurnSide1 ? side1 : side2).Choose(s);
    // The record of the position this move leads to is fetched while the
    // move is made.
    if (XodFromAllowed(s, pit)) {
      const Ahead next = After(s.Board, side, pit);
      if (next.turn != 0) s.Brain.Prefetch(next.board, next.turn);
    }
    if (!PlayMove(s, pit)) {
      s.CompMove = 0;
      return false;
    }
    if (moves != nullptr) moves->push_back({side, pit});
  }
  return s.Turn == kTurnFinished;
}

namespace {

// Side 1 answered by a function, as the trainer and the companion's play
// give it.
class FunctionPlayer final : public Player {
 public:
  explicit FunctionPlayer(const Side1Player& pick) : pick_(pick) {}
  int Pick(const GameState& s) override { return pick_(s); }

 private:
  const Side1Player& pick_;
};

}  // namespace

bool PlayGame(GameState& s, const Side1Player& side1, std::vector<Move>* moves) {
  FunctionPlayer person(side1);
  LearningPlayer computer;
  return PlayGame(s, person, computer, moves);
}

}  // namespace quorin
