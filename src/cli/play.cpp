// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorin-cli play: games against the computer read from standard input, one
// a line, with one position memory carried from game to game.
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "quorin/engine/error_report.h"
#include "quorin/engine/game_state.h"
#include "quorin/engine/match.h"
#include "quorin/memory_file/memory_file.h"
#include "text.h"

namespace quorin::cli {
namespace {

// Shows the memory file's failures as the companion's own messages.
class StreamReport final : public ErrorReport {
 public:
  StreamReport(std::ostream& err, std::string prefix) : err_(err), prefix_(std::move(prefix)) {}
  void Report(std::string_view message) override { err_ << prefix_ << Escaped(message) << "\n"; }

 private:
  std::ostream& err_;
  std::string prefix_;
};

struct Game {
  int first_mover = 0;
  std::vector<std::string_view> moves;  // side 1's pits as written
};

std::optional<Game> ParseGame(std::string_view line, std::string& fault) {
  line = Trim(line);
  Game game;
  const std::size_t space = line.find(' ');
  const std::string_view first = line.substr(0, space);
  if (first != "1" && first != "2") {
    fault = "the first mover must be 1 or 2, not " + Quoted(first);
    return std::nullopt;
  }
  game.first_mover = first == "1" ? 1 : 2;
  if (space != std::string_view::npos) game.moves = SplitCommas(Trim(line.substr(space + 1)));
  if (game.moves.size() == 1 && game.moves[0].empty()) game.moves.clear();
  return game;
}

// Plays one game; false with `fault` naming the move that could not be
// played.
bool Play(GameState& s, const Game& game, std::string& result, std::string& fault) {
  StartComputerGame(s, game.first_mover);
  std::vector<Move> played;
  std::size_t next = 0;
  std::string refusal;
  const Side1Player side1 = [&](const GameState& st) {
    if (next == game.moves.size()) {
      refusal = "the moves run out before the game ends (side 1 to move after " + std::to_string(next) +
                (next == 1 ? " move)" : " moves)");
      return 0;
    }
    const std::string_view text = game.moves[next];
    const std::string which = "move " + std::to_string(next + 1) + " " + Quoted(text) + ": ";
    ++next;
    const std::optional<int> pit = WholeNumber(text, 1, 6);
    if (!pit) {
      refusal = which + "not a pit from 1 to 6";
      return 0;
    }
    if (st.Board[*pit] == 0) {
      refusal = which + "pit " + std::to_string(*pit) + " is empty";
      return 0;
    }
    return *pit;
  };
  if (!PlayGame(s, side1, &played)) {
    fault = refusal.empty() ? "the computer found no move" : refusal;
    return false;
  }
  if (next != game.moves.size()) {
    fault = "the game is over after move " + std::to_string(next) + ", but " +
            std::to_string(game.moves.size() - next) + " more " +
            (game.moves.size() - next == 1 ? "follows" : "follow");
    return false;
  }
  std::ostringstream line;
  for (std::size_t i = 0; i < played.size(); ++i) line << (i ? " " : "") << played[i].side << ':' << played[i].pit;
  line << " =";
  for (int c = 0; c < kCellCount; ++c) line << (c ? ',' : ' ') << int{s.Board[c]};
  result = line.str();
  return true;
}

constexpr OptionSpec kOptions[] = {
    {"--memory", "FILE", "read the memory from FILE first (a missing file is an empty memory)"},
};

int RunPlay(const Invocation& words, std::istream& in, std::ostream& out, std::ostream& err) {
  const std::string* memory_file = words.Value("--memory");
  if (memory_file && memory_file->empty()) return words.Misuse(err, "--memory needs a file name");

  GameState s;
  if (memory_file) {
    StreamReport report(err, "quorin-cli: play: " + Escaped(*memory_file) + ": ");
    // A damaged file is left alone: saving over it would lose its tail.
    if (!LoadBrain(s.Brain, *memory_file, report)) return 1;
  }

  // Nothing is written unless every game could be played.
  std::string output;
  std::string line;
  std::string fault;
  for (long number = 1; std::getline(in, line); ++number) {
    const std::optional<Game> game = ParseGame(line, fault);
    std::string result;
    if (!game || !Play(s, *game, result, fault)) {
      err << "quorin-cli: play: line " << number << ": " << fault << "\n";
      return 2;
    }
    output += result;
    output += '\n';
  }
  out << output;
  out.flush();

  if (memory_file && !s.Brain.empty()) {
    StreamReport report(err, "quorin-cli: play: " + Escaped(*memory_file) + ": ");
    if (!SaveBrain(s.Brain, *memory_file, report)) return 1;
  }
  return 0;
}

}  // namespace

const Command kPlayCommand = {
    .name = "play",
    .synopsis = "[--memory FILE]",
    .summary = "play games against the computer read from standard input",
    .help =
        "Plays games against the computer read from standard input, one a line: the\n"
        "first mover (1 or 2), a space, then side 1's pits (1 to 6) comma-separated in\n"
        "the order played. Side 2 plays as in the game. Prints for each game the moves\n"
        "as SIDE:PIT, \" = \" and the final 14 cells. One memory is carried from game to\n"
        "game; with --memory it is read from FILE first and written back at the end, as\n"
        "the game writes it at exit. Nothing is printed unless every game could be\n"
        "played.\n",
    .options = kOptions,
    .operands = {},
    .run = RunPlay,
};

}  // namespace quorin::cli
