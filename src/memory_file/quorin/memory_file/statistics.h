// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of games, "quorin.stats" beside the memory: how many games were
// won, lost and drawn in each mode and at each level of the computer, the
// longest run of games won against the computer and the widest win.
//
// The file is a few lines of text with a checksum, read strictly: anything
// that is not exactly what the writer writes is damage, and nothing of a
// damaged file is used. A game is added under the folder's lock that the
// memory's save takes too, read, counted and written whole, so two copies
// ending games at once both count. A damaged file is kept whole under a
// dated name before a new record replaces it; one that cannot be read at all
// (a folder, a pipe, too large) is left alone and nothing is added to it.
//
// Who won: against the computer, side 1 is the person at this screen, so
// "won" is theirs. Two people at this screen are counted by side (the front
// player is side 1); a game with a second copy is added by the copy that
// opened it alone (the one that saves the memory), by side as well: side 1
// is the copy that opened it. The streak and the margin are the person's
// against the computer only, at any level: the other modes have no one
// person whose run it would be.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "quorin/engine/error_report.h"
#include "quorin/files/file_calls.h"

namespace quorin {

inline constexpr char kStatisticsFileName[] = "quorin.stats";
// The format the writer writes, and the only one the reader takes.
inline constexpr int kStatisticsFormat = 1;
// A record is some 200 bytes; anything this large or larger is not one.
inline constexpr std::uint64_t kMaxStatisticsFileBytes = 64 * 1024;
// No count goes beyond it: a game a second for thirty million years.
inline constexpr std::uint64_t kMaxGameCount = 999'999'999'999'999;

// Who played side 2.
enum class PlayMode : std::uint8_t { kComputer, kTwoPeople, kSecondCopy };
// The computer's level, in a game against it.
enum class ComputerLevel : std::uint8_t { kEasy, kLearning, kStrong };
inline constexpr int kComputerLevels = 3;
// How a game ended, seen from side 1.
enum class Side1Result : std::uint8_t { kWon, kLost, kDrawn };

// "easy", "learning", "strong": as the file and the companion name them.
std::string_view NameOf(ComputerLevel level);

// The games of one mode (and level), by how they ended for side 1.
struct Tally {
  std::uint64_t won = 0;
  std::uint64_t lost = 0;
  std::uint64_t drawn = 0;
  std::uint64_t Games() const { return won + lost + drawn; }
  bool operator==(const Tally&) const = default;
};

struct Statistics {
  std::array<Tally, kComputerLevels> computer{};  // by ComputerLevel
  Tally two_people;
  Tally second_copy;
  // Games won against the computer in a row, up to the last one, and the
  // most there ever were.
  std::uint64_t streak = 0;
  std::uint64_t longest_streak = 0;
  // The most seeds a game against the computer was won by (0: none won
  // yet), and at which level; the first game to reach it keeps it.
  int best_margin = 0;
  ComputerLevel best_margin_level = ComputerLevel::kLearning;
  bool operator==(const Statistics&) const = default;
};

// A game played to its end. `margin` is how many seeds side 1's store holds
// more or fewer than side 2's (0 in a draw); `level` counts only against the
// computer.
struct FinishedGame {
  PlayMode mode = PlayMode::kComputer;
  ComputerLevel level = ComputerLevel::kLearning;
  Side1Result result = Side1Result::kDrawn;
  int margin = 0;
};

// Adds `game` to `stats`. A count at kMaxGameCount stays there.
void CountGame(Statistics& stats, const FinishedGame& game);

// The whole file for `stats`.
std::string EncodeStatistics(const Statistics& stats);
// The checksum the file's last line holds, of everything before that line:
// CRC-32 as zlib and PNG have it.
std::uint32_t StatisticsChecksum(std::string_view body);
// The record the file `bytes` holds, or nullopt with what is wrong in `why`.
// Only what EncodeStatistics writes is taken.
std::optional<Statistics> DecodeStatistics(std::string_view bytes, Why& why);

// The record beside the memory file `memory_file`, in the same folder.
std::filesystem::path StatisticsFileBeside(const std::filesystem::path& memory_file);

// What reading found.
enum class StatisticsFileState {
  kAbsent,   // no file yet: no games recorded
  kWhole,    // read
  kDamaged,  // there, but not a sound record: kept aside when a game is next added
  kUnread,   // there, but not to be read as one (a folder, a pipe, too large): left alone
};

// Reads `file` into `stats` (empty unless kWhole). A missing file is no
// failure; every other way it is not read whole is reported once.
StatisticsFileState LoadStatistics(const std::filesystem::path& file, Statistics& stats, ErrorReport& report,
                                   FileCalls& calls = FileCalls::System());

// Writes `stats` in place of `file`, whole or not at all; a symbolic link
// stays and its target is replaced, and the old file's permissions stay.
// Something there that is not a regular file, or may not be written, is
// left alone. Failures are reported; true when the new file is in place.
bool SaveStatistics(const Statistics& stats, const std::filesystem::path& file, ErrorReport& report,
                    FileCalls& calls = FileCalls::System());

// What the window calls once a game has been played to its end (not one
// left with Esc, nor one the other copy left): under the folder's lock, the
// file is read, `game` is added and the file written. A damaged file is
// kept whole first (under "quorin.stats.damaged-YYYYMMDD-HHMMSS") and the
// record starts again from this game; one that cannot be read is left
// alone. True when the game is in the file; `now`, when given, receives the
// record as written. Everything that went wrong is reported.
bool RecordGame(const std::filesystem::path& file, const FinishedGame& game, ErrorReport& report,
                Statistics* now = nullptr, FileCalls& calls = FileCalls::System());

}  // namespace quorin
