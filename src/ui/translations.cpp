// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/translations.h"

#include <QLibraryInfo>
#include <QTranslator>

// Kept by the linker only when named, as the pictures are (artwork.cpp).
static void InitQuorinTranslations() { Q_INIT_RESOURCE(quorin_translations); }

namespace quorin::ui {

namespace {

// The game's translations are built into the program (qt_add_lrelease).
const QString kGameTranslations = QStringLiteral(":/i18n");

bool Install(QCoreApplication& app, const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace

bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  InitQuorinTranslations();
  Install(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // The last one installed is asked first: the player's language, then
  // English for anything it lacks.
  Install(app, QLocale(QLocale::English), QStringLiteral("quorin"), kGameTranslations);
  if (locale.language() == QLocale::English || locale.language() == QLocale::C) return false;
  return Install(app, locale, QStringLiteral("quorin"), kGameTranslations);
}

}  // namespace quorin::ui
