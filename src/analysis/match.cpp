// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/analysis/match.h"

#include "quorin/engine/computer.h"
#include "quorin/engine/player.h"
#include "quorin/engine/position_memory.h"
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

void StartComputerGame(GameState& s, PositionMemory& brain, int first_mover) {
  StartGame(s, brain, GameMode::kComputer, first_mover);
}

bool PlayMove(GameState& s, PositionMemory& brain, int pit) {
  if (!XodFrom(s, brain, pit)) return false;
  // Every seed at once, where the tick would drop them one by one; then
  // the move settles.
  SowAll(s.Board, s.SowFrom, s.SowCount);
  FinishXod(s, brain);
  return true;
}

int ComputerPick(GameState& s, const PositionMemory& brain) {
  CompXod(s, brain);
  s.CompMove = UtverditXod(s, brain, s.CompMove);
  return s.CompMove;
}

bool PlayGame(GameState& s, PositionMemory& brain, Player& side1, Player& side2, std::vector<Move>* moves) {
  while (GameRunning(s)) {
    const int side = s.Turn;
    const int pit = s.CompMove = (side == kTurnSide1 ? side1 : side2).Choose(s, brain);
    // The record of the position this move leads to is fetched while the
    // move is made.
    if (XodFromAllowed(s, pit)) {
      const Ahead next = After(s.Board, side, pit);
      if (next.turn != 0) brain.Prefetch(next.board, next.turn);
    }
    if (!PlayMove(s, brain, pit)) {
      s.CompMove = 0;
      return false;
    }
    if (moves != nullptr) moves->push_back({side, pit});
  }
  return s.Turn == kTurnFinished;
}

bool PlayGame(GameState& s, PositionMemory& brain, const Side1Player& side1, std::vector<Move>* moves,
              const Side1Peek& peek) {
  // The heuristic's pick for the position a move leads to, worked out a
  // move early to look two moves ahead; the heuristic sees the board alone,
  // so it is used again when the game comes to that board.
  Cells guessed_board{};
  int guessed_pick = 0;
  while (GameRunning(s)) {
    const int side = s.Turn;
    int pit;
    if (side == kTurnSide1) {
      pit = side1(s);
    } else {
      // CompXod's pick, without its fetch of the record: that came a move ago.
      s.CompMove = guessed_pick != 0 && guessed_board == s.Board ? guessed_pick : HeuristicPick(s.Board);
      pit = s.CompMove = UtverditXod(s, brain, s.CompMove);
    }
    guessed_pick = 0;
    // The records of the positions this move and the likely next one lead
    // to are fetched while the moves are made: main memory is slow enough
    // that one move does not hide it.
    if (XodFromAllowed(s, pit)) {
      const Ahead next = After(s.Board, side, pit);
      if (next.turn != 0) {
        brain.Prefetch(next.board, next.turn);
        int then = 0;
        if (next.turn == kTurnSide1) {
          if (peek) then = peek();
        } else {
          then = guessed_pick = HeuristicPick(next.board);
          guessed_board = next.board;
        }
        const int first = next.turn == kTurnSide1 ? 1 : 8;
        if (then >= first && then < first + 6 && next.board[then] != 0) {
          const Ahead after = After(next.board, next.turn, then);
          if (after.turn != 0) brain.Prefetch(after.board, after.turn);
        }
      }
    }
    if (!PlayMove(s, brain, pit)) {
      s.CompMove = 0;
      return false;
    }
    if (moves != nullptr) moves->push_back({side, pit});
  }
  return s.Turn == kTurnFinished;
}

}  // namespace quorin
