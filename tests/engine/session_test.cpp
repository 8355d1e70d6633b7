// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/session.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "quorin/engine/player.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"

namespace quorin {
namespace {

// The move file as the session sees it: logs the lines it is asked to send,
// and fails on demand.
class FakeLink final : public SecondCopyLink {
 public:
  // When false, SendXod refuses before it logs anything, so `sent` holds only moves that were
  // really passed on.
  bool send_ok = true;
  bool start_ok = true;
  std::vector<int> sent;
  // Stays -1 until SendXod is first called, and is then set on every call, refused ones included.
  int awaiting_when_sent = -1;

  // AwaitingPeer has to be sampled here, inside the call, because it is back at 0 by the time
  // PlayPit or Release returns.
  bool SendXod(const GameState& s, int pit) override {
    awaiting_when_sent = s.AwaitingPeer;
    if (!send_ok) return false;
    sent.push_back(pit);
    return true;
  }
  // A failing start first reports success and then failure, both through callbacks into the
  // session. The session therefore has a started game to undo, not merely one it never began.
  bool StartSharedFileGame(Session& session) override {
    session.OnSharedGameStarted();
    if (!start_ok) session.OnSharedStartFailed();
    return start_ok;
  }
};

// The move being sown, to its end, as the ticks would.
void SowOut(GameState& s, PositionMemory& brain) {
  // A seed goes down before each AdvanceSow, because the advance after the last seed settles the
  // move and must see that seed on the board. The loop ends when settling puts SowStep back to 0;
  // with no move under way it does nothing.
  while (s.SowStep != 0) {
    SowNextSeed(s);
    AdvanceSow(s, brain);
  }
}

// One game button and the state that a click on it must leave behind.
struct ModeCase {
  int button;
  GameMode mode;
  int computer_side;
  int peer_no;
  bool link_mode;
  int awaiting_peer;
};

// googletest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ModeCase; without it a failing case is printed as raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << "button " << c.button; }

class StartByButton : public testing::TestWithParam<ModeCase> {};

// Runs a whole click, press then release, from a fresh state for each of the three game buttons. A
// link is supplied in every case, since the second copy's game cannot start without one.
TEST_P(StartByButton, SetsWhoPlaysSide2AndDealsTheSeeds) {
  const ModeCase& c = GetParam();
  GameState s;
  PositionMemory brain;
  FakeLink link;
  Session session(s, brain, &link);
  EXPECT_EQ(session.Mode(), GameMode::kNone);
  s.Board[0] = 9;  // left from an earlier game
  session.Press(c.button);
  EXPECT_EQ(s.PressedRegion[c.button], kHeld);
  // A game button is handled inside the session, so the window gets no command to carry out.
  EXPECT_EQ(session.Release(c.button), WindowCommand::kNone);
  EXPECT_EQ(session.Mode(), c.mode);
  EXPECT_EQ(s.OwnNo, 1);
  EXPECT_EQ(s.ComputerSide, c.computer_side);
  EXPECT_EQ(s.PeerNo, c.peer_no);
  EXPECT_EQ(s.LinkMode, c.link_mode);
  EXPECT_EQ(s.AwaitingPeer, c.awaiting_peer);
  // The first mover is drawn at random here, so either side is right, except in a linked game,
  // which opens with side 1.
  EXPECT_TRUE(s.Turn == kTurnSide1 || s.Turn == kTurnSide2);
  if (c.link_mode) {
    EXPECT_EQ(s.Turn, kTurnSide1);
  }
  // Cells 0 and 7 are the stores and start empty; the twelve pits hold 6 each, 72 seeds in all.
  // The 9 put in cell 0 above must be gone.
  EXPECT_EQ(s.Board, (Cells{0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6}));
  EXPECT_EQ(s.PressedRegion[c.button], 0);
}

INSTANTIATE_TEST_SUITE_P(Session, StartByButton,
                         testing::Values(ModeCase{kButtonComputer, GameMode::kComputer, 2, 0, false, 0},
                                         ModeCase{kButtonTwoPeople, GameMode::kTwoPeople, 0, 2, false, 0},
                                         ModeCase{kButtonSecondCopy, GameMode::kSecondCopy, 0, 2, true, 1}));

TEST(Session, BothFirstMoversComeUpAndAKnownOneCanBeAsked) {
  GameState s;
  PositionMemory brain;
  // A set seed makes the 64 draws the same on every run, so the test cannot fail by chance.
  SeedRandom(s, 7);
  bool seen[3] = {false, false, false};
  for (int game = 0; game < 64; ++game) {
    // The free StartGame deals again over a running game, which lets this loop go round without
    // ending each one; Session::StartGame refuses in that situation.
    StartGame(s, brain, GameMode::kTwoPeople);
    // Turn is used as the index, so a start must leave it at 1 or 2; slot 0 only keeps the
    // numbering straight.
    seen[s.Turn] = true;
  }
  EXPECT_TRUE(seen[1] && seen[2]);
  for (const int first : {1, 2}) {
    StartGame(s, brain, GameMode::kComputer, first);
    EXPECT_EQ(s.Turn, first);
  }
  StartGame(s, brain, GameMode::kSecondCopy, 2);  // a second copy's game always waits with side 1
  EXPECT_EQ(s.Turn, kTurnSide1);
}

// Covers a release elsewhere, a release on another button, a proper click, and then the same
// buttons once a game is on.
TEST(Session, ACommandNeedsPressAndReleaseOnTheSameAvailableButton) {
  GameState s;
  PositionMemory brain;
  Session session(s, brain);
  session.Press(kButtonClose);
  EXPECT_EQ(session.Release(3), WindowCommand::kNone);  // a release anywhere lets go
  EXPECT_EQ(session.Release(kButtonClose), WindowCommand::kNone);
  session.Press(kButtonMinimise);
  EXPECT_EQ(session.Release(kButtonClose), WindowCommand::kNone);
  // The button has to be pressed anew, because the release over the close button already let it
  // go.
  session.Press(kButtonMinimise);
  EXPECT_EQ(session.Release(kButtonMinimise), WindowCommand::kMinimise);
  session.Press(kButtonBook);
  EXPECT_EQ(s.PressedRegion[kButtonBook], kHeld);  // shows pressed, and asks for the rules
  EXPECT_EQ(session.Release(kButtonBook), WindowCommand::kShowRules);
  EXPECT_EQ(s.Turn, kTurnNone);

  ASSERT_TRUE(session.StartGame(GameMode::kTwoPeople));
  // A copy to compare with, so that a game button which dealt again or changed the mover would
  // show.
  const GameState running = s;
  for (const int b : {kButtonComputer, kButtonTwoPeople, kButtonSecondCopy}) {
    session.Press(b);  // a game button during a game is not even held
    EXPECT_EQ(s.PressedRegion[b], 0) << b;
    session.Release(b);
    EXPECT_EQ(s.Board, running.Board) << b;
    EXPECT_EQ(s.Turn, running.Turn) << b;
  }
  session.Press(kButtonClose);
  EXPECT_EQ(session.Release(kButtonClose), WindowCommand::kClose);
}

TEST(Session, WhileSeedsAreSownNoCommandRunsAndNoPitIsPlayed) {
  GameState s;
  PositionMemory brain;
  Session session(s, brain);
  // The session works on the caller's `s` and `brain` by reference, so a game started with the
  // free function is the session's game too. Tests use this to choose the first mover.
  StartGame(s, brain, GameMode::kTwoPeople, 1);
  // Starts the move without sowing it out, so SowStep stays above 0 for the rest of the test.
  ASSERT_TRUE(session.PlayPit(2));
  // A button blocked only by a moving seed still shows as held, unlike a game button during a
  // game; the block takes effect at the release.
  session.Press(kButtonClose);
  EXPECT_EQ(s.PressedRegion[kButtonClose], kHeld);
  EXPECT_EQ(session.WhyNot(kButtonClose), ButtonBlock::kMoveBeingSown);
  EXPECT_EQ(session.Release(kButtonClose), WindowCommand::kNone);
  EXPECT_EQ(s.PressedRegion[kButtonClose], 0);  // must be clicked again afterwards
  EXPECT_FALSE(session.PlayPit(3));
  // Still the first move's pit: the refused pit 3 must not overwrite a move in progress.
  EXPECT_EQ(s.SowFrom, 2);
}

TEST(Session, EscEndsAGameAndFreesTheGameButtons) {
  GameState s;
  PositionMemory brain;
  Session session(s, brain);
  StartGame(s, brain, GameMode::kComputer, 1);
  EXPECT_EQ(session.WhyNot(kButtonComputer), ButtonBlock::kGameRunning);
  EXPECT_EQ(session.WhyNot(kButtonBook), ButtonBlock::kNone);
  session.Key('a');
  EXPECT_EQ(session.Turn(), kTurnSide1);
  session.Key(kEscKey);
  EXPECT_EQ(session.Turn(), kTurnNone);
  EXPECT_EQ(session.Mode(), GameMode::kComputer);  // who played side 2 is still known
  EXPECT_EQ(session.WhyNot(kButtonComputer), ButtonBlock::kNone);
  EXPECT_FALSE(session.CanPlay(3));
  // 5 is a pit and -1 is no region at all; both get an answer instead of being looked up as
  // buttons.
  EXPECT_EQ(session.WhyNot(5), ButtonBlock::kNotAButton);
  EXPECT_EQ(session.WhyNot(-1), ButtonBlock::kNotAButton);
}

TEST(Session, AFinishedGameKeepsItsGameButtonsResting) {
  GameState s;
  PositionMemory brain;
  Session session(s, brain);
  StartGame(s, brain, GameMode::kTwoPeople, 1);
  // One move from the end, with all 72 seeds accounted for. Pit 6 sends its single seed to store
  // 7, making 21 and emptying side 1's row; side 2's remaining 3+4+5+6+2+1 = 21 are then swept
  // into store 0, making 51.
  s.Board = {30, 0, 0, 0, 0, 0, 1, 20, 3, 4, 5, 6, 2, 1};
  ASSERT_TRUE(session.PlayPit(6));
  SowOut(s, brain);
  ASSERT_EQ(s.Turn, kTurnFinished);
  EXPECT_EQ(session.WhyNot(kButtonTwoPeople), ButtonBlock::kGameFinished);
  session.Press(kButtonTwoPeople);
  session.Release(kButtonTwoPeople);
  EXPECT_EQ(s.Turn, kTurnFinished);
}

TEST(Session, OnlyThePitsOfASidePlayedHereAreClicked) {
  GameState s;
  PositionMemory brain;
  Session session(s, brain);
  StartGame(s, brain, GameMode::kComputer, 1);
  // The three refusals differ: 10 is a pit of the computer's, 7 is a store, and the close button
  // is not a cell.
  EXPECT_FALSE(session.PlayPit(10));
  EXPECT_FALSE(session.PlayPit(7));
  EXPECT_FALSE(session.PlayPit(kButtonClose));
  EXPECT_TRUE(session.PlayPit(4));
  EXPECT_FALSE(session.StartGame(GameMode::kTwoPeople)) << "not while a game is on";
  SowOut(s, brain);
  StartGame(s, brain, GameMode::kTwoPeople, 2);
  EXPECT_FALSE(session.CanPlay(4));
  EXPECT_TRUE(session.CanPlay(10));
}

TEST(Session, ASecondCopyHearsOfEachMoveBeforeItStarts) {
  GameState s;
  PositionMemory brain;
  FakeLink link;
  Session session(s, brain, &link);
  ASSERT_TRUE(session.StartGame(GameMode::kSecondCopy));
  EXPECT_FALSE(session.PlayPit(10)) << "side 2's pits come only from the file";
  // A pit is played by the release alone, with no press before it, whereas a button needs both.
  session.Release(3);
  EXPECT_EQ(link.sent, std::vector<int>{3});
  EXPECT_EQ(link.awaiting_when_sent, 1);  // so the first line announces the game
  EXPECT_EQ(s.AwaitingPeer, 0);
  EXPECT_EQ(s.SowFrom, 3);

  // The move is sown out and the game ended first, because Session::StartGame turns down a new
  // game while one is on.
  SowOut(s, brain);
  session.Esc();
  ASSERT_TRUE(session.StartGame(GameMode::kSecondCopy));
  // The move is offered to the link before any seed is lifted. When sending fails the pit keeps
  // its 6 seeds, so the two copies' boards cannot drift apart.
  link.send_ok = false;
  EXPECT_FALSE(session.PlayPit(3));
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_EQ(s.Board[3], 6);
}

// Key k plays cell first_pit + k - 1: for the back player key 1 is cell 8 and key 6 is cell 13.
// Every key is tried on a fresh game, since a played one changes the board.
TEST(Session, KeysOneToSixPlayTheRowOfThePersonToMoveInSowingOrder) {
  const struct {
    const char* what;
    GameMode mode;
    int turn;
    int first_pit;  // the cell of key 1, -1 when no key plays now
  } cases[] = {
      {"you against the computer", GameMode::kComputer, 1, 1},
      {"the computer's turn", GameMode::kComputer, 2, -1},
      {"the front player", GameMode::kTwoPeople, 1, 1},
      // 1 is the back player's pit farthest from their store, as for the front row.
      {"the back player", GameMode::kTwoPeople, 2, 8},
      {"you against the other copy", GameMode::kSecondCopy, 1, 1},
      {"the other copy's turn", GameMode::kSecondCopy, 2, -1},
  };
  for (const auto& c : cases) {
    for (int key = 1; key <= 6; ++key) {
      GameState s;
      PositionMemory brain;
      FakeLink link;
      Session session(s, brain, &link);
      StartGame(s, brain, c.mode, c.turn);
      // Set again by hand because a second copy's game opens with side 1 even when side 2 is asked
      // for.
      s.Turn = static_cast<std::uint8_t>(c.turn);
      s.AwaitingPeer = 0;
      session.Press(kButtonClose);  // a key lets no held button go
      const bool played = session.Key(static_cast<char>('0' + key));
      EXPECT_EQ(played, c.first_pit > 0) << c.what << ", key " << key;
      if (c.first_pit > 0) {
        EXPECT_EQ(s.SowFrom, c.first_pit + key - 1) << c.what << ", key " << key;
      }
      EXPECT_EQ(s.PressedRegion[kButtonClose], kHeld) << c.what;
      // Side 1's pits are cells 1 to 6, so the number sent equals the key pressed.
      EXPECT_EQ(link.sent, c.mode == GameMode::kSecondCopy && played ? std::vector<int>{key} : std::vector<int>{})
          << c.what << ": the other copy hears of a key's move as of a click's";
    }
  }
}

TEST(Session, AKeyPlaysOnlyWhereAClickWould) {
  GameState s;
  PositionMemory brain;
  Session session(s, brain);
  for (const char key : {'1', '6'}) EXPECT_FALSE(session.Key(key)) << "no game";
  StartGame(s, brain, GameMode::kTwoPeople, 1);
  s.Board[2] = 0;
  // Takes over the 6 seeds removed from pit 2, so the board still holds 72.
  s.Board[3] = 12;
  EXPECT_FALSE(session.Key('2')) << "an empty pit";
  for (const char key : {'0', '7', '9', 'a', ' '}) EXPECT_FALSE(session.Key(key)) << key;
  EXPECT_EQ(s.SowStep, 0);
  EXPECT_TRUE(session.Key('3'));
  EXPECT_FALSE(session.Key('4')) << "while seeds are moving";
  EXPECT_EQ(s.SowFrom, 3);
  SowOut(s, brain);
  ASSERT_EQ(s.Turn, kTurnSide2);
  // Side 2 is to move, so key 4 means 8 + 4 - 1 = 11.
  EXPECT_EQ(PitForKey(s, 4), 11);
  EXPECT_TRUE(session.Key('4'));
  EXPECT_EQ(s.SowFrom, 11);
  SowOut(s, brain);
  session.Esc();
  EXPECT_FALSE(session.Key('1')) << "after Esc";

  FakeLink refusing;
  refusing.send_ok = false;
  // A second session over the same state and memory, differing only in having a link that refuses
  // to send.
  Session linked(s, brain, &refusing);
  StartGame(s, brain, GameMode::kSecondCopy);
  EXPECT_FALSE(linked.Key('1')) << "a move the other copy could not hear of";
  EXPECT_EQ(s.SowStep, 0);
  for (const int key : {0, 7, -1}) EXPECT_EQ(PitForKey(s, key), -1) << key;
}

// What the pointer promises over a region is what a click there does.
TEST(Session, AClickActsExactlyWhereClickActsSaysItWould) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas below cannot capture; all they may change is the
    // state and memory passed in.
    void (*set)(GameState&, PositionMemory&);
    bool memory_loading = false;
  };
  const Case cases[] = {
      {"no game yet", [](GameState&, PositionMemory&) {}},
      {"the memory still being read", [](GameState&, PositionMemory&) {}, true},
      {"the person here to move against the computer",
       [](GameState& s, PositionMemory& brain) {
         StartGame(s, brain, GameMode::kComputer, 1);
         // Leaves an empty pit in the mover's own row, so the promise is also checked where only
         // the missing seeds forbid a click.
         s.Board[2] = 0;
       }},
      {"the computer to move",
       [](GameState& s, PositionMemory& brain) { StartGame(s, brain, GameMode::kComputer, 2); }},
      {"the computer's pick pending",
       [](GameState& s, PositionMemory& brain) {
         StartGame(s, brain, GameMode::kComputer, 2);
         s.CompMove = 9;
       }},
      {"the back player to move",
       [](GameState& s, PositionMemory& brain) { StartGame(s, brain, GameMode::kTwoPeople, 2); }},
      {"seeds being sown",
       [](GameState& s, PositionMemory& brain) {
         // The move is begun but not sown out, which leaves SowStep above 0.
         StartGame(s, brain, GameMode::kTwoPeople, 1);
         XodFrom(s, brain, 3);
       }},
      {"the other copy to move",
       [](GameState& s, PositionMemory& brain) {
         StartGame(s, brain, GameMode::kSecondCopy);
         s.Turn = kTurnSide2;
       }},
      {"a finished game on view",
       [](GameState& s, PositionMemory& brain) {
         StartGame(s, brain, GameMode::kTwoPeople, 1);
         s.Turn = kTurnFinished;
       }},
  };
  for (const Case& c : cases) {
    GameState before;
    PositionMemory before_brain;
    // Every case starts from the idle state, and its `set` then builds on that.
    StartIdle(before);
    c.set(before, before_brain);
    // Begins at -1, the pointer being over no region, and runs through every region number below
    // kRegionCount.
    for (int region = -1; region < kRegionCount; ++region) {
      // This session has no link while the clicked one below has, so the two agree only if
      // ClickActs answers without needing one.
      Session promising(before, before_brain);
      promising.SetMemoryLoading(c.memory_loading);
      const bool promised = promising.ClickActs(region);
      // The click gets its own copies, so what one region does cannot leak into the next region's
      // check.
      GameState s = before;
      PositionMemory brain = before_brain;
      FakeLink link;
      Session session(s, brain, &link);
      session.SetMemoryLoading(c.memory_loading);
      session.Press(region);
      const WindowCommand command = session.Release(region);
      // A click acts if it returns a window command or changes the game: a new game shows in Turn,
      // a played pit in SowStep. Pressed marks are left out on purpose, as a button can show held
      // and still do nothing.
      const bool acted = command != WindowCommand::kNone || s.Turn != before.Turn || s.SowStep != before.SowStep ||
                         s.OwnNo != before.OwnNo || s.LinkMode != before.LinkMode;
      EXPECT_EQ(promised, acted) << c.what << ", region " << region;
    }
  }
}

// The link reports the game started and then failed, so Turn, LinkMode and AwaitingPeer must all
// be taken back.
TEST(Session, ASecondCopysGameThatCannotStartLeavesNoGame) {
  GameState s;
  PositionMemory brain;
  FakeLink link;
  link.start_ok = false;
  Session session(s, brain, &link);
  EXPECT_FALSE(session.StartGame(GameMode::kSecondCopy));
  EXPECT_EQ(s.Turn, kTurnNone);
  EXPECT_FALSE(s.LinkMode);
  EXPECT_EQ(s.AwaitingPeer, 0);
  Session alone(s, brain);  // nothing to reach a second copy through
  EXPECT_FALSE(alone.StartGame(GameMode::kSecondCopy));
  EXPECT_EQ(s.Turn, kTurnNone);
}

TEST(Session, AnAnnouncementMakesTheWaitingCopyNumberTwo) {
  GameState s;
  PositionMemory brain;
  StartGame(s, brain, GameMode::kSecondCopy);
  EndGame(s);  // Esc while waiting: an announcement still pairs the copy
  // Pits are numbered 1 to 6 in an announcement. 7 is refused outright, and OwnNo staying 1 shows
  // that no half of the pairing was done.
  EXPECT_FALSE(JoinAnnouncedGame(s, brain, 7));
  EXPECT_EQ(s.OwnNo, 1);
  ASSERT_TRUE(JoinAnnouncedGame(s, brain, 3));
  EXPECT_EQ(s.OwnNo, 2);
  EXPECT_EQ(s.PeerNo, 1);
  EXPECT_EQ(s.Turn, kTurnSide2);
  EXPECT_EQ(s.AwaitingPeer, 0);
  // The announcing copy plays from its own row 1 to 6, which is side 2's row here: its pit 3 is
  // cell 3 + 7 = 10.
  EXPECT_EQ(s.SowFrom, 10);
  EXPECT_EQ(s.SowStep, 1);
}

TEST(Session, SaysWhoPlaysEachSideInEachMode) {
  GameState s;
  PositionMemory brain;
  FakeLink link;
  Session session(s, brain, &link);
  for (const int side : {0, 1, 2, 3}) EXPECT_EQ(session.PlayerOf(side), nullptr) << "before any game, side " << side;

  ASSERT_TRUE(session.StartGame(GameMode::kComputer));
  EXPECT_NE(dynamic_cast<const PersonPlayer*>(session.PlayerOf(1)), nullptr);
  EXPECT_EQ(session.PlayerOf(2), &session.Computer());
  HeuristicPlayer other;
  // The session refers to this very object and makes no copy, as the address check below shows, so
  // a player handed over must stay alive while the session uses it.
  session.SetComputer(other);
  EXPECT_EQ(session.PlayerOf(2), &other);
  // Kept to check by address that side 1 is played by the same object in every later mode.
  const Player* person = session.PlayerOf(1);
  EXPECT_EQ(session.PlayerOf(0), nullptr);
  EXPECT_EQ(session.PlayerOf(3), nullptr);

  session.Esc();
  ASSERT_TRUE(session.StartGame(GameMode::kTwoPeople));
  EXPECT_EQ(session.PlayerOf(1), person);
  EXPECT_NE(dynamic_cast<const PersonPlayer*>(session.PlayerOf(2)), nullptr);
  EXPECT_NE(session.PlayerOf(2), person) << "two people, not one playing both sides";

  session.Esc();
  ASSERT_TRUE(session.StartGame(GameMode::kSecondCopy));
  EXPECT_EQ(session.PlayerOf(1), person);
  const Player* peer = session.PlayerOf(2);
  EXPECT_NE(dynamic_cast<const PeerPlayer*>(peer), nullptr);
  // Joining as number 2 changes nothing about which row is whose here.
  session.Esc();
  ASSERT_TRUE(session.OnAnnounce(3));
  EXPECT_EQ(s.OwnNo, 2);
  EXPECT_EQ(session.PlayerOf(1), person);
  EXPECT_EQ(session.PlayerOf(2), peer);
}

// Compares the fields that make up the game and leaves out display state such as PressedRegion and
// Hovered. Random is included so that a path drawing one number more than the other is caught.
void ExpectSameGame(const GameState& got, const GameState& want) {
  EXPECT_EQ(got.Board, want.Board);
  EXPECT_EQ(got.Turn, want.Turn);
  EXPECT_EQ(got.SowStep, want.SowStep);
  EXPECT_EQ(got.SowFrom, want.SowFrom);
  EXPECT_EQ(got.SowCount, want.SowCount);
  EXPECT_EQ(got.CompMove, want.CompMove);
  EXPECT_EQ(got.AwaitingPeer, want.AwaitingPeer);
  EXPECT_EQ(got.OwnNo, want.OwnNo);
  EXPECT_EQ(got.PeerNo, want.PeerNo);
  EXPECT_EQ(got.Random, want.Random);
}

void ExpectSameMemory(const PositionMemory& got, const PositionMemory& want) {
  // A fatal check, since the loop indexes both memories up to the size of `want`; it leaves only
  // this helper, and the calling test carries on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const BrainRec a = got[i];
    const BrainRec b = want[i];
    EXPECT_TRUE(a.Cells == b.Cells && a.Played == b.Played && a.Won == b.Won && a.Mark == b.Mark) << "record " << i;
  }
}

// A move offered to a player and answered by it must be exactly the move
// the rules played straight away: same state, same memory, same line out.
TEST(Session, APersonsMoveGoesThroughTheirPlayerAndPlaysAsBefore) {
  const struct {
    GameMode mode;
    int first_mover;
    int cell;
  } cases[] = {
      {GameMode::kComputer, 1, 4},
      {GameMode::kTwoPeople, 1, 2},
      {GameMode::kTwoPeople, 2, 10},
      {GameMode::kSecondCopy, 1, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << ", cell " << c.cell);
    GameState s;
    PositionMemory brain;
    // Gives the memory a record beforehand, so damage to earlier entries would show as well as a
    // wrong new one.
    brain.Record(Cells{0, 6, 6, 6, 6, 6, 6, 0, 6, 6, 6, 6, 6, 6}, 1, 5);  // an earlier game's
    FakeLink link;
    Session session(s, brain, &link);
    if (c.mode == GameMode::kSecondCopy) {
      // Started through the session so that the link's callbacks run; the other modes use the free
      // function, which can name the first mover.
      ASSERT_TRUE(session.StartGame(c.mode));
    } else {
      StartGame(s, brain, c.mode, c.first_mover);
    }
    // Copied after the start, so both sides of the comparison begin with the same mover and the
    // same Random.
    GameState want = s;
    PositionMemory want_brain = brain;
    // The reference result: the rules play the cell directly on the copies, with no session,
    // player or link between.
    ASSERT_TRUE(XodFrom(want, want_brain, c.cell));

    ASSERT_TRUE(session.PlayPit(c.cell));
    ExpectSameGame(s, want);
    EXPECT_EQ(link.sent, c.mode == GameMode::kSecondCopy ? std::vector<int>{c.cell} : std::vector<int>{});
    SowOut(s, brain);
    SowOut(want, want_brain);
    ExpectSameGame(s, want);
    ExpectSameMemory(brain, want_brain);
  }
}

// Side 1 moves first: the 6 seeds of pit 3 end in cell 9, in the other row, so the turn passes to
// side 2 and the peer's moves can be tried.
TEST(Session, APeersMoveGoesThroughItsPlayerAndPlaysAsBefore) {
  GameState s;
  PositionMemory brain;
  FakeLink link;
  Session session(s, brain, &link);
  ASSERT_TRUE(session.StartGame(GameMode::kSecondCopy));
  ASSERT_TRUE(session.PlayPit(3));
  SowOut(s, brain);
  ASSERT_EQ(s.Turn, kTurnSide2);

  // With 7 added these become cell 7, a store; cell 14, past the board's last cell 13; and cell 9,
  // a real pit. The refused ones come first because they leave side 2 to move.
  for (const int pit : {0, 7, 2}) {  // off the row, off the row, played
    SCOPED_TRACE(testing::Message() << "pit " << pit);
    // Copied anew on each pass, so every pit is judged from the state it is actually offered in.
    GameState want = s;
    PositionMemory want_brain = brain;
    const bool played = XodFrom(want, want_brain, pit + 7);
    EXPECT_EQ(session.OnPeerMove(pit), played);
    ExpectSameGame(s, want);
    // Does nothing after a refused pit, where SowStep is still 0.
    SowOut(s, brain);
    SowOut(want, want_brain);
    ExpectSameGame(s, want);
    ExpectSameMemory(brain, want_brain);
  }
  EXPECT_EQ(link.sent, std::vector<int>{3}) << "the other copy's moves are not sent back";
}

}  // namespace
}  // namespace quorin
