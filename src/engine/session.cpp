// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/session.h"

#include "quorin/engine/rules.h"

namespace quorin {

GameMode ModeOf(const GameState& s) {
  if (s.LinkMode) return GameMode::kSecondCopy;
  if (s.ComputerSide > 0) return GameMode::kComputer;
  return s.OwnNo > 0 ? GameMode::kTwoPeople : GameMode::kNone;
}

void StartIdle(GameState& s) {
  s.PressedRegion.fill(0);
  s.SowStep = 0;
  s.CompMove = 0;
  s.AwaitingPeer = 0;
  s.Turn = kTurnNone;
}

void StartGame(GameState& s, GameMode mode, std::optional<int> first_mover) {
  if (mode == GameMode::kNone) return;
  s.PeerLeft = false;
  s.KeptOut = false;
  s.OwnNo = 1;
  s.ComputerSide = mode == GameMode::kComputer ? 2 : 0;
  s.PeerNo = mode == GameMode::kComputer ? 0 : 2;
  s.LinkMode = mode == GameMode::kSecondCopy;
  NewGame(s);
  if (mode == GameMode::kSecondCopy) {
    // Until the first move, here or from the other copy, settles who is
    // number 1.
    s.AwaitingPeer = 1;
    return;
  }
  if (first_mover) s.Turn = *first_mover == 2 ? kTurnSide2 : kTurnSide1;
}

void UndoSharedFileStart(GameState& s) {
  s.AwaitingPeer = 0;
  s.Turn = kTurnNone;
  s.LinkMode = false;
}

bool JoinAnnouncedGame(GameState& s, int pit) {
  if (pit < 1 || pit > 6 || s.Board[pit + 7] == 0 || s.SowStep != 0) return false;
  s.OwnNo = 2;
  s.PeerNo = 1;
  s.Turn = kTurnSide2;
  return XodFrom(s, pit + 7);
}

bool TakeBackAndJoin(GameState& s, int pit) {
  if (pit < 1 || pit > 6 || !s.LinkMode) return false;
  s.SowStep = 0;
  s.SowFrom = 0;
  s.SowCount = 0;
  // The board as the game began; the memory forgets the taken-back moves'
  // part in this game.
  NewGame(s);
  return JoinAnnouncedGame(s, pit);
}

void EndGameOtherCopyLeft(GameState& s) {
  if (s.SowStep != 0) return;
  s.PeerLeft = true;
  EndGame(s);
}

void StayOut(GameState& s) {
  s.AwaitingPeer = 0;
  s.PeerLeft = false;
  s.KeptOut = true;
  EndGame(s);
}

void EndGame(GameState& s) { s.Turn = kTurnNone; }

ButtonBlock WhyButtonUnavailable(const GameState& s, int region) {
  if (!IsButton(region)) return ButtonBlock::kNotAButton;
  if (s.SowStep != 0) return ButtonBlock::kMoveBeingSown;
  if (ButtonAvailable(region, s.Turn)) return ButtonBlock::kNone;
  return s.Turn == kTurnFinished ? ButtonBlock::kGameFinished : ButtonBlock::kGameRunning;
}

bool Session::StartGame(GameMode mode) {
  // As the menu allows it: no game on, no seed moving, the memory here.
  if (mode == GameMode::kNone || s_.Turn != kTurnNone || s_.SowStep != 0 || s_.MemoryLoading) return false;
  if (mode != GameMode::kSecondCopy) {
    quorin::StartGame(s_, mode);
    return true;
  }
  return link_ != nullptr && link_->StartSharedFileGame(s_);
}

void Session::Esc() { EndGame(s_); }

bool Session::CanPlay(int cell) const { return CanXodFrom(s_, cell); }

bool Session::PlayPit(int cell) {
  if (!CanXodFrom(s_, cell)) return false;
  // The other copy hears of the move before it starts here.
  if (s_.LinkMode && (link_ == nullptr || !link_->SendXod(s_, cell))) return false;
  return XodFrom(s_, cell);
}

bool Session::ClickActs(int region) const {
  if (IsCell(region)) return CanPlay(region);
  // Press holds only an available button; Release runs a held one.
  return ButtonAvailable(region) && CommandsRun();
}

void Session::Press(int region) {
  if (ButtonAvailable(region)) s_.PressedRegion[region] = kHeld;
}

WindowCommand Session::Release(int region) {
  WindowCommand command = WindowCommand::kNone;
  if (IsCell(region)) PlayPit(region);
  if (CommandsRun() && IsButton(region) && s_.PressedRegion[region] == kHeld) {
    switch (region) {
      case kButtonComputer:
        StartGame(GameMode::kComputer);
        break;
      case kButtonTwoPeople:
        StartGame(GameMode::kTwoPeople);
        break;
      case kButtonSecondCopy:
        StartGame(GameMode::kSecondCopy);
        break;
      case kButtonBook:
        command = WindowCommand::kShowRules;
        break;
      case kButtonMinimise:
        command = WindowCommand::kMinimise;
        break;
      case kButtonClose:
        command = WindowCommand::kClose;
        break;
      default:
        break;
    }
  }
  for (int b = kFirstButton; b <= kLastButton; ++b) s_.PressedRegion[b] = 0;
  return command;
}

int PitForKey(const GameState& s, int key) {
  if (key < 1 || key > 6) return -1;
  if (s.Turn == kTurnSide2 && ModeOf(s) == GameMode::kTwoPeople) return key + kStore1;
  return key;
}

bool Session::Key(char key) {
  if (key == kEscKey) {
    Esc();
    return false;
  }
  if (key < '1' || key > '6') return false;
  return PlayPit(PitForKey(s_, key - '0'));
}

}  // namespace quorin
