// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Play between two running copies of the game that share a folder. The only
// channel is one small text file, "quorin.snd": the copy whose person moved
// writes one line, "XOD:" + its number + "," + the pit (+ ",new" while it
// has not yet heard from a partner), and the other copy reads it, deletes it
// and plays the pit as a move of side 2. The line is the other copy's
// protocol and is kept byte for byte.
//
// Beside the file, each copy in such a game keeps a presence (presence.h):
// through it a copy tells that its partner has gone, keeps out of a game
// two others are playing, and settles two openings made at once. A partner
// without a presence plays as the move file alone has it.
//
// Everything runs on the window's thread, from the tick and the mouse
// handlers; nothing here blocks for more than a second.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "quorin/engine/error_report.h"
#include "quorin/engine/session.h"
#include "quorin/files/file_calls.h"
#include "quorin/link/presence.h"

namespace quorin {

inline constexpr std::string_view kMoveFileName = "quorin.snd";

// `whenTrue` when `condition` holds, else `whenFalse`.
std::string IIFs(bool condition, std::string_view whenTrue, std::string_view whenFalse);

class MoveFile final : public SecondCopyLink {
 public:
  // Presences are looked at once every this many ticks (a quarter second).
  static constexpr int kPresenceTicks = 5;

  // How long the two immediate retries (creating the file, clearing it at
  // the start of a game) go on before giving up, and the pause between tries.
  static constexpr std::chrono::milliseconds kRetryLimit{1000};
  static constexpr std::chrono::milliseconds kRetryPause{20};

  // `folder` holds "quorin.snd": the working directory in the game.
  MoveFile(std::filesystem::path folder, ErrorReport& errors, FileCalls& calls = FileCalls::System());

  const std::filesystem::path& path() const { return file_; }

  // Writes the line for this copy's person's move from `pit` (1 to 6). The
  // line appears whole or not at all, and never over a line the other copy
  // has not read: then it waits here and goes out from the tick once the
  // file is gone. False, with the failure reported, when it could not be
  // written: the move must then not be started.
  bool SendXod(const GameState& s, int pit) override;

  // Lines still waiting to go out, oldest first.
  const std::deque<std::string>& WaitingLines() const { return outbox_; }
  // A new game from the menu: lines of the old one are not sent.
  void ForgetWaitingLines();

  // True when the file holds a well-formed line from sender `expected`;
  // `pit` is then its pit (1 to 6). The file is left in place.
  bool LoadXod(int& pit, int expected);

  // Removes the file: always when `always`, else only a plain move line
  // (shorter than 8 characters), so that an announcement survives. True when
  // the file is absent or was dealt with; false when it could not be opened,
  // read or deleted.
  bool DelFile(bool always);

  // The last step of every tick: sends a waiting line once the file is gone,
  // then hands `session` the other copy's move (rule a), or the announcement
  // that pairs a waiting copy as number 2 (rule b).
  void PollMoveFile(Session& session);

  // Button 16: a new game with a second copy, waiting for a partner. Call it
  // only while no game runs and no move is being sown. False, with the
  // failure reported and no game started, when a plain line left from before
  // could not be removed, or when two other copies here are playing each
  // other and none is free.
  bool StartSharedFileGame(Session& session) override;

  // This copy's presence id ("" while it has none), and its partner's once
  // known ("" until then, or for a partner without one).
  const std::string& OwnId() const { return presence_.Id(); }
  const std::string& PartnerId() const { return partner_; }

 private:
  enum class Line { kNone, kUnreadable, kOtherSender, kMove, kMalformed };
  enum class Peek { kAbsent, kCannotOpen, kReadFailed, kRead };

  // `mark`, when given, is set to the mark of the file that was read.
  Peek ReadFirstLine(std::string& line, bool& empty, std::string* mark = nullptr);
  Line ReadLine(int& pit, int expected, std::size_t* length = nullptr, std::string* mark = nullptr);
  // Reads and consumes a line from `expected` whose pit may be played as
  // cell pit + 7 on `board`. Anything unusable from that sender is consumed
  // and dropped, so it cannot stall the game or fail again every tick.
  // `announcement`: the line must be one (true) or must not be (false).
  bool TakeLine(int& pit, int expected, const Cells& board, std::optional<bool> announcement = std::nullopt);
  // kBusy: the file holds a line not read yet.
  enum class Attempt { kDone, kRetry, kFailed, kBusy };
  Attempt TryWrite(const std::string& line);
  void SendWaitingLine();
  void DropOwnUnreadLine();
  // Runs `attempt` until it succeeds or kRetryLimit has passed.
  template <class F>
  bool Retry(F attempt);
  // Reports `problem` unless it is the one last reported through `slot`.
  void ReportOnce(std::string& slot, const Problem& problem);
  // The last failure, with what becomes of it.
  Problem LastError(Then then = Then::kNone) const;

  // Where this copy's opening line is.
  enum class Opening {
    kNone,      // not made, or settled
    kWaiting,   // in this copy still: the file held another line
    kInFile,    // in the file, not read yet
    kTaken,     // read by the other copy: the file was seen without it
    kReplaced,  // another line stands in its place, never seen taken
  };
  void FollowOpening();
  void OpeningPlaced();
  void Joined(const std::string& mark);
  void FindPartner();
  bool StillPartner(const PresenceRecord& r) const;
  // Two openings crossed and the other's is in the file: this copy takes its
  // own back and plays that one as its partner's.
  void SettleCrossedOpenings(Session& session);
  void PresenceStep(Session& session);
  PresenceRecord RecordFor(const GameState& s) const;
  // Whether two other copies here play each other, and whether one is free.
  struct Folder {
    bool pair = false;
    bool free = false;
  };
  Folder LookAround();
  void KeepOut(Session& session);
  void NewGameHere();

  std::filesystem::path folder_;
  std::filesystem::path file_;
  ErrorReport& errors_;
  FileCalls& calls_;
  Problem last_error_;
  // A failure met on every tick is shown once, until the file is fine again.
  std::string reported_;
  std::deque<std::string> outbox_;
  // The file as this copy last wrote it, to know it again.
  struct OwnLine {
    unsigned long dev, ino;
    long ctime_sec, ctime_nsec;
    std::string line;
    std::string mark;
  };
  std::optional<OwnLine> own_line_;
  std::string outbox_reported_;

  Presence presence_;
  int presence_ticks_ = 0;
  Opening opening_ = Opening::kNone;
  std::string own_mark_;     // of this copy's opening line in the file
  std::string joined_mark_;  // of the opening this copy joined
  std::string partner_;
  bool received_ = false;      // a line of the other copy was played in this game
  bool partner_gone_ = false;  // ends the game once no seed is moving
  bool pair_seen_ = false;     // two others here played each other at the last look
  std::string taken_mark_;     // of the line TakeLine last read
  std::string folder_reported_;
};

}  // namespace quorin
