// Placeholder until the command lands.
#include <ostream>

#include "commands.h"

namespace quorin::cli {

int RunPack(const Args&, std::istream&, std::ostream&, std::ostream& err) {
  err << "quorin-cli: pack is not available yet\n";
  return 2;
}

}  // namespace quorin::cli
