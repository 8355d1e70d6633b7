// Writes the game's artwork. Usage: quorin-artgen OUTPUT_DIR
// (the committed pictures live in src/ui/assets; `cmake --build . --target artwork`
// regenerates them there).
#include "artgen.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    QString error;
    if (!artgen::writeAll(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(error));
        return 1;
    }
    return 0;
}
