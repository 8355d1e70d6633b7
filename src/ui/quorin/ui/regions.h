// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The twenty screen regions of the board picture and the one routine that
// turns a point into a region number. Regions 0 to 13 lie over the cells of
// the same number, 14 to 19 over the command buttons on the front face.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

#include "quorin/ui/board_geometry.h"

namespace quorin::ui {

// The region holding (x, y) in picture coordinates, or -1. A vertical edge
// counts as leaning one pixel to the right, which leaves a button's left
// column outside (but for its lowest pixel) and its right column inside.
int GetInd(int x, int y);

// The smallest rectangle holding region `region`'s corners; empty for -1.
QRect RegionRect(int region);

// The mean of region `region`'s corners, fractions dropped, which lies in
// it: where a press stands for a click on the region.
QPoint RegionMiddle(int region);

// The pixels x1 <= x < x2, y1 <= y < y2, built as a four-corner polygon.
QRegion SetRectPoints(int x1, int y1, int x2, int y2);

}  // namespace quorin::ui
