// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws all of the game's artwork: the marble board, the bead sprites, the
// menu strip and the icon. Everything is computed from the board's fixed
// geometry with plain arithmetic and an own seeded noise, so that running the
// generator again gives the same bytes on every machine.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>

#include "quorin/ui/seed_layout.h"

namespace artgen {

// The picture's geometry the game code is tied to: the game's own tables.
using Pt = quorin::ui::Point;
inline constexpr const auto& kRegionQuads = quorin::ui::RegionQuads;
inline constexpr const auto& kPitSeedPos = quorin::ui::PitSeedPos;  // rows 0 and 7 unused
inline constexpr const auto& kStoreSeedPos0 = quorin::ui::StoreSeedPos0;
inline constexpr const auto& kStoreSeedPos7 = quorin::ui::StoreSeedPos7;
constexpr int sizeClass(int cell) { return quorin::ui::GetNShar(cell); }

inline constexpr int kBoardW = quorin::ui::kBoardW;
inline constexpr int kBoardH = quorin::ui::kBoardH;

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
