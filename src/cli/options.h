// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the companion reads the words after a command's name, and what it
// knows of each command: its usage line, its help, its options. Every
// command reads its words the same way: options start with "--", take their
// value as the next word or after "=", and may each be given once; "--"
// ends the options; the remaining words are operands. Each command answers
// --help, whatever else its words say.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorin::cli {

using Args = std::vector<std::string>;  // the words after the command's name

struct OptionDef {
  std::string_view name;   // "--memory"
  std::string_view value;  // what its value is called in the usage ("FILE"); empty for a flag
  std::string_view help;   // one line for the command's --help
};

struct OperandDef {
  std::string_view name;  // "FILE"
  bool required;
};

class Invocation;
struct Command;

// Prints "quorin-cli: COMMAND: fault" and the command's usage line; returns
// the status of misuse, 2.
int Misuse(const Command& command, std::ostream& err, std::string_view fault);

struct Command {
  std::string_view name;      // "dump"
  std::string_view synopsis;  // the usage after the name: "[--memory FILE]"
  std::string_view summary;   // one line for quorin-cli --help
  std::string_view help;      // the command's own --help, after its usage line
  std::span<const OptionDef> options;
  std::span<const OperandDef> operands;
  int (*run)(const Invocation& words, std::istream& in, std::ostream& out, std::ostream& err);
};

// A command's words, read and checked against what the command takes.
class Invocation {
 public:
  const Command& command() const { return *command_; }
  const std::vector<std::string>& operands() const { return operands_; }
  // The operand of that name, when given.
  const std::string* Operand(std::string_view name) const;
  bool Has(std::string_view option) const { return Value(option) != nullptr; }
  // The option's value (empty for a flag), or nullptr when it was not given.
  const std::string* Value(std::string_view option) const;

  int Misuse(std::ostream& err, std::string_view fault) const { return cli::Misuse(*command_, err, fault); }

  // Reads `args` for `command`: the invocation, or what is wrong with them.
  // A --help among them is passed over.
  static std::variant<Invocation, std::string> Read(const Command& command, const Args& args);

 private:
  explicit Invocation(const Command& command) : command_(&command) {}

  const Command* command_;
  std::vector<std::pair<std::string_view, std::string>> options_;  // name, value
  std::vector<std::string> operands_;
};

// Appends "  LEFT", RIGHT in a column of its own, and a line end: how the
// help texts list commands and options.
void AppendTwoColumns(std::string& text, std::string_view left, std::string_view right);

// "usage: quorin-cli NAME SYNOPSIS"
std::string UsageLine(const Command& command);
// The command's own --help.
std::string HelpText(const Command& command);

// Runs `command` on `args`: its --help when asked for among the options,
// whatever else is wrong with them; else a misuse, or the command itself.
int Run(const Command& command, const Args& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quorin::cli
