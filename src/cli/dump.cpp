// dump FILE: the records of a memory file, one record string a line, in
// list order. Printed as they are read, so a file of any size is shown in
// little memory.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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
  // The game starts afresh from a memory it may not read; asked to show
  // one, say why nothing is shown.
  const int fd = ::open(args[0].c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno != ENOENT) {
    err << "quorin-cli: dump: \"" << args[0] << "\" cannot be read: " << std::strerror(errno) << '\n';
    return 1;
  }
  if (fd >= 0) ::close(fd);
  CollectingErrorReport report;
  bool whole;
  {
    OutputBuffer text(out);
    whole = ReadRecordStrings(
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
  return whole ? 0 : 1;
}

}  // namespace quorin::cli
