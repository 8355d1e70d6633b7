// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// dump FILE: the records of a memory file, one record string a line, in
// list order. Printed as they are read, so a file of any size is shown in
// little memory.
#include <cstring>
#include <ostream>

#include "commands.h"
#include "memory_commands.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/record_codec.h"
#include "text.h"

namespace quorin::cli {
namespace {

constexpr OperandDef kOperands[] = {{"FILE", true}};

int RunDump(const Invocation& words, std::istream&, std::ostream& out, std::ostream& err) {
  CollectingErrorReport report;
  MemoryFileState state;
  {
    OutputBuffer text(out);
    state = ReadRecordStrings(
        *words.Operand("FILE"),
        [&text](std::string_view record) {
          char* line = text.Room(kRecordDigits + 1);
          std::memcpy(line, record.data(), kRecordDigits);
          line[kRecordDigits] = '\n';
          text.Commit(kRecordDigits + 1);
        },
        report);
  }
  PrintReports(report, "dump", err);
  // No file is an empty memory; anything else not read whole is an error.
  return state == MemoryFileState::kAbsent || state == MemoryFileState::kWhole ? 0 : 1;
}

}  // namespace

const Command kDumpCommand = {
    .name = "dump",
    .synopsis = "FILE",
    .summary = "print the records of a memory file",
    .help =
        "Prints the records of the memory file FILE, in either of its forms, one\n"
        "60-digit record string a line, in the file's order. A missing file prints\n"
        "nothing; of a damaged one, the records before the damage are printed, then\n"
        "an error. A file that is not a regular file, is 1 GiB or larger, or cannot be\n"
        "opened is an error.\n",
    .options = {},
    .operands = kOperands,
    .run = RunDump,
};

}  // namespace quorin::cli
