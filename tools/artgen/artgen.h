// Draws all of the game's artwork: the marble board, the bead sprites, the
// menu strip and the icon. Everything is computed from the board's fixed
// geometry with plain arithmetic and an own seeded noise, so that running the
// generator again gives the same bytes on every machine.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>

namespace artgen {

struct Pt {
    int x;
    int y;
};

// The picture's geometry the game code is tied to.
extern const std::array<std::array<Pt, 4>, 20> kRegionQuads;
extern const std::array<std::array<Pt, 12>, 14> kPitSeedPos;  // rows 0 and 7 unused
extern const std::array<Pt, 27> kStoreSeedPos0;
extern const std::array<Pt, 27> kStoreSeedPos7;
int sizeClass(int cell);

constexpr int kBoardW = 466;
constexpr int kBoardH = 318;

QImage boardImage();
QImage beadsImage();
QImage menuImage();
QImage iconImage(int size);
QByteArray iconSvg();

// True when screen point (x, y) lies inside the rim of the hollow of the cell.
bool inHollow(int cell, double x, double y);

// The board rendered over any window of screen pixels (for checking the outline).
QImage renderBoard(int x0, int y0, int w, int h);

// A frame composed as the game draws it, for the documentation: a game in
// progress with the given region under the mouse.
QImage sampleFrame(int hovered);

// Writes every picture below dir (board.png, beads.png, menu.png, icon.png and
// icons/hicolor/...). Returns false with a message on the first failure.
bool writeAll(const QString& dir, QString* error);

}  // namespace artgen
