// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/match.h"

#include "quorin/engine/computer.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"

namespace quorin {

void StartComputerGame(GameState& s, int first_mover) { StartGame(s, GameMode::kComputer, first_mover); }

bool PlayMove(GameState& s, int pit) {
  if (!XodFrom(s, pit)) return false;
  while (s.SowStep > 0) {
    SowNextSeed(s);
    AdvanceSow(s);
  }
  return true;
}

int ComputerPick(GameState& s) {
  CompXod(s);
  s.CompMove = UtverditXod(s, s.CompMove);
  return s.CompMove;
}

bool PlayGame(GameState& s, const Side1Player& side1, std::vector<Move>* moves) {
  while (GameRunning(s)) {
    const int side = s.Turn;
    const int pit = side == kTurnSide1 ? side1(s) : ComputerPick(s);
    if (!PlayMove(s, pit)) {
      s.CompMove = 0;
      return false;
    }
    if (moves != nullptr) moves->push_back({side, pit});
  }
  return s.Turn == kTurnFinished;
}

}  // namespace quorin
