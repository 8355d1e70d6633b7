// Placeholder until the reader and writer land: reads nothing, writes nothing.
#include "quorin/memory_file/memory_file.h"

namespace quorin {

bool LoadBrain(PositionMemory& brain, const std::filesystem::path&, ErrorReport&) {
  brain.Clear();
  return true;
}

bool SaveBrain(const PositionMemory&, const std::filesystem::path&, ErrorReport& report) {
  report.Report("Saving the memory is not available yet.");
  return false;
}

bool SaveBrainAtExit(const GameState& s, const std::filesystem::path& file, ErrorReport& report) {
  if (s.OwnNo != 1 || s.Brain.empty()) return true;
  return SaveBrain(s.Brain, file, report);
}

}  // namespace quorin
