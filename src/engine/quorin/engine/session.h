// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place that knows what a person's actions mean: how a game starts
// in each of its three modes, what Esc does, what a press and a release on a
// screen region become (a move or a command), and who plays side 2. The
// window, the shared move file, the move-level driver and the tests all go
// through here; none of them sets Turn or the second copy's fields itself.
// The shared move file reads and writes its file and hands the Session what
// it read (OnPeerMove, OnAnnounce, ...); the rules are the Session's to run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "quorin/engine/buttons.h"
#include "quorin/engine/turn.h"

namespace quorin {

struct Game;
struct GameState;
class PositionMemory;
class Player;
class PersonPlayer;
class Session;
struct BoardView;
struct TickInput;

// The tick (tick.h), which runs the session's game between events.
std::optional<BoardView> Timer1Timer(Session& session, const TickInput& input);

GameMode ModeOf(const Game& g);

// Start-up: no game, nothing being sown, no pick pending, no button held.
void StartIdle(GameState& s);

// Starts a game in `mode` as its menu button does: who plays side 2 is set,
// then NewGame. `first_mover` (1 or 2) replaces the random first mover, for
// drivers and tests that need a known one; a game with a second copy always
// starts with side 1 and waits for its partner. For that mode this is the
// state change only: clearing an old line from the move file is the link's
// (MoveFile::StartSharedFileGame), which then calls this.
void StartGame(GameState& s, PositionMemory& brain, GameMode mode, std::optional<int> first_mover = std::nullopt);

// Takes back a game with a second copy whose start failed: no game, and no
// longer waiting for a partner.
void UndoSharedFileStart(GameState& s);

// The other copy announced its game with its first move from `pit` (1 to 6):
// this copy becomes number 2, side 2 is to move, and that move starts here.
// False, with nothing changed, when the pit cannot be played.
bool JoinAnnouncedGame(GameState& s, PositionMemory& brain, int pit);

// Two first moves crossed, and the other copy's stands: this copy's own
// moves of the game, which the other never saw, are taken back, and it joins
// as number 2 with the other's first move from `pit` (1 to 6).
bool TakeBackAndJoin(GameState& s, PositionMemory& brain, int pit);

// The other copy of a game with a second copy has gone: the game ends as
// after Esc, and the words say why. Only once no seed is moving.
void EndGameOtherCopyLeft(GameState& s);

// A game with a second copy is refused, or given up while waiting, because
// two other copies in the folder are playing each other.
void StayOut(GameState& s);

// Esc: the game in progress ends, or a finished one leaves the screen. A move
// being sown is still sown to its end, and then the game shows as finished.
void EndGame(GameState& s);

// Why a press and release on button `region` would do nothing now.
enum class ButtonBlock : std::uint8_t {
  kNone,           // it works
  kNotAButton,     // the region is a cell or nothing
  kGameRunning,    // a game button while a game is on (Esc ends it)
  kGameFinished,   // a game button while a finished game is on view (Esc clears it)
  kMoveBeingSown,  // no command runs until the seeds have settled
};
ButtonBlock WhyButtonUnavailable(const GameState& s, int region);

// Why taking back a move (Undo) or playing a taken-back one again (Redo)
// would do nothing now.
enum class UndoBlock : std::uint8_t {
  kNone,           // it works
  kNoGame,         // no game is on the board
  kSecondCopy,     // the other copy has played on from those moves
  kGameFinished,   // the game was played to its end and counted
  kNothing,        // no move of the person here to take back, or none taken back
  kMovesUnderWay,  // seeds are moving or the computer is to move: it waits for them
};
UndoBlock WhyNoUndo(const GameState& s);
UndoBlock WhyNoRedo(const GameState& s);

// Takes back the last move of the person here, with the computer's moves
// that followed it (two people here: the last move). The game is played
// again from its start without them, each move sown at once, so the board,
// the side to move and the memory are as if they had never been played.
bool Undo(GameState& s, PositionMemory& brain);
// Plays the next taken-back move again, with the computer's moves that
// followed it then, each sown at once.
bool Redo(GameState& s, PositionMemory& brain);

// What a release asks of the window, which alone can do it.
enum class WindowCommand : std::uint8_t { kNone, kMinimise, kClose, kShowRules };

// The cell that key `key` (1 to 6) plays now: the front row's pit of that
// number, but in a game of two people on the back player's turn the back
// row's, counted in its sowing order as the front row is (1 is the pit
// farthest from that player's store: cell 8). -1 for any other key. Whether
// the move may start there is the same rule as for a click.
int PitForKey(const GameState& s, int key);

// The shared move file, as the rules need it: the window's copy hears of each
// of its person's moves before it starts, and a game with a second copy
// starts only once a stale line is out of the way.
class SecondCopyLink {
 public:
  virtual ~SecondCopyLink() = default;
  // False when the line could not be written: the move must not start.
  virtual bool SendXod(const GameState& s, int pit) = 0;
  // Button 16's start, which starts the game through `session`
  // (OnSharedGameStarted); false, with the game not started, on failure.
  virtual bool StartSharedFileGame(Session& session) = 0;
};

// One copy's game as a person plays it: the press, release and key handlers
// of the window in terms of screen regions, plus what they need to ask; what
// the other copy's moves mean; and who plays side 2 against the person here.
// It works on a state and a memory its owner keeps (the window, a test),
// and is the only code of the running game that changes them.
class Session {
 public:
  // Without a link a game with a second copy cannot be started. Side 2's
  // computer is the game's own (LearningPlayer) until SetComputer.
  Session(GameState& s, PositionMemory& brain, SecondCopyLink* link = nullptr);
  ~Session();
  Session(Session&&) noexcept;
  Session& operator=(Session&&) = delete;

  const GameState& State() const { return s_; }
  const PositionMemory& Brain() const { return brain_; }
  GameMode Mode() const;
  std::uint8_t Turn() const;

  // Who picks side 2's moves in a game against the computer; it must
  // outlive the session or the next SetComputer.
  void SetComputer(Player& computer) { computer_ = &computer; }
  Player& Computer() const { return *computer_; }

  // Who plays `side` (1 or 2) in the game on view: the person here, a
  // second person here, the computer or the other copy. Null before any
  // game and for any other side.
  const Player* PlayerOf(int side) const;

  // While the memory is read in the background the game buttons wait, as
  // they do during a game. The window says when it starts and ends.
  void SetMemoryLoading(bool loading) { memory_loading_ = loading; }
  bool MemoryLoading() const { return memory_loading_; }

  // Start-up (StartIdle), the first movers drawn from `seed`.
  void StartUp(std::uint32_t seed);

  // A new game in `mode`, as its button starts it. False when it could not
  // start: a game is on or seeds are moving, or a second copy's game had no
  // link or the link refused it.
  bool StartGame(GameMode mode);
  void Esc();

  // May the person here play `cell` now, and play it: the same rule for a
  // click and for a key. In a game with a second copy the line goes out
  // first, and a move the other copy could not hear of is not made.
  bool CanPlay(int cell) const;
  bool PlayPit(int cell);

  bool ButtonAvailable(int region) const;

  // Ctrl+Z and Ctrl+Y: see Undo and Redo. False, with nothing changed,
  // when the reason below is not kNone.
  bool Undo();
  bool Redo();
  UndoBlock WhyNoUndo() const { return quorin::WhyNoUndo(s_); }
  UndoBlock WhyNoRedo() const { return quorin::WhyNoRedo(s_); }

  // Would a press and release on `region` (-1 for none) do something now:
  // play the cell, or run the button's command. The pointer says so before
  // the click; the click itself decides the same way.
  bool ClickActs(int region) const;
  ButtonBlock WhyNot(int region) const { return WhyButtonUnavailable(s_, region); }

  // The mouse on region `region` (-1 for none): a press holds an available
  // button; a release plays a cell or, when the press went down on the same
  // button and nothing is being sown, runs its command. Every release lets
  // go of every held button.
  void Press(int region);
  WindowCommand Release(int region);
  // A typed character: Esc ends the game; 1 to 6 play a pit (PitForKey) as
  // a release over it would, held buttons left alone; everything else is
  // ignored. True when a move started.
  bool Key(char key);

  // What the shared move file read, for the rules to make of it. The other
  // copy's move from its pit `pit` (1 to 6), played here from pit + 7.
  bool OnPeerMove(int pit);
  // Its announcement with its first move: this copy joins as number 2
  // (JoinAnnouncedGame).
  bool OnAnnounce(int pit);
  // Two first moves crossed and the other copy's stands (TakeBackAndJoin).
  bool OnCrossedOpening(int pit);
  // The other copy has gone (EndGameOtherCopyLeft).
  void OnPeerLeft();
  // Two other copies here play each other: this one stays out (StayOut).
  void OnKeptOut();
  // Button 16's game, once the link has cleared the way for it, and taken
  // back when it could not (UndoSharedFileStart).
  void OnSharedGameStarted();
  void OnSharedStartFailed();

 private:
  friend std::optional<BoardView> Timer1Timer(Session& session, const TickInput& input);

  // A held button's command runs on its release only while nothing is sown.
  bool CommandsRun() const;
  // The person here whose move a click or key of side `side` is.
  PersonPlayer& PersonOf(int side) const;

  GameState& s_;
  PositionMemory& brain_;
  SecondCopyLink* link_;
  std::unique_ptr<Player> own_computer_;
  Player* computer_;
  // The people here and the other copy, who play what they are offered.
  struct OfferedPlayers;
  std::unique_ptr<OfferedPlayers> offered_;
  bool memory_loading_ = false;
};

inline constexpr char kEscKey = 27;

}  // namespace quorin
