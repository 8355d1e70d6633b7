// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-to-end tests' twins are forms in this process: they need a
// QApplication, on the offscreen platform, and speak English, as the
// game does in the sessions (XSession).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "quorin/ui/translations.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  quorin::ui::InstallTranslations(app, QLocale(QLocale::English));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
