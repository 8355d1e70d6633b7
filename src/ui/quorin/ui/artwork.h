// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures built into the program: the board, the eight bead sprites,
// the menu strip with its six glyphs, and the window icon in every size the
// icon theme has, so the desktop need not scale one.
#pragma once

#include <vector>

#include <QImage>

namespace quorin::ui {

struct Artwork {
  QImage board;               // 466 x 318, pure black around the board
  QImage beads;               // 128 x 16, sprite i at columns 16i to 16i + 15, alpha is the mask
  QImage menu;                // 192 x 32, pure green background
  std::vector<QImage> icons;  // 16 x 16 to 256 x 256, smallest first
};

// Throws std::runtime_error when a picture is missing from the build.
Artwork LoadArtwork();

}  // namespace quorin::ui
