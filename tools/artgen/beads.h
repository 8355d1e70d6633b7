// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mathutil.h"

#include <QImage>

namespace artgen {

struct BeadPalette {
  V3 outline, body, band, glint;
};
extern const BeadPalette kDarkBead;
extern const BeadPalette kLightBead;

V3 beadColour(const BeadPalette& pal, double nx, double ny);
// An anti-aliased bead of radius r centred at (cx, cy), drawn over img (ARGB).
void paintBead(QImage& img, double cx, double cy, double r, const BeadPalette& pal);

}  // namespace artgen
