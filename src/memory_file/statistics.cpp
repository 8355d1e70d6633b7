// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/memory_file/statistics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>

#include "file_reasons.h"
#include "quorin/engine/decimal.h"
#include "quorin/files/atomic_file.h"
#include "quorin/files/folder_lock.h"
#include "quorin/memory_file/memory_file.h"

namespace quorin {
namespace {

namespace fs = std::filesystem;

// Keeps running counts of finished games in a small text file. Recording a game takes a folder
// lock, reads and decodes the file, counts the game in memory, then encodes the whole text anew
// and puts it in the old one's place. Encoding and decoding share one table of line shapes, and a
// checksum on the last line covers everything above it. A damaged file has to be kept under
// another name before a fresh one replaces it, while one that cannot be read is left as it is and
// the game goes unrecorded.
constexpr int kMostSeeds = 72;
constexpr std::string_view kFirstLine = "quorin statistics ";
constexpr std::string_view kChecksumKey = "crc32 ";
constexpr std::string_view kNoLevel = "-";
constexpr std::size_t kChecksumDigits = 8;

// Fills the digits from the last to the first, four bits at a time, so small values keep their
// leading zeros: 0x1A2B gives "00001a2b". DecodeStatistics compares the result as text, so its
// case and width belong to the file format.
std::string Hex8(std::uint32_t v) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string s(kChecksumDigits, '0');
  for (std::size_t i = kChecksumDigits; i-- > 0; v >>= 4) s[i] = kHex[v & 0xF];
  return s;
}

// Upper case is refused because Hex8 writes none; a checksum spelled that way is told as a bad
// line, not as a mismatch.
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Stops at kMaxGameCount, the same limit Count sets when reading, so a full counter can still be
// read back. Wins and streaks share this limit, which keeps the longest streak from outgrowing the
// wins once they are full.
std::uint64_t Plus1(std::uint64_t n) { return n < kMaxGameCount ? n + 1 : n; }

// The keys of the lines between the first line and the checksum, in order,
// and how many numbers each holds.
struct LineShape {
  std::string_view key;
  // Numbers only: the best-margin line also ends in a level word, which DecodeStatistics adds to
  // the expected fields itself.
  std::size_t numbers;
};
// clang-format off
constexpr LineShape kLines[] = {
    {"computer easy", 3}, {"computer learning", 3}, {"computer strong", 3},
    {"two-people", 3}, {"second-copy", 3}, {"streak", 2}, {"best-margin", 1},
};
// clang-format on
constexpr std::size_t kTwoPeopleLine = 3;  // in kLines
// The writer and the reader both find lines by these positions, so they must change together with
// the table. The computer lines have to stay at the front, in the numeric order of ComputerLevel,
// because the loop index serves both kLines and the computer tallies.
constexpr std::size_t kSecondCopyLine = 4;
constexpr std::size_t kStreakLine = 5;
constexpr std::size_t kBestMarginLine = 6;

// The words of a line, its key first: the key's own space is kept, and
// every other space parts two words, so that two spaces make an empty one.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (const LineShape& shape : kLines) {
    // A key may hold a space itself, so it is matched whole before any splitting: "computer easy 3
    // 1 0" gives "computer easy", "3", "1", "0". The character after it must be a space or the
    // line's end, or "streaky" would pass for "streak".
    if (line.starts_with(shape.key) && (line.size() == shape.key.size() || line[shape.key.size()] == ' ')) {
      fields.push_back(shape.key);
      line.remove_prefix(shape.key.size());
      break;
    }
  }
  // An unknown key leaves the whole line as one field, which is fewer than any shape wants, so
  // DecodeStatistics rejects it.
  if (fields.empty()) return {line};
  while (!line.empty()) {
    line.remove_prefix(1);  // the space
    const std::size_t space = line.find(' ');
    // A trailing space also yields an empty last field, so "streak 1 2 " has four fields instead
    // of three and is refused.
    fields.push_back(line.substr(0, space));
    line.remove_prefix(space == std::string_view::npos ? line.size() : space);
  }
  return fields;
}

// A number as the writer writes it: digits, no leading zero.
std::optional<std::uint64_t> Count(std::string_view s) {
  // A lone "0" passes but "07" does not, which leaves each number a single accepted spelling.
  if (s.size() > 1 && s.front() == '0') return std::nullopt;
  return ParseDecimal<std::uint64_t>(s, kMaxGameCount);
}

// Searches through NameOf, so the reading and the writing of level names cannot drift apart. The
// "-" of a file without a best margin matches no level and gives nullopt.
std::optional<ComputerLevel> LevelNamed(std::string_view name) {
  for (int i = 0; i < kComputerLevels; ++i)
    if (NameOf(static_cast<ComputerLevel>(i)) == name) return static_cast<ComputerLevel>(i);
  return std::nullopt;
}

using file_reasons::Because;
using file_reasons::KindOf;
using file_reasons::StepFailed;

// Lines are counted from 1, the format line being the first.
Why BadLine(std::size_t line) {
  Why why = Because(Cause::kBadLine);
  why.record = line;
  return why;
}

Why TooLarge(std::uint64_t size) {
  Why why = Because(Cause::kStatisticsTooLarge);
  why.size = size;
  return why;
}

Problem About(FileFailure failure, const fs::path& file, Why why, Then then = Then::kNone) {
  Problem p;
  p.failure = failure;
  p.file = file.string();
  p.why = std::move(why);
  p.then = then;
  return p;
}

// Whether the counts could have come from games counted one by one.
bool Consistent(const Statistics& s) {
  // Only games against the computer feed the streaks and the best margin, so the other two tallies
  // have no part in these checks.
  std::uint64_t won = 0;
  for (const Tally& t : s.computer) won += t.won;
  if (s.streak > s.longest_streak || s.longest_streak > won) return false;
  if (won == 0) return s.best_margin == 0;
  // The level credited with the best margin must itself have a win: a margin of 12 at a level with
  // no wins is refused, even if other levels have some.
  return s.best_margin >= 1 && s.best_margin <= kMostSeeds && s.computer[static_cast<int>(s.best_margin_level)].won > 0;
}

// The file's bytes: nullopt and `why` when it is there but not to be read,
// nullopt with `absent` when nothing is there.
std::optional<std::string> ReadStatisticsBytes(const fs::path& file, FileCalls& calls, bool& absent, Why& why) {
  absent = false;
  const int fd = calls.OpenRead(file.c_str());
  if (fd < 0) {
    // Only a missing file counts as absent. Any other failure to open must not look like a fresh
    // start, or RecordGame would go on to save over counts it never saw.
    absent = errno == ENOENT;
    why = Because(Cause::kCannotOpen, errno);
    return std::nullopt;
  }
  std::optional<std::string> bytes;
  struct stat st {};
  // Examines the open descriptor, not the path, so the checks hold for the very file that is read
  // next, even if the name is given to another meanwhile.
  if (::fstat(fd, &st) != 0) {
    why = Because(Cause::kCannotExamine, errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = KindOf(st.st_mode);
  } else if (static_cast<std::uint64_t>(st.st_size) >= kMaxStatisticsFileBytes) {
    why = TooLarge(static_cast<std::uint64_t>(st.st_size));
  } else {
    bytes.emplace();
    char piece[4096];
    for (;;) {
      const long n = calls.Read(fd, piece, sizeof piece);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        why = Because(Cause::kCannotRead, errno);
        // What was read so far is dropped: a partial text would be taken for a damaged file
        // instead of an unread one.
        bytes.reset();
        break;
      }
      if (n == 0) break;
      bytes->append(piece, static_cast<std::size_t>(n));
      // One that grows while it is read.
      if (bytes->size() >= kMaxStatisticsFileBytes) {
        why = TooLarge(bytes->size());
        bytes.reset();
        break;
      }
    }
  }
  // Reached on every path once the file is open; the causes above have already taken their errno,
  // so closing cannot change them.
  calls.Close(fd);
  return bytes;
}

// Keeps the damaged file `source` whole as `copy` (or the next free name
// after it), never writing over anything: a second name where the file
// system has them, else a copy of `bytes`, what was read of it.
std::optional<fs::path> KeepAside(const fs::path& source, const fs::path& copy, std::string_view bytes, Why& why,
                                  FileCalls& calls) {
  fs::path name = copy;
  int n = 2;
  for (;; ++n) {
    // A second name needs no copying and keeps the old contents when the original name is later
    // given to a new file.
    if (calls.Link(source.c_str(), name.c_str()) == 0) {
      calls.SyncFolder(name.has_parent_path() ? name.parent_path().c_str() : ".");
      return name;
    }
    // A taken name leads to the next one; any other error means linking does not work here, and
    // the loop below goes on with the current name. With "x" and "x-2" taken, "x-3" is tried next,
    // and n is by then the number after it.
    if (errno != EEXIST) break;
    name = copy.string() + "-" + std::to_string(n);
  }
  for (;; ++n) {
    const AtomicWrite w = WriteWhole(calls, name, bytes, Placing::kCreateNew);
    if (w.Placed()) return name;
    // Only a name already taken is worth another try; any other failed step would end the same way
    // under a new name, so it is handed back in `why`.
    if (w.failed != AtomicWrite::Step::kPlace || w.error != EEXIST) {
      why = StepFailed(w.failed, w.error);
      return std::nullopt;
    }
    name = copy.string() + "-" + std::to_string(n);
  }
}

// LoadStatistics, with the file's bytes kept for keeping it aside.
StatisticsFileState Load(const fs::path& file, Statistics& stats, std::string& bytes, ErrorReport& report,
                         FileCalls& calls) {
  // Cleared first, so the caller gets zero counts in every state but kWhole.
  stats = {};
  bool absent = false;
  Why why;
  std::optional<std::string> read = ReadStatisticsBytes(file, calls, absent, why);
  if (!read) {
    if (absent) return StatisticsFileState::kAbsent;
    report.Report(About(FileFailure::kStatisticsNotRead, file, std::move(why)));
    return StatisticsFileState::kUnread;
  }
  // Handed over before decoding, so a damaged file's contents are at hand for KeepAside.
  bytes = std::move(*read);
  std::optional<Statistics> decoded = DecodeStatistics(bytes, why);
  if (!decoded) {
    report.Report(About(FileFailure::kStatisticsDamaged, file, std::move(why), Then::kKeptAtNextGame));
    return StatisticsFileState::kDamaged;
  }
  stats = *decoded;
  return StatisticsFileState::kWhole;
}

}  // namespace

// It catches every change of up to four bytes in a row, which is most of the
// damage a small file meets; the strict reading catches every cut.
std::uint32_t StatisticsChecksum(std::string_view bytes) {
  // Built on the first call and shared afterwards; the language makes this initialization happen
  // once even with several threads.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // With this start value, the reflected polynomial and the final inversion, this is the common
  // CRC-32: "123456789" gives cbf43926. Changing any of them would make existing files fail their
  // checksum.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char b : bytes) crc = table[(crc ^ static_cast<unsigned char>(b)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// These words are also written to the best-margin line, so changing one changes the file format,
// and a space in one would split it into two fields.
std::string_view NameOf(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::kEasy:
      return "easy";
    case ComputerLevel::kLearning:
      return "learning";
    case ComputerLevel::kStrong:
      return "strong";
  }
  return "learning";
}

// Adds one game to exactly one tally, then updates the streak and best margin if it was played
// against the computer. The level is used as an array index and must be a valid one in that mode.
void CountGame(Statistics& stats, const FinishedGame& game) {
  Tally& tally = game.mode == PlayMode::kComputer    ? stats.computer[static_cast<int>(game.level)]
                 : game.mode == PlayMode::kTwoPeople ? stats.two_people
                                                     : stats.second_copy;
  switch (game.result) {
    case Side1Result::kWon:
      tally.won = Plus1(tally.won);
      break;
    case Side1Result::kLost:
      tally.lost = Plus1(tally.lost);
      break;
    case Side1Result::kDrawn:
      tally.drawn = Plus1(tally.drawn);
      break;
  }
  if (game.mode != PlayMode::kComputer) return;
  // A draw ends the streak just as a loss does.
  if (game.result != Side1Result::kWon) {
    stats.streak = 0;
    return;
  }
  stats.streak = Plus1(stats.streak);
  stats.longest_streak = std::max(stats.longest_streak, stats.streak);
  // A win is by one seed at least, and by no more than there are.
  const int margin = std::clamp(game.margin < 0 ? -game.margin : game.margin, 1, kMostSeeds);
  // Strictly greater, so the level that reached a margin first keeps it: 10 at easy followed by 10
  // at strong stays with easy.
  if (margin > stats.best_margin) {
    stats.best_margin = margin;
    stats.best_margin_level = game.level;
  }
}

std::string EncodeStatistics(const Statistics& s) {
  std::string text = std::string(kFirstLine) + std::to_string(kStatisticsFormat) + '\n';
  const auto tally = [&](std::string_view key, const Tally& t) {
    text += std::string(key) + ' ' + std::to_string(t.won) + ' ' + std::to_string(t.lost) + ' ' +
            std::to_string(t.drawn) + '\n';
  };
  for (int i = 0; i < kComputerLevels; ++i) tally(kLines[i].key, s.computer[i]);
  tally(kLines[kTwoPeopleLine].key, s.two_people);
  tally(kLines[kSecondCopyLine].key, s.second_copy);
  text += std::string(kLines[kStreakLine].key) + ' ' + std::to_string(s.streak) + ' ' +
          std::to_string(s.longest_streak) + '\n';
  text += std::string(kLines[kBestMarginLine].key) + ' ' + std::to_string(s.best_margin) + ' ' +
          std::string(s.best_margin > 0 ? NameOf(s.best_margin_level) : kNoLevel) + '\n';
  // The checksum is taken over the text as it stands before this line is added, final newline
  // included; DecodeStatistics cuts its body at the same place.
  text += std::string(kChecksumKey) + Hex8(StatisticsChecksum(text)) + '\n';
  return text;
}

// Checks run from the outside in: format, checksum, each line, then the counts against each other.
// The first failure sets `why` and ends the reading, so no half-filled Statistics gets out.
std::optional<Statistics> DecodeStatistics(std::string_view bytes, Why& why) {
  if (bytes.empty()) {
    why = Because(Cause::kEmpty);
    return std::nullopt;
  }
  // The first line says what the rest is, so a later format is told as such.
  const std::string_view first = bytes.substr(0, bytes.find('\n'));
  if (!first.starts_with(kFirstLine)) {
    why = Because(Cause::kNotStatistics);
    return std::nullopt;
  }
  const std::optional<std::uint64_t> format = Count(first.substr(kFirstLine.size()));
  if (!format) {
    why = Because(Cause::kNotStatistics);
    return std::nullopt;
  }
  if (*format != kStatisticsFormat) {
    why = Because(Cause::kUnknownFormat);
    why.first = static_cast<std::int64_t>(*format);
    return std::nullopt;
  }

  // The checksum is the last line and covers everything before it.
  const std::size_t last = bytes.back() == '\n' ? bytes.rfind('\n', bytes.size() - 2) : std::string_view::npos;
  const std::string_view checksum_line =
      last == std::string_view::npos ? std::string_view{} : bytes.substr(last + 1, bytes.size() - last - 2);
  if (!checksum_line.starts_with(kChecksumKey)) {
    why = Because(Cause::kEndsBeforeChecksum);
    return std::nullopt;
  }
  const std::string_view body = bytes.substr(0, last + 1);
  const std::size_t lines = static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'));
  const std::string_view digits = checksum_line.substr(kChecksumKey.size());
  if (digits.size() != kChecksumDigits || !std::all_of(digits.begin(), digits.end(), IsHexDigit)) {
    why = BadLine(lines + 1);
    return std::nullopt;
  }
  if (digits != Hex8(StatisticsChecksum(body))) {
    why = Because(Cause::kChecksumMismatch);
    return std::nullopt;
  }

  // Past the checksum, only a writer that wrote wrongly differs.
  Statistics s;
  std::string_view rest = body.substr(first.size() + 1);
  std::size_t line_number = 1;
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    ++line_number;
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    const std::vector<std::string_view> fields = Fields(line);
    const std::size_t wanted = 1 + kLines[i].numbers + (i == kBestMarginLine ? 1 : 0);
    std::vector<std::uint64_t> numbers;
    // A field that is no proper number is simply not added, and the size check below then catches
    // the shortfall.
    for (std::size_t k = 1; k < fields.size() && k <= kLines[i].numbers; ++k)
      if (const std::optional<std::uint64_t> n = Count(fields[k])) numbers.push_back(*n);
    // The body ends in a newline, so finding none here means that the lines have run out.
    if (end == std::string_view::npos || fields.size() != wanted || fields[0] != kLines[i].key ||
        numbers.size() != kLines[i].numbers) {
      why = BadLine(line_number);
      return std::nullopt;
    }
    if (i == kBestMarginLine) {
      const std::optional<ComputerLevel> level = LevelNamed(fields.back());
      // Zero and "-" go only together: "best-margin 0 easy" and "best-margin 5 -" are both bad
      // lines.
      const bool none = numbers[0] == 0 && fields.back() == kNoLevel;
      if (!(none || (level && numbers[0] >= 1 && numbers[0] <= kMostSeeds))) {
        why = BadLine(line_number);
        return std::nullopt;
      }
      s.best_margin = static_cast<int>(numbers[0]);
      if (level) s.best_margin_level = *level;
    } else if (i == kStreakLine) {
      s.streak = numbers[0];
      s.longest_streak = numbers[1];
    } else {
      Tally& t = i < static_cast<std::size_t>(kComputerLevels) ? s.computer[i]
                 : i == kTwoPeopleLine                         ? s.two_people
                                                               : s.second_copy;
      t = {numbers[0], numbers[1], numbers[2]};
    }
  }
  // Anything after the last known line is refused too, and told by the number of the first extra
  // line.
  if (!rest.empty()) {
    why = BadLine(line_number + 1);
    return std::nullopt;
  }
  if (!Consistent(s)) {
    why = Because(Cause::kCountsDisagree);
    return std::nullopt;
  }
  return s;
}

fs::path StatisticsFileBeside(const fs::path& memory_file) {
  return memory_file.has_parent_path() ? memory_file.parent_path() / kStatisticsFileName
                                       : fs::path(kStatisticsFileName);
}

// For reading only: it takes no lock and leaves a damaged file where it is. An absent file gives
// zero counts and no report.
StatisticsFileState LoadStatistics(const fs::path& file, Statistics& stats, ErrorReport& report, FileCalls& calls) {
  std::string bytes;
  return Load(file, stats, bytes, report, calls);
}

// Replaces the file with these counts without looking at those already there and without locking,
// so a caller that adds to them must hold the lock from its reading on, as RecordGame does.
bool SaveStatistics(const Statistics& stats, const fs::path& file, ErrorReport& report, FileCalls& calls) {
  auto fail = [&](Why why) {
    report.Report(About(FileFailure::kStatisticsNotSaved, file, std::move(why)));
    return false;
  };
  // The link stays a link: what it points to is replaced.
  int link_error = 0;
  const std::optional<fs::path> target = FollowLinks(file, link_error);
  if (!target) return fail(Because(Cause::kFollowingLink, link_error));
  struct stat old {};
  const bool exists = ::stat(target->c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return fail(KindOf(old.st_mode));
  // A rename would get past a read-only file, which is meant to stay.
  if (exists && ::faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0) {
    return fail(Because(Cause::kOpeningToWrite, errno));
  }
  // Carries the old file's permission bits over to the one that takes its place.
  const std::optional<unsigned> mode = exists ? std::optional<unsigned>(old.st_mode & 07777) : std::nullopt;
  const AtomicWrite w = WriteWhole(calls, *target, EncodeStatistics(stats), Placing::kReplace, mode);
  if (!w.Placed()) return fail(StepFailed(w.failed, w.error));
  // The new file is in place but a later step failed, so this is reported and still counts as
  // saved; returning false could lead a caller to count the game twice.
  if (!w.ok())
    report.Report(About(FileFailure::kStatisticsFolderNotFlushed, file, Because(Cause::kSystemError, w.error)));
  return true;
}

bool RecordGame(const fs::path& file, const FinishedGame& game, ErrorReport& report, Statistics* now,
                FileCalls& calls) {
  int link_error = 0;
  const std::optional<fs::path> target = FollowLinks(file, link_error);
  if (!target) {
    report.Report(About(FileFailure::kStatisticsNotSaved, file, Because(Cause::kFollowingLink, link_error)));
    return false;
  }
  // From reading the file until the new one is in place: another copy's
  // game, added in between, would be lost otherwise.
  FolderLock lock(target->has_parent_path() ? target->parent_path() : fs::path("."), calls);

  Statistics stats;
  std::string bytes;
  // Collects the reading problems first, because what follows from them, and where the damaged
  // file went, is known only later.
  CollectingErrorReport reading;
  const StatisticsFileState state = Load(file, stats, bytes, reading, calls);
  if (state == StatisticsFileState::kUnread) {
    for (Problem p : reading.problems) {
      p.then = Then::kGameNotRecorded;
      report.Report(p);
    }
    return false;
  }
  if (state == StatisticsFileState::kDamaged) {
    Why why;
    const fs::path copy = DamagedCopyName(file, std::time(nullptr));
    // This has to succeed before the save below, which would otherwise replace the only copy of
    // the damaged file.
    const std::optional<fs::path> kept = KeepAside(*target, copy, bytes, why, calls);
    if (!kept) {
      Problem p = About(FileFailure::kStatisticsDamagedNotKept, file, std::move(why));
      p.other = copy.string();
      report.Report(p);
      return false;
    }
    for (Problem p : reading.problems) {
      p.then = Then::kKeptStartsAgain;
      p.other = kept->string();
      report.Report(p);
    }
    stats = {};
  }
  CountGame(stats, game);
  if (!SaveStatistics(stats, file, report, calls)) return false;
  // Set only after a successful save, so on failure the caller's counts stay as they were.
  if (now) *now = stats;
  return true;
}

}  // namespace quorin
