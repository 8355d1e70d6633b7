// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game's failures go: the window shows them in a message box, the
// command-line companion prints them on standard error. The engine never
// decides how a failure is shown, only that it is.
//
// A failure of the memory file or the move file is told as facts (a Problem): what failed,
// why, and what becomes of it. The companion and every report that keeps
// text have it in English (EnglishText); the window words the same facts
// in the player's language, one whole sentence for each case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

// What failed.
enum class FileFailure {
  kPlain,              // a message given as text, `text`
  kMemoryNotRead,      // the memory file was not read
  kMemoryDamaged,      // the memory file was read up to damage; `records` were taken
  kDamagedNotKept,     // the damaged file could not be kept as `other`
  kMemoryNotSaved,     // the memory could not be saved
  kFolderNotFlushed,   // saved, but the folder could not be flushed (`why.error`)
  kChangedUnreadable,  // another copy changed the file, which cannot be read now
  kChangedDamaged,     // another program changed the file; kept whole as `other`
  // The move file (`file`, its bare name) could not be ... (`why.error`):
  kMoveNotOpened,
  kMoveNotRead,
  kMoveNotDeleted,
  kMoveNotCreated,
  kMoveNotWritten,
  kPairPlayingNow,      // two other copies here now play each other; this one stopped waiting
  kPairPlayingAlready,  // two other copies here already play each other
  // The statistics file (`file`):
  kStatisticsNotRead,           // not read
  kStatisticsDamaged,           // damaged: nothing of it is used
  kStatisticsNotSaved,          // the game could not be written to it
  kStatisticsDamagedNotKept,    // the damaged file could not be kept as `other`
  kStatisticsFolderNotFlushed,  // written, but the folder could not be flushed (`why.error`)
};

// Why it failed. The numbers each one uses are named beside it.
enum class Cause {
  kNone,
  kSystemError,    // `error` alone
  kCannotOpen,     // `error`
  kCannotExamine,  // `error`
  kIsFolder,
  kIsPipe,
  kIsDevice,
  kIsSocket,
  kIsOther,         // not a regular file, nor any of the above
  kTooLarge,        // `size` bytes
  kCannotRead,      // `error`
  kNoMemoryToHold,  // no memory for its records
  kNoMemoryToRead,  // no memory for its bytes
  kException,       // `text`: what the C++ library said
  kFollowingLink,   // `error`
  kOpeningToWrite,  // `error`
  kStepNothing,     // `error`: the steps of a whole-file write, as AtomicWrite names them
  kStepCreate,
  kStepWrite,
  kStepSync,
  kStepPlace,
  kStepSyncFolder,
  // Damage, in record `record`:
  kEmpty,         // the file is empty
  kTooManySeeds,  // its pits hold `first` seeds
  kAllPitsEmpty,
  kPlayedFromEmpty,  // move `move` played in `first` games from an empty pit
  kNotLostTooOften,  // move `move` not lost in `first` of `second` games
  kCountersBelowZero,
  kEndsInsideRecord,
  kNotDecimal,  // holds `text`
  kEndsInsideLineEnd,
  // The statistics file:
  kStatisticsTooLarge,  // `size` bytes
  kNotStatistics,       // its first line is not that of a statistics file
  kUnknownFormat,       // its format is `first`
  kEndsBeforeChecksum,  // cut short
  kChecksumMismatch,    // a byte changed
  kBadLine,             // line `record` is not as the format has it
  kCountsDisagree,      // its streaks or best margin cannot come from its games
};

struct Why {
  Cause cause = Cause::kNone;
  int error = 0;  // errno
  std::uint64_t size = 0;
  std::size_t record = 0;
  int move = 0;
  std::int64_t first = 0;
  std::int64_t second = 0;
  std::string text;
};

// What the game does about it, said after the failure.
enum class Then {
  kNone,
  kKeptAtExit,            // the damaged file is kept whole as `other` before the save at exit
  kStartsEmpty,           // the game starts with an empty memory and will not save over the file
  kMoveWaitsForDelete,    // the other player's move waits until the move file can be deleted
  kMoveWaitsHere,         // the move waits in this copy until it can be sent
  kMoveNotMade,           // the move was not made
  kSecondCopyNotStarted,  // the game with a second copy was not started
  kGameNotRecorded,       // the game that ended was not added to the statistics
  kKeptStartsAgain,       // the damaged statistics file was kept whole as `other`; they start again
  kKeptAtNextGame,        // the damaged statistics file is kept whole when the next game ends
};

struct Problem {
  FileFailure failure = FileFailure::kPlain;
  Why why;
  Then then = Then::kNone;
  std::string file;   // as given, unquoted
  std::string other;  // the damaged file's copy
  std::size_t records = 0;
  std::string text;  // kPlain's message
};

// The reason as the English messages have it ("it cannot be opened: ...").
std::string EnglishWhy(const Why& why);
// The whole message in English, as the companion prints it.
std::string EnglishText(const Problem& problem);

class ErrorReport {
 public:
  virtual ~ErrorReport() = default;
  virtual void Report(std::string_view message) = 0;
  // Facts are told in English unless the report words them itself.
  virtual void Report(const Problem& problem) { Report(EnglishText(problem)); }
};

// Keeps the messages, in English, and their facts; for tests, and for
// callers that show them later.
class CollectingErrorReport final : public ErrorReport {
 public:
  void Report(std::string_view message) override {
    messages.emplace_back(message);
    Problem plain;
    plain.text = std::string(message);
    problems.push_back(std::move(plain));
  }
  void Report(const Problem& problem) override {
    messages.push_back(EnglishText(problem));
    problems.push_back(problem);
  }
  std::vector<std::string> messages;
  std::vector<Problem> problems;  // one for each message
};

}  // namespace quorin
