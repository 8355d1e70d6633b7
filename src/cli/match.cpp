// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// match A B --games N [--seed S] [--memory FILE] [--move-seconds S]
// [--threads T] [--tables FILE]: N games between two players, A on side 1
// and B on side 2, and how each scored.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "commands.h"
#include "endgame_tables.h"
#include "memory_commands.h"
#include "quorin/analysis/levels.h"
#include "quorin/analysis/match.h"
#include "quorin/engine/decimal.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/parallel/parallel.h"
#include "text.h"

namespace quorin::cli {
namespace {

// Plays a series of games between two computer players and prints one line of results for each.
// Parse turns the words into Options or a fault, and RunMatch then plays the games in order on one
// memory if a learning player takes part, or spreads them over threads if not. Either way PlayOne
// plays a single game and writes its margin into that game's own slot, so the threads need no
// lock. Line reads the finished margins once for each side, with the sign turned for side 2.
constexpr std::uint64_t kMaxGames = 1'000'000'000;
constexpr double kMaxMoveSeconds = 3600;
constexpr unsigned kMaxThreads = 256;
// A memory that no player consults is dropped once it holds this many
// records: it only costs room.
constexpr std::size_t kUnusedMemoryLimit = 100000;

// What Parse read. Zero threads means that --threads was not given and RunMatch picks the number;
// an unset memory or tables means the same of its option.
struct Options {
  Level a = Level::kRandom, b = Level::kRandom;
  std::uint64_t games = 0;
  std::uint32_t seed = 0;
  std::optional<std::string> memory, tables;
  StrongPlayer::Clock::duration move_time = kStrongMoveTime;
  unsigned threads = 0;
};

// Returns the first fault found, or nullopt once `o` is filled in. After a fault `o` may be half
// filled, so the caller must not use it.
std::optional<std::string> Parse(const Invocation& words, Options& o) {
  for (const char* which : {"A", "B"}) {
    // Both operands are marked required in kOperands, so Invocation::Read has already refused
    // words that lack one and the pointer is not null.
    const std::string& name = *words.Operand(which);
    const std::optional<Level> level = LevelNamed(name);
    if (!level) return std::string(which) + " is random, easy, heuristic, learning or strong, not " + Quoted(name);
    (which[0] == 'A' ? o.a : o.b) = *level;
  }
  const bool learning = o.a == Level::kLearning || o.b == Level::kLearning;
  const bool strong = o.a == Level::kStrong || o.b == Level::kStrong;
  const std::string* games = words.Value("--games");
  if (!games) return "--games N is needed";
  const auto n = ParseDecimal<std::uint64_t>(*games, kMaxGames);
  // Zero has to be refused here, as Line divides by the number of games.
  if (!n || *n == 0) return "--games needs a number of games from 1 to 1000000000, not " + Quoted(*games);
  o.games = *n;
  if (const std::string* seed = words.Value("--seed")) {
    const auto s = ParseDecimal<std::uint64_t>(*seed, UINT32_MAX);
    if (!s) return "--seed needs a number from 0 to 4294967295, not " + Quoted(*seed);
    o.seed = static_cast<std::uint32_t>(*s);
  } else {
    o.seed = std::random_device{}();
  }
  if (const std::string* memory = words.Value("--memory")) {
    if (memory->empty()) return "--memory needs a file name";
    // An option that could have no effect is refused rather than passed over; --tables and
    // --move-seconds are treated the same way below.
    if (!learning) return "--memory is the learning player's, and neither player is learning";
    o.memory = *memory;
  }
  if (const std::string* tables = words.Value("--tables")) {
    if (tables->empty()) return "--tables needs a file name";
    if (!strong) return "--tables is the strong player's, and neither player is strong";
    o.tables = *tables;
  }
  if (const std::string* v = words.Value("--move-seconds")) {
    double seconds = 0;
    const auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seconds);
    // The number must use up the whole word, so "1.5s" is refused. Writing !(seconds > 0) instead
    // of seconds <= 0 also catches NaN, which from_chars can read and which fails every
    // comparison; infinity fails the upper limit.
    if (v->empty() || ec != std::errc() || end != v->data() + v->size() || !(seconds > 0) || seconds > kMaxMoveSeconds)
      return "--move-seconds needs a time above 0 and at most 3600, not " + Quoted(*v);
    if (!strong) return "--move-seconds is the strong player's, and neither player is strong";
    o.move_time = std::chrono::duration_cast<StrongPlayer::Clock::duration>(std::chrono::duration<double>(seconds));
  }
  if (const std::string* v = words.Value("--threads")) {
    const auto t = WholeNumber(*v, 1, static_cast<int>(kMaxThreads));
    if (!t) return "--threads is a number from 1 to 256, not " + Quoted(*v);
    o.threads = static_cast<unsigned>(*t);
  }
  return std::nullopt;
}

// Each game's draws follow from the seed and the game's number alone, so a
// run gives the same games however they are shared out among threads.
std::uint32_t GameSeed(std::uint32_t seed, std::uint64_t game, int side) {
  // The seed fills the high 32 bits and the game the low 32, so seed 1 and game 5 start as
  // 0x100000005; games stay below kMaxGames, so the mask cuts nothing off. The side then adds 2 or
  // 3 times the constant, which gives the two players of one game different starting values. The
  // arithmetic is unsigned and wraps by design, and the steps below mix the bits so that
  // neighbouring games do not get neighbouring seeds.
  std::uint64_t z = (std::uint64_t{seed} << 32 | (game & 0xffffffffu)) + 0x9E3779B97F4A7C15ULL * (side + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return static_cast<std::uint32_t>(z ^ (z >> 31));
}

// Side 1's store less side 2's at the end of one game.
using Margins = std::vector<int>;

// Owns the two players of a series. Each share of the games makes its own Seat, so no player
// object is used by two threads.
struct Seat {
  std::unique_ptr<Player> side1, side2;
};

// `tables` is null when neither player is strong or when no tables could be opened.
Seat Seated(const Options& o, const EndgameTables* tables) {
  return {MakePlayer(o.a, tables, o.move_time), MakePlayer(o.b, tables, o.move_time)};
}

// Game `g` on `s`: side 1 opens the even games, side 2 the odd ones.
bool PlayOne(GameState& s, PositionMemory& brain, Seat& seat, const Options& o, std::uint64_t g, Margins& margins) {
  StartComputerGame(s, brain, 1 + static_cast<int>(g % 2));
  // Seeding again before every game cuts it off from the draws of earlier games on this seat,
  // which depend on how the games were shared out.
  seat.side1->StartGame(GameSeed(o.seed, g, 1));
  seat.side2->StartGame(GameSeed(o.seed, g, 2));
  // A failed game leaves its margin at 0, which would count as a draw, so the caller must drop the
  // whole result.
  if (!PlayGame(s, brain, *seat.side1, *seat.side2)) return false;
  margins[g] = s.Board[kStore1] - s.Board[kStore2];
  return true;
}

// `sign` is 1 for side 1 and -1 for side 2: a margin of -4 is a loss by 4 for the first and a win
// by 4 for the second.
std::string Line(std::string_view name, const Margins& margins, int sign) {
  std::uint64_t won = 0, drawn = 0, lost = 0;
  long long sum = 0;
  for (const int m : margins) {
    const int mine = sign * m;
    sum += mine;
    if (mine > 0) ++won;
    if (mine == 0) ++drawn;
    if (mine < 0) ++lost;
  }
  const double n = static_cast<double>(margins.size());
  char numbers[160];
  // With 6 won, 2 drawn and 2 lost of 10 games and margins that add up to 15, this gives 100 * (6
  // + 1) / 10 = 70.0% and a mean of +1.50; the plus sign is always printed.
  std::snprintf(numbers, sizeof numbers, ": %.1f%% (%llu won, %llu drawn, %llu lost), mean margin %+.2f",
                100.0 * (static_cast<double>(won) + static_cast<double>(drawn) / 2) / n,
                static_cast<unsigned long long>(won), static_cast<unsigned long long>(drawn),
                static_cast<unsigned long long>(lost), static_cast<double>(sum) / n);
  return std::string(name) + numbers + "\n";
}

int RunMatch(const Invocation& words, std::istream&, std::ostream& out, std::ostream& err) {
  Options o;
  if (const auto problem = Parse(words, o)) return words.Misuse(err, *problem);
  const bool learning = o.a == Level::kLearning || o.b == Level::kLearning;
  const bool strong = o.a == Level::kStrong || o.b == Level::kStrong;

  std::optional<EndgameTables> tables;
  if (strong) {
    tables = OpenTables(o.tables, "match", err);
    if (!tables)
      err << "quorin-cli: match: strong plays without endgame tables, by its look ahead alone"
             " (quorin-cli tables build makes them)\n";
  }
  // Points into `tables`, which is not changed after this and outlives the seats made below.
  const EndgameTables* table_pointer = tables ? &*tables : nullptr;

  // Sized in full before any game, so that the threads write to slots that never move.
  Margins margins(o.games);
  bool failed = false;
  if (learning) {
    // One memory learns from the games in their order, so they are played
    // one after another.
    GameState s;
    PositionMemory brain;
    if (o.memory) {
      CollectingErrorReport report;
      const MemoryFileState read = LoadMemoryFile(brain, *o.memory, report);
      // A missing file is no fault: learning then starts from an empty memory. Any other state but
      // a whole file ends the run before the first game.
      if (read != MemoryFileState::kAbsent && read != MemoryFileState::kWhole) {
        for (const std::string& m : report.messages)
          err << "quorin-cli: match: " << Escaped(m) << " No game was played.\n";
        return 1;
      }
    }
    Seat seat = Seated(o, table_pointer);
    for (std::uint64_t g = 0; g < o.games && !failed; ++g) failed = !PlayOne(s, brain, seat, o, g, margins);
  } else {
    const unsigned threads = o.threads != 0 ? o.threads : WorkerThreads(kMaxThreads);
    // No more shares than games, so none is without work: 3 games on 8 threads make 3 shares.
    const std::size_t shares = std::min<std::uint64_t>(threads, o.games);
    // char and not bool, because vector<bool> packs its elements into shared bytes and two threads
    // setting their own flags would race.
    std::vector<char> share_failed(shares, 0);
    RunParts(shares, threads, [&](std::size_t share) {
      GameState s;
      PositionMemory brain;
      Seat seat = Seated(o, table_pointer);
      // Each share steps by the number of shares, so every game falls to exactly one: of 10 games
      // in 4 shares, share 1 plays games 1, 5 and 9.
      for (std::uint64_t g = share; g < o.games; g += shares) {
        if (!PlayOne(s, brain, seat, o, g, margins)) {
          share_failed[share] = 1;
          // Ends this share only; the others play on, and the failure is seen once RunParts is
          // done.
          return;
        }
        if (brain.size() > kUnusedMemoryLimit) brain.Clear();
      }
    });
    for (const char f : share_failed) failed = failed || f != 0;
  }
  if (failed) {
    err << "quorin-cli: match: a player answered a move that cannot be played; no result\n";
    return 1;
  }
  // The same player on both sides is told apart by its side.
  const bool same = o.a == o.b;
  out << Line(std::string(NameOf(o.a)) + (same ? " (side 1)" : ""), margins, 1)
      << Line(std::string(NameOf(o.b)) + (same ? " (side 2)" : ""), margins, -1);
  out.flush();
  return 0;
}

// Invocation::Read accepts only the names listed here, so a name that Parse asks for must be in
// this table or its value is always null.
constexpr OptionDef kOptions[] = {
    {"--games", "N", "the number of games, 1 to 1000000000; it must be given"},
    {"--seed", "S", "seed the random choices (0 to 4294967295) to repeat a run"},
    {"--memory", "FILE", "learning's memory to start from (default an empty one); never written"},
    {"--move-seconds", "S", "strong's thinking per move, above 0 and at most 3600 (default 1)"},
    {"--threads", "T", "games at once when none is learning's (default the processors)"},
    {"--tables", "FILE", "strong's endgame tables (default $XDG_CACHE_HOME/quorin/endgame.tables)"},
};
constexpr OperandDef kOperands[] = {{"A", true}, {"B", true}};

}  // namespace

// The extern declaration in commands.h gives this constant external linkage; without it a const at
// namespace scope would be local to this file and the dispatcher could not link to it.
const Command kMatchCommand = {
    .name = "match",
    .synopsis = "A B --games N [--seed S] [--memory FILE] [--move-seconds S] [--threads T] [--tables FILE]",
    .summary = "N games between two players, and how each scored",
    .help =
        "Plays N games between player A on side 1 and player B on side 2, side 1\n"
        "opening the first game and the two sides taking turns to open. A player is\n"
        "random (any pit that holds seeds), easy (the computer's heuristic, but one\n"
        "move in three at random), heuristic (the heuristic alone), learning (the game's\n"
        "computer: the heuristic, replaced by its memory) or strong (the exact solver and\n"
        "the endgame tables where they reach, else the deepest look ahead S seconds\n"
        "allow). Learning starts from FILE or an empty memory and learns from every\n"
        "move as the game does, game after game, so those games are played one after\n"
        "another; other games are played on T threads at once. Prints one line per\n"
        "player: NAME: X% (W won, D drawn, L lost), mean margin M, where X counts a win\n"
        "1 and a draw 1/2 out of N, and M is its store less the other's, on average.\n",
    .options = kOptions,
    .operands = kOperands,
    .run = RunMatch,
};

}  // namespace quorin::cli
