// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lines drawn pixel by pixel into a 32-bit frame. A polyline leaves out its
// very last point, as the bevel of a button expects: its two halves meet at
// shared corners without covering each other's ends.
#pragma once

#include <QImage>

#include "quorin/ui/board_geometry.h"

namespace quorin::ui {

// Draws the segments p[0]-p[1], ..., p[n-2]-p[n-1] in `colour`, every point
// but p[n-1]; pixels outside the image are skipped.
void DrawPolyline(QImage& frame, const Point* p, int n, QRgb colour);

}  // namespace quorin::ui
