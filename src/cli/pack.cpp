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

bool IsRecordString(std::string_view line) {
  if (line.size() != kRecordDigits) return false;
  for (char c : line)
    if (c < '0' || c > '9') return false;
  return true;
}

// The line as it is shown in an error: printable, and not too long.
std::string Shown(std::string_view line) {
  std::string s;
  for (char c : line.substr(0, 80)) s += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (line.size() > 80) s += "...";
  return s;
}

}  // namespace

int RunPack(const Args& args, std::istream& in, std::ostream&, std::ostream& err) {
  if (args.size() != 1) {
    err << "usage: quorin-cli pack FILE < records\n";
    return 2;
  }
  PackedFileEncoder encoder;
  LineReader lines(in);
  long number = 1;
  for (std::optional<std::string_view> line; (line = lines.Next()); ++number) {
    if (!IsRecordString(*line)) {
      err << "quorin-cli: pack: line " << number << " is not a record string of 60 digits: \"" << Shown(*line)
          << "\"; nothing was written\n";
      return 2;
    }
    BrainRec rec;
    SetListFrom(rec, *line, false);
    encoder.Add(rec);
  }
  if (lines.bad()) {
    err << "quorin-cli: pack: standard input could not be read; nothing was written\n";
    return 2;
  }
  // As at exit, an empty memory is never written: empty input is more
  // likely a mistake earlier in a pipe than a wish to forget.
  if (number == 1) {
    err << "quorin-cli: pack: standard input holds no record strings; nothing was written to \"" << args[0] << "\"\n";
    return 2;
  }
  CollectingErrorReport report;
  if (!SavePackedFile(encoder.Finish(), args[0], report)) {
    PrintReports(report, "pack", err);
    return 1;
  }
  return 0;
}

}  // namespace quorin::cli
