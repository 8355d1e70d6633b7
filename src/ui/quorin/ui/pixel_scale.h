// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board on a high-density screen: the frame is still composed in the
// picture's own pixels and shown enlarged by a whole factor, each pixel a
// sharp square block, so every line, bead and digit keeps its place.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRegion>

namespace quorin::ui {

// The whole factor the board is enlarged by for a scale the desktop asks
// for: 1 below 2, else the scale rounded down.
int WholeScale(qreal asked);

// The factor for a screen of `logical_dpi` dots per inch (Xft.dpi on X11;
// 96 is the normal density) with a further `asked` factor (QT_SCALE_FACTOR).
int DesktopScale(qreal logical_dpi, qreal asked);

// `frame` with every pixel repeated `scale` times across and down; at scale
// 1 the frame itself.
QImage ScaledUp(const QImage& frame, int scale);
// The same into `out`, whose pixels are reused when it has the size already:
// a new frame is enlarged without a new picture each time. Scale 2 or more.
void ScaleUpInto(const QImage& frame, int scale, QImage& out);

// The window's outline at that scale: each pixel a block.
QRegion ScaledUp(const QRegion& shape, int scale);

// The picture pixel under a point of the window enlarged `scale` times;
// points left of or above the window give negative pixels, as they should.
QPoint PicturePixel(QPointF at, int scale = 1);

}  // namespace quorin::ui
