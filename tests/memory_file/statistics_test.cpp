// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of games: what a game adds, that the file reads back as
// written and nothing else, that a damaged one is kept and a new record
// started, and that two copies ending games at once both count.
#include "quorin/memory_file/statistics.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../files/faulty_calls.h"
#include "support/case_name.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;
using support::ReadBytes;
using support::TempFolder;
using support::WriteBytes;

FinishedGame Computer(ComputerLevel level, Side1Result result, int margin = 0) {
  return {PlayMode::kComputer, level, result, margin};
}

// A record with something in every field.
Statistics Busy() {
  Statistics s;
  for (const FinishedGame& g : {
           Computer(ComputerLevel::kEasy, Side1Result::kWon, 30),
           Computer(ComputerLevel::kLearning, Side1Result::kWon, 12),
           Computer(ComputerLevel::kStrong, Side1Result::kLost, 8),
           Computer(ComputerLevel::kLearning, Side1Result::kWon, 40),
           Computer(ComputerLevel::kLearning, Side1Result::kDrawn),
           Computer(ComputerLevel::kLearning, Side1Result::kWon, 2),
           FinishedGame{PlayMode::kTwoPeople, ComputerLevel::kLearning, Side1Result::kLost, 6},
           FinishedGame{PlayMode::kSecondCopy, ComputerLevel::kLearning, Side1Result::kWon, 10},
           FinishedGame{PlayMode::kSecondCopy, ComputerLevel::kLearning, Side1Result::kDrawn, 0},
       })
    CountGame(s, g);
  return s;
}

// A file's lines with the checksum line a writer would put after them.
std::string Sealed(const std::string& body) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08x", StatisticsChecksum(body));
  return body + "crc32 " + hex + "\n";
}

// The sound lines of Busy() before the checksum, with line `n` (from 1) as
// `line` instead; an empty `line` leaves it out.
std::string BusyWith(std::size_t n, const std::string& line) {
  const std::string sound = EncodeStatistics(Busy());
  std::string body;
  std::size_t at = 0;
  for (std::size_t number = 1; at < sound.size(); ++number) {
    const std::size_t end = sound.find('\n', at);
    const std::string current = sound.substr(at, end - at);
    at = end + 1;
    if (current.starts_with("crc32 ")) break;
    if (number != n) {
      body += current + "\n";
    } else if (!line.empty()) {
      body += line + "\n";
    }
  }
  return body;
}

std::vector<fs::path> KeptCopies(const TempFolder& dir) {
  std::vector<fs::path> kept;
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().filename().string().starts_with("quorin.stats.damaged-")) kept.push_back(e.path());
  return kept;
}

TEST(Statistics, GamesCountBySideAndTheStreakAndMarginAreThePersonsAgainstTheComputer) {
  const Statistics s = Busy();
  EXPECT_EQ(s.computer[0], (Tally{1, 0, 0}));
  EXPECT_EQ(s.computer[1], (Tally{3, 0, 1}));
  EXPECT_EQ(s.computer[2], (Tally{0, 1, 0}));
  EXPECT_EQ(s.two_people, (Tally{0, 1, 0}));
  EXPECT_EQ(s.second_copy, (Tally{1, 0, 1}));
  // Won, won, lost, won, drawn, won: two in a row at most, one now; the
  // games of the other modes leave the streak alone.
  EXPECT_EQ(s.longest_streak, 2u);
  EXPECT_EQ(s.streak, 1u);
  // The copy's win by 10 is no one person's.
  EXPECT_EQ(s.best_margin, 40);
  EXPECT_EQ(s.best_margin_level, ComputerLevel::kLearning);

  // An equal margin later leaves the first; a margin given as side 1's
  // store less side 2's is the same margin.
  Statistics t;
  CountGame(t, Computer(ComputerLevel::kEasy, Side1Result::kWon, -20));
  CountGame(t, Computer(ComputerLevel::kStrong, Side1Result::kWon, 20));
  EXPECT_EQ(t.best_margin, 20);
  EXPECT_EQ(t.best_margin_level, ComputerLevel::kEasy);

  // A count at its limit stays there, and the file still reads.
  Statistics full;
  full.computer[2].won = kMaxGameCount;
  full.streak = full.longest_streak = kMaxGameCount;
  full.best_margin = 2;
  full.best_margin_level = ComputerLevel::kStrong;
  CountGame(full, Computer(ComputerLevel::kStrong, Side1Result::kWon, 4));
  EXPECT_EQ(full.computer[2].won, kMaxGameCount);
  EXPECT_EQ(full.longest_streak, kMaxGameCount);
  Why why;
  EXPECT_TRUE(DecodeStatistics(EncodeStatistics(full), why)) << EnglishWhy(why);
}

TEST(Statistics, TheFileReadsBackAsItWasWritten) {
  // The standard check value of CRC-32.
  EXPECT_EQ(StatisticsChecksum("123456789"), 0xCBF43926u);
  EXPECT_EQ(EncodeStatistics(Busy()), Sealed("quorin statistics 1\n"
                                             "computer easy 1 0 0\n"
                                             "computer learning 3 0 1\n"
                                             "computer strong 0 1 0\n"
                                             "two-people 0 1 0\n"
                                             "second-copy 1 0 1\n"
                                             "streak 1 2\n"
                                             "best-margin 40 learning\n"));
  for (const Statistics& s : {Statistics{}, Busy()}) {
    Why why;
    const std::optional<Statistics> back = DecodeStatistics(EncodeStatistics(s), why);
    ASSERT_TRUE(back) << EnglishWhy(why);
    EXPECT_EQ(*back, s);
  }

  TempFolder dir;
  const fs::path file = dir / kStatisticsFileName;
  CollectingErrorReport report;
  Statistics now;
  for (const FinishedGame& g : {Computer(ComputerLevel::kStrong, Side1Result::kWon, 6),
                                Computer(ComputerLevel::kEasy, Side1Result::kLost, 2)}) {
    ASSERT_TRUE(RecordGame(file, g, report, &now));
  }
  Statistics read;
  EXPECT_EQ(LoadStatistics(file, read, report), StatisticsFileState::kWhole);
  EXPECT_EQ(read, now);
  EXPECT_EQ(read.computer[2], (Tally{1, 0, 0}));
  EXPECT_EQ(read.computer[0], (Tally{0, 1, 0}));
  EXPECT_TRUE(report.messages.empty()) << report.messages[0];
  EXPECT_EQ(dir.Names(), std::vector<std::string>{kStatisticsFileName});
  EXPECT_EQ(LoadStatistics(dir / "none", read, report), StatisticsFileState::kAbsent);
  EXPECT_EQ(read, Statistics{});
}

// Every cut and every changed byte of a sound file is damage: nothing of a
// file that is not exactly what was written is taken.
TEST(Statistics, EveryCutAndEveryChangedByteIsDamage) {
  const std::string sound = EncodeStatistics(Busy());
  Why why;
  for (std::size_t n = 0; n < sound.size(); ++n)
    EXPECT_FALSE(DecodeStatistics(sound.substr(0, n), why)) << "cut to " << n << " bytes";
  for (std::size_t i = 0; i < sound.size(); ++i) {
    for (const unsigned flip : {0x01u, 0x10u, 0x80u, 0xffu}) {
      std::string bad = sound;
      bad[i] = static_cast<char>(static_cast<unsigned char>(bad[i]) ^ flip);
      EXPECT_FALSE(DecodeStatistics(bad, why)) << "byte " << i << " ^ " << flip;
    }
  }
}

struct DamageCase {
  const char* what;
  std::string bytes;
  Cause cause;
  std::size_t line = 0;
};
using support::PrintTo;

class DamageTable : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageTable, IsToldForWhatItIs) {
  Why why;
  EXPECT_FALSE(DecodeStatistics(GetParam().bytes, why));
  EXPECT_EQ(why.cause, GetParam().cause) << EnglishWhy(why);
  if (GetParam().cause == Cause::kBadLine) {
    EXPECT_EQ(why.record, GetParam().line);
  }
}

// Those after the checksum have it right: a writer that wrote wrongly.
INSTANTIATE_TEST_SUITE_P(
    Statistics, DamageTable,
    ::testing::Values(
        DamageCase{"empty", "", Cause::kEmpty}, DamageCase{"some_text", "hello world\n", Cause::kNotStatistics},
        DamageCase{"the_memory_file", std::string("\x93\x1f\0\xa4", 4), Cause::kNotStatistics},
        DamageCase{"format_with_a_leading_zero", Sealed("quorin statistics 01\n"), Cause::kNotStatistics},
        DamageCase{"a_later_format", Sealed("quorin statistics 2\nwhatever it holds\n"), Cause::kUnknownFormat},
        DamageCase{"format_0", Sealed(BusyWith(1, "quorin statistics 0")), Cause::kUnknownFormat},
        DamageCase{"cut_before_the_checksum", BusyWith(0, ""), Cause::kEndsBeforeChecksum},
        DamageCase{"cut_inside_the_last_line", EncodeStatistics(Busy()).substr(0, EncodeStatistics(Busy()).size() - 3),
                   Cause::kEndsBeforeChecksum},
        DamageCase{"a_changed_count",
                   [] {
                     std::string s = EncodeStatistics(Busy());
                     s[s.find("learning 3") + 9] = '4';
                     return s;
                   }(),
                   Cause::kChecksumMismatch},
        DamageCase{"a_checksum_that_is_not_hex", BusyWith(0, "") + "crc32 12345g78\n", Cause::kBadLine, 9},
        DamageCase{"a_line_missing", Sealed(BusyWith(4, "")), Cause::kBadLine, 4},
        DamageCase{"a_line_more", Sealed(BusyWith(0, "") + "streak 1 2\n"), Cause::kBadLine, 9},
        DamageCase{"lines_swapped",
                   Sealed(BusyWith(2, "computer learning 3 0 1")
                              .replace(EncodeStatistics(Busy()).find("computer learning"), 0, "computer easy 1 0 0\n")),
                   Cause::kBadLine, 2},
        DamageCase{"a_leading_zero", Sealed(BusyWith(4, "computer strong 0 01 0")), Cause::kBadLine, 4},
        DamageCase{"a_sign", Sealed(BusyWith(4, "computer strong 0 +1 0")), Cause::kBadLine, 4},
        DamageCase{"two_spaces", Sealed(BusyWith(5, "two-people 0  1 0")), Cause::kBadLine, 5},
        DamageCase{"a_space_at_the_end", Sealed(BusyWith(6, "second-copy 1 0 1 ")), Cause::kBadLine, 6},
        DamageCase{"a_count_too_many", Sealed(BusyWith(6, "second-copy 1 0 1 0")), Cause::kBadLine, 6},
        DamageCase{"a_count_beyond_the_limit", Sealed(BusyWith(5, "two-people 0 1000000000000000 0")), Cause::kBadLine,
                   5},
        DamageCase{"a_line_end_of_another_system", Sealed(BusyWith(7, "streak 1 2\r")), Cause::kBadLine, 7},
        DamageCase{"an_unknown_level", Sealed(BusyWith(8, "best-margin 40 hard")), Cause::kBadLine, 8},
        DamageCase{"a_margin_beyond_the_seeds", Sealed(BusyWith(8, "best-margin 74 easy")), Cause::kBadLine, 8},
        DamageCase{"a_margin_without_a_level", Sealed(BusyWith(8, "best-margin 40 -")), Cause::kBadLine, 8},
        DamageCase{"a_streak_above_the_longest", Sealed(BusyWith(7, "streak 3 2")), Cause::kCountsDisagree},
        DamageCase{"a_streak_longer_than_the_wins", Sealed(BusyWith(7, "streak 1 5")), Cause::kCountsDisagree},
        DamageCase{"a_margin_at_a_level_never_won", Sealed(BusyWith(8, "best-margin 40 strong")),
                   Cause::kCountsDisagree},
        DamageCase{"wins_without_a_margin", Sealed(BusyWith(8, "best-margin 0 -")), Cause::kCountsDisagree}),
    support::CaseName());

// A file at the record's name that is not a regular file, or too large to
// be one, is left as it is, and the game is not added.
TEST(Statistics, WhatCannotBeReadIsLeftAloneAndTheGameNotAdded) {
  TempFolder dir;
  const fs::path file = dir / kStatisticsFileName;
  fs::create_directory(file);
  CollectingErrorReport report;
  EXPECT_FALSE(RecordGame(file, Computer(ComputerLevel::kEasy, Side1Result::kWon, 4), report));
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].failure, FileFailure::kStatisticsNotRead);
  EXPECT_EQ(report.problems[0].why.cause, Cause::kIsFolder);
  EXPECT_EQ(report.messages[0], "The statistics file \"" + file.string() +
                                    "\" was not read: it is a folder, not a regular file. It is left as it is. The "
                                    "game that just ended was not added to it.");
  EXPECT_TRUE(fs::is_directory(file));

  fs::remove(file);
  const std::string large(kMaxStatisticsFileBytes, 'x');
  WriteBytes(file, large);
  report = {};
  Statistics read;
  EXPECT_EQ(LoadStatistics(file, read, report), StatisticsFileState::kUnread);
  EXPECT_FALSE(RecordGame(file, Computer(ComputerLevel::kEasy, Side1Result::kWon, 4), report));
  ASSERT_EQ(report.problems.size(), 2u);
  EXPECT_EQ(report.problems[1].why.cause, Cause::kStatisticsTooLarge);
  EXPECT_EQ(ReadBytes(file), large);
  EXPECT_TRUE(KeptCopies(dir).empty());
}

struct DamagedFile {
  const char* what;
  std::string bytes;
  Cause cause;
};

class DamagedOnDisk : public ::testing::TestWithParam<DamagedFile> {};

// The damaged file is said once, kept whole under a dated name, and the
// record starts again from the game that ended.
TEST_P(DamagedOnDisk, IsKeptWholeAndTheRecordStartsAgain) {
  TempFolder dir;
  const fs::path file = dir / kStatisticsFileName;
  WriteBytes(file, GetParam().bytes);

  CollectingErrorReport report;
  Statistics read;
  EXPECT_EQ(LoadStatistics(file, read, report), StatisticsFileState::kDamaged);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].failure, FileFailure::kStatisticsDamaged);
  EXPECT_EQ(report.problems[0].why.cause, GetParam().cause);
  EXPECT_EQ(report.problems[0].then, Then::kKeptAtNextGame);
  EXPECT_EQ(read, Statistics{});
  EXPECT_EQ(ReadBytes(file), GetParam().bytes) << "reading changes nothing";

  report = {};
  Statistics now;
  ASSERT_TRUE(RecordGame(file, Computer(ComputerLevel::kStrong, Side1Result::kWon, 10), report, &now));
  const std::vector<fs::path> kept = KeptCopies(dir);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadBytes(kept[0]), GetParam().bytes);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].failure, FileFailure::kStatisticsDamaged);
  EXPECT_EQ(report.problems[0].then, Then::kKeptStartsAgain);
  EXPECT_EQ(report.problems[0].other, kept[0].string());
  Statistics one;
  CountGame(one, Computer(ComputerLevel::kStrong, Side1Result::kWon, 10));
  EXPECT_EQ(now, one);
  EXPECT_EQ(ReadBytes(file), EncodeStatistics(one));

  // The next damage is kept beside the first, which stays.
  WriteBytes(file, GetParam().bytes);
  report = {};
  ASSERT_TRUE(RecordGame(file, Computer(ComputerLevel::kStrong, Side1Result::kWon, 10), report));
  EXPECT_EQ(KeptCopies(dir).size(), 2u);
  EXPECT_EQ(ReadBytes(kept[0]), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Statistics, DamagedOnDisk,
    ::testing::Values(DamagedFile{"truncated", EncodeStatistics(Busy()).substr(0, 120), Cause::kEndsBeforeChecksum},
                      DamagedFile{"a_flipped_byte",
                                  [] {
                                    std::string s = EncodeStatistics(Busy());
                                    s[30] ^= 0x04;
                                    return s;
                                  }(),
                                  Cause::kChecksumMismatch},
                      DamagedFile{"a_wrong_version", Sealed(BusyWith(1, "quorin statistics 7")), Cause::kUnknownFormat},
                      DamagedFile{"zero_bytes", "", Cause::kEmpty}),
    support::CaseName());

// A failure on the way leaves the old file as it was: the game is lost to
// the record, and said so, but nothing that was there is.
TEST(Statistics, AFailedWriteLeavesTheOldFile) {
  TempFolder dir;
  const fs::path file = dir / kStatisticsFileName;
  CollectingErrorReport report;
  ASSERT_TRUE(RecordGame(file, Computer(ComputerLevel::kEasy, Side1Result::kWon, 8), report));
  const std::string before = ReadBytes(file);

  testing::FaultyCalls calls;
  calls.write = {ENOSPC, -1};
  EXPECT_FALSE(RecordGame(file, Computer(ComputerLevel::kEasy, Side1Result::kWon, 8), report, nullptr, calls));
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].failure, FileFailure::kStatisticsNotSaved);
  EXPECT_EQ(report.problems[0].why.cause, Cause::kStepWrite);
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{kStatisticsFileName});

  // A damaged file that cannot be kept is not replaced either.
  const std::string damaged = before.substr(0, 50);
  WriteBytes(file, damaged);
  calls.write = {};
  calls.place = {EPERM, -1};
  report = {};
  EXPECT_FALSE(RecordGame(file, Computer(ComputerLevel::kEasy, Side1Result::kWon, 8), report, nullptr, calls));
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems[0].failure, FileFailure::kStatisticsDamagedNotKept);
  EXPECT_EQ(ReadBytes(file), damaged);
  EXPECT_TRUE(KeptCopies(dir).empty());

  // Where the file system has no second names, the damaged file is copied.
  calls.place = {EPERM, 1};
  report = {};
  EXPECT_TRUE(RecordGame(file, Computer(ComputerLevel::kEasy, Side1Result::kWon, 8), report, nullptr, calls));
  ASSERT_EQ(KeptCopies(dir).size(), 1u);
  EXPECT_EQ(ReadBytes(KeptCopies(dir)[0]), damaged);
}

// A link to the record stays a link.
TEST(Statistics, ALinkStaysALink) {
  TempFolder dir;
  const fs::path real = dir / "kept-elsewhere.stats";
  const fs::path file = dir / kStatisticsFileName;
  fs::create_symlink(real.filename(), file);
  CollectingErrorReport report;
  ASSERT_TRUE(RecordGame(file, Computer(ComputerLevel::kEasy, Side1Result::kLost), report));
  ASSERT_TRUE(RecordGame(file, Computer(ComputerLevel::kEasy, Side1Result::kLost), report));
  EXPECT_TRUE(fs::is_symlink(file));
  Statistics read;
  EXPECT_EQ(LoadStatistics(real, read, report), StatisticsFileState::kWhole);
  EXPECT_EQ(read.computer[0].lost, 2u);
}

// A game added by a user who may not write the file or its folder: in a
// child that gives up root when the tests run as root. The cause of the one
// failure reported, kNone when the game was added, or kException when
// reports were not as they should be or root could not be left.
Cause RecordUnprivileged(const fs::path& file) {
  const bool root = support::RunsAsRoot();
  const pid_t child = root ? ::fork() : 0;
  if (child == 0) {
    if (root && !support::BecomeNobody()) ::_exit(static_cast<int>(Cause::kException));
    CollectingErrorReport report;
    const bool added = RecordGame(file, Computer(ComputerLevel::kEasy, Side1Result::kWon, 2), report);
    const Cause cause = added ? Cause::kNone
                        : report.problems.size() == 1 && report.problems[0].failure == FileFailure::kStatisticsNotSaved
                            ? report.problems[0].why.cause
                            : Cause::kException;
    if (!root) return cause;
    ::_exit(static_cast<int>(cause));
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return Cause::kException;
  return static_cast<Cause>(WEXITSTATUS(status));
}

TEST(Statistics, AReadOnlyFileOrFolderStaysAsItIs) {
  TempFolder dir;
  const fs::path file = dir / kStatisticsFileName;
  const std::string no_unprivileged_run = support::WhyNoUnprivilegedRun(dir.path().parent_path());
  if (!no_unprivileged_run.empty()) GTEST_SKIP() << no_unprivileged_run;
  CollectingErrorReport report;
  ASSERT_TRUE(RecordGame(file, Computer(ComputerLevel::kEasy, Side1Result::kLost), report));
  const std::string before = ReadBytes(file);
  const auto read_only = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(file, read_only);
  EXPECT_EQ(RecordUnprivileged(file), Cause::kOpeningToWrite);
  EXPECT_EQ(ReadBytes(file), before);

  // The file writable by whoever runs the child (its owner, or nobody as
  // another user), the folder by nobody.
  fs::permissions(file, read_only | fs::perms::owner_write | fs::perms::others_write);
  fs::permissions(dir.path(), read_only | fs::perms::owner_exec | fs::perms::others_exec);
  EXPECT_EQ(RecordUnprivileged(file), Cause::kStepCreate);
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{kStatisticsFileName});
}

// Two copies in one folder ending games at once: every game of both is in
// the file. Two processes, as two copies are, each adding its games as fast
// as it can.
TEST(Statistics, TwoCopiesEndingGamesAtOnceLoseNone) {
  TempFolder dir;
  const fs::path file = dir / kStatisticsFileName;
  constexpr int kGames = 40;
  std::vector<pid_t> copies;
  for (const PlayMode mode : {PlayMode::kComputer, PlayMode::kTwoPeople}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      CollectingErrorReport report;
      int recorded = 0;
      for (int g = 0; g < kGames; ++g)
        recorded += RecordGame(file, {mode, ComputerLevel::kLearning, Side1Result::kWon, 2}, report) ? 1 : 0;
      ::_exit(recorded == kGames && report.messages.empty() ? 0 : 1);
    }
    copies.push_back(pid);
  }
  for (const pid_t pid : copies) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  Statistics read;
  CollectingErrorReport report;
  ASSERT_EQ(LoadStatistics(file, read, report), StatisticsFileState::kWhole);
  EXPECT_EQ(read.computer[1].won, std::uint64_t{kGames});
  EXPECT_EQ(read.two_people.won, std::uint64_t{kGames});
  EXPECT_EQ(read.longest_streak, std::uint64_t{kGames});
  EXPECT_EQ(dir.Names(), std::vector<std::string>{kStatisticsFileName});
}

}  // namespace
}  // namespace quorin
