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

// What the rules window's place depends on, in screen pixels.
struct RulesRoom {
  QRect available;     // the board's screen without its panels
  QRect board;         // the board's window
  int scale = 1;       // the board's whole factor: each picture pixel a block of it
  int mover_side = 1;  // whose pits stay clear above all: 1 the front row, 2 the back row
  QMargins frame;      // what the window manager adds around the rules window
  QRegion shape;       // the board's outline in picture pixels; empty: the whole picture
};

// The rules window's frame on the screen, its content at most `largest`
// and, where the screen is short of room, as little as `least`. Wholly on
// the screen, beside the board where that covers no pit, store or button;
// where no place does, over as little of them as can be, the pits of the
// person to move last of all. Of the places that cover as little, the
// largest window, then the one covering least of the board and of its
// window, then the nearest to it, level with it, on the side with more
// room.
QRect RulesPlace(const RulesRoom& room, QSize largest, QSize least);

}  // namespace quorin::ui
