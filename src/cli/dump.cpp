// dump FILE: the records of a memory file, one record string a line, in
// list order.
#include <ostream>

#include "commands.h"
#include "memory_commands.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/record_codec.h"

namespace quorin::cli {

int RunDump(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: quorin-cli dump FILE\n";
    return 2;
  }
  PositionMemory brain;
  CollectingErrorReport report;
  const MemoryFileState state = LoadMemoryFile(brain, args[0], report);
  std::string text;
  text.reserve(brain.size() * (kRecordDigits + 1));
  for (const BrainRec& rec : brain) {
    text += CreaStFrom(rec);
    text += '\n';
  }
  out << text;
  out.flush();
  PrintReports(report, "dump", err);
  // No file is an empty memory; anything else not read whole is an error.
  return state == MemoryFileState::kAbsent || state == MemoryFileState::kWhole ? 0 : 1;
}

}  // namespace quorin::cli
