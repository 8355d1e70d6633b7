// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which copies of the game in this folder are in a game with a second copy,
// and how far each has got. Each such copy holds a small file of its own
// beside the move file, "quorin.copy-" + a random id, locked for as long as
// the copy's process lives: a copy that closes removes it, and the lock of
// one that is killed or crashes ends with it, so a file nobody holds is a
// copy that has gone. The file says one short record: waiting, opened (with
// the mark of its opening line in the move file), paired with a partner,
// playing one that has not said who it is, or done with its game.
//
// It is an addition the move file knows nothing of: a copy without it plays
// as before, and every conclusion drawn here needs a file that says so.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "quorin/files/file_calls.h"

namespace quorin {

inline constexpr std::string_view kPresencePrefix = "quorin.copy-";

struct PresenceRecord {
  enum class Stage {
    kIdle,     // no game with a second copy on
    kWaiting,  // waiting for a partner, nothing of its own in the move file
    kOpened,   // its opening line is, or was, in the move file; `with` is its mark
    kPaired,   // playing `with` ("-": a partner without a file of its own)
    kPlaying,  // playing a partner that has not said who it is; `with` is the opening's mark
    kOver,     // its game with `with` has finished; the result is on view
  };
  Stage stage = Stage::kIdle;
  std::string with;
  bool operator==(const PresenceRecord&) const = default;
};

// The record as it is written, a fixed width with a checksum, so that a
// reader that meets a write half done knows it; nullopt for anything else.
std::string FormatPresence(const PresenceRecord& record);
std::optional<PresenceRecord> ParsePresence(std::string_view text);

class Presence {
 public:
  // `folder` is the move file's.
  Presence(std::filesystem::path folder, FileCalls& calls);
  ~Presence();
  Presence(const Presence&) = delete;
  Presence& operator=(const Presence&) = delete;

  // Makes this copy's file on first use and says `record` in it. False when
  // this copy cannot be present here; it then plays as a copy without it.
  bool Say(const PresenceRecord& record);
  bool Present() const { return fd_ >= 0; }
  const std::string& Id() const { return id_; }

  struct Other {
    std::string id;
    PresenceRecord record;
  };
  // Every other copy here whose file is held and says a whole record. Files
  // found unheld at two looks running are removed: their copies are gone (a
  // copy locks its file the moment it makes it, far within one look).
  std::vector<Other> Others();

  enum class Look { kGone, kThere, kUnsure };
  // One copy: gone when its file is not there or nobody holds it; unsure
  // when that cannot be told now (read failed, a record half written).
  Look LookAt(const std::string& id, PresenceRecord& record);

 private:
  // kThere, kGone or kUnsure for the file at `path`, its record read.
  Look Read(const std::filesystem::path& path, PresenceRecord& record);
  void Leave();

  std::filesystem::path folder_;
  FileCalls& calls_;
  std::string id_;
  std::filesystem::path file_;
  int fd_ = -1;
  bool failed_ = false;
  std::optional<PresenceRecord> said_;
  std::set<std::string> unheld_;  // files nobody held at the last look
};

}  // namespace quorin
