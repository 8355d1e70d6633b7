// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// pack FILE: record strings from standard input written as the game writes
// its memory at exit (save filter, packed form, safe replace). Each line is
// packed as it is read; only the packed bytes are held until the save.
#include <istream>
#include <ostream>
#include <string>

#include "commands.h"
#include "memory_commands.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/record_codec.h"
#include "text.h"

namespace quorin::cli {
namespace {

constexpr OperandDef kOperands[] = {{"FILE", true}};

int RunPack(const Invocation& words, std::istream& in, std::ostream&, std::ostream& err) {
  PackedFileEncoder encoder;
  LineReader lines(in);
  long number = 1;
  // Records that no game can make are left out as the game leaves them out,
  // but not without a word: the person sees fewer records come back.
  long dropped = 0, first_dropped = 0;
  for (std::optional<std::string_view> line; (line = lines.Next()); ++number) {
    // A list written on another system ends its lines in CR LF.
    if (line->ends_with('\r')) line->remove_suffix(1);
    BrainRec rec;
    // Every character lies in one of the record's decimal fields.
    if (line->size() != kRecordDigits || !SetListFrom(rec, *line, false)) {
      err << "quorin-cli: pack: line " << number << " is not a record string of 60 digits: " << Quoted(*line, 80)
          << "; nothing was written\n";
      return 2;
    }
    if (!FromAGame(rec) && dropped++ == 0) first_dropped = number;
    encoder.Add(rec);
  }
  if (lines.bad()) {
    err << "quorin-cli: pack: standard input could not be read; nothing was written\n";
    return 2;
  }
  // As at exit, an empty memory is never written: empty input is more
  // likely a mistake earlier in a pipe than a wish to forget.
  if (number == 1) {
    err << "quorin-cli: pack: standard input holds no record strings; nothing was written to "
        << Quoted(*words.Operand("FILE"), std::string::npos) << "\n";
    return 2;
  }
  if (dropped > 0) {
    err << "quorin-cli: pack: " << dropped << (dropped == 1 ? " line was" : " lines were")
        << " dropped as records no game can make, the first of them line " << first_dropped << "\n";
  }
  CollectingErrorReport report;
  if (!SavePackedFile(encoder.Finish(), *words.Operand("FILE"), report)) {
    PrintReports(report, "pack", err);
    return 1;
  }
  return 0;
}

}  // namespace

const Command kPackCommand = {
    .name = "pack",
    .synopsis = "FILE",
    .summary = "write record strings from standard input to a memory file",
    .help =
        "Reads record strings of 60 digits, one a line, from standard input and writes\n"
        "them to FILE just as the game writes its memory when it closes. Lines may end\n"
        "in CR LF. A line that is not 60 digits, or no line at all, is an error, and\n"
        "nothing is written. Lines the game would not save are left out as it leaves\n"
        "them out; of those, records no game can make (more than 72 seeds or none,\n"
        "games played from an empty pit, more games not lost than played) are counted\n"
        "in one line on standard error, with the first one's line number.\n",
    .options = {},
    .operands = kOperands,
    .run = RunPack,
};

}  // namespace quorin::cli
