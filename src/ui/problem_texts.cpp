// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/problem_texts.h"

#include <cstring>
#include <optional>

#include <QCoreApplication>

namespace quorin::ui {

namespace {

// One row of the table below, looked up by failure and cause together. Failed takes the first row
// that matches, so a pair should appear once.
struct Sentence {
  // Also decides, through NamesFile and NamesCopy, which file names are filled in before the
  // facts.
  FileFailure failure;
  // Selects the facts as well as the row, so the sentence's markers must agree with what Facts
  // returns for this cause. Failures without a separate reason use kNone.
  Cause cause;
  // The English text and at the same time the key for its translation: a changed word here no
  // longer finds the translated sentence. QT_TRANSLATE_NOOP only marks it for lupdate; the
  // translating is done in Failed.
  const char* source;
};

// One sentence for each failure and reason: "%1" is the file, "%2" the
// damaged file's copy where there is one, then the reason's own facts in
// the order Facts gives them. Those that count something are in Counted.
// clang-format off
constexpr Sentence kSentences[] = {
    {FileFailure::kMemoryNotRead, Cause::kCannotOpen, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: it cannot be opened: %2. It is left as it is.")},
    {FileFailure::kMemoryNotRead, Cause::kCannotExamine, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: it cannot be examined: %2. It is left as it is.")},
    {FileFailure::kMemoryNotRead, Cause::kIsFolder, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: it is a folder, not a regular file. It is left as it is.")},
    {FileFailure::kMemoryNotRead, Cause::kIsPipe, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: it is a named pipe, not a regular file. It is left as it is.")},
    {FileFailure::kMemoryNotRead, Cause::kIsDevice, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: it is a device, not a regular file. It is left as it is.")},
    {FileFailure::kMemoryNotRead, Cause::kIsSocket, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: it is a socket, not a regular file. It is left as it is.")},
    {FileFailure::kMemoryNotRead, Cause::kIsOther, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: it is not a regular file, not a regular file. It is left as it is.")},
    {FileFailure::kMemoryNotRead, Cause::kTooLarge, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: it is %2 bytes, more than any memory file can be (the limit is 1 GiB). It is left as it is.")},
    {FileFailure::kMemoryNotRead, Cause::kCannotRead, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: it could not be read: %2. It is left as it is.")},
    {FileFailure::kMemoryNotRead, Cause::kNoMemoryToHold, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: there is not enough memory to hold its records. It is left as it is.")},
    {FileFailure::kMemoryNotRead, Cause::kException, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" was not read: %2. It is left as it is.")},
    {FileFailure::kDamagedNotKept, Cause::kSystemError, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": %3. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kCannotOpen, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": it cannot be opened: %3. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kCannotExamine, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": it cannot be examined: %3. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kIsFolder, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": it is a folder, not a regular file. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kIsPipe, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": it is a named pipe, not a regular file. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kIsDevice, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": it is a device, not a regular file. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kIsSocket, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": it is a socket, not a regular file. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kIsOther, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": it is not a regular file, not a regular file. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kTooLarge, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": it is %3 bytes, more than any memory file can be (the limit is 1 GiB). It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kCannotRead, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": it could not be read: %3. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kNoMemoryToRead, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": there is not enough memory to read it. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kStepCreate, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": creating a temporary file beside it: %3. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kStepWrite, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": writing the temporary file: %3. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kStepSync, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": flushing the temporary file to disk: %3. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kStepPlace, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": putting the new file in place: %3. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kDamagedNotKept, Cause::kStepSyncFolder, QT_TRANSLATE_NOOP("Files", "The damaged memory file \"%1\" could not be kept as \"%2\": flushing the folder to disk: %3. It was left as it was, and the computer's memory was not saved.")},
    {FileFailure::kMemoryNotSaved, Cause::kFollowingLink, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": following its symbolic link: %2. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kIsFolder, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": it is a folder, not a regular file. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kIsPipe, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": it is a named pipe, not a regular file. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kIsDevice, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": it is a device, not a regular file. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kIsSocket, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": it is a socket, not a regular file. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kIsOther, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": it is not a regular file, not a regular file. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kOpeningToWrite, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": opening it for writing: %2. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kStepCreate, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": creating a temporary file beside it: %2. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kStepWrite, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": writing the temporary file: %2. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kStepSync, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": flushing the temporary file to disk: %2. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kStepPlace, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": putting the new file in place: %2. The previous file was left as it was.")},
    {FileFailure::kMemoryNotSaved, Cause::kStepSyncFolder, QT_TRANSLATE_NOOP("Files", "The computer's memory could not be saved to \"%1\": flushing the folder to disk: %2. The previous file was left as it was.")},
    {FileFailure::kMemoryDamaged, Cause::kEmpty, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" is damaged: it is empty.")},
    {FileFailure::kMemoryDamaged, Cause::kTooManySeeds, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" is damaged: record %2 cannot come from a game: its pits hold %3 seeds.")},
    {FileFailure::kMemoryDamaged, Cause::kAllPitsEmpty, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" is damaged: record %2 cannot come from a game: its pits are all empty.")},
    {FileFailure::kMemoryDamaged, Cause::kNotLostTooOften, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" is damaged: record %2 cannot come from a game: move %3 was not lost in %4 of %5 games.")},
    {FileFailure::kMemoryDamaged, Cause::kCountersBelowZero, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" is damaged: record %2 cannot come from a game: its counters are below 0.")},
    {FileFailure::kMemoryDamaged, Cause::kEndsInsideRecord, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" is damaged: it ends inside record %2.")},
    {FileFailure::kMemoryDamaged, Cause::kNotDecimal, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" is damaged: record %2 holds \"%3\", which is not a decimal number.")},
    {FileFailure::kMemoryDamaged, Cause::kEndsInsideLineEnd, QT_TRANSLATE_NOOP("Files", "The memory file \"%1\" is damaged: it ends inside the line end after record %2.")},
    {FileFailure::kFolderNotFlushed, Cause::kSystemError, QT_TRANSLATE_NOOP("Files", "The computer's memory was saved to \"%1\", but the folder could not be flushed to disk: %2.")},
    {FileFailure::kChangedUnreadable, Cause::kNone, QT_TRANSLATE_NOOP("Files", "The computer's memory was not saved to \"%1\": another copy of the game changed the file since it was read, and it cannot be read now.")},
    {FileFailure::kChangedDamaged, Cause::kNone, QT_TRANSLATE_NOOP("Files", "Another program changed the memory file \"%1\" since the game read it. It was kept whole as \"%2\"; what could be read of it is saved with this game's learning added.")},
    {FileFailure::kMoveNotOpened, Cause::kSystemError, QT_TRANSLATE_NOOP("Files", "Could not open the move file %1: %2.")},
    {FileFailure::kMoveNotRead, Cause::kSystemError, QT_TRANSLATE_NOOP("Files", "Could not read the move file %1: %2.")},
    {FileFailure::kMoveNotDeleted, Cause::kSystemError, QT_TRANSLATE_NOOP("Files", "Could not delete the move file %1: %2.")},
    {FileFailure::kMoveNotCreated, Cause::kSystemError, QT_TRANSLATE_NOOP("Files", "Could not create the move file %1: %2.")},
    {FileFailure::kMoveNotWritten, Cause::kSystemError, QT_TRANSLATE_NOOP("Files", "Could not write the move file %1: %2.")},
    {FileFailure::kPairPlayingNow, Cause::kNone, QT_TRANSLATE_NOOP("Files", "Two other copies of Quorin in this folder are now playing each other. This copy has stopped waiting to join them.")},
    {FileFailure::kPairPlayingAlready, Cause::kNone, QT_TRANSLATE_NOOP("Files", "Two other copies of Quorin in this folder are already playing each other.")},
    {FileFailure::kStatisticsNotRead, Cause::kCannotOpen, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" was not read: it cannot be opened: %2. It is left as it is.")},
    {FileFailure::kStatisticsNotRead, Cause::kCannotExamine, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" was not read: it cannot be examined: %2. It is left as it is.")},
    {FileFailure::kStatisticsNotRead, Cause::kIsFolder, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" was not read: it is a folder, not a regular file. It is left as it is.")},
    {FileFailure::kStatisticsNotRead, Cause::kIsPipe, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" was not read: it is a named pipe, not a regular file. It is left as it is.")},
    {FileFailure::kStatisticsNotRead, Cause::kIsDevice, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" was not read: it is a device, not a regular file. It is left as it is.")},
    {FileFailure::kStatisticsNotRead, Cause::kIsSocket, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" was not read: it is a socket, not a regular file. It is left as it is.")},
    {FileFailure::kStatisticsNotRead, Cause::kIsOther, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" was not read: it is not a regular file, not a regular file. It is left as it is.")},
    {FileFailure::kStatisticsNotRead, Cause::kCannotRead, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" was not read: it could not be read: %2. It is left as it is.")},
    {FileFailure::kStatisticsNotRead, Cause::kStatisticsTooLarge, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" was not read: it is %2 bytes, more than a statistics file can be (the limit is 64 KiB). It is left as it is.")},
    {FileFailure::kStatisticsDamaged, Cause::kEmpty, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" is damaged: it is empty.")},
    {FileFailure::kStatisticsDamaged, Cause::kNotStatistics, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" is damaged: its first line is not that of a statistics file.")},
    {FileFailure::kStatisticsDamaged, Cause::kUnknownFormat, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" is damaged: it is in format %2, which this version of the game does not know.")},
    {FileFailure::kStatisticsDamaged, Cause::kEndsBeforeChecksum, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" is damaged: it ends before its checksum.")},
    {FileFailure::kStatisticsDamaged, Cause::kChecksumMismatch, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" is damaged: its checksum does not match what it holds.")},
    {FileFailure::kStatisticsDamaged, Cause::kBadLine, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" is damaged: line %2 is not what the format has there.")},
    {FileFailure::kStatisticsDamaged, Cause::kCountsDisagree, QT_TRANSLATE_NOOP("Files", "The statistics file \"%1\" is damaged: its winning streaks or best margin cannot come from its games.")},
    {FileFailure::kStatisticsNotSaved, Cause::kFollowingLink, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": following its symbolic link: %2. The previous file was left as it was.")},
    {FileFailure::kStatisticsNotSaved, Cause::kIsFolder, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": it is a folder, not a regular file. The previous file was left as it was.")},
    {FileFailure::kStatisticsNotSaved, Cause::kIsPipe, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": it is a named pipe, not a regular file. The previous file was left as it was.")},
    {FileFailure::kStatisticsNotSaved, Cause::kIsDevice, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": it is a device, not a regular file. The previous file was left as it was.")},
    {FileFailure::kStatisticsNotSaved, Cause::kIsSocket, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": it is a socket, not a regular file. The previous file was left as it was.")},
    {FileFailure::kStatisticsNotSaved, Cause::kIsOther, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": it is not a regular file, not a regular file. The previous file was left as it was.")},
    {FileFailure::kStatisticsNotSaved, Cause::kOpeningToWrite, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": opening it for writing: %2. The previous file was left as it was.")},
    {FileFailure::kStatisticsNotSaved, Cause::kStepCreate, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": creating a temporary file beside it: %2. The previous file was left as it was.")},
    {FileFailure::kStatisticsNotSaved, Cause::kStepWrite, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": writing the temporary file: %2. The previous file was left as it was.")},
    {FileFailure::kStatisticsNotSaved, Cause::kStepSync, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": flushing the temporary file to disk: %2. The previous file was left as it was.")},
    {FileFailure::kStatisticsNotSaved, Cause::kStepPlace, QT_TRANSLATE_NOOP("Files", "The game could not be added to the statistics file \"%1\": putting the new file in place: %2. The previous file was left as it was.")},
    {FileFailure::kStatisticsDamagedNotKept, Cause::kStepCreate, QT_TRANSLATE_NOOP("Files", "The damaged statistics file \"%1\" could not be kept as \"%2\": creating a temporary file beside it: %3. It was left as it was, and the game was not added to it.")},
    {FileFailure::kStatisticsDamagedNotKept, Cause::kStepWrite, QT_TRANSLATE_NOOP("Files", "The damaged statistics file \"%1\" could not be kept as \"%2\": writing the temporary file: %3. It was left as it was, and the game was not added to it.")},
    {FileFailure::kStatisticsDamagedNotKept, Cause::kStepSync, QT_TRANSLATE_NOOP("Files", "The damaged statistics file \"%1\" could not be kept as \"%2\": flushing the temporary file to disk: %3. It was left as it was, and the game was not added to it.")},
    {FileFailure::kStatisticsDamagedNotKept, Cause::kStepPlace, QT_TRANSLATE_NOOP("Files", "The damaged statistics file \"%1\" could not be kept as \"%2\": putting the new file in place: %3. It was left as it was, and the game was not added to it.")},
    {FileFailure::kStatisticsFolderNotFlushed, Cause::kSystemError, QT_TRANSLATE_NOOP("Files", "The game was added to the statistics file \"%1\", but the folder could not be flushed to disk: %2.")},
};
// clang-format on

QString Text(const std::string& s) { return QString::fromStdString(s); }

// The two sentences about a pair of copies playing have no "%1", and Qt warns when arg finds no
// marker to fill. A new failure whose sentence names no file belongs here too.
bool NamesFile(FileFailure f) { return f != FileFailure::kPairPlayingNow && f != FileFailure::kPairPlayingAlready; }

// For these failures "%2" is the copy, so the facts begin at "%3"; for the others that name a file
// they begin at "%2". A copy named only by ThenText does not count, as that sentence has its own
// numbering.
bool NamesCopy(FileFailure f) {
  return f == FileFailure::kDamagedNotKept || f == FileFailure::kChangedDamaged ||
         f == FileFailure::kStatisticsDamagedNotKept;
}

// The reason's facts after the file names, in the sentences' order.
QStringList Facts(const Why& why) {
  // Each case must return as many strings as its sentences have markers left after the names, in
  // rising order of marker. There is no default, so a compiler that checks switches over enums can
  // point out a cause that was added but not handled.
  switch (why.cause) {
    // The general cause, for failures whose sentence already says what was attempted, such as
    // deleting a move file. Only the system's reason is left to add.
    case Cause::kSystemError:
    // Serves sentences with the reason at "%2" and at "%3" alike, because arg fills the lowest
    // marker still open and not a fixed number.
    case Cause::kCannotOpen:
    case Cause::kCannotExamine:
    case Cause::kCannotRead:
    // Used by the two failures to save, of the memory and of the statistics; the error tells why
    // the link could not be followed.
    case Cause::kFollowingLink:
    case Cause::kOpeningToWrite:
    case Cause::kStepNothing:
    // For the steps the sentence says which one failed and the error says why, so why.error must
    // hold the errno value of that step.
    case Cause::kStepCreate:
    case Cause::kStepWrite:
    case Cause::kStepSync:
    case Cause::kStepPlace:
    case Cause::kStepSyncFolder:
      // The system's own words, as the C library gives them for the
      // player's locale.
      return {QString::fromLocal8Bit(std::strerror(why.error))};
    // Only the actual size is a fact; the limits, 1 GiB and 64 KiB, are written out in the
    // sentences and must be changed there if they change. The digits are not grouped: 70000 reads
    // "it is 70000 bytes".
    case Cause::kTooLarge:
    case Cause::kStatisticsTooLarge:
      return {QString::number(why.size)};
    // why.first has no meaning of its own: here it is the format's number, for kTooManySeeds a
    // count of seeds, for kPlayedFromEmpty a count of games.
    case Cause::kUnknownFormat:
      return {QString::number(why.first)};
    // The record field carries a line number here, since a statistics file is described by lines.
    case Cause::kBadLine:
      return {QString::number(why.record)};
    // The words are put in as they come and are not translated. The sentence adds its own full
    // stop after them.
    case Cause::kException:
      return {Text(why.text)};
    // Record first, then the seeds: 5 and 99 give "record 5 cannot come from a game: its pits hold
    // 99 seeds".
    case Cause::kTooManySeeds:
      return {QString::number(why.record), QString::number(why.first)};
    // The sentence for this cause comes from Counted, not from the table. The number of games is
    // left out here because translate has already put it in for "%n"; a third string would find no
    // marker.
    case Cause::kPlayedFromEmpty:
      return {QString::number(why.record), QString::number(why.move)};
    // The longest list, for "%2" to "%5". Record 12, move 3, first 9 and second 7 read "record 12
    // cannot come from a game: move 3 was not lost in 9 of 7 games".
    case Cause::kNotLostTooOften:
      return {QString::number(why.record), QString::number(why.move), QString::number(why.first),
              QString::number(why.second)};
    // The text is what the record holds in place of a number; the sentence sets it in quotes, so
    // none are added here.
    case Cause::kNotDecimal:
      return {QString::number(why.record), Text(why.text)};
    // These four need only the place in the file.
    case Cause::kAllPitsEmpty:
    case Cause::kCountersBelowZero:
    case Cause::kEndsInsideRecord:
    // Here the number is that of the record before the broken line end, as the sentence says
    // "after record".
    case Cause::kEndsInsideLineEnd:
      return {QString::number(why.record)};
    // From here on the sentence is complete once the file names are in: the empty list makes the
    // loop over the facts in Failed do nothing.
    case Cause::kNone:
    // What stands in the file's place is part of the sentence itself, which is why each kind has
    // its own cause and row.
    case Cause::kIsFolder:
    case Cause::kIsPipe:
    case Cause::kIsDevice:
    case Cause::kIsSocket:
    case Cause::kIsOther:
    case Cause::kNoMemoryToHold:
    case Cause::kNoMemoryToRead:
    // Shared by the memory file and the statistics file; the failure tells their two rows apart.
    case Cause::kEmpty:
    case Cause::kNotStatistics:
    case Cause::kEndsBeforeChecksum:
    case Cause::kChecksumMismatch:
    case Cause::kCountsDisagree:
      break;
  }
  // Reached by the causes that break out above, and by a value outside the enum.
  return {};
}

// The sentences with a count in them, for their plurals.
std::optional<QString> Counted(const Problem& p) {
  // Both parts are tested, as the sentence speaks of the memory file. The table has no row for
  // this pair, so without this branch the problem would get no sentence here.
  if (p.failure == FileFailure::kMemoryDamaged && p.why.cause == Cause::kPlayedFromEmpty) {
    // lupdate reads no casts among the arguments.
    const int games = static_cast<int>(p.why.first);
    // translate picks the plural form by games and fills in "%n" at once, but leaves "%1" to "%3"
    // for Failed. With no translation loaded the text keeps its "(s)": 1 gives "in 1 game(s)".
    return QCoreApplication::translate(
        "Files",
        "The memory file \"%1\" is damaged: record %2 cannot come from a game: move %3 was played in %n game(s) from "
        "an empty pit.",
        nullptr, games);
  }
  // Sends Failed on to the table.
  return std::nullopt;
}

// Says "it" for the file, so it only makes sense right after a sentence that names the file. Zero
// is said as well: "0 record(s) were read from it."
QString RecordsRead(std::size_t records) {
  // Converted ahead of the call for the same reason as the count in Counted: lupdate must be able
  // to read the arguments.
  const int n = static_cast<int>(records);
  return QCoreApplication::translate("Files", "%n record(s) were read from it.", nullptr, n);
}

// Finds the sentence, then fills it from left to right: the file, the copy, the facts. An empty
// result means that no sentence exists for this failure and cause, and the caller must find other
// words.
std::optional<QString> Failed(const Problem& p) {
  // Asked first; when it answers, the loop below stops at its first row.
  std::optional<QString> sentence = Counted(p);
  for (const Sentence& s : kSentences) {
    if (sentence) break;
    // Translated at the time of the report, so the translators installed at that moment apply,
    // while the table itself holds only English.
    if (s.failure == p.failure && s.cause == p.why.cause) sentence = QCoreApplication::translate("Files", s.source);
  }
  // Must come before the filling in, which reads the sentence. It is also what happens to a new
  // cause that has not been given a row.
  if (!sentence) return std::nullopt;
  // The order of this and the next two steps is fixed, since every arg takes the lowest marker
  // left. If the copy were skipped for kDamagedNotKept, the reason would land in the quotes meant
  // for the copy's name.
  QString text = NamesFile(p.failure) ? sentence->arg(Text(p.file)) : *sentence;
  if (NamesCopy(p.failure)) text = text.arg(Text(p.other));
  // For a damaged file "a" and its copy "b" with kStepWrite, the text now ends: "a" could not be
  // kept as "b": writing the temporary file: %3. The one fact, the system's error, replaces "%3".
  for (const QString& fact : Facts(p.why)) text = text.arg(fact);
  // Added for each cause of a damaged memory file, to tell how much could still be used. It is
  // joined after the markers are filled, so its own text takes no part in that.
  if (p.failure == FileFailure::kMemoryDamaged) text += u' ' + RecordsRead(p.records);
  return text;
}

// What becomes of it, said after the failure.
QString ThenText(const Problem& p) {
  // Every sentence here must stand by itself after another one, and one with a name in it starts
  // again at "%1". As in Facts, there is no default to hide a new value.
  switch (p.then) {
    // Nothing to add: the empty string below tells ProblemText to leave out the joining space too.
    case Then::kNone:
      break;
    // Speaks of something still to come, yet the copy's name is already settled, so p.other must
    // be set by now.
    case Then::kKeptAtExit:
      return QCoreApplication::translate(
                 "Files", "Before the memory is saved at exit, the damaged file is kept whole as \"%1\".")
          .arg(Text(p.other));
    // "The file" is the one named in the failure before it; the sentence gives no name of its own.
    case Then::kStartsEmpty:
      return QCoreApplication::translate("Files",
                                         "The game starts with an empty memory and will not save over the file.");
    // The first of the outcomes for moves between two copies of the game. They carry no names, as
    // the failure before them has said which file it was.
    case Then::kMoveWaitsForDelete:
      return QCoreApplication::translate("Files", "The other player's move waits until the file can be deleted.");
    case Then::kMoveWaitsHere:
      return QCoreApplication::translate("Files", "The move waits in this copy until it can be sent.");
    // Unlike the two before it, this one tells the player that the move is gone and not merely
    // waiting.
    case Then::kMoveNotMade:
      return QCoreApplication::translate("Files", "The move was not made.");
    case Then::kSecondCopyNotStarted:
      return QCoreApplication::translate("Files", "The game with a second copy was not started.");
    // "It" is the statistics file of the failure before it, so this must not follow a sentence
    // that names no file.
    case Then::kGameNotRecorded:
      return QCoreApplication::translate("Files", "The game that just ended was not added to it.");
    // The copy has been made by the time this is said, so p.other must hold its name.
    case Then::kKeptStartsAgain:
      return QCoreApplication::translate(
                 "Files", "It was kept whole as \"%1\", and the statistics start again from the game that just ended.")
          .arg(Text(p.other));
    // The counterpart for later: the copy's name is not given, only that it will be another one,
    // so p.other is not read.
    case Then::kKeptAtNextGame:
      return QCoreApplication::translate(
          "Files", "When the next game ends, it is kept whole under another name and the statistics start again.");
  }
  // Also the answer for a value outside the enum, which then simply adds nothing.
  return {};
}

}  // namespace

// Puts the whole message together: what failed, then what becomes of it. MessageBoxReport shows
// the result as it is, so it must be ready to read.
QString ProblemText(const Problem& p) {
  // A kPlain problem brings its finished words in p.text, which are neither looked up nor
  // translated. It can still have an outcome added below.
  const std::optional<QString> failed =
      p.failure == FileFailure::kPlain ? std::optional<QString>(Text(p.text)) : Failed(p);
  // A failure with no sentence of its own is said as the companion says it.
  if (!failed) return Text(EnglishText(p));
  // Reached only when the failure has its own words. On the fallback above, EnglishText has to say
  // everything, as no outcome is added to it.
  const QString then = ThenText(p);
  // The space is added only between two sentences, so a message without an outcome has none at its
  // end. A move that could not be written reads: Could not write the move file, its name and the
  // reason, then "The move was not made."
  return then.isEmpty() ? *failed : *failed + u' ' + then;
}

}  // namespace quorin::ui
