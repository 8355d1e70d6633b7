// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/rules.h"

#include "quorin/engine/position_memory.h"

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
  return true;
}

void SowNextSeed(Game& g) {
  if (g.SowStep > 0) ++g.Board[(g.SowFrom + g.SowStep) % kCellCount];
}

void AdvanceSow(Game& g, PositionMemory& brain) {
  if (g.SowStep > 0) ++g.SowStep;
  if (g.SowStep > g.SowCount) FinishXod(g, brain);
}

namespace {

int SeedsIn(const Cells& b, int first) {
  int n = 0;
  for (int c = first; c < first + 6; ++c) n += b[c];
  return n;
}

void Sweep(Cells& b, int first, int store) {
  b[store] = static_cast<std::uint8_t>(b[store] + SeedsIn(b, first));
  for (int c = first; c < first + 6; ++c) b[c] = 0;
}

}  // namespace

void FinishXod(Game& g, PositionMemory& brain) {
  g.SowStep = 0;
  if (SeedsIn(g.Board, 1) == 0) {
    Sweep(g.Board, 8, kStore2);
    GameOver(g, brain);
  }
  if (SeedsIn(g.Board, 8) == 0) {
    Sweep(g.Board, 1, kStore1);
    GameOver(g, brain);
  }
  const int last = (g.SowFrom + g.SowCount) % kCellCount;
  if (g.Turn == kTurnSide1 && last == kStore1 && SeedsIn(g.Board, 1) > 0) return;
  if (g.Turn == kTurnSide2 && last == kStore2 && SeedsIn(g.Board, 8) > 0) return;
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
