// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// train --games N [--memory FILE] [--seed S] [--opponent random|heuristic]:
// the computer (side 2) learns from N whole games against an opponent on
// side 1; the memory is read from FILE first and written back at the end,
// as the game does at exit. Ctrl-C, SIGTERM or SIGHUP ends it after the
// game in progress, and it saves.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "commands.h"
#include "end_signals.h"
#include "memory_commands.h"
#include "quorin/analysis/match.h"
#include "quorin/engine/decimal.h"
#include "quorin/engine/player.h"
#include "quorin/engine/rules.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/memory_on_disk.h"
#include "text.h"

namespace quorin::cli {
namespace {

// Plays a run of learning games and saves what they taught. Parse fills Options, RunTrain loads
// the memory into brain, plays game after game on one GameState, then saves through the same disk
// record the load was given and prints the totals. A single generator feeds the state's seed, the
// first mover and side 1's random choices, so the order of those draws is part of what a seed
// repeats. A signal only ends the loop, so the save still follows. Number serves both numeric
// options and gives no value for text that does not parse or exceeds max.
std::optional<std::uint64_t> Number(const std::string& text, std::uint64_t max) {
  return ParseDecimal<std::uint64_t>(text, max);
}

// The most games one run plays.
constexpr std::uint64_t kMaxGames = 1'000'000'000'000ULL;

// The values RunTrain works from once Parse has succeeded. The zeros for games and seed are
// placeholders: Parse refuses 0 games, and sets the seed from the option or from random_device.
struct Options {
  std::uint64_t games = 0;
  std::filesystem::path memory = kMemoryFileName;
  std::uint32_t seed = 0;
  bool heuristic = true;
};

// The limits and the default file name are written out by hand in these texts, so a change to
// kMaxGames or kMemoryFileName must be carried over here and into Parse's messages.
constexpr OptionDef kOptions[] = {
    {"--games", "N", "the number of games to play, 1 to 1000000000000; it must be given"},
    {"--memory", "FILE", "the memory to read first and write back (default dataqrn.dat)"},
    {"--seed", "S", "seed the random choices (0 to 4294967295) to repeat a run"},
    {"--opponent", "random|heuristic", "side 1's player (default heuristic)"},
};

// Fills `o` from the options given; an error message when they do not fit.
std::optional<std::string> Parse(const Invocation& words, Options& o) {
  const std::string* games = words.Value("--games");
  if (!games) return "--games N is needed";
  const auto n = Number(*games, kMaxGames);
  // Zero parses as a number, so it is refused separately. ProgressBar divides by this count and
  // relies on it not being 0.
  if (!n || *n == 0) return "--games needs a number of games from 1 to 1000000000000, not " + Quoted(*games);
  o.games = *n;
  if (const std::string* memory = words.Value("--memory")) {
    if (memory->empty()) return "--memory needs a file name";
    o.memory = *memory;
  }
  if (const std::string* seed = words.Value("--seed")) {
    const auto s = Number(*seed, UINT32_MAX);
    if (!s) return "--seed needs a number from 0 to 4294967295, not " + Quoted(*seed);
    // Number has already capped the value at UINT32_MAX, so the cast loses nothing.
    o.seed = static_cast<std::uint32_t>(*s);
  } else {
    // The drawn seed is not printed, so a run meant to be repeated needs --seed.
    o.seed = std::random_device{}();
  }
  if (const std::string* opponent = words.Value("--opponent")) {
    if (*opponent != "random" && *opponent != "heuristic")
      return "--opponent is random or heuristic, not " + Quoted(*opponent);
    o.heuristic = *opponent == "heuristic";
  }
  return std::nullopt;
}

// A bar redrawn in place with a carriage return. It shows only when err is std::cerr itself and
// standard error is a terminal; otherwise Update and End write nothing, which keeps redirected
// output free of it.
class ProgressBar {
 public:
  ProgressBar(std::ostream& err, std::uint64_t total)
      : err_(err), total_(total), shown_(&err == &std::cerr && ::isatty(STDERR_FILENO) == 1) {}
  void Update(std::uint64_t done) {
    if (!shown_) return;
    // Of 1000 games, each 25 fill one mark: games 1 to 24 all give step 0 and are drawn once, game
    // 25 gives step 1. With at most 10^12 games the product is at most 4 * 10^13, well inside 64
    // bits.
    const std::uint64_t step = done * kWidth / total_;
    if (step == last_step_ && done != total_) return;
    last_step_ = step;
    err_ << "\r[" << std::string(step, '#') << std::string(kWidth - step, ' ') << "] " << done << "/" << total_
         << std::flush;
  }
  void End() {
    // Moves off the bar's line so that later messages start on their own. Nothing is written if no
    // game was finished and so no bar drawn.
    if (shown_ && last_step_ != kNone) err_ << '\n';
  }

 private:
  static constexpr std::uint64_t kWidth = 40;
  // No real step can equal this, as steps end at kWidth, so the first Update draws even at step 0.
  static constexpr std::uint64_t kNone = ~std::uint64_t{0};
  std::ostream& err_;
  std::uint64_t total_;
  bool shown_;
  std::uint64_t last_step_ = kNone;
};

int RunTrain(const Invocation& words, std::istream&, std::ostream& out, std::ostream& err) {
  Options o;
  if (const auto problem = Parse(words, o)) return words.Misuse(err, *problem);
  // Looked at between games; a second signal during the save changes nothing.
  EndSignalFlag flag;

  GameState s;
  PositionMemory brain;
  CollectingErrorReport report;
  MemoryOnDisk disk;
  const MemoryFileState read = LoadMemoryFile(brain, o.memory, report, &disk);
  // A missing file is accepted, so a first run can start without one.
  if (read != MemoryFileState::kAbsent && read != MemoryFileState::kWhole) {
    // Training on would write over a file it could not read whole.
    for (const std::string& m : report.messages) {
      err << "quorin-cli: train: " << m << " Nothing was played or written.\n";
    }
    return 1;
  }
  std::mt19937 random(o.seed);
  // This takes the generator's first draw. Another draw added before it would change every game
  // played from a given seed.
  SeedRandom(s, static_cast<std::uint32_t>(random()));
  const Side1Player side1 = [&](const GameState& g) {
    // About one move in ten of the heuristic player is random too. With the random opponent the
    // test stops at o.heuristic and makes no draw here, so the two opponents use up the sequence
    // differently.
    if (o.heuristic && random() % 10 != 0) return HeuristicPitFor(g.Board, kTurnSide1);
    return RandomPit(g.Board, kTurnSide1, random);
  };

  std::uint64_t played = 0, won = 0, drawn = 0, lost = 0;
  ProgressBar bar(err, o.games);
  while (played < o.games && flag.Raised() == 0) {
    StartComputerGame(s, brain, 1 + static_cast<int>(random() % 2));
    // An unfinished game is left out of the counts, but the loop's end still leads to the save and
    // the summary.
    if (!PlayGame(s, brain, side1)) {
      err << "quorin-cli: train: a game could not be played to its end\n";
      break;
    }
    ++played;
    // The stores still hold the finished game, since the next one is set up at the top of the
    // loop. The computer is side 2, so a fuller kStore2 is its win.
    if (s.Board[kStore2] > s.Board[kStore1]) {
      ++won;
    } else if (s.Board[kStore2] == s.Board[kStore1]) {
      ++drawn;
    } else {
      ++lost;
    }
    bar.Update(played);
  }
  bar.End();
  // Read once, so the message and the exit code name the same signal. One that arrives during the
  // last game counts as well, even though all games were played.
  const int stopped_by = flag.Raised();
  if (stopped_by != 0)
    err << "quorin-cli: train: stopped by " << SignalName(stopped_by) << " after " << played << " of " << o.games
        << " games\n";

  // This does not steer the save. It decides whether the file's size is reported, so an empty
  // memory gives 0 bytes whatever lies at that path.
  const bool writes = s.OwnNo == 1 && !brain.empty();
  // Another copy's learning saved meanwhile is kept, this run's added to it.
  const bool saved = SaveBrainAtExit(s, brain, o.memory, report, disk);
  std::error_code ec;
  // With ec passed, a failure does not throw but returns the largest uintmax_t, which the summary
  // replaces by 0.
  const std::uintmax_t bytes = writes && saved ? std::filesystem::file_size(o.memory, ec) : 0;
  out << "games: " << played << "\n"
      << "computer won: " << won << "\n"
      << "drawn: " << drawn << "\n"
      << "computer lost: " << lost << "\n"
      << "records in memory: " << brain.size() << "\n"
      << "bytes written: " << (ec ? 0 : bytes) << "\n";
  out.flush();
  PrintReports(report, "train", err);
  // A failed save outranks the signal: the exit code is then 1, not 128 + the signal's number.
  if (!saved) return 1;
  return stopped_by != 0 ? 128 + stopped_by : 0;
}

}  // namespace

const Command kTrainCommand = {
    .name = "train",
    .synopsis = "--games N [--memory FILE] [--seed S] [--opponent random|heuristic]",
    .summary = "let the computer learn from N games on its own",
    .help =
        "Lets the computer (side 2) learn from N games against an opponent on side 1,\n"
        "the first mover drawn at random each game. The memory is read from FILE first\n"
        "and written back at the end, as the game does at exit; a summary follows on\n"
        "standard output. Ctrl-C, SIGTERM or SIGHUP stops it after the game in progress;\n"
        "it saves, and exits with 128 + the signal's number (130, 143, 129). Games\n"
        "another program saved to FILE meanwhile are kept, this run's added to them.\n",
    .options = kOptions,
    .operands = {},
    .run = RunTrain,
};

}  // namespace quorin::cli
