// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <exception>
#include <new>
#include <ostream>
#include <string_view>

#include "commands.h"
#include "text.h"

namespace quorin::cli {
namespace {

// Answers help, version and misuse itself and hands everything else to the command named by the
// first word. Main looks the name up with Find and leaves the reading of the remaining words to
// Run from options.h. The usage line, the help list, the lookup and Commands() all walk this one
// array, so its order is the listing order and a command left out of it cannot be found. Text that
// was asked for goes to out with status 0; misuse goes to err with status 2.
constexpr const Command* kCommands[] = {&kPickCommand,   &kPlayCommand,   &kDumpCommand,  &kCheckCommand,
                                        &kPackCommand,   &kTrainCommand,  &kMatchCommand, &kAnalyseCommand,
                                        &kTablesCommand, &kReviewCommand, &kHintCommand,  &kStatsCommand};

constexpr std::string_view kVersion = "quorin-cli (Quorin) " QUORIN_VERSION
                                      "\n"
                                      "Copyright 2026 The Quorin developers\n"
                                      "License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.\n"
                                      "This is free software: you are free to change and redistribute it.\n"
                                      "There is NO WARRANTY, to the extent permitted by law.\n";

// One line, so that a script's log shows it whole.
std::string Usage() {
  std::string usage = "usage: quorin-cli";
  for (const Command* c : kCommands) {
    // Comparing with the first element picks the separator, so that " | " stands between commands
    // but not before the first.
    usage += c == kCommands[0] ? " " : " | ";
    usage += c->name;
    if (!c->synopsis.empty()) {
      usage += ' ';
      usage += c->synopsis;
    }
  }
  return usage + " | --help | --version\n";
}

std::string Help() {
  std::string help =
      "quorin-cli: look inside Quorin's computer player, and script it.\n"
      "usage: quorin-cli COMMAND [OPTIONS] [OPERANDS]\n"
      "\n";
  for (const Command* c : kCommands) {
    std::string left(c->name);
    if (!c->synopsis.empty()) {
      left += ' ';
      left += c->synopsis;
    }
    // "dump FILE" fits the left column, so its summary follows on the same line; match's long
    // synopsis does not, and its summary moves to the next line.
    AppendTwoColumns(help, left, c->summary);
  }
  AppendTwoColumns(help, "--help", "this text; quorin-cli COMMAND --help tells more of one command");
  AppendTwoColumns(help, "--version", "the version and the licence");
  return help;
}

const Command* Find(std::string_view name) {
  for (const Command* c : kCommands)
    if (c->name == name) return c;
  return nullptr;
}

}  // namespace

std::span<const Command* const> Commands() { return kCommands; }

int Main(const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (args.empty()) {
    err << Usage();
    return 2;
  }
  const std::string& name = args[0];
  // The empty check above makes begin() + 1 valid; with a single word, rest is empty.
  const Args rest(args.begin() + 1, args.end());
  if (name == "--help" || name == "-h" || name == "help") {
    // "help COMMAND" is that command's --help.
    if (rest.empty()) {
      out << Help();
      return 0;
    }
    // Null stands for two faults, an unknown name and more than one word; the message below tells
    // them apart by rest.size().
    const Command* about = rest.size() == 1 ? Find(rest[0]) : nullptr;
    if (about) {
      out << HelpText(*about);
      return 0;
    }
    err << "quorin-cli: help: "
        << (rest.size() == 1 ? "no command " + Quoted(rest[0]) : std::string("one command at most")) << '\n'
        << Usage();
    return 2;
  }
  if (name == "--version") {
    if (!rest.empty()) {
      err << "quorin-cli: --version takes nothing after it\n" << Usage();
      return 2;
    }
    out << kVersion;
    return 0;
  }
  const Command* command = Find(name);
  if (!command) {
    err << "quorin-cli: unknown command " << Quoted(name) << '\n' << Usage();
    return 2;
  }
  // What no command expects ends it with one line that says what failed.
  try {
    return Run(*command, rest, in, out, err);
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler has to come first. It prints fixed
    // text and builds no escaped string while memory is short.
    err << "quorin-cli: " << name << ": ran out of memory\n";
    return 1;
  } catch (const std::exception& e) {
    err << "quorin-cli: " << name << ": " << Escaped(e.what()) << '\n';
    return 1;
  }
}

}  // namespace quorin::cli
