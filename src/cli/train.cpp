// Placeholder until the command lands.
#include <ostream>

#include "commands.h"

namespace quorin::cli {

int RunTrain(const Args&, std::istream&, std::ostream&, std::ostream& err) {
  err << "quorin-cli: train is not available yet\n";
  return 2;
}

}  // namespace quorin::cli
