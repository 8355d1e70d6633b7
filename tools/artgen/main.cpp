// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's artwork. Usage: quorin-artgen OUTPUT_DIR
// (the committed pictures live in src/ui/assets; `cmake --build . --target artwork`
// regenerates them there), or quorin-artgen --frame FILE for a sample frame.
#include "artgen.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--frame") == 0) {
    if (artgen::sampleFrame(5).save(QString::fromLocal8Bit(argv[2]), "png")) return 0;
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    return 1;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR | --frame FILE\n", argv[0]);
    return 2;
  }
  QString error;
  if (!artgen::writeAll(QString::fromLocal8Bit(argv[1]), &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(error));
    return 1;
  }
  return 0;
}
