// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The committed pictures are exactly what the generator draws: nobody edited
// them by hand, and the generator's output does not depend on the machine.
TEST(Artwork, RegeneratingGivesTheCommittedBytes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString error;
  ASSERT_TRUE(artgen::writeAll(dir.path(), &error)) << error.toStdString();
  int files = 0;
  QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QString rel = path.mid(dir.path().size() + 1);
    ++files;
    const QByteArray fresh = bytes(path), kept = bytes(QStringLiteral(QUORIN_ASSETS_DIR "/") + rel);
    ASSERT_FALSE(kept.isEmpty()) << rel.toStdString() << " is not committed";
    EXPECT_TRUE(fresh == kept) << rel.toStdString() << " differs from the committed file; rebuild the target `artwork`";
  }
  EXPECT_EQ(files, 13);
}

// The README's screenshot is a frame of the game's own renderer, drawn from
// the generated pictures: it cannot drift from what the game shows.
TEST(Artwork, TheScreenshotIsAFrameOfTheGame) {
  const QImage kept(QStringLiteral(QUORIN_DOCS_DIR "/screenshot.png"));
  ASSERT_FALSE(kept.isNull()) << "docs/screenshot.png is missing";
  EXPECT_TRUE(kept.convertToFormat(QImage::Format_RGB32) ==
              artgen::sampleFrame(5).convertToFormat(QImage::Format_RGB32))
      << "docs/screenshot.png is not what the game draws; rebuild the target `screenshot`";
}

}  // namespace
