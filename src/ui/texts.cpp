// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/texts.h"

#include <QCoreApplication>

#include "quorin/engine/buttons.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"

namespace quorin::ui {

namespace {

QString Tr(const char* source) { return QCoreApplication::translate("Board", source); }

// Every sentence that names a side, once for each side: word order, case
// and agreement differ between languages, so no sentence is put together
// from a name.
struct PartySentences {
  const char* pit;
  const char* store;
  const char* move;
  const char* sowing;
  const char* won;
  const char* last_won;
};

// clang-format off
constexpr PartySentences kSentences[] = {
    // Party::kYou
    {QT_TRANSLATE_NOOP("Board", "Your pit %1"), QT_TRANSLATE_NOOP("Board", "Your store"),
     QT_TRANSLATE_NOOP("Board", "Your move."), QT_TRANSLATE_NOOP("Board", "Sowing your move."),
     QT_TRANSLATE_NOOP("Board", "You won %1 to %2."), QT_TRANSLATE_NOOP("Board", "Last game: you won %1 to %2.")},
    // Party::kFrontPlayer: the person at this screen who plays the front row against a second person
    {QT_TRANSLATE_NOOP("Board", "Front player's pit %1"), QT_TRANSLATE_NOOP("Board", "Front player's store"),
     QT_TRANSLATE_NOOP("Board", "The front player's move."), QT_TRANSLATE_NOOP("Board", "Sowing the front player's move."),
     QT_TRANSLATE_NOOP("Board", "The front player won %1 to %2."),
     QT_TRANSLATE_NOOP("Board", "Last game: the front player won %1 to %2.")},
    // Party::kComputer
    {QT_TRANSLATE_NOOP("Board", "Computer's pit %1"), QT_TRANSLATE_NOOP("Board", "Computer's store"),
     QT_TRANSLATE_NOOP("Board", "The computer's move."), QT_TRANSLATE_NOOP("Board", "Sowing the computer's move."),
     QT_TRANSLATE_NOOP("Board", "The computer won %1 to %2."),
     QT_TRANSLATE_NOOP("Board", "Last game: the computer won %1 to %2.")},
    // Party::kBackPlayer: the second person at this screen, who plays the back row
    {QT_TRANSLATE_NOOP("Board", "Back player's pit %1"), QT_TRANSLATE_NOOP("Board", "Back player's store"),
     QT_TRANSLATE_NOOP("Board", "The back player's move."), QT_TRANSLATE_NOOP("Board", "Sowing the back player's move."),
     QT_TRANSLATE_NOOP("Board", "The back player won %1 to %2."),
     QT_TRANSLATE_NOOP("Board", "Last game: the back player won %1 to %2.")},
    // Party::kOtherCopy: the person at a second running copy of the game
    {QT_TRANSLATE_NOOP("Board", "Other copy's pit %1"), QT_TRANSLATE_NOOP("Board", "Other copy's store"),
     QT_TRANSLATE_NOOP("Board", "The other copy's move."), QT_TRANSLATE_NOOP("Board", "Sowing the other copy's move."),
     QT_TRANSLATE_NOOP("Board", "The other copy won %1 to %2."),
     QT_TRANSLATE_NOOP("Board", "Last game: the other copy won %1 to %2.")},
    // Party::kOtherSide: side 2 before any game has been chosen
    {QT_TRANSLATE_NOOP("Board", "Other side's pit %1"), QT_TRANSLATE_NOOP("Board", "Other side's store"),
     QT_TRANSLATE_NOOP("Board", "The other side's move."), QT_TRANSLATE_NOOP("Board", "Sowing the other side's move."),
     QT_TRANSLATE_NOOP("Board", "The other side won %1 to %2."),
     QT_TRANSLATE_NOOP("Board", "Last game: the other side won %1 to %2.")},
};
// clang-format on

const PartySentences& SentencesOf(Party p) { return kSentences[static_cast<int>(p)]; }

// Both stores, named as the game's mode names its sides.
QString ScoreText(const ScoreFacts& f) {
  const char* source = nullptr;
  if (f.side1 == Party::kFrontPlayer)
    //: The score of a game of two people at one screen: the front row's store, then the back row's.
    source = QT_TRANSLATE_NOOP("Board", "Front %1, back %2.");
  else if (f.side2 == Party::kComputer)
    source = QT_TRANSLATE_NOOP("Board", "You %1, computer %2.");
  else if (f.side2 == Party::kOtherCopy)
    source = QT_TRANSLATE_NOOP("Board", "You %1, other copy %2.");
  else
    source = QT_TRANSLATE_NOOP("Board", "You %1, other side %2.");
  return Tr(source).arg(f.store1).arg(f.store2);
}

QString LastResultText(const GameResult& r) {
  if (r.draw) return Tr(QT_TRANSLATE_NOOP("Board", "Last game: a draw, %1 to %2.")).arg(r.high).arg(r.low);
  return Tr(SentencesOf(r.winner).last_won).arg(r.high).arg(r.low);
}

// Sentences in a row.
QString Then(const QString& first, const QString& second) { return first + QLatin1Char(' ') + second; }

}  // namespace

QString CellName(const GameState& s, int cell) {
  const std::optional<CellFacts> f = DescribeCell(s, cell);
  if (!f) return {};
  const PartySentences& words = SentencesOf(f->owner);
  return f->store ? Tr(words.store) : Tr(words.pit).arg(f->pit);
}

QString CellText(const GameState& s, int cell) {
  const std::optional<CellFacts> f = DescribeCell(s, cell);
  if (!f) return {};
  if (!f->seeds) return CellName(s, cell);
  //: A pit's or a store's name ("Your pit 3"), then the seeds in it.
  return QCoreApplication::translate("Board", "%1: %n seed(s)", nullptr, *f->seeds).arg(CellName(s, cell));
}

QString ResultText(const GameResult& r) {
  if (r.draw) return Tr(QT_TRANSLATE_NOOP("Board", "A draw, %1 to %2.")).arg(r.high).arg(r.low);
  return Tr(SentencesOf(r.winner).won).arg(r.high).arg(r.low);
}

QString StatusLine(const GameState& s) {
  const StatusFacts f = DescribeStatus(s);
  switch (f.kind) {
    case StatusKind::kMove:
      return Then(Tr(SentencesOf(f.mover).move), ScoreText(f.score));
    case StatusKind::kSowingMove:
      return Then(Tr(SentencesOf(f.mover).sowing), ScoreText(f.score));
    case StatusKind::kWaitingForPeer:
      return Then(Tr(QT_TRANSLATE_NOOP("Board", "Waiting for the other copy; you may move first.")),
                  ScoreText(f.score));
    case StatusKind::kFinished:
      return Then(ResultText(f.result), Tr(QT_TRANSLATE_NOOP("Board", "Esc clears the board.")));
    case StatusKind::kKeptOut:
      return Tr(QT_TRANSLATE_NOOP(
          "Board", "Two other copies in this folder are playing each other, so this copy stayed out of their game."));
    case StatusKind::kPeerLeft:
      //: %1 is this player's store, %2 the other copy's, when the other copy left.
      return Tr(QT_TRANSLATE_NOOP(
                    "Board",
                    "The other copy has left, so the game has ended. The score was: you %1, the other copy %2."))
          .arg(f.score.store1)
          .arg(f.score.store2);
    case StatusKind::kNoGameStillSowing:
      return Tr(QT_TRANSLATE_NOOP("Board", "No game on; the last move is still being sown."));
    case StatusKind::kNoGameAfterResult:
      return Then(Tr(QT_TRANSLATE_NOOP("Board", "No game on.")), LastResultText(f.result));
    case StatusKind::kNoGame:
      break;
  }
  return Tr(QT_TRANSLATE_NOOP("Board", "No game on: a game button starts one."));
}

QString StatusWithLastResult(const GameState& s, const std::optional<GameResult>& last_result) {
  QString status = StatusLine(s);
  if (last_result && !FinishedResult(s)) status = Then(status, LastResultText(*last_result));
  return status;
}

QString ButtonName(int region) {
  switch (region) {
    case kButtonComputer:
      return Tr(QT_TRANSLATE_NOOP("Board", "New game against the computer"));
    case kButtonTwoPeople:
      return Tr(QT_TRANSLATE_NOOP("Board", "New game of two people at this screen; the second plays the back row"));
    case kButtonSecondCopy:
      return Tr(QT_TRANSLATE_NOOP("Board", "New game against a second copy of Quorin started in the same folder"));
    case kButtonBook:
      return Tr(QT_TRANSLATE_NOOP("Board", "How to play Quorin: the rules, the buttons and the keys (F1)"));
    case kButtonMinimise:
      return Tr(QT_TRANSLATE_NOOP("Board", "Minimise Quorin"));
    case kButtonClose:
      return Tr(QT_TRANSLATE_NOOP("Board", "Close Quorin"));
    default:
      return {};
  }
}

QString MenuText(MenuEntry entry) {
  switch (entry) {
    case MenuEntry::kAgainstComputer:
      return Tr(QT_TRANSLATE_NOOP("Board", "New game against the computer"));
    case MenuEntry::kEasy:
      //: A level of the computer: gentle, for beginners.
      return Tr(QT_TRANSLATE_NOOP("Board", "Easy"));
    case MenuEntry::kLearning:
      //: A level of the computer: the game's own, which learns from the games played.
      return Tr(QT_TRANSLATE_NOOP("Board", "Learning"));
    case MenuEntry::kStrong:
      //: A level of the computer: it searches ahead, up to a second a move.
      return Tr(QT_TRANSLATE_NOOP("Board", "Strong"));
    case MenuEntry::kTwoPeople:
      return Tr(QT_TRANSLATE_NOOP("Board", "Two people at this screen"));
    case MenuEntry::kSecondCopy:
      return Tr(QT_TRANSLATE_NOOP("Board", "Against a second copy"));
    case MenuEntry::kUndo:
      //: The menu's entry that takes back the last move (Ctrl+Z).
      return Tr(QT_TRANSLATE_NOOP("Board", "Undo"));
    case MenuEntry::kRedo:
      //: The menu's entry that plays a taken-back move again (Ctrl+Y).
      return Tr(QT_TRANSLATE_NOOP("Board", "Redo"));
    case MenuEntry::kHint:
      //: The menu's entry that shows the best move for the person to move (the H key).
      return Tr(QT_TRANSLATE_NOOP("Board", "Hint"));
    case MenuEntry::kReview:
      //: The menu's entry that opens the review of the game on the board, or of the last one.
      return Tr(QT_TRANSLATE_NOOP("Board", "Review this game"));
    case MenuEntry::kStatistics:
      //: The menu's entry that opens the record of games won, lost and drawn.
      return Tr(QT_TRANSLATE_NOOP("Board", "Statistics"));
    case MenuEntry::kHowToPlay:
      return Tr(QT_TRANSLATE_NOOP("Board", "How to play"));
    case MenuEntry::kMinimise:
      //: The menu's entry, as button 18 does.
      return Tr(QT_TRANSLATE_NOOP("Board", "Minimise"));
    case MenuEntry::kClose:
      //: The menu's entry, as button 19 does.
      return Tr(QT_TRANSLATE_NOOP("Board", "Close"));
  }
  return {};
}

namespace {

QString UndoBlockText(UndoBlock block, const char* nothing) {
  switch (block) {
    case UndoBlock::kNoGame:
      return Tr(QT_TRANSLATE_NOOP("Board", "No game is on the board"));
    case UndoBlock::kSecondCopy:
      return Tr(QT_TRANSLATE_NOOP("Board", "Not in a game with a second copy: it has seen the moves"));
    case UndoBlock::kGameFinished:
      return Tr(QT_TRANSLATE_NOOP("Board", "The game is over: its moves stay as they were played"));
    case UndoBlock::kNothing:
      return Tr(nothing);
    case UndoBlock::kMovesUnderWay:
    case UndoBlock::kNone:
      break;
  }
  return {};
}

}  // namespace

QString UndoReason(const GameState& s) {
  return UndoBlockText(WhyNoUndo(s), s.ComputerSide != 0 ? QT_TRANSLATE_NOOP("Board", "No move of yours to take back")
                                                         : QT_TRANSLATE_NOOP("Board", "No move to take back"));
}

QString RedoReason(const GameState& s) {
  return UndoBlockText(WhyNoRedo(s), QT_TRANSLATE_NOOP("Board", "No move taken back to play again"));
}

QString NoReviewReason() { return Tr(QT_TRANSLATE_NOOP("Board", "No move has been played in this game yet")); }

QString ButtonReason(const GameState& s, int region, const DescribeContext& context) {
  switch (WhyButtonRests(s, region, context)) {
    case ButtonRest::kGameRunning:
      return Tr(QT_TRANSLATE_NOOP("Board", "A game is on: Esc ends it"));
    case ButtonRest::kGameFinished:
      return Tr(QT_TRANSLATE_NOOP("Board", "Esc clears the finished game first"));
    case ButtonRest::kMoveBeingSown:
      return Tr(QT_TRANSLATE_NOOP("Board", "Seeds are moving: wait until they have fallen"));
    case ButtonRest::kMemoryLoading:
      return Tr(QT_TRANSLATE_NOOP("Board", "The computer's memory is still loading"));
    case ButtonRest::kNone:
      break;
  }
  return {};
}

QString HintText(int pit, std::optional<int> margin, bool proven_best) {
  if (!margin)
    return Tr(proven_best ? QT_TRANSLATE_NOOP("Board", "Hint: pit %1, the best move, its value not proven.")
                          : QT_TRANSLATE_NOOP("Board", "Hint: pit %1, the best move found, not proven."))
        .arg(pit);
  if (*margin == 0) return Tr(QT_TRANSLATE_NOOP("Board", "Hint: pit %1, with best play the game is drawn.")).arg(pit);
  if (*margin > 0)
    return QCoreApplication::translate("Board", "Hint: pit %1, with best play you finish %n seed(s) ahead.", nullptr,
                                       *margin)
        .arg(pit);
  return QCoreApplication::translate("Board", "Hint: pit %1, with best play you finish %n seed(s) behind.", nullptr,
                                     -*margin)
      .arg(pit);
}

QString HintReason(const GameState& s, bool thinking) {
  switch (WhyNoHint(s)) {
    case HintRest::kNoGame:
      return Tr(QT_TRANSLATE_NOOP("Board", "No game is on"));
    case HintRest::kGameFinished:
      return Tr(QT_TRANSLATE_NOOP("Board", "The game is over"));
    case HintRest::kMoveBeingSown:
      return Tr(QT_TRANSLATE_NOOP("Board", "Seeds are moving: wait until they have fallen"));
    case HintRest::kComputersMove:
      return Tr(QT_TRANSLATE_NOOP("Board", "It is the computer's move"));
    case HintRest::kOtherCopysMove:
      return Tr(QT_TRANSLATE_NOOP("Board", "It is the other copy's move"));
    case HintRest::kNone:
      break;
  }
  return thinking ? Tr(QT_TRANSLATE_NOOP("Board", "The hint is being worked out")) : QString();
}

QString RegionTip(const GameState& s, int region, const DescribeContext& context) {
  if (IsButton(region)) {
    const QString reason = ButtonReason(s, region, context);
    return reason.isEmpty() ? ButtonName(region) : ButtonName(region) + QLatin1Char('\n') + reason;
  }
  if (!IsCell(region)) return {};
  QString tip = CellText(s, region);
  if (CanXodFrom(s, region)) {
    const int key = KeyForPit(s, region);
    tip +=
        QLatin1Char('\n') + (key > 0 ? Tr(QT_TRANSLATE_NOOP("Board", "Click it or press %1 to sow its seeds")).arg(key)
                                     : Tr(QT_TRANSLATE_NOOP("Board", "Click it to sow its seeds")));
  }
  return tip + QLatin1Char('\n') + StatusLine(s);
}

}  // namespace quorin::ui
