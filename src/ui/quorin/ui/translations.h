// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game speaks the player's language where it has a translation
// (German, French, Spanish), and English otherwise. English is the source
// text, but its plurals ("1 seed", "5 seeds") come from a translation too,
// so one is always loaded.
#pragma once

#include <QCoreApplication>
#include <QLocale>

namespace quorin::ui {

// Installs on `app` the game's translation for `locale` over the English
// one, and Qt's own (a message box's buttons) when Qt ships it. Returns
// whether the game has a translation of its own for that language.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace quorin::ui
