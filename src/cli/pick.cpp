// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quorin-cli pick: the pit the computer's heuristic picks for side 2.
#include <iostream>
#include <optional>
#include <string>

#include "board_input.h"
#include "commands.h"
#include "quorin/engine/board.h"
#include "quorin/engine/computer.h"
#include "text.h"

namespace quorin::cli {

// Checks run from cheap to specific: field count, each cell's range, the total, then a move for
// the side to play. The first to fail sets `fault` and gives nullopt; on success `fault` is left
// as it was. Any `side` other than 1 is taken as side 2.
std::optional<Cells> ParseBoard(std::string_view text, std::string& fault, int side) {
  const std::vector<std::string_view> fields = SplitCommas(Trim(text));
  if (fields.size() != kCellCount) {
    fault = "expected the 14 seed counts of cells 0 to 13, comma-separated, found " + std::to_string(fields.size()) +
            (fields.size() == 1 ? " field" : " fields");
    return std::nullopt;
  }
  Cells board{};
  int total = 0;
  for (int c = 0; c < kCellCount; ++c) {
    // The bound on each cell keeps the narrowing below lossless and the sum small: 14 cells of 72
    // make at most 1008.
    const std::optional<int> n = WholeNumber(fields[c], 0, kSeedsInGame);
    if (!n) {
      fault = "cell " + std::to_string(c) + ": " + Quoted(fields[c]) + " is not a whole number from 0 to 72";
      return std::nullopt;
    }
    board[c] = static_cast<std::uint8_t>(*n);
    total += *n;
  }
  if (total != kSeedsInGame) {
    fault = "the cells hold " + std::to_string(total) + " seeds, not 72";
    return std::nullopt;
  }
  // Only the mover's six pits count, 1 to 6 or 8 to 13. A board with 72 seeds in cell 7 passes the
  // total but is refused for either side, so the pick is asked only where a move exists.
  const int first = side == 1 ? 1 : 8;
  bool has_seeds = false;
  for (int p = first; p < first + 6; ++p) has_seeds |= board[p] > 0;
  if (!has_seeds) {
    fault = side == 1 ? "side 1's pits (cells 1 to 6) hold no seeds: there is no move to pick"
                      : "side 2's pits (cells 8 to 13) hold no seeds: there is no move to pick";
    return std::nullopt;
  }
  return board;
}

namespace {

// False makes CELLS optional; RunPick tells the two modes apart by its absence.
constexpr OperandDef kOperands[] = {{"CELLS", false}};

int RunPick(const Invocation& words, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string fault;
  if (const std::string* cells = words.Operand("CELLS")) {
    const std::optional<Cells> board = ParseBoard(*cells, fault);
    if (!board) {
      err << "quorin-cli: pick: CELLS: " << fault << "\n";
      return 2;
    }
    out << HeuristicPick(*board) << "\n";
    return 0;
  }
  // One answer a line as each board comes, so that a script can ask and
  // read in turn.
  std::string line;
  // A blank line is a fault too, as it lacks the 14 fields, and ends the run with 2. Answers
  // already printed stand; input with no lines gives 0.
  for (long number = 1; std::getline(in, line); ++number) {
    const std::optional<Cells> board = ParseBoard(line, fault);
    if (!board) {
      out.flush();
      err << "quorin-cli: pick: line " << number << ": " << fault << "\n";
      return 2;
    }
    // The flush matters: an answer left in the buffer would keep a script waiting that sends its
    // next board only after reading this one.
    out << HeuristicPick(*board) << std::endl;
  }
  return 0;
}

}  // namespace

const Command kPickCommand = {
    .name = "pick",
    .synopsis = "[CELLS]",
    .summary = "the pit (8 to 13) the computer's heuristic picks for side 2",
    .help =
        "Prints the pit (8 to 13) that the computer's heuristic picks for side 2 on the\n"
        "board CELLS: the 14 seed counts of cells 0 to 13, comma-separated, 72 seeds in\n"
        "all. Cell 0 is side 2's store, 1 to 6 side 1's pits, 7 side 1's store, 8 to 13\n"
        "side 2's pits. Without CELLS, one board a line is read from standard input and\n"
        "one pit a line printed, as each line comes.\n",
    .options = {},
    .operands = kOperands,
    .run = RunPick,
};

}  // namespace quorin::cli
