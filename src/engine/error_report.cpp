// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/error_report.h"

#include <cstring>

namespace quorin {
namespace {

// Turns a Problem record into the English message shown for it. EnglishText writes a sentence for
// what failed, usually placing the clause from EnglishWhy after a colon, and then adds a sentence
// for what happens next. The pieces must fit grammatically: EnglishWhy returns a clause without a
// final period, and the caller supplies it. Which fields of Why and Problem are read depends on
// the cause, the failure and the consequence, so whoever fills them must set those that the chosen
// case uses.
std::string Quoted(const std::string& file) { return '"' + file + '"'; }

std::string Record(std::size_t n) { return "record " + std::to_string(n); }

// Opening shared by the causes where a record can be read but its numbers contradict play; it ends
// in a colon and a space, ready for the clause that says how.
std::string NotFromAGame(const Why& why) { return Record(why.record) + " cannot come from a game: "; }

// Builds the whole sentence, final period included. It reads only the error number from p.why, so
// the cause plays no part, and what must be a bare verb such as "open".
std::string MoveFailure(const char* what, const Problem& p) {
  return "Could not " + std::string(what) + " the move file " + p.file + ": " + std::strerror(p.why.error) + ".";
}

}  // namespace

// The result starts in lower case, unless system or exception text comes first, because it
// continues a sentence. kNone gives an empty string.
std::string EnglishWhy(const Why& why) {
  // A lambda, so the error number is looked up only by the cases that call it. The text is copied
  // into a string at once because a later strerror call may overwrite its buffer.
  const auto system = [&] { return std::string(std::strerror(why.error)); };
  switch (why.cause) {
    case Cause::kNone:
      return {};
    case Cause::kSystemError:
      return system();
    case Cause::kCannotOpen:
      return "it cannot be opened: " + system();
    case Cause::kCannotExamine:
      return "it cannot be examined: " + system();
    case Cause::kIsFolder:
      return "it is a folder, not a regular file";
    case Cause::kIsPipe:
      return "it is a named pipe, not a regular file";
    case Cause::kIsDevice:
      return "it is a device, not a regular file";
    case Cause::kIsSocket:
      return "it is a socket, not a regular file";
    case Cause::kIsOther:
      return "it is not a regular file, not a regular file";
    case Cause::kTooLarge:
      // The limit is fixed text here, so it has to be kept in step with the check that reports
      // this cause.
      return "it is " + std::to_string(why.size) + " bytes, more than any memory file can be (the limit is 1 GiB)";
    case Cause::kCannotRead:
      return "it could not be read: " + system();
    case Cause::kNoMemoryToHold:
      return "there is not enough memory to hold its records";
    case Cause::kNoMemoryToRead:
      return "there is not enough memory to read it";
    case Cause::kException:
      // Passed on word for word, so the text must already read well after a colon.
      return why.text;
    case Cause::kFollowingLink:
      return "following its symbolic link: " + system();
    case Cause::kOpeningToWrite:
      return "opening it for writing: " + system();
    case Cause::kStepNothing:
      return "nothing: " + system();
    // This and the next causes follow the steps of a save in order: temporary file, contents,
    // flush, placing, folder flush. Only the last comes after the new file is in place, which is
    // why EnglishText has separate failures that say the save itself worked.
    case Cause::kStepCreate:
      return "creating a temporary file beside it: " + system();
    case Cause::kStepWrite:
      return "writing the temporary file: " + system();
    case Cause::kStepSync:
      return "flushing the temporary file to disk: " + system();
    case Cause::kStepPlace:
      return "putting the new file in place: " + system();
    case Cause::kStepSyncFolder:
      return "flushing the folder to disk: " + system();
    case Cause::kEmpty:
      return "it is empty";
    case Cause::kTooManySeeds:
      // Here first is a number of seeds; in the move causes below it is a number of games.
      return NotFromAGame(why) + "its pits hold " + std::to_string(why.first) + " seeds";
    case Cause::kAllPitsEmpty:
      return NotFromAGame(why) + "its pits are all empty";
    case Cause::kPlayedFromEmpty:
      // With record 12, move 3 and first 1 this reads "record 12 cannot come from a game: move 3
      // was played in 1 game from an empty pit".
      return NotFromAGame(why) + "move " + std::to_string(why.move) + " was played in " + std::to_string(why.first) +
             (why.first == 1 ? " game" : " games") + " from an empty pit";
    case Cause::kNotLostTooOften:
      // The two numbers show the contradiction: first 5 and second 4 read "was not lost in 5 of 4
      // games".
      return NotFromAGame(why) + "move " + std::to_string(why.move) + " was not lost in " + std::to_string(why.first) +
             " of " + std::to_string(why.second) + " games";
    case Cause::kCountersBelowZero:
      return NotFromAGame(why) + "its counters are below 0";
    case Cause::kEndsInsideRecord:
      return "it ends inside " + Record(why.record);
    case Cause::kNotDecimal:
      return Record(why.record) + " holds \"" + why.text + "\", which is not a decimal number";
    case Cause::kEndsInsideLineEnd:
      return "it ends inside the line end after " + Record(why.record);
    case Cause::kStatisticsTooLarge:
      return "it is " + std::to_string(why.size) + " bytes, more than a statistics file can be (the limit is 64 KiB)";
    case Cause::kNotStatistics:
      return "its first line is not that of a statistics file";
    case Cause::kUnknownFormat:
      // Here first carries the format number found in the file.
      return "it is in format " + std::to_string(why.first) + ", which this version of the game does not know";
    case Cause::kEndsBeforeChecksum:
      return "it ends before its checksum";
    case Cause::kChecksumMismatch:
      return "its checksum does not match what it holds";
    case Cause::kBadLine:
      // For this cause the record field holds a line number, so Record() is not used.
      return "line " + std::to_string(why.record) + " is not what the format has there";
    case Cause::kCountsDisagree:
      return "its winning streaks or best margin cannot come from its games";
  }
  // Reached only by a value without a case above; a new Cause needs its own case or its message
  // has an empty reason.
  return {};
}

// Two independent switches: the first sets the sentence for the failure, the second appends the
// consequence. A new failure or consequence without a case adds no text.
std::string EnglishText(const Problem& p) {
  const std::string file = Quoted(p.file);
  std::string text;
  switch (p.failure) {
    case FileFailure::kPlain:
      // The text is taken as a finished sentence; a consequence can still follow it.
      text = p.text;
      break;
    case FileFailure::kMemoryNotRead:
      text = "The memory file " + file + " was not read: " + EnglishWhy(p.why) + ". It is left as it is.";
      break;
    case FileFailure::kMemoryDamaged:
      // The count tells how much was recovered, with the verb matched to it: 1 gives "1 record
      // was", while 0 and 2 give "records were".
      text = "The memory file " + file + " is damaged: " + EnglishWhy(p.why) + ". " + std::to_string(p.records) +
             (p.records == 1 ? " record was" : " records were") + " read from it.";
      break;
    case FileFailure::kDamagedNotKept:
      // Here other is the name the file could not be given; in kChangedDamaged below it is the
      // name under which the file was kept.
      text = "The damaged memory file " + file + " could not be kept as " + Quoted(p.other) + ": " + EnglishWhy(p.why) +
             ". It was left as it was, and the computer's memory was not saved.";
      break;
    case FileFailure::kMemoryNotSaved:
      text = "The computer's memory could not be saved to " + file + ": " + EnglishWhy(p.why) +
             ". The previous file was left as it was.";
      break;
    case FileFailure::kFolderNotFlushed:
      // Uses the bare system text, since the sentence already names the folder flush and
      // EnglishWhy could say it twice.
      text = "The computer's memory was saved to " + file +
             ", but the folder could not be flushed to disk: " + std::strerror(p.why.error) + ".";
      break;
    case FileFailure::kChangedUnreadable:
      text = "The computer's memory was not saved to " + file +
             ": another copy of the game changed the file since it was read, and it cannot be read now.";
      break;
    case FileFailure::kChangedDamaged:
      text = "Another program changed the memory file " + file + " since the game read it. It was kept whole as " +
             Quoted(p.other) + "; what could be read of it is saved with this game's learning added.";
      break;
    case FileFailure::kMoveNotOpened:
      // The five move failures differ only in the verb.
      text = MoveFailure("open", p);
      break;
    case FileFailure::kMoveNotRead:
      text = MoveFailure("read", p);
      break;
    case FileFailure::kMoveNotDeleted:
      text = MoveFailure("delete", p);
      break;
    case FileFailure::kMoveNotCreated:
      text = MoveFailure("create", p);
      break;
    case FileFailure::kMoveNotWritten:
      text = MoveFailure("write", p);
      break;
    case FileFailure::kPairPlayingNow:
      text =
          "Two other copies of Quorin in this folder are now playing each other. This copy has stopped waiting to join "
          "them.";
      break;
    case FileFailure::kPairPlayingAlready:
      text = "Two other copies of Quorin in this folder are already playing each other.";
      break;
    case FileFailure::kStatisticsNotRead:
      text = "The statistics file " + file + " was not read: " + EnglishWhy(p.why) + ". It is left as it is.";
      break;
    case FileFailure::kStatisticsDamaged:
      text = "The statistics file " + file + " is damaged: " + EnglishWhy(p.why) + ".";
      break;
    case FileFailure::kStatisticsNotSaved:
      text = "The game could not be added to the statistics file " + file + ": " + EnglishWhy(p.why) +
             ". The previous file was left as it was.";
      break;
    case FileFailure::kStatisticsDamagedNotKept:
      text = "The damaged statistics file " + file + " could not be kept as " + Quoted(p.other) + ": " +
             EnglishWhy(p.why) + ". It was left as it was, and the game was not added to it.";
      break;
    case FileFailure::kStatisticsFolderNotFlushed:
      text = "The game was added to the statistics file " + file +
             ", but the folder could not be flushed to disk: " + std::strerror(p.why.error) + ".";
      break;
  }
  // Each addition starts with a space, because the first sentence ends at its period. These
  // sentences only report; nothing is kept, deleted or saved here.
  switch (p.then) {
    case Then::kNone:
      break;
    case Then::kKeptAtExit:
      // Needs other to be set, as does kKeptStartsAgain.
      text += " Before the memory is saved at exit, the damaged file is kept whole as " + Quoted(p.other) + ".";
      break;
    case Then::kStartsEmpty:
      text += " The game starts with an empty memory and will not save over the file.";
      break;
    case Then::kMoveWaitsForDelete:
      text += " The other player's move waits until the file can be deleted.";
      break;
    case Then::kMoveWaitsHere:
      text += " The move waits in this copy until it can be sent.";
      break;
    case Then::kMoveNotMade:
      text += " The move was not made.";
      break;
    case Then::kSecondCopyNotStarted:
      text += " The game with a second copy was not started.";
      break;
    case Then::kGameNotRecorded:
      // The closing "it" refers to the file named in the first sentence, so this only reads
      // properly after a failure that names the statistics file.
      text += " The game that just ended was not added to it.";
      break;
    case Then::kKeptStartsAgain:
      text += " It was kept whole as " + Quoted(p.other) +
              ", and the statistics start again from the game that just ended.";
      break;
    case Then::kKeptAtNextGame:
      // Gives no name, unlike kKeptAtExit, so other is not needed.
      text += " When the next game ends, it is kept whole under another name and the statistics start again.";
      break;
  }
  return text;
}

}  // namespace quorin
