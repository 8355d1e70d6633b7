// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The committed pictures are exactly what the generator draws: nobody edited
// them by hand, and the generator's output does not depend on the machine.
TEST(Artwork, RegeneratingGivesTheCommittedBytes)
{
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
        EXPECT_TRUE(fresh == kept) << rel.toStdString()
                                   << " differs from the committed file; rebuild the target `artwork`";
    }
    EXPECT_EQ(files, 13);
}

}  // namespace
