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

int RunDump(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: quorin-cli dump FILE\n";
    return 2;
  }
  CollectingErrorReport report;
  MemoryFileState state;
  {
    OutputBuffer text(out);
    state = ReadRecordStrings(
        args[0],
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

}  // namespace quorin::cli
