// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// check FILE: whether a memory file is sound. It is read exactly as the game
// reads it at start-up, into a whole memory, so that the time it takes is
// the time the game's load takes.
#include <ostream>
#include <string>

#include "commands.h"
#include "memory_commands.h"
#include "quorin/engine/position_memory.h"
#include "quorin/files/file_calls.h"
#include "quorin/memory_file/memory_file.h"
#include "text.h"

namespace quorin::cli {
namespace {

constexpr OperandDef kOperands[] = {{"FILE", true}};

// The legacy text form starts with the digit 0; a packed file never does.
// Only asked of a file just read, so it is a regular file.
const char* FormOf(const std::string& file) {
  FileCalls& calls = FileCalls::System();
  const int fd = calls.OpenRead(file.c_str());
  if (fd < 0) return "unknown form";
  char first = 0;
  const long n = calls.Read(fd, &first, 1);
  calls.Close(fd);
  if (n == 0) return "empty";
  if (n < 0) return "unknown form";
  return first == '0' ? "legacy text form" : "packed form";
}

std::string RecordCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " record" : " records"); }

int RunCheck(const Invocation& words, std::istream&, std::ostream& out, std::ostream& err) {
  const std::string& file = *words.Operand("FILE");
  CollectingErrorReport report;
  PositionMemory brain;
  const MemoryFileState state = LoadMemoryFile(brain, file, report);
  PrintReports(report, "check", err);
  switch (state) {
    case MemoryFileState::kAbsent:
      err << "quorin-cli: check: there is no file " << Quoted(file, std::string::npos)
          << "; the game would start with an empty memory\n";
      return 1;
    case MemoryFileState::kUnread:
      return 1;
    case MemoryFileState::kWhole:
      out << Escaped(file) << ": " << FormOf(file) << ", " << RecordCount(brain.size()) << ", sound\n";
      return 0;
    case MemoryFileState::kDamaged:
      out << Escaped(file) << ": " << FormOf(file) << ", " << RecordCount(brain.size())
          << " before the damage, damaged\n";
      return 1;
  }
  return 1;
}

}  // namespace

const Command kCheckCommand = {
    .name = "check",
    .synopsis = "FILE",
    .summary = "say whether a memory file is sound",
    .help =
        "Reads the memory file FILE exactly as the game reads it when it starts and\n"
        "prints one line: the file's form (packed or legacy text), the records it\n"
        "holds and \"sound\". Of a damaged file it prints the records before the\n"
        "damage and \"damaged\", and the game's message on standard error. Exits 0\n"
        "for a sound file and 1 for a damaged one, one that cannot be read as a\n"
        "memory, or a missing one.\n",
    .options = {},
    .operands = kOperands,
    .run = RunCheck,
};

}  // namespace quorin::cli
