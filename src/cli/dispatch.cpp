#include <exception>
#include <new>
#include <ostream>
#include <string_view>

#include "commands.h"

namespace quorin::cli {
namespace {

// One line, so that a script's log shows it whole.
constexpr std::string_view kUsage =
    "usage: quorin-cli pick [CELLS] | play [--memory FILE] | dump FILE | pack FILE | train --games N ... | --help\n";

constexpr std::string_view kHelp =
    "quorin-cli: look inside Quorin's computer player, and script it.\n"
    "\n"
    "  pick [CELLS]         the pit (8 to 13) the computer's heuristic picks for side 2.\n"
    "                       CELLS is the 14 seed counts of cells 0 to 13, comma-separated\n"
    "                       (72 seeds in all); without it, one board a line is read from\n"
    "                       standard input and one pit a line printed.\n"
    "  play [--memory FILE] play games against the computer read from standard input, one\n"
    "                       a line: the first mover (1 or 2), a space, side 1's pits (1 to\n"
    "                       6) comma-separated in the order played. Prints per game the\n"
    "                       moves as SIDE:PIT, \" = \" and the final 14 cells. One memory is\n"
    "                       carried from game to game; FILE, when given, is read first (a\n"
    "                       missing file is an empty memory) and written back at the end.\n"
    "                       Nothing is printed unless every game could be played.\n"
    "  dump FILE            print the records of a memory file (either form), one\n"
    "                       60-digit record string a line, in list order.\n"
    "  pack FILE            write record strings read from standard input (60 digits\n"
    "                       a line) to FILE as the game saves its memory.\n"
    "  train --games N [--memory FILE] [--seed S] [--opponent random|heuristic]\n"
    "                       let the computer (side 2) learn from N games against an\n"
    "                       opponent on side 1 (default heuristic). FILE (default\n"
    "                       dataqrn.dat) is read first and written back at the end;\n"
    "                       Ctrl-C stops after the game in progress and saves.\n"
    "  --help               this text.\n";

}  // namespace

int Main(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << kUsage;
    return 2;
  }
  const std::string& command = args[0];
  const Args rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h" || command == "help") {
    out << kHelp;
    return 0;
  }
  // What no command expects ends it with one line that says what failed.
  try {
    if (command == "pick") return RunPick(rest, in, out, err);
    if (command == "play") return RunPlay(rest, in, out, err);
    if (command == "dump") return RunDump(rest, in, out, err);
    if (command == "pack") return RunPack(rest, in, out, err);
    if (command == "train") return RunTrain(rest, in, out, err);
  } catch (const std::bad_alloc&) {
    err << "quorin-cli: " << command << ": ran out of memory\n";
    return 1;
  } catch (const std::exception& e) {
    err << "quorin-cli: " << command << ": " << e.what() << '\n';
    return 1;
  }
  err << kUsage;
  return 2;
}

}  // namespace quorin::cli
