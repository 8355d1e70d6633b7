// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/artwork.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <QDir>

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

// The icon theme's sizes, built in under icons/ by their width.
std::vector<QImage> LoadIcons() {
  std::vector<QImage> icons;
  for (const QString& name : QDir(QStringLiteral(":/quorin/icons")).entryList(QDir::Files))
    icons.push_back(Load(("icons/" + name).toUtf8().constData()));
  if (icons.empty()) throw std::runtime_error("The window icon is missing from the program.");
  std::sort(icons.begin(), icons.end(), [](const QImage& a, const QImage& b) { return a.width() < b.width(); });
  return icons;
}

}  // namespace

Artwork LoadArtwork() {
  InitQuorinAssets();
  return Artwork{Load("board.png"), Load("beads.png"), Load("menu.png"), LoadIcons()};
}

}  // namespace quorin::ui
