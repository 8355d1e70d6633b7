// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's sentences for what is on the board, in the player's language:
// tooltips, the rules window's status line and the screen reader's names.
// Each is a whole translatable sentence (context "Board") made from the
// engine's facts (quorin/engine/describe.h); English is the source text.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "quorin/engine/describe.h"

namespace quorin::ui {

// "Your pit 3", "Computer's store", "Back player's pit 1". Empty for a
// number that is no cell.
QString CellName(const GameState& s, int cell);

// "Your pit 3: 5 seeds"; the name alone while no game is on the board.
QString CellText(const GameState& s, int cell);

// Whose move it is and the score ("Your move. You 12, computer 9."), who won
// ("You won 39 to 33. Esc clears the board."), or that no game is on.
QString StatusLine(const GameState& s);

// "You won 39 to 33.", "A draw, 36 to 36."
QString ResultText(const GameResult& result);

// The status line, and during a game the result of the one before it when
// there was one ("Last game: you won 39 to 33.").
QString StatusWithLastResult(const GameState& s, const std::optional<GameResult>& last_result);

// What button `region` (14 to 19) does: "New game against the computer".
QString ButtonName(int region);

// Why the button does nothing now ("A game is on: Esc ends it"); empty when
// a click would do what it says.
QString ButtonReason(const GameState& s, int region, const DescribeContext& context = {});

// The entries of the board's context menu: the levels of the computer and
// the commands the buttons also give.
enum class MenuEntry : std::uint8_t {
  kAgainstComputer,
  kEasy,
  kLearning,
  kStrong,
  kTwoPeople,
  kSecondCopy,
  kUndo,
  kRedo,
  kHint,
  // The game's review and the record of games, in windows of their own.
  kReview,
  kStatistics,
  kHowToPlay,
  kMinimise,
  kClose
};
QString MenuText(MenuEntry entry);

// Why Undo (Ctrl+Z) or Redo (Ctrl+Y) cannot act now; empty when it acts, at
// once or as soon as the seeds have settled.
QString UndoReason(const GameState& s);
QString RedoReason(const GameState& s);
// The hint for the person to move: pit `pit` (1 to 6, as its keys count
// it), with what best play makes of it when that is proven (`margin`: the
// store difference the game ends with, the mover's view), else whether the
// move at least is proven best: "Hint: pit 3, with best play you finish 4
// seeds ahead."
QString HintText(int pit, std::optional<int> margin, bool proven_best);
// Why no hint can be given now, empty when one can; `thinking` when one is
// being worked out already.
QString HintReason(const GameState& s, bool thinking);

// Why "Review this game" does nothing now: no move played in this game, and
// none finished since.
QString NoReviewReason();

// Everything a pointer resting on `region` should be told, one line each:
// a cell's name and count, whether and how it can be played, and the status
// during or after a game; a button's name and, when it does nothing now, why.
// Empty for -1.
QString RegionTip(const GameState& s, int region, const DescribeContext& context = {});

}  // namespace quorin::ui
