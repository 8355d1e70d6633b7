// The companion's commands, each in its own file. They take their streams
// so that tests can run them in-process. Exit statuses: 0 fine, 1 a damaged
// input file or a failed save, 2 misuse or bad input, 130 train stopped by
// Ctrl-C (after saving).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace quorin::cli {

using Args = std::vector<std::string>;  // the words after the command's name

int RunPick(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunPlay(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunDump(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunPack(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);
int RunTrain(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

// The whole program: dispatch on args[0], --help, usage on misuse.
int Main(const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quorin::cli
