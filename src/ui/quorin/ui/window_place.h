// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the game's windows open on the desktop: the board of each copy
// running in one folder, so that every board can be seen, and the rules
// window beside its board, clear of the pits and stores where the screen
// leaves room. Pure geometry in screen pixels; the windows apply it.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace quorin::ui {

// The board of copy `copy` (0 for the first) of the copies in one folder,
// a window of `window` pixels with the outline `shape`: the first centred
// on `screen`; each further one in a corner of `available` (the screen
// without its panels), wholly on it where it fits, where its board covers
// the boards of the copies before it least, as they opened.
QPoint CopyOrigin(const QRect& screen, const QRect& available, QSize window, const QRegion& shape, int copy);

}  // namespace quorin::ui
