// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/rules.h"

#include "quorin/engine/position_memory.h"
#include "quorin/engine/sow.h"

namespace quorin {

void SeedRandom(Game& g, std::uint32_t seed) { g.Random.seed(seed); }

void NewGame(GameState& s, PositionMemory& brain) {
  s.AwaitingPeer = 0;
  for (int c = 0; c < kCellCount; ++c) s.Board[c] = (c == kStore1 || c == kStore2) ? 0 : kSeedsPerPit;
  // The top bit of the generator's output: an even draw.
  s.Turn = static_cast<std::uint8_t>(kTurnSide1 + (s.Random() >> 31));
  if (s.LinkMode) s.Turn = kTurnSide1;
  brain.ClearMarks();
  s.CompMove = 0;
  s.Moves.clear();
  s.TakenBack.clear();
  s.RecordsAtStart = brain.size();
}

bool CanXodFrom(const GameState& s, int cell) {
  if (cell < 0 || cell >= kCellCount) return false;
  if (s.Board[cell] < 1 || s.SowStep != 0) return false;
  if (s.Turn == kTurnSide1 && IsPitOfSide1(cell)) return true;
  return s.Turn == kTurnSide2 && s.ComputerSide == 0 && !s.LinkMode && IsPitOfSide2(cell);
}

bool XodFromAllowed(const Game& g, int pit) {
  // A finished game's final position stays as it is until Esc.
  if (g.SowStep != 0 || g.Turn == kTurnFinished) return false;
  const bool own_pit = g.Turn == kTurnSide1 ? IsPitOfSide1(pit) : IsPitOfSide2(pit);
  return own_pit && g.Board[pit] >= 1;
}

bool XodFrom(GameState& s, PositionMemory& brain, int pit) {
  if (!XodFromAllowed(s, pit)) return false;
  s.AwaitingPeer = 0;
  brain.Record(s.Board, s.Turn, pit);
  s.SowFrom = pit;
  s.SowCount = s.Board[pit];
  s.Board[pit] = 0;
  s.CompMove = 0;
  s.SowStep = 1;
  s.Moves.push_back(static_cast<std::int8_t>(pit));
  // The move taken back next, played again, keeps the rest to play again;
  // any other leaves them behind.
  if (!s.TakenBack.empty()) {
    if (s.TakenBack.back() == pit) {
      s.TakenBack.pop_back();
    } else {
      s.TakenBack.clear();
    }
  }
  return true;
}

void SowNextSeed(Game& g) {
  if (g.SowStep > 0) ++g.Board[SeedCell(g.SowFrom, g.SowStep)];
}

void AdvanceSow(Game& g, PositionMemory& brain) {
  if (g.SowStep > 0) ++g.SowStep;
  if (g.SowStep > g.SowCount) FinishXod(g, brain);
}

void FinishXod(Game& g, PositionMemory& brain) {
  g.SowStep = 0;
  const MoveEnd end = EndMove(g.Board, g.SowFrom, g.SowCount);
  if (end == MoveEnd::kGameOver) GameOver(g, brain);
  // After an Esc during the move (Turn 0) no one moves again.
  if (end == MoveEnd::kExtraTurn && g.Turn != kTurnNone) return;
  // Exchanges sides 1 and 2, and turns the kTurnNone that GameOver (or an
  // Esc during the move) left into kTurnFinished: 3 - 0 = 3.
  g.Turn = static_cast<std::uint8_t>(3 - g.Turn);
}

void GameOver(Game& g, PositionMemory& brain) {
  // Not yet finished: FinishXod's change of turn makes it so.
  g.Turn = kTurnNone;
  brain.Credit(g.Board);
}

int UtverditXod(const Game& g, const PositionMemory& brain, int pit) { return brain.Choose(g.Board, g.Turn, pit); }

}  // namespace quorin
