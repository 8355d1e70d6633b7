// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/describe.h"

#include <algorithm>

#include "quorin/engine/rules.h"

namespace quorin {

namespace {

// How one side is called in each kind of game.
struct SideWords {
  const char* owner;  // before a cell: "Your pit 3", "Computer's store"
  const char* mover;  // "Your move", "The computer's move"
  const char* who;    // "You won", "The computer won"
  const char* score;  // "You 12, computer 9"
};

SideWords WordsFor(GameMode mode, int side) {
  if (side == 1) {
    if (mode == GameMode::kTwoPeople) return {"Front player's", "The front player's", "The front player", "Front"};
    return {"Your", "Your", "You", "You"};
  }
  switch (mode) {
    case GameMode::kComputer:
      return {"Computer's", "The computer's", "The computer", "computer"};
    case GameMode::kTwoPeople:
      return {"Back player's", "The back player's", "The back player", "back"};
    case GameMode::kSecondCopy:
      return {"Other copy's", "The other copy's", "The other copy", "other copy"};
    case GameMode::kNone:
      break;
  }
  return {"Other side's", "The other side's", "The other side", "other side"};
}

// For the middle of a sentence: "the computer's move", "you won".
std::string Lowered(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

bool PitsEmpty(const GameState& s) {
  for (int c = 1; c < kCellCount; ++c)
    if (c != kStore1 && s.Board[c] != 0) return false;
  return true;
}

// "You won 39 to 33", "A draw, 36 to 36": the fuller store first.
std::string Result(const GameState& s) {
  const GameMode o = ModeOf(s);
  const int mine = s.Board[kStore1];
  const int theirs = s.Board[kStore2];
  if (mine == theirs) return "A draw, " + std::to_string(mine) + " to " + std::to_string(theirs);
  const int winner = mine > theirs ? 1 : 2;
  return std::string(WordsFor(o, winner).who) + " won " + std::to_string(std::max(mine, theirs)) + " to " +
         std::to_string(std::min(mine, theirs));
}

}  // namespace

std::string SeedCount(int n) { return std::to_string(n) + (n == 1 ? " seed" : " seeds"); }

std::string CellName(const GameState& s, int cell) {
  if (cell < 0 || cell >= kCellCount) return {};
  const GameMode o = ModeOf(s);
  const int side = cell >= 1 && cell <= kStore1 ? 1 : 2;
  std::string name = WordsFor(o, side).owner;
  if (cell == kStore1 || cell == kStore2) return name + " store";
  return name + " pit " + std::to_string(side == 1 ? cell : cell - kStore1);
}

std::string CellText(const GameState& s, int cell) {
  std::string name = CellName(s, cell);
  if (name.empty() || s.Turn == kTurnNone) return name;
  return name + ": " + SeedCount(s.Board[cell]);
}

std::string Score(const GameState& s) {
  const GameMode o = ModeOf(s);
  return std::string(WordsFor(o, 1).score) + " " + std::to_string(s.Board[kStore1]) + ", " + WordsFor(o, 2).score +
         " " + std::to_string(s.Board[kStore2]);
}

std::string StatusLine(const GameState& s) {
  const GameMode o = ModeOf(s);
  if (s.Turn == kTurnSide1 || s.Turn == kTurnSide2) {
    std::string whose = std::string(WordsFor(o, s.Turn).mover) + " move";
    if (s.AwaitingPeer > 0)
      whose = "Waiting for the other copy; you may move first";
    else if (s.SowStep > 0)
      whose = "Sowing " + Lowered(whose);
    return whose + ". " + Score(s) + ".";
  }
  if (s.Turn == kTurnFinished) return Result(s) + ". Esc clears the board.";
  if (s.Turn == kTurnNone && s.KeptOut)
    return "Two other copies in this folder are playing each other, so this copy stayed out of their game.";
  if (s.Turn == kTurnNone && s.PeerLeft && s.SowStep == 0)
    return "The other copy has left, so the game has ended. The score was: you " + std::to_string(s.Board[kStore1]) +
           ", the other copy " + std::to_string(s.Board[kStore2]) + ".";
  if (s.OwnNo != 0 && s.SowStep > 0) return "No game on; the last move is still being sown.";
  if (s.OwnNo != 0 && PitsEmpty(s)) return "No game on. Last game: " + Lowered(Result(s)) + ".";
  return "No game on: a game button starts one.";
}

std::string FinishedResult(const GameState& s) {
  // Esc after the end leaves the final position in the cells, off view.
  const bool finished = s.Turn == 3 || (s.Turn == 0 && s.OwnNo != 0 && s.SowStep == 0 && PitsEmpty(s));
  return finished ? Result(s) : std::string();
}

std::string StatusWithLastResult(const GameState& s, const std::string& last_result) {
  std::string status = StatusLine(s);
  if (!last_result.empty() && FinishedResult(s).empty()) status += " Last game: " + Lowered(last_result) + ".";
  return status;
}

std::string ButtonName(int region) {
  switch (region) {
    case kButtonComputer:
      return "New game against the computer";
    case kButtonTwoPeople:
      return "New game of two people at this screen; the second plays the back row";
    case kButtonSecondCopy:
      return "New game against a second copy of Quorin started in the same folder";
    case kButtonBook:
      return "How to play Quorin: the rules, the buttons and the keys (F1)";
    case kButtonMinimise:
      return "Minimise Quorin";
    case kButtonClose:
      return "Close Quorin";
    default:
      return {};
  }
}

std::string ButtonReason(const GameState& s, int region, const DescribeContext& context) {
  ButtonBlock why = WhyButtonUnavailable(s, region);
  // A game button in a game waits for Esc whatever the seeds do: say that.
  if (why == ButtonBlock::kMoveBeingSown && !ButtonAvailable(region, s.Turn))
    why = s.Turn == kTurnFinished ? ButtonBlock::kGameFinished : ButtonBlock::kGameRunning;
  switch (why) {
    case ButtonBlock::kGameRunning:
      return "A game is on: Esc ends it";
    case ButtonBlock::kGameFinished:
      return "Esc clears the finished game first";
    case ButtonBlock::kMoveBeingSown:
      return "Seeds are moving: wait until they have fallen";
    case ButtonBlock::kNone:
      if ((context.memory_loading || s.MemoryLoading) && region >= kButtonComputer && region <= kButtonSecondCopy)
        return "The computer's memory is still loading";
      return {};
    case ButtonBlock::kNotAButton:
      break;
  }
  return {};
}

int KeyForPit(const GameState& s, int cell) {
  for (int key = 1; key <= 6; ++key)
    if (PitForKey(s, key) == cell) return key;
  return 0;
}

std::string RegionTip(const GameState& s, int region, const DescribeContext& context) {
  if (IsButton(region)) {
    const std::string reason = ButtonReason(s, region, context);
    return ButtonName(region) + (reason.empty() ? "" : "\n" + reason);
  }
  if (!IsCell(region)) return {};
  std::string tip = CellText(s, region);
  if (CanXodFrom(s, region)) {
    const int key = KeyForPit(s, region);
    tip += key > 0 ? "\nClick it or press " + std::to_string(key) + " to sow its seeds" : "\nClick it to sow its seeds";
  }
  return tip + "\n" + StatusLine(s);
}

}  // namespace quorin
