// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the artwork tests: the committed pictures and the region
// test the game uses.
#pragma once

#include "artgen.h"

#include <QImage>
#include <QString>

inline QImage committed(const char* name) {
  return QImage(QStringLiteral(QUORIN_ASSETS_DIR "/") + QString::fromLatin1(name));
}

inline bool isBlack(QRgb c) { return (c & 0xffffffu) == 0; }

inline int luma(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000; }

// A point passes when it is on the inner side of each edge or on its line,
// with vertical edges leaning one pixel, as the game's hit test has it.
inline bool inRegion(int r, int x, int y) {
  const auto& q = artgen::kRegionQuads[static_cast<std::size_t>(r)];
  for (int j = 0; j < 4; ++j) {
    const artgen::Pt a = q[static_cast<std::size_t>(j)], b = q[static_cast<std::size_t>((j + 1) % 4)],
                     c = q[static_cast<std::size_t>((j + 2) % 4)];
    const long dx = b.x - a.x == 0 ? 1 : b.x - a.x, dy = b.y - a.y;
    const long sr = static_cast<long>(c.x - a.x) * dy - static_cast<long>(c.y - a.y) * dx;
    const long sq = static_cast<long>(x - a.x) * dy - static_cast<long>(y - a.y) * dx;
    if ((sr > 0 && sq < 0) || (sr < 0 && sq > 0)) return false;
  }
  return true;
}
