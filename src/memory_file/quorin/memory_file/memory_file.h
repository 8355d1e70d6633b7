// The position memory on disk, "dataqrn.dat" in the working directory:
// read once at start-up (packed or legacy text form), written once at exit
// (always packed), replaced whole so that a failed save never loses it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "quorin/engine/error_report.h"
#include "quorin/engine/game_state.h"
#include "quorin/engine/position_memory.h"
#include "quorin/memory_file/record_codec.h"

namespace quorin {

inline constexpr char kMemoryFileName[] = "dataqrn.dat";

// An open file read from where it stands; the descriptor stays the caller's.
class FdSource final : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  std::ptrdiff_t Read(std::uint8_t* into, std::size_t max) override;

 private:
  int fd_;
};

// Empties `brain` and fills it from `file`. A missing or unreadable file
// leaves the memory empty and is not a failure. Damage keeps the records
// read before it, is reported, and returns false.
bool LoadBrain(PositionMemory& brain, const std::filesystem::path& file, ErrorReport& report);

// Reads `file` as LoadBrain does, with the same failures and reports, but
// hands each record's string to `sink` in file order instead of building a
// memory: a file of any size in little memory.
bool ReadRecordStrings(const std::filesystem::path& file, const RecordStringSink& sink, ErrorReport& report);

// A failure forced at one step of a save, so that tests can watch the old
// file come through it. kWrite lets `after_bytes` bytes reach the disk first.
struct SaveFault {
  enum class Step { kNone, kCreate, kWrite, kSync, kRename };
  Step step = Step::kNone;
  std::size_t after_bytes = 0;
};

// Writes `brain` in the packed form (save filter applied) to a new file
// beside `file`, flushes it to disk and puts it in place with one rename. On
// failure the old file is untouched, the failure is reported and false
// returned.
bool SaveBrain(const PositionMemory& brain, const std::filesystem::path& file, ErrorReport& report,
               const SaveFault& fault = {});

// The same save for a packed file already built (PackedFileEncoder).
bool SavePackedFile(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file, ErrorReport& report,
                    const SaveFault& fault = {});

// The save at exit: only a copy that started a game itself (OwnNo 1) with a
// memory that is not empty writes. True when nothing needed writing.
bool SaveBrainAtExit(const GameState& s, const std::filesystem::path& file, ErrorReport& report);

}  // namespace quorin
