// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tests need one QApplication for fonts, widgets and events; they run
// on the offscreen platform, with no display, and read the game's words in
// English whatever the machine's language. Settings go to Qt's test
// folders, never the user's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

#include "quorin/ui/translations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  quorin::ui::InstallTranslations(app, QLocale(QLocale::English));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
