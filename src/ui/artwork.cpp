// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/artwork.h"

#include <stdexcept>
#include <string>

// The resources live in a static library; the linker keeps them only when
// something names their initialiser, which must sit outside any namespace.
static void InitQuorinAssets() { Q_INIT_RESOURCE(quorin_assets); }

namespace quorin::ui {

namespace {

QImage Load(const char* name) {
  QImage img(QString(":/quorin/") + name);
  if (img.isNull()) throw std::runtime_error(std::string("The picture ") + name + " is missing from the program.");
  return img;
}

}  // namespace

Artwork LoadArtwork() {
  InitQuorinAssets();
  return Artwork{Load("board.png"), Load("beads.png"), Load("menu.png"), Load("icon.png")};
}

}  // namespace quorin::ui
