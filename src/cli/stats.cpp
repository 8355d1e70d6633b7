// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// stats [FOLDER]: the record of games the game keeps beside its memory, one
// line for each mode and level. It is read exactly as the game reads it, and
// only read: a damaged file is reported and left for the game to keep aside.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "commands.h"
#include "memory_commands.h"
#include "quorin/memory_file/statistics.h"
#include "text.h"

namespace quorin::cli {
namespace {

// Turns the saved totals into plain text lines. RunStats makes a file path from the optional
// operand, has LoadStatistics fill a Statistics, and passes any messages to PrintReports before it
// looks at the resulting state. StatisticsLines then builds the whole text as one string, so
// standard output gets either the full list or nothing. kStatsCommand joins the operand table and
// RunStats to the command's name.
constexpr OperandDef kOperands[] = {{"FOLDER", false}};

// The singular is for exactly 1, so 0 gives "0 games" and 1 gives "1 game". The caller passes both
// forms, since no ending is added here.
std::string Counted(std::uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

std::string Games(const Tally& t) { return Counted(t.Games(), "game", "games"); }

// What the companion prints: a line for each level of the computer, one for
// each other mode, then the streak and the margin.
std::string StatisticsLines(const Statistics& s) {
  std::string text;
  // The index doubles as the ComputerLevel value, so the levels must number from 0 in the same
  // order as s.computer.
  for (int i = 0; i < kComputerLevels; ++i) {
    const Tally& t = s.computer[i];
    text += "against the computer (" + std::string(NameOf(static_cast<ComputerLevel>(i))) + "): " + Games(t) + ", " +
            std::to_string(t.won) + " won, " + std::to_string(t.lost) + " lost, " + std::to_string(t.drawn) +
            " drawn\n";
  }
  // Neither side is the computer here, so won and lost stand for the two sides: won is the front
  // player's, lost the back player's.
  const Tally& two = s.two_people;
  text += "two people at this screen: " + Games(two) + ", " + std::to_string(two.won) + " won by the front player, " +
          std::to_string(two.lost) + " by the back player, " + std::to_string(two.drawn) + " drawn\n";
  const Tally& copy = s.second_copy;
  text += "against a second copy: " + Games(copy) + ", " + std::to_string(copy.won) +
          " won by the copy that opened the game, " + std::to_string(copy.lost) + " by the copy that joined it, " +
          std::to_string(copy.drawn) + " drawn\n";
  text += "longest winning streak against the computer: " + Counted(s.longest_streak, "game", "games") +
          " (the current one: " + std::to_string(s.streak) + ")\n";
  text += "best margin against the computer: ";
  // A margin of 0 means no win yet, since a won game is ahead by at least one seed. The level is
  // named only when there is a margin to go with it.
  if (s.best_margin == 0) {
    text += "no game won yet\n";
  } else {
    text += Counted(static_cast<std::uint64_t>(s.best_margin), "seed", "seeds") + " (" +
            std::string(NameOf(s.best_margin_level)) + ")\n";
  }
  return text;
}

int RunStats(const Invocation& words, std::istream&, std::ostream& out, std::ostream& err) {
  const std::string* folder = words.Operand("FOLDER");
  // Without an operand the bare file name stays, which resolves against the current folder.
  std::filesystem::path file = kStatisticsFileName;
  if (folder) {
    struct stat st {};
    // Checking the folder first tells a mistyped name apart from a real folder that has no
    // statistics file yet, which is no error.
    if (::stat(folder->c_str(), &st) != 0) {
      // Copied before anything is written to err, because output may change errno and both the
      // wording and the strerror text depend on it.
      const int error = errno;
      err << "quorin-cli: stats: " << (error == ENOENT ? "there is no folder " : "cannot look at the folder ")
          << Quoted(*folder, std::string::npos);
      if (error != ENOENT) err << ": " << std::strerror(error);
      err << '\n';
      return 1;
    }
    if (!S_ISDIR(st.st_mode)) {
      err << "quorin-cli: stats: " << Quoted(*folder, std::string::npos) << " is not a folder\n";
      return 1;
    }
    file = std::filesystem::path(*folder) / kStatisticsFileName;
  }
  CollectingErrorReport report;
  Statistics stats;
  const StatisticsFileState state = LoadStatistics(file, stats, report);
  // Printed before the state is tested, so the reason for a damaged or unread file is shown even
  // though the command then returns 1.
  PrintReports(report, "stats", err);
  if (state == StatisticsFileState::kDamaged || state == StatisticsFileState::kUnread) return 1;
  out << StatisticsLines(stats);
  return 0;
}

}  // namespace

const Command kStatsCommand = {
    .name = "stats",
    .synopsis = "[FOLDER]",
    .summary = "print the games won, lost and drawn in each mode and level",
    .help =
        "Prints the statistics the game keeps in FOLDER, by default the current\n"
        "folder (the game keeps them beside its memory, in the folder it is started\n"
        "in; from the desktop's menu that is ~/.local/share/quorin): one line for\n"
        "each level of the computer and for each other mode, with the games won,\n"
        "lost and drawn, then the longest run of games won against the computer and\n"
        "the most seeds a game against it was won by. Two people at this screen are\n"
        "counted by side, the front player's wins first; a game with a second copy is\n"
        "counted by the copy that opened it, its wins first. Exits 0, also before any\n"
        "game was recorded, and 1 for a damaged statistics file, one that cannot be\n"
        "read, or a FOLDER that is not there.\n",
    .options = {},
    .operands = kOperands,
    .run = RunStats,
};

}  // namespace quorin::cli
