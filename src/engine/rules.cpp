// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/rules.h"

#include "quorin/engine/sow.h"

namespace quorin {

void SeedRandom(GameState& s, std::uint32_t seed) { s.Random.seed(seed); }

void NewGame(GameState& s) {
  s.AwaitingPeer = 0;
  for (int c = 0; c < kCellCount; ++c) s.Board[c] = (c == kStore1 || c == kStore2) ? 0 : kSeedsPerPit;
  // The top bit of the generator's output: an even draw.
  s.Turn = static_cast<std::uint8_t>(kTurnSide1 + (s.Random() >> 31));
  if (s.LinkMode) s.Turn = kTurnSide1;
  s.Brain.ClearMarks();
  s.CompMove = 0;
}

bool CanXodFrom(const GameState& s, int cell) {
  if (cell < 0 || cell >= kCellCount) return false;
  if (s.Board[cell] < 1 || s.SowStep != 0) return false;
  if (s.Turn == kTurnSide1 && IsPitOfSide1(cell)) return true;
  return s.Turn == kTurnSide2 && s.ComputerSide == 0 && !s.LinkMode && IsPitOfSide2(cell);
}

bool XodFromAllowed(const GameState& s, int pit) {
  // A finished game's final position stays as it is until Esc.
  if (s.SowStep != 0 || s.Turn == kTurnFinished) return false;
  const bool own_pit = s.Turn == kTurnSide1 ? IsPitOfSide1(pit) : IsPitOfSide2(pit);
  return own_pit && s.Board[pit] >= 1;
}

bool XodFrom(GameState& s, int pit) {
  if (!XodFromAllowed(s, pit)) return false;
  s.AwaitingPeer = 0;
  s.Brain.Record(s.Board, s.Turn, pit);
  s.SowFrom = pit;
  s.SowCount = s.Board[pit];
  s.Board[pit] = 0;
  s.CompMove = 0;
  s.SowStep = 1;
  return true;
}

void SowNextSeed(GameState& s) {
  if (s.SowStep > 0) ++s.Board[SeedCell(s.SowFrom, s.SowStep)];
}

void AdvanceSow(GameState& s) {
  if (s.SowStep > 0) ++s.SowStep;
  if (s.SowStep > s.SowCount) FinishXod(s);
}

void FinishXod(GameState& s) {
  s.SowStep = 0;
  const MoveEnd end = EndMove(s.Board, s.SowFrom, s.SowCount);
  if (end == MoveEnd::kGameOver) GameOver(s);
  // After an Esc during the move (Turn 0) no one moves again.
  if (end == MoveEnd::kExtraTurn && s.Turn != kTurnNone) return;
  // Exchanges sides 1 and 2, and turns the kTurnNone that GameOver (or an
  // Esc during the move) left into kTurnFinished: 3 - 0 = 3.
  s.Turn = static_cast<std::uint8_t>(3 - s.Turn);
}

void GameOver(GameState& s) {
  // Not yet finished: FinishXod's change of turn makes it so.
  s.Turn = kTurnNone;
  s.Brain.Credit(s.Board);
}

int UtverditXod(GameState& s, int pit) { return s.Brain.Choose(s.Board, s.Turn, pit); }

}  // namespace quorin
