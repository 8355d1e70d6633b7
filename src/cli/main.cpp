// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <exception>
#include <iostream>
#include <new>

#include "commands.h"

// Hands the words after the program's name and the standard streams to cli::Main; an exception
// that escapes it becomes one line on std::cerr and status 1.
int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  try {
    return quorin::cli::Main(quorin::cli::Args(argv + 1, argv + argc), std::cin, std::cout, std::cerr);
  } catch (const std::bad_alloc&) {
    std::cerr << "quorin-cli: ran out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "quorin-cli: " << e.what() << '\n';
  }
  return 1;
}
