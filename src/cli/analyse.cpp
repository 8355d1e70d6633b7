// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// analyse [CELLS] [--side 1|2] [--seconds S] [--tables FILE] [--threads T]: the exact
// value of every legal move under perfect play, or the bounds reached when
// the time runs out; tables build [--seeds N] [--tables FILE] [--threads T]:
// the endgame tables that make small positions instant.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "board_input.h"
#include "commands.h"
#include "endgame_tables.h"
#include "quorin/analysis/solver.h"
#include "quorin/parallel/parallel.h"
#include "text.h"

namespace quorin::cli {
namespace {

constexpr double kDefaultSeconds = 10;
// The longest search, some four months.
constexpr double kMaxSeconds = 1e7;
constexpr int kDefaultSeeds = 24;
// The threads of a search or a build, at most: beyond the six moves of a
// position more threads only repeat each other's work.
constexpr unsigned kMaxThreads = 8;

// The transposition table of one analysis: what the threads can fill in the
// time given, so that a short look costs little to set up, and no more than
// a desktop spares beside the tables.
std::size_t SearchBytes(double seconds, int threads) {
  constexpr double kBytesPerThreadSecond = 32 << 20;
  const double want = seconds * threads * kBytesPerThreadSecond;
  return std::clamp(static_cast<std::size_t>(std::min(want, 1e12)), std::size_t{4} << 20, std::size_t{512} << 20);
}

}  // namespace

// Where the tables live unless --tables says otherwise: the user's cache,
// as they can always be built again.
std::optional<std::string> DefaultTablesPath() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  std::filesystem::path dir;
  if (cache != nullptr && cache[0] == '/') {
    dir = cache;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    dir = std::filesystem::path(home) / ".cache";
  } else {
    return std::nullopt;
  }
  return (dir / "quorin" / "endgame.tables").string();
}

namespace {

std::optional<double> Seconds(const std::string& text) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !(v > 0) || v > kMaxSeconds)
    return std::nullopt;
  return v;
}

// A move's value as printed: exact, or the bound that matters for it.
std::string Shown(const MoveValue& m, bool best) {
  if (m.value.Exact()) return std::to_string(m.value.lo);
  return best ? ">=" + std::to_string(m.value.lo) : "<=" + std::to_string(m.value.hi);
}

// `start` is when the time for this board began: setting up counts.
void Answer(const Cells& board, int side, double seconds, int threads, Solver::Clock::time_point start,
            const EndgameTables* tables, std::ostream& out) {
  Solver solver(tables, SearchBytes(seconds, threads));
  solver.SetThreads(threads);
  solver.SetDeadline(start +
                     std::chrono::duration_cast<Solver::Clock::duration>(std::chrono::duration<double>(seconds)));
  const std::vector<MoveValue> moves = solver.AnalyseMoves(PitsOf(board, side));
  const std::size_t best = BestMove(moves);
  const int first = side == 1 ? 1 : 8;
  std::string text;
  for (std::size_t i = 0; i < moves.size(); ++i)
    text += std::to_string(first + moves[i].j) + ": " + Shown(moves[i], i == best) + "\n";
  text += "best: " + std::to_string(first + moves[best].j) + "\n";
  out << text << std::flush;
}

}  // namespace

// The tables named by --tables, or the default ones when they are there. A
// file that cannot be used is reported and the analysis goes on without it.
std::optional<EndgameTables> OpenTables(const std::optional<std::string>& given, const char* command,
                                        std::ostream& err) {
  const std::optional<std::string> path = given ? given : DefaultTablesPath();
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!given && !std::filesystem::exists(*path, ec)) return std::nullopt;
  std::string error;
  std::optional<EndgameTables> tables = EndgameTables::Load(*path, error);
  if (!tables)
    err << "quorin-cli: " << command << ": " << *path << " " << error
        << "; going on without endgame tables (quorin-cli tables build makes them)\n";
  return tables;
}

constexpr OptionDef kAnalyseOptions[] = {
    {"--side", "1|2", "the side to move (default 2, the computer's side, as for pick)"},
    {"--seconds", "S", "how long each board may take, above 0 and at most 10000000 (default 10)"},
    {"--tables", "FILE", "the endgame tables (default $XDG_CACHE_HOME/quorin/endgame.tables)"},
    {"--threads", "T", "the threads to search on (default the processors, at most 8)"},
};
constexpr OperandDef kAnalyseOperands[] = {{"CELLS", false}};

// --threads, or the processors this process may use, at most `cap`; 0 when
// the value is not a count.
int Threads(const Invocation& words, unsigned cap) {
  if (const std::string* v = words.Value("--threads")) return WholeNumber(*v, 1, 256).value_or(0);
  return static_cast<int>(WorkerThreads(cap));
}

int RunAnalyse(const Invocation& words, std::istream& in, std::ostream& out, std::ostream& err) {
  const auto start = Solver::Clock::now();
  std::optional<std::string> cells, tables_path;
  if (const std::string* c = words.Operand("CELLS")) cells = *c;
  int side = 2;
  double seconds = kDefaultSeconds;
  if (const std::string* v = words.Value("--side")) {
    if (*v != "1" && *v != "2") return words.Misuse(err, "--side is 1 or 2, not " + Quoted(*v));
    side = (*v)[0] - '0';
  }
  if (const std::string* v = words.Value("--seconds")) {
    if (!Seconds(*v))
      return words.Misuse(err, "--seconds needs a time above 0 and at most 10000000, not " + Quoted(*v));
    seconds = *Seconds(*v);
  }
  if (const std::string* v = words.Value("--tables")) {
    if (v->empty()) return words.Misuse(err, "--tables needs a file name");
    tables_path = *v;
  }
  const int threads = Threads(words, kMaxThreads);
  if (threads == 0)
    return words.Misuse(err, "--threads is a number from 1 to 256, not " + Quoted(*words.Value("--threads")));

  std::string fault;
  if (cells) {
    const std::optional<Cells> board = ParseBoard(*cells, fault, side);
    if (!board) {
      err << "quorin-cli: analyse: CELLS: " << fault << "\n";
      return 2;
    }
    const std::optional<EndgameTables> tables = OpenTables(tables_path, "analyse", err);
    Answer(*board, side, seconds, threads, start, tables ? &*tables : nullptr, out);
    return 0;
  }
  const std::optional<EndgameTables> tables = OpenTables(tables_path, "analyse", err);
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    const std::optional<Cells> board = ParseBoard(line, fault, side);
    if (!board) {
      out.flush();
      err << "quorin-cli: analyse: line " << number << ": " << fault << "\n";
      return 2;
    }
    if (number > 1) out << "\n";
    // The first board's time began with the command; each later one's when it is read.
    Answer(*board, side, seconds, threads, number == 1 ? start : Solver::Clock::now(), tables ? &*tables : nullptr,
           out);
  }
  return 0;
}

constexpr OptionDef kTablesOptions[] = {
    {"--seeds", "N", "the most seeds in the pits the tables cover, 2 to 24 (default 24)"},
    {"--tables", "FILE", "where to write them (default $XDG_CACHE_HOME/quorin/endgame.tables)"},
    {"--threads", "T", "the threads to build on (default the processors, at most 8)"},
};
constexpr OperandDef kTablesOperands[] = {{"build", true}};

int RunTables(const Invocation& words, std::istream&, std::ostream& out, std::ostream& err) {
  if (words.operands().size() != 1 || words.operands()[0] != "build")
    return words.Misuse(err, "the one action is build");
  int seeds = kDefaultSeeds;
  const int threads = Threads(words, kMaxThreads);
  std::optional<std::string> path;
  if (const std::string* v = words.Value("--seeds")) {
    if (!WholeNumber(*v, 2, EndgameTables::kLimit))
      return words.Misuse(
          err, "--seeds is a number from 2 to " + std::to_string(EndgameTables::kLimit) + ", not " + Quoted(*v));
    seeds = *WholeNumber(*v, 2, EndgameTables::kLimit);
  }
  if (threads == 0)
    return words.Misuse(err, "--threads is a number from 1 to 256, not " + Quoted(*words.Value("--threads")));
  if (const std::string* v = words.Value("--tables")) {
    if (v->empty()) return words.Misuse(err, "--tables needs a file name");
    path = *v;
  }
  if (!path) path = DefaultTablesPath();
  if (!path) {
    err << "quorin-cli: tables: neither XDG_CACHE_HOME nor HOME is set; name the file with --tables\n";
    return 2;
  }
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(*path).parent_path();
  if (!parent.empty() && !std::filesystem::exists(parent, ec)) std::filesystem::create_directories(parent, ec);
  // Say so now rather than after the build's minute that the file cannot go there.
  const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
  int why = 0;
  if (!std::filesystem::exists(folder, ec)) {
    why = ENOENT;
  } else if (!std::filesystem::is_directory(folder, ec)) {
    why = ENOTDIR;
  } else if (::access(folder.c_str(), W_OK) != 0) {
    why = errno;
  }
  if (why != 0) {
    err << "quorin-cli: tables: " << *path << " cannot be written: " << std::strerror(why) << "\n";
    return 1;
  }
  const std::filesystem::file_status there = std::filesystem::status(*path, ec);
  if (std::filesystem::exists(there) && !std::filesystem::is_regular_file(there)) {
    err << "quorin-cli: tables: " << *path << " cannot be written: it is not a regular file\n";
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  // The count of seeds done, on a terminal only, where it can be overwritten.
  const bool shown = &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
  const EndgameTables tables = EndgameTables::Build(seeds, threads, [&](int s) {
    if (shown) err << "\rquorin-cli: tables: " << s << " of " << seeds << " seeds done" << std::flush;
  });
  if (shown) err << "\n";
  std::string error;
  if (!tables.Save(*path, error)) {
    err << "quorin-cli: tables: " << *path << " " << error << "\n";
    return 1;
  }
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out << "positions: " << tables.Size() << "\n"
      << "seeds: up to " << seeds << "\n"
      << "bytes written: " << std::filesystem::file_size(*path, ec) << "\n"
      << "file: " << *path << "\n"
      << "seconds: " << static_cast<long>(took + 0.5) << "\n";
  return 0;
}

const Command kAnalyseCommand = {
    .name = "analyse",
    .synopsis = "[CELLS] [--side 1|2] [--seconds S] [--tables FILE] [--threads T]",
    .summary = "the value of every legal move under perfect play",
    .help =
        "Prints the value of every legal move of the side to move under perfect play by\n"
        "both sides: the store difference (mover minus the other) that the rest of the\n"
        "game adds, extra turns and the end sweep included. One line a move, PIT: VALUE,\n"
        "in pit order, then best: PIT. VALUE is exact, or >=A / <=B when S seconds ran\n"
        "out first (wall time, loading the tables included). CELLS as for pick; without\n"
        "it, one board a line from standard input, answers separated by an empty line.\n"
        "Positions within the endgame tables (see tables build) are answered at once;\n"
        "the rest are searched on T threads, with the same values on any number.\n",
    .options = kAnalyseOptions,
    .operands = kAnalyseOperands,
    .run = RunAnalyse,
};

const Command kTablesCommand = {
    .name = "tables",
    .synopsis = "build [--seeds N] [--tables FILE] [--threads T]",
    .summary = "build the endgame tables of analyse (some 1.25 GB)",
    .help =
        "Builds the endgame tables: the exact value of every position with at most N\n"
        "seeds in its pits, from the fewest seeds up, written with a checksum to FILE,\n"
        "by default $XDG_CACHE_HOME/quorin/endgame.tables (~/.cache/quorin/...), where\n"
        "analyse looks for them.\n",
    .options = kTablesOptions,
    .operands = kTablesOperands,
    .run = RunTables,
};

}  // namespace quorin::cli
