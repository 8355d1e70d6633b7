// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/analysis/match.h"

#include "quorin/engine/computer.h"
#include "quorin/engine/player.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/engine/sow.h"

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

Ahead After(const Cells& b, int turn, int pit) {
  const Sown move = Sow(b, pit);
  Ahead next{move.cells};
  if (move.end != MoveEnd::kGameOver) next.turn = move.end == MoveEnd::kExtraTurn ? turn : 3 - turn;
  return next;
}

// Plays the game to its end or to a pit that cannot be played. The records
// of the positions each move and, where `foresee` tells it, the next one
// lead to are fetched while the moves are made: main memory is slow enough
// that one move does not hide it. `foresee(board, side)` is the pit the
// player of `side` is likely to answer on `board`, told without drawing or
// changing anything; 0 when not known. The players' types are the callers'
// own, so that final ones are called directly.
template <class Side1, class Side2, class Foresight>
bool Play(GameState& s, PositionMemory& brain, Side1& side1, Side2& side2, std::vector<Move>* moves,
          const Foresight& foresee) {
  while (GameRunning(s)) {
    const int side = s.Turn;
    const int pit = s.CompMove = side == kTurnSide1 ? side1.Choose(s, brain) : side2.Choose(s, brain);
    if (XodFromAllowed(s, pit)) {
      const Ahead next = After(s.Board, side, pit);
      if (next.turn != 0) {
        brain.Prefetch(next.board, next.turn);
        const int then = foresee(next.board, next.turn);
        const int first = FirstPitOf(next.turn);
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

// Side 1 answering through a function, which is shown the whole state.
class Answering final : public Player {
 public:
  Answering(const Side1Player& answer, const GameState& s) : answer_(answer), s_(s) {}
  int Pick(const Game&, const PositionMemory&) override { return answer_(s_); }

 private:
  const Side1Player& answer_;
  const GameState& s_;
};

// The game's computer as the learning player, whose heuristic pick for a
// position looked ahead to is kept for when the game comes to that board:
// the heuristic sees the board alone.
class ForeseeingComputer final : public Player {
 public:
  int Pick(const Game& g, const PositionMemory& brain) override {
    const int pick = guessed_ != 0 && board_ == g.Board ? guessed_ : computer_.Pick(g, brain);
    guessed_ = 0;
    return pick;
  }
  int Confirm(const Game& g, const PositionMemory& brain, int pick) const override {
    return computer_.Confirm(g, brain, pick);
  }
  int Foresee(const Cells& board) {
    board_ = board;
    return guessed_ = HeuristicPick(board);
  }

 private:
  LearningPlayer computer_;
  Cells board_{};
  int guessed_ = 0;
};

}  // namespace

void StartComputerGame(GameState& s, PositionMemory& brain, int first_mover) {
  StartGame(s, brain, GameMode::kComputer, first_mover);
}

bool PlayMove(GameState& s, PositionMemory& brain, int pit) {
  if (!XodFrom(s, brain, pit)) return false;
  // Every seed at once, where the tick would drop them one by one; then
  // the move settles.
  DropSeeds(s.Board, s.SowFrom, s.SowCount);
  FinishXod(s, brain);
  return true;
}

int ComputerPick(GameState& s, const PositionMemory& brain) {
  CompXod(s, brain);
  s.CompMove = UtverditXod(s, brain, s.CompMove);
  return s.CompMove;
}

bool PlayGame(GameState& s, PositionMemory& brain, Player& side1, Player& side2, std::vector<Move>* moves) {
  return Play(s, brain, side1, side2, moves, [](const Cells&, int) { return 0; });
}

bool PlayGame(GameState& s, PositionMemory& brain, const Side1Player& side1, std::vector<Move>* moves,
              const Side1Peek& peek) {
  Answering person(side1, s);
  ForeseeingComputer computer;
  // The heuristic's pick two moves ahead is worked out once, and played
  // when the game comes to its board.
  const auto foresee = [&](const Cells& board, int side) {
    if (side == kTurnSide2) return computer.Foresee(board);
    return peek ? peek() : 0;
  };
  return Play(s, brain, person, computer, moves, foresee);
}

}  // namespace quorin
