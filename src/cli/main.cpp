#include <iostream>

#include "commands.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return quorin::cli::Main(quorin::cli::Args(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
}
