// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "artgen.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>

namespace artgen {
namespace {

// PNG bytes with nothing in them that depends on the machine or the time.
bool savePng(const QImage& img, const QString& path, QString* error) {
  // Qt shares pixels until one copy is changed, so the settings below leave the caller's image
  // alone.
  QImage clean = img;
  // 2835 dots per metre is about 72 dpi; a fixed value replaces whatever resolution the image
  // carried.
  clean.setDotsPerMeterX(2835);
  clean.setDotsPerMeterY(2835);
  for (const QString& k : clean.textKeys()) clean.setText(k, QString());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, f.errorString());
    return false;
  }
  QImageWriter w(&f, "png");
  w.setCompression(9);
  if (!w.write(clean)) {
    if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, w.errorString());
    return false;
  }
  return true;
}

}  // namespace

// Stops at the first failure and leaves the files already written in place; the message is stored
// only if error is not null.
bool writeAll(const QString& dir, QString* error) {
  const QDir d(dir);
  // Creates dir itself with any missing parents, and succeeds if it already exists.
  if (!d.mkpath(QStringLiteral("."))) {
    if (error) *error = QStringLiteral("cannot create %1").arg(dir);
    return false;
  }
  // The board and menu are stored as 24-bit RGB without alpha, while the icon keeps its
  // transparent ground.
  if (!savePng(boardImage().convertToFormat(QImage::Format_RGB888), d.filePath("board.png"), error) ||
      !savePng(beadsImage(), d.filePath("beads.png"), error) ||
      !savePng(menuImage().convertToFormat(QImage::Format_RGB888), d.filePath("menu.png"), error) ||
      !savePng(iconImage(32), d.filePath("icon.png"), error))
    return false;
  for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
    // Both markers take the same number, so 16 gives icons/hicolor/16x16/apps.
    const QString sub = QStringLiteral("icons/hicolor/%1x%1/apps").arg(n);
    if (!d.mkpath(sub)) {
      if (error) *error = QStringLiteral("cannot create %1").arg(d.filePath(sub));
      return false;
    }
    if (!savePng(iconImage(n), d.filePath(sub + "/quorin.png"), error)) return false;
  }
  const QString svgDir = QStringLiteral("icons/hicolor/scalable/apps");
  // Constructing a QFile only records the name. The directory is made in the condition below,
  // where mkpath has to come before open.
  QFile svg(d.filePath(svgDir + "/quorin.svg"));
  if (!d.mkpath(svgDir) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(iconSvg()) < 0) {
    if (error) *error = QStringLiteral("cannot write %1").arg(svg.fileName());
    return false;
  }
  return true;
}

}  // namespace artgen
