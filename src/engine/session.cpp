// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/session.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "quorin/engine/game_state.h"
#include "quorin/engine/player.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"

namespace quorin {

GameMode ModeOf(const Game& g) { return g.Mode; }

void StartIdle(GameState& s) {
  s.PressedRegion.fill(0);
  s.SowStep = 0;
  s.CompMove = 0;
  s.AwaitingPeer = 0;
  s.Turn = kTurnNone;
}

void StartGame(GameState& s, PositionMemory& brain, GameMode mode, std::optional<int> first_mover) {
  if (mode == GameMode::kNone) return;
  s.Mode = mode;
  s.PeerLeft = false;
  s.KeptOut = false;
  s.OwnNo = 1;
  s.ComputerSide = mode == GameMode::kComputer ? 2 : 0;
  s.PeerNo = mode == GameMode::kComputer ? 0 : 2;
  s.LinkMode = mode == GameMode::kSecondCopy;
  NewGame(s, brain);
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
  // What is left is number 1 of two, with no computer: two people here.
  s.Mode = GameMode::kTwoPeople;
}

bool JoinAnnouncedGame(GameState& s, PositionMemory& brain, int pit) {
  if (pit < 1 || pit > 6 || s.Board[pit + 7] == 0 || s.SowStep != 0) return false;
  s.OwnNo = 2;
  s.PeerNo = 1;
  s.Turn = kTurnSide2;
  return XodFrom(s, brain, pit + 7);
}

bool TakeBackAndJoin(GameState& s, PositionMemory& brain, int pit) {
  if (pit < 1 || pit > 6 || !s.LinkMode) return false;
  s.SowStep = 0;
  s.SowFrom = 0;
  s.SowCount = 0;
  // The board as the game began; the memory forgets the taken-back moves'
  // part in this game.
  NewGame(s, brain);
  return JoinAnnouncedGame(s, brain, pit);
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

namespace {

int SideOf(int pit) { return IsPitOfSide1(pit) ? 1 : 2; }

// A move from `pit`, seed by seed as the ticks sow it, then settled.
bool PlayWhole(GameState& s, PositionMemory& brain, int pit) {
  if (!XodFrom(s, brain, pit)) return false;
  while (s.SowStep != 0) {
    SowNextSeed(s);
    AdvanceSow(s, brain);
  }
  return true;
}

UndoBlock WhyNoTakeBackOrReplay(const GameState& s) {
  if (s.Turn == kTurnNone) return UndoBlock::kNoGame;
  if (s.LinkMode || ModeOf(s) == GameMode::kSecondCopy) return UndoBlock::kSecondCopy;
  if (s.Turn == kTurnFinished) return UndoBlock::kGameFinished;
  if (s.SowStep != 0 || s.CompMove != 0 || (s.ComputerSide != 0 && s.Turn == s.ComputerSide))
    return UndoBlock::kMovesUnderWay;
  return UndoBlock::kNone;
}

}  // namespace

UndoBlock WhyNoUndo(const GameState& s) {
  const UndoBlock block = WhyNoTakeBackOrReplay(s);
  if (block != UndoBlock::kNone) return block;
  // Against the computer only its own moves may be left: nothing of the
  // person's to take back.
  for (const std::int8_t pit : s.Moves) {
    if (s.ComputerSide == 0 || SideOf(pit) != s.ComputerSide) return UndoBlock::kNone;
  }
  return UndoBlock::kNothing;
}

UndoBlock WhyNoRedo(const GameState& s) {
  const UndoBlock block = WhyNoTakeBackOrReplay(s);
  if (block != UndoBlock::kNone) return block;
  return s.TakenBack.empty() ? UndoBlock::kNothing : UndoBlock::kNone;
}

bool Undo(GameState& s, PositionMemory& brain) {
  if (WhyNoUndo(s) != UndoBlock::kNone) return false;
  std::size_t keep = s.Moves.size() - 1;
  while (s.ComputerSide != 0 && SideOf(s.Moves[keep]) == s.ComputerSide) --keep;
  std::vector<std::int8_t> taken_back = s.TakenBack;
  for (std::size_t i = s.Moves.size(); i-- > keep;) taken_back.push_back(s.Moves[i]);
  const std::vector<std::int8_t> kept(s.Moves.begin(), s.Moves.begin() + static_cast<std::ptrdiff_t>(keep));
  const int first_mover = SideOf(s.Moves.front());

  // The game from its start, as NewGame set it, and the memory as it was
  // then; the first mover is the one it had, and the generator is left
  // alone, so the next game starts as it would have.
  brain.Rewind(s.RecordsAtStart);
  for (int c = 0; c < kCellCount; ++c) s.Board[c] = (c == kStore1 || c == kStore2) ? 0 : kSeedsPerPit;
  s.Turn = static_cast<std::uint8_t>(first_mover);
  s.SowStep = 0;
  s.CompMove = 0;
  s.Moves.clear();
  s.TakenBack.clear();
  for (const std::int8_t pit : kept) {
    if (!PlayWhole(s, brain, pit)) break;
  }
  s.TakenBack = std::move(taken_back);
  return true;
}

bool Redo(GameState& s, PositionMemory& brain) {
  if (WhyNoRedo(s) != UndoBlock::kNone) return false;
  // The person's move, then the computer's replies as long as it is to move.
  do {
    // Moves that cannot be played again cannot arise; none is left waiting.
    if (!PlayWhole(s, brain, s.TakenBack.back())) {
      s.TakenBack.clear();
      return false;
    }
  } while (s.ComputerSide != 0 && s.Turn == s.ComputerSide && !s.TakenBack.empty() &&
           SideOf(s.TakenBack.back()) == s.ComputerSide);
  return true;
}

struct Session::OfferedPlayers {
  // The two people of a game of two here; the first is also the person
  // against the computer or the other copy.
  PersonPlayer people[2];
  PeerPlayer peer;
};

Session::Session(GameState& s, PositionMemory& brain, SecondCopyLink* link)
    : s_(s),
      brain_(brain),
      link_(link),
      own_computer_(std::make_unique<LearningPlayer>()),
      computer_(own_computer_.get()),
      offered_(std::make_unique<OfferedPlayers>()) {}

Session::~Session() = default;

Session::Session(Session&& other) noexcept
    : s_(other.s_),
      brain_(other.brain_),
      link_(other.link_),
      own_computer_(std::move(other.own_computer_)),
      computer_(other.computer_),
      offered_(std::move(other.offered_)),
      memory_loading_(other.memory_loading_) {}

void Session::StartUp(std::uint32_t seed) {
  SeedRandom(s_, seed);
  StartIdle(s_);
}

GameMode Session::Mode() const { return ModeOf(s_); }

const Player* Session::PlayerOf(int side) const {
  if (side != 1 && side != 2) return nullptr;
  switch (ModeOf(s_)) {
    case GameMode::kComputer:
      if (side == s_.ComputerSide) return computer_;
      break;
    case GameMode::kSecondCopy:
      // The other copy's moves are always played on side 2 here, whichever
      // number this copy has.
      if (side == 2) return &offered_->peer;
      break;
    case GameMode::kTwoPeople:
      break;
    case GameMode::kNone:
      return nullptr;
  }
  return &PersonOf(side);
}

PersonPlayer& Session::PersonOf(int side) const {
  return offered_->people[side == 2 && ModeOf(s_) == GameMode::kTwoPeople ? 1 : 0];
}

std::uint8_t Session::Turn() const { return s_.Turn; }

bool Session::ButtonAvailable(int region) const { return quorin::ButtonAvailable(region, s_.Turn, memory_loading_); }

bool Session::CommandsRun() const { return s_.SowStep == 0; }

bool Session::Undo() { return quorin::Undo(s_, brain_); }

bool Session::Redo() { return quorin::Redo(s_, brain_); }

bool Session::StartGame(GameMode mode) {
  // As the menu allows it: no game on, no seed moving, the memory here.
  if (mode == GameMode::kNone || s_.Turn != kTurnNone || s_.SowStep != 0 || memory_loading_) return false;
  if (mode != GameMode::kSecondCopy) {
    quorin::StartGame(s_, brain_, mode);
    return true;
  }
  return link_ != nullptr && link_->StartSharedFileGame(*this);
}

void Session::Esc() { EndGame(s_); }

bool Session::CanPlay(int cell) const { return CanXodFrom(s_, cell); }

bool Session::PlayPit(int cell) {
  if (!CanXodFrom(s_, cell)) return false;
  // The other copy hears of the move before it starts here.
  if (s_.LinkMode && (link_ == nullptr || !link_->SendXod(s_, cell))) return false;
  PersonPlayer& person = PersonOf(s_.Turn);
  person.Offer(cell);
  return XodFrom(s_, brain_, person.Pick(s_, brain_));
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

bool Session::OnPeerMove(int pit) {
  PeerPlayer& peer = offered_->peer;
  peer.Offer(pit + 7);
  return XodFrom(s_, brain_, peer.Pick(s_, brain_));
}

bool Session::OnAnnounce(int pit) { return JoinAnnouncedGame(s_, brain_, pit); }

bool Session::OnCrossedOpening(int pit) { return TakeBackAndJoin(s_, brain_, pit); }

void Session::OnPeerLeft() { EndGameOtherCopyLeft(s_); }

void Session::OnKeptOut() { StayOut(s_); }

void Session::OnSharedGameStarted() { quorin::StartGame(s_, brain_, GameMode::kSecondCopy); }

void Session::OnSharedStartFailed() { UndoSharedFileStart(s_); }

}  // namespace quorin
