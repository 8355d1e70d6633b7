// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/describe.h"

#include <algorithm>

#include "quorin/engine/buttons.h"
#include "quorin/engine/game_state.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"

namespace quorin {

namespace {

// Turns the raw game state into plain facts for whoever words them: who owns a cell, what the
// status is, why a button or hint is unavailable. The functions only read the state they are
// given. PartyOf gives every description its names for the sides, so cells, scores and results
// agree. ResultOf compares the stores as they stand, and FinishedResult and DescribeStatus decide
// what that comparison means.
bool PitsEmpty(const GameState& s) {
  for (int c = 1; c < kCellCount; ++c)
    if (c != kStore1 && s.Board[c] != 0) return false;
  return true;
}

// Compares the stores without asking whether the game has ended. On equal stores winner still
// names side 1's party, so draw has to be looked at first.
GameResult ResultOf(const GameState& s) {
  const GameMode mode = ModeOf(s);
  const int mine = s.Board[kStore1];
  const int theirs = s.Board[kStore2];
  GameResult r;
  r.draw = mine == theirs;
  r.winner = PartyOf(mode, mine >= theirs ? 1 : 2);
  r.high = std::max(mine, theirs);
  r.low = std::min(mine, theirs);
  return r;
}

}  // namespace

Party PartyOf(GameMode mode, int side) {
  // Side 1 depends only on whether two people share the board; any side other than 1 is taken as
  // side 2 below.
  if (side == 1) return mode == GameMode::kTwoPeople ? Party::kFrontPlayer : Party::kYou;
  switch (mode) {
    case GameMode::kComputer:
      return Party::kComputer;
    case GameMode::kTwoPeople:
      return Party::kBackPlayer;
    case GameMode::kSecondCopy:
      return Party::kOtherCopy;
    case GameMode::kNone:
      break;
  }
  return Party::kOtherSide;
}

std::optional<CellFacts> DescribeCell(const GameState& s, int cell) {
  if (cell < 0 || cell >= kCellCount) return std::nullopt;
  // Side 2's store is cell 0, below side 1's pits, so it falls to side 2 here.
  const int side = cell >= 1 && cell <= kStore1 ? 1 : 2;
  CellFacts f;
  f.owner = PartyOf(ModeOf(s), side);
  f.store = cell == kStore1 || cell == kStore2;
  // Pits count from 1 on both sides: cell 3 and cell 10 are both pit 3, and a store gives 0.
  f.pit = f.store ? 0 : side == 1 ? cell : cell - kStore1;
  if (s.Turn != kTurnNone) f.seeds = s.Board[cell];
  return f;
}

std::optional<GameResult> FinishedResult(const GameState& s) {
  // Esc after the end leaves the final position in the cells, off view.
  const bool finished =
      s.Turn == kTurnFinished || (s.Turn == kTurnNone && s.OwnNo != 0 && s.SowStep == 0 && PitsEmpty(s));
  if (!finished) return std::nullopt;
  return ResultOf(s);
}

StatusFacts DescribeStatus(const GameState& s) {
  const GameMode mode = ModeOf(s);
  StatusFacts f;
  f.score = {PartyOf(mode, 1), PartyOf(mode, 2), s.Board[kStore1], s.Board[kStore2]};
  if (s.Turn == kTurnSide1 || s.Turn == kTurnSide2) {
    f.mover = PartyOf(mode, s.Turn);
    // Waiting for the peer outranks sowing when both hold.
    f.kind = s.AwaitingPeer > 0 ? StatusKind::kWaitingForPeer
             : s.SowStep > 0    ? StatusKind::kSowingMove
                                : StatusKind::kMove;
    return f;
  }
  // Filled for every kind below, even without a finished game; kind tells how to read it.
  f.result = ResultOf(s);
  // The order decides when several hold: KeptOut goes before PeerLeft, and PeerLeft gives way
  // while seeds are still being sown.
  if (s.Turn == kTurnFinished)
    f.kind = StatusKind::kFinished;
  else if (s.Turn == kTurnNone && s.KeptOut)
    f.kind = StatusKind::kKeptOut;
  else if (s.Turn == kTurnNone && s.PeerLeft && s.SowStep == 0)
    f.kind = StatusKind::kPeerLeft;
  else if (s.OwnNo != 0 && s.SowStep > 0)
    f.kind = StatusKind::kNoGameStillSowing;
  else if (s.OwnNo != 0 && PitsEmpty(s))
    f.kind = StatusKind::kNoGameAfterResult;
  else
    f.kind = StatusKind::kNoGame;
  return f;
}

ButtonRest WhyButtonRests(const GameState& s, int region, const DescribeContext& context) {
  ButtonBlock why = WhyButtonUnavailable(s, region);
  // A game button in a game waits for Esc whatever the seeds do: say that.
  if (why == ButtonBlock::kMoveBeingSown && !ButtonAvailable(region, s.Turn))
    why = s.Turn == kTurnFinished ? ButtonBlock::kGameFinished : ButtonBlock::kGameRunning;
  switch (why) {
    case ButtonBlock::kGameRunning:
      return ButtonRest::kGameRunning;
    case ButtonBlock::kGameFinished:
      return ButtonRest::kGameFinished;
    case ButtonBlock::kMoveBeingSown:
      return ButtonRest::kMoveBeingSown;
    case ButtonBlock::kNone:
      // Loading counts only when nothing else blocks, and the range test relies on these button
      // numbers being consecutive.
      if (context.memory_loading && region >= kButtonComputer && region <= kButtonSecondCopy)
        return ButtonRest::kMemoryLoading;
      return ButtonRest::kNone;
    case ButtonBlock::kNotAButton:
      break;
  }
  return ButtonRest::kNone;
}

HintRest WhyNoHint(const GameState& s) {
  if (s.Turn == kTurnNone) return HintRest::kNoGame;
  if (s.Turn == kTurnFinished) return HintRest::kGameFinished;
  if (s.SowStep != 0 || s.CompMove != 0) return HintRest::kMoveBeingSown;
  for (int cell = 1; cell < kCellCount; ++cell)
    if (CanXodFrom(s, cell)) return HintRest::kNone;
  // No cell can be started, so the move belongs to the other side.
  return s.LinkMode ? HintRest::kOtherCopysMove : HintRest::kComputersMove;
}

// Searches PitForKey backwards, so both directions agree; 0 means no key plays the cell.
int KeyForPit(const GameState& s, int cell) {
  for (int key = 1; key <= 6; ++key)
    if (PitForKey(s, key) == cell) return key;
  return 0;
}

}  // namespace quorin
