// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "options.h"

#include <algorithm>
#include <ostream>

#include "text.h"

namespace quorin::cli {
namespace {

// Reads the words after a command's name, builds the usage and help texts and starts the command.
// Run answers --help first, then has Invocation::Read sort the words into options and operands by
// the command's own tables, and calls the command only with an Invocation that passed. A fault
// comes back as a string, which Misuse prints with the usage line. An Invocation points at its
// Command and holds views of its option names, so the Command must outlive it.
constexpr std::string_view kHelpOption = "--help";

const OptionDef* Find(const Command& command, std::string_view name) {
  for (const OptionDef& o : command.options)
    if (o.name == name) return &o;
  return nullptr;
}

// "--" itself ends the options: every word after it is an operand.
bool IsOption(std::string_view word) { return word.starts_with("--") && word != "--"; }

bool AsksForHelp(const Args& args) {
  // Only the words before "--" count: "dump -- --help" names a file called "--help".
  const auto end_of_options = std::find(args.begin(), args.end(), "--");
  return std::find(args.begin(), end_of_options, kHelpOption) != end_of_options;
}

}  // namespace

const std::string* Invocation::Operand(std::string_view name) const {
  // Operands pair with their definitions by position; an optional one that was left out lies past
  // the end of operands_ and gives nullptr.
  for (std::size_t i = 0; i < command_->operands.size() && i < operands_.size(); ++i)
    if (command_->operands[i].name == name) return &operands_[i];
  return nullptr;
}

const std::string* Invocation::Value(std::string_view option) const {
  for (const auto& [name, value] : options_)
    if (name == option) return &value;
  return nullptr;
}

int Misuse(const Command& command, std::ostream& err, std::string_view fault) {
  err << "quorin-cli: " << command.name << ": " << fault << '\n' << UsageLine(command) << '\n';
  return 2;
}

std::variant<Invocation, std::string> Invocation::Read(const Command& command, const Args& args) {
  Invocation words(command);
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (!options_ended && word == "--") {
      options_ended = true;
      continue;
    }
    if (options_ended || !IsOption(word)) {
      words.operands_.push_back(word);
      continue;
    }
    const std::size_t equals = word.find('=');
    // Without "=", `equals` is npos and substr takes the whole word. The first "=" splits, so
    // "--memory=a=b" has the value "a=b".
    const std::string_view name = std::string_view(word).substr(0, equals);
    if (name == kHelpOption) {
      // Run compares whole words when it looks for --help, so "--help=x" gets past it and is
      // refused here.
      if (equals != std::string::npos) return std::string(kHelpOption) + " takes no value";
      continue;
    }
    const OptionDef* known = Find(command, name);
    if (!known) return "unknown option " + Quoted(name);
    // A flag is stored with an empty value, so Has finds it too and a repeated flag is caught.
    if (words.Has(known->name)) return std::string(known->name) + " is given twice";
    std::string value;
    if (known->value.empty()) {
      if (equals != std::string::npos) return std::string(known->name) + " takes no value";
    } else if (equals != std::string::npos) {
      // "--name=" gives an empty value and is accepted here; a command that needs more checks for
      // itself, as match does for its file names.
      value = word.substr(equals + 1);
    } else if (i + 1 < args.size() && !IsOption(args[i + 1]) && args[i + 1] != "--") {
      // A value that looks like an option is more likely a forgotten
      // value; --name=VALUE still gives one that starts with "--".
      value = args[++i];
    } else {
      return std::string(known->name) + " needs a value (" + std::string(known->value) + ")";
    }
    // Stores the name from the command's table and not `name`, which is a view into `args` and
    // could outlast it.
    words.options_.emplace_back(known->name, std::move(value));
  }

  const std::span<const OperandDef> wanted = command.operands;
  if (words.operands_.size() > wanted.size()) {
    const std::string& extra = words.operands_[wanted.size()];
    return wanted.empty() ? "takes no operands, not " + Quoted(extra) : "one operand too many: " + Quoted(extra);
  }
  // Starts at the first operand not given, so the fault names the first required one among those
  // left out.
  for (std::size_t i = words.operands_.size(); i < wanted.size(); ++i)
    if (wanted[i].required) return std::string(wanted[i].name) + " is missing";
  return words;
}

void AppendTwoColumns(std::string& text, std::string_view left, std::string_view right) {
  constexpr std::size_t kColumn = 24;
  const std::size_t start = text.size();
  text += "  ";
  text += left;
  // Measured from `start`, as `text` already holds earlier lines. With the indent, a left part of
  // 21 characters takes 23 and gets one space; one of 22 reaches 24 and sends the right part to a
  // new line.
  if (text.size() - start >= kColumn) {
    text += '\n';
    text.append(kColumn, ' ');
  } else {
    text.append(kColumn - (text.size() - start), ' ');
  }
  text += right;
  text += '\n';
}

std::string UsageLine(const Command& command) {
  std::string line = "usage: quorin-cli ";
  line += command.name;
  if (!command.synopsis.empty()) {
    line += ' ';
    line += command.synopsis;
  }
  return line;
}

std::string HelpText(const Command& command) {
  std::string text = UsageLine(command) + "\n\n";
  text += command.help;
  text += "\noptions:\n";
  for (const OptionDef& o : command.options) {
    std::string left(o.name);
    if (!o.value.empty()) {
      left += ' ';
      left += o.value;
    }
    AppendTwoColumns(text, left, o.help);
  }
  AppendTwoColumns(text, kHelpOption, "this text");
  return text;
}

int Run(const Command& command, const Args& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (AsksForHelp(args)) {
    out << HelpText(command);
    return 0;
  }
  auto read = Invocation::Read(command, args);
  if (const auto* fault = std::get_if<std::string>(&read)) return Misuse(command, err, *fault);
  return command.run(std::get<Invocation>(read), in, out, err);
}

}  // namespace quorin::cli
