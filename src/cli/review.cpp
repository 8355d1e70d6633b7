// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// review [MOVES] [--start CELLS] [--seconds S] [--tables FILE] [--threads T]: every move of a
// game beside the best move of its position, its mistakes, the seeds each
// side gave away and the mistake that turned the result; hint CELLS [--side
// 1|2] [--seconds S] [--tables FILE] [--threads T]: the move the game's hint
// gives.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "board_input.h"
#include "commands.h"
#include "endgame_tables.h"
#include "quorin/analysis/hint.h"
#include "quorin/analysis/review.h"
#include "text.h"

namespace quorin::cli {

// --threads, or the processors this process may use, at most `cap` (analyse.cpp).
int Threads(const Invocation& words, unsigned cap);

namespace {

constexpr double kDefaultReviewSeconds = 1;
constexpr double kMaxSeconds = 1e7;
// Beyond the six moves of a position more threads only repeat each other's work.
constexpr unsigned kMaxThreads = 8;

std::optional<double> Seconds(const std::string& text) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !(v > 0) || v > kMaxSeconds)
    return std::nullopt;
  return v;
}

Solver::Clock::duration Duration(double seconds) {
  return std::chrono::duration_cast<Solver::Clock::duration>(std::chrono::duration<double>(seconds));
}

// The options both commands share, read into one place; the fault as a
// misuse's text when one is wrong.
struct Search {
  double seconds = 0;
  int threads = 0;
  std::optional<std::string> tables;
};

std::optional<std::string> ReadSearch(const Invocation& words, Search& search) {
  if (const std::string* v = words.Value("--seconds")) {
    if (!Seconds(*v)) return "--seconds needs a time above 0 and at most 10000000, not " + Quoted(*v);
    search.seconds = *Seconds(*v);
  }
  if (const std::string* v = words.Value("--tables")) {
    if (v->empty()) return std::string("--tables needs a file name");
    search.tables = *v;
  }
  search.threads = Threads(words, kMaxThreads);
  if (search.threads == 0) return "--threads is a number from 1 to 256, not " + Quoted(*words.Value("--threads"));
  return std::nullopt;
}

// A game as its cells played, in order, comma-separated; each move's side is
// the side whose pit it is.
std::optional<std::vector<Move>> ParseMoves(std::string_view text, std::string& fault) {
  std::vector<Move> moves;
  if (Trim(text).empty()) {
    fault = "no moves: give the cells played, in order, comma-separated";
    return std::nullopt;
  }
  for (const std::string_view field : SplitCommas(text)) {
    const std::optional<int> cell = WholeNumber(field, 0, kCellCount - 1);
    if (!cell || *cell == kStore1 || *cell == kStore2) {
      fault = "move " + std::to_string(moves.size() + 1) + ": " + Quoted(field) +
              " is not a pit: 1 to 6 for side 1, 8 to 13 for side 2";
      return std::nullopt;
    }
    moves.push_back({IsPitOfSide1(*cell) ? 1 : 2, *cell});
  }
  return moves;
}

// A value as printed: exact, or the proven range A..B.
std::string Shown(Bounds b, bool sign = false) {
  const auto one = [sign](int v) {
    std::string text = sign && v > 0 ? "+" : "";
    return text += std::to_string(v);
  };
  return b.Exact() ? one(b.lo) : one(b.lo) + ".." + one(b.hi);
}

// The result under best play, for the mover whose final store difference
// lies in `b`.
std::string Outcome(Bounds b) {
  if (b.lo > 0) return "a win";
  if (b.hi < 0) return "a loss";
  if (b.Exact()) return "a draw";
  if (b.lo == 0) return "a draw or a win";
  if (b.hi == 0) return "a draw or a loss";
  return "open";
}

// Seeds given away: the proven part, and "at least" where some of it is open.
std::string Seeds(Bounds b) {
  std::string text = b.Exact() ? "" : "at least ";
  return text += std::to_string(b.lo) + (b.lo == 1 ? " seed" : " seeds");
}

std::string Table(const Review& review) {
  // Columns right-aligned, each as wide as its widest field.
  constexpr std::size_t kColumns = 8;
  using Row = std::array<std::string, kColumns>;
  std::vector<Row> rows{{"move", "side", "cell", "pit", "played", "best", "best cell", "lost"}};
  std::vector<std::string> notes{""};
  for (std::size_t i = 0; i < review.moves.size(); ++i) {
    const ReviewedMove& m = review.moves[i];
    rows.push_back({std::to_string(i + 1), std::to_string(m.side), std::to_string(m.cell), std::to_string(m.pit),
                    Shown(m.played, true), Shown(m.best, true), std::to_string(m.best_cell), Shown(m.lost)});
    std::string note = m.Mistake() ? "  mistake" : "";
    if (m.turned) note += ": " + Outcome(m.FinalBest()) + " became " + Outcome(m.FinalPlayed());
    notes.push_back(note);
  }
  std::array<std::size_t, kColumns> width{};
  for (const Row& row : rows)
    for (std::size_t c = 0; c < kColumns; ++c) width[c] = std::max(width[c], row[c].size());
  std::string text;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < kColumns; ++c) {
      if (c > 0) text += "  ";
      text.append(width[c] - rows[r][c].size(), ' ');
      text += rows[r][c];
    }
    text += notes[r] + "\n";
  }
  text += "given away: side 1 " + Seeds(review.given_away[1]) + ", side 2 " + Seeds(review.given_away[2]) + "\n";
  if (review.first_turning) {
    const std::size_t i = *review.first_turning;
    const ReviewedMove& m = review.moves[i];
    text += "turning mistake: move " + std::to_string(i + 1) + ", side " + std::to_string(m.side) + " pit " +
            std::to_string(m.pit) + ": " + Outcome(m.FinalBest()) + " became " + Outcome(m.FinalPlayed()) + "\n";
  } else {
    text += "turning mistake: none proven\n";
  }
  text += review.Exact() ? "values: exact\n" : "values: A..B where the time ran out, proven bounds\n";
  return text;
}

// Reviews one game; false, with the fault reported, when it is not one.
// `separate`: an empty line goes before this review, once it is known to be one.
bool ReviewOne(std::string_view text, const std::string& where, bool separate, const Cells& start, const Search& search,
               const EndgameTables* tables, std::ostream& out, std::ostream& err) {
  std::string fault;
  std::optional<std::vector<Move>> moves = ParseMoves(text, fault);
  // The count of positions done, on a terminal only, where it can be overwritten.
  const bool shown = &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
  const ReviewOptions options{.per_position = Duration(search.seconds), .tables = tables, .threads = search.threads};
  std::optional<Review> review;
  if (moves)
    review = ReviewGame(start, *moves, options, fault, nullptr, [&](std::size_t done, std::size_t total) {
      if (shown) err << "\rquorin-cli: review: " << done << " of " << total << " positions" << std::flush;
    });
  if (shown && review) err << "\n";
  if (!review) {
    out.flush();
    err << "quorin-cli: review: " << where << fault << "\n";
    return false;
  }
  out << (separate ? "\n" : "") << Table(*review) << std::flush;
  return true;
}

constexpr OptionDef kReviewOptions[] = {
    {"--start", "CELLS", "the board the game starts from, as for pick (default the opening)"},
    {"--seconds", "S", "how long each position may be searched, above 0 and at most 10000000 (default 1)"},
    {"--tables", "FILE", "the endgame tables (default $XDG_CACHE_HOME/quorin/endgame.tables)"},
    {"--threads", "T", "the threads to search on (default the processors, at most 8)"},
};
constexpr OperandDef kReviewOperands[] = {{"MOVES", false}};

int RunReview(const Invocation& words, std::istream& in, std::ostream& out, std::ostream& err) {
  Search search;
  search.seconds = kDefaultReviewSeconds;
  if (const std::optional<std::string> fault = ReadSearch(words, search)) return words.Misuse(err, *fault);
  Cells start = OpeningBoard();
  if (const std::string* v = words.Value("--start")) {
    // The board needs seeds for whoever moves first; either side will do here,
    // and the replay says which one the game's first move needs.
    std::string fault;
    std::optional<Cells> board = ParseBoard(*v, fault, 1);
    if (!board) board = ParseBoard(*v, fault, 2);
    if (!board) {
      err << "quorin-cli: review: --start: " << fault << "\n";
      return 2;
    }
    start = *board;
  }
  if (const std::string* moves = words.Operand("MOVES")) {
    // A game that is not one is said before the tables are loaded.
    std::string fault;
    std::optional<std::vector<Move>> parsed = ParseMoves(*moves, fault);
    if (parsed && !ReplayGame(start, *parsed, fault)) parsed.reset();
    if (!parsed) {
      err << "quorin-cli: review: MOVES: " << fault << "\n";
      return 2;
    }
    const std::optional<EndgameTables> tables = OpenTables(search.tables, "review", err);
    return ReviewOne(*moves, "MOVES: ", false, start, search, tables ? &*tables : nullptr, out, err) ? 0 : 2;
  }
  const std::optional<EndgameTables> tables = OpenTables(search.tables, "review", err);
  std::string line;
  for (long number = 1; std::getline(in, line); ++number) {
    if (!ReviewOne(line, "line " + std::to_string(number) + ": ", number > 1, start, search,
                   tables ? &*tables : nullptr, out, err))
      return 2;
  }
  return 0;
}

// What the hint says of its value, as the window says it.
std::string Finish(int margin) {
  if (margin == 0) return "with best play the game is drawn";
  const int n = margin > 0 ? margin : -margin;
  return "with best play you finish " + std::to_string(n) + (n == 1 ? " seed " : " seeds ") +
         (margin > 0 ? "ahead" : "behind");
}

constexpr OptionDef kHintOptions[] = {
    {"--side", "1|2", "the side to move (default 2, as for analyse)"},
    {"--seconds", "S", "how long to think, above 0 and at most 10000000 (default 1)"},
    {"--tables", "FILE", "the endgame tables (default $XDG_CACHE_HOME/quorin/endgame.tables)"},
    {"--threads", "T", "the threads to search on (default the processors, at most 8)"},
};
constexpr OperandDef kHintOperands[] = {{"CELLS", true}};

int RunHint(const Invocation& words, std::istream&, std::ostream& out, std::ostream& err) {
  Search search;
  search.seconds = std::chrono::duration<double>(kHintTime).count();
  if (const std::optional<std::string> fault = ReadSearch(words, search)) return words.Misuse(err, *fault);
  int side = 2;
  if (const std::string* v = words.Value("--side")) {
    if (*v != "1" && *v != "2") return words.Misuse(err, "--side is 1 or 2, not " + Quoted(*v));
    side = (*v)[0] - '0';
  }
  std::string fault;
  const std::optional<Cells> board = ParseBoard(*words.Operand("CELLS"), fault, side);
  if (!board) {
    err << "quorin-cli: hint: CELLS: " << fault << "\n";
    return 2;
  }
  const std::optional<EndgameTables> tables = OpenTables(search.tables, "hint", err);
  const Hint hint =
      Advise(*board, side, Duration(search.seconds), nullptr, tables ? &*tables : nullptr, search.threads);
  std::string text = "hint: pit " + std::to_string(hint.pit) + " (cell " + std::to_string(hint.cell) + ")\n";
  if (hint.Exact()) {
    text += Finish(hint.margin.lo) + "\n";
  } else {
    text += hint.proven_best ? "the best move, its value not proven\n" : "the best move found, not proven\n";
  }
  text += "value: " + Shown(hint.value, true) + "\nfinal margin: " + Shown(hint.margin, true) + "\n";
  out << text;
  return 0;
}

}  // namespace

const Command kReviewCommand = {
    .name = "review",
    .synopsis = "[MOVES] [--start CELLS] [--seconds S] [--tables FILE] [--threads T]",
    .summary = "every move of a game against the best move, its mistakes",
    .help =
        "Reviews a game played from the opening board (or --start CELLS): MOVES are\n"
        "the cells played, in order, comma-separated (1 to 6 side 1's pits, 8 to 13\n"
        "side 2's; the first is the first mover's); without it, one game a line from\n"
        "standard input, reviews separated by an empty line. One line a move: its\n"
        "number, side, cell, the pit as its side counts it, the value of the move\n"
        "played and of the best move there (what the rest of the game adds under\n"
        "perfect play, mover minus the other, as analyse prints it), a best move's\n"
        "cell, and the seeds it lost. A move proven worse than the best is a mistake.\n"
        "Then the seeds each side gave away in all, and the turning mistake: the\n"
        "first after which a win or draw under perfect play became a draw or loss for\n"
        "its mover. Each position is searched for S seconds, the last first; a value\n"
        "not settled in time is a proven range A..B.\n",
    .options = kReviewOptions,
    .operands = kReviewOperands,
    .run = RunReview,
};

const Command kHintCommand = {
    .name = "hint",
    .synopsis = "CELLS [--side 1|2] [--seconds S] [--tables FILE] [--threads T]",
    .summary = "the move the game's hint gives, and its value",
    .help =
        "Prints the game's hint for the side to move on CELLS (as for pick): the pit,\n"
        "as its side counts it, and its cell; then what best play makes of it when the\n"
        "search proved it within S seconds of thinking, else that it is the best move\n"
        "found; then its value (as analyse prints it) and the store difference the\n"
        "game ends with, exact or a proven range A..B.\n",
    .options = kHintOptions,
    .operands = kHintOperands,
    .run = RunHint,
};

}  // namespace quorin::cli
