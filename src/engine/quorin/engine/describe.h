// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What there is to say about the board: whose each cell is and what it
// holds, whose move it is or who won, and why a button does nothing now.
// Tooltips, the rules window and the screen reader's view all say the same
// through these, so they never disagree. The words themselves are the
// window's (quorin/ui/texts.h), in the player's language; these are the facts
// each sentence is made of. No Qt.
#pragma once

#include <optional>

#include "quorin/engine/turn.h"

namespace quorin {

struct GameState;

// Who a side is, named after the game's mode (ModeOf): you and the computer;
// the front and the back player at one screen; you and the other copy; you
// and the other side before any game. A game left with Esc keeps its mode,
// so its result is told in its names.
enum class Party : std::uint8_t { kYou, kFrontPlayer, kComputer, kBackPlayer, kOtherCopy, kOtherSide };

Party PartyOf(GameMode mode, int side);

// What the words need to know beyond the game itself.
struct DescribeContext {
  // The computer's memory is still being read; the game buttons wait for it.
  bool memory_loading = false;
};

struct CellFacts {
  Party owner = Party::kYou;
  bool store = false;
  // A pit's number in its owner's sowing order (1 to 6): cell 8 is side 2's
  // pit 1, as its keys count. 0 for a store.
  int pit = 0;
  // The seeds in it; none while no game is on the board, which shows none.
  std::optional<int> seeds;
};

// Nothing for a number that is no cell.
std::optional<CellFacts> DescribeCell(const GameState& s, int cell);

// A game's end: who won and by how much, the fuller store first.
struct GameResult {
  bool draw = false;
  Party winner = Party::kYou;  // when not a draw
  int high = 0;
  int low = 0;
  bool operator==(const GameResult&) const = default;
};

// The result of the game whose final position is on the board, also after
// Esc has cleared it from view; nothing when no finished game is there.
std::optional<GameResult> FinishedResult(const GameState& s);

// Both stores, each with its side's name.
struct ScoreFacts {
  Party side1 = Party::kYou;
  Party side2 = Party::kOtherSide;
  int store1 = 0;
  int store2 = 0;
};

enum class StatusKind : std::uint8_t {
  kMove,               // a side is to move: `mover`, then the score
  kSowingMove,         // a side's move is being sown: `mover`, then the score
  kWaitingForPeer,     // a second copy's game waits for its partner; you may move first
  kFinished,           // `result` on view; Esc clears the board
  kKeptOut,            // two other copies play each other, so this one stayed out
  kPeerLeft,           // the other copy left the game, which ended: `score` as it was
  kNoGameStillSowing,  // Esc came while a move was being sown
  kNoGameAfterResult,  // no game on, the last game's `result` still in the cells
  kNoGame,             // no game on: a game button starts one
};

struct StatusFacts {
  StatusKind kind = StatusKind::kNoGame;
  Party mover = Party::kYou;
  ScoreFacts score;
  GameResult result;
};

StatusFacts DescribeStatus(const GameState& s);

// Why a button does nothing now, for the player.
enum class ButtonRest : std::uint8_t { kNone, kGameRunning, kGameFinished, kMoveBeingSown, kMemoryLoading };

ButtonRest WhyButtonRests(const GameState& s, int region, const DescribeContext& context = {});

// Why the person here can be given no hint now: no game on, the game is
// over, seeds are moving (or the computer's pick is on view), or the side to
// move is played by the computer or at the other copy.
enum class HintRest : std::uint8_t { kNone, kNoGame, kGameFinished, kMoveBeingSown, kComputersMove, kOtherCopysMove };

HintRest WhyNoHint(const GameState& s);

// The key (1 to 6) that stands for `cell` now (PitForKey), or 0 for none.
int KeyForPit(const GameState& s, int cell);

}  // namespace quorin
