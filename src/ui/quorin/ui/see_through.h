// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's outline where the windowing system cannot cut a window to a
// shape: a Wayland compositor takes a mask for where input goes, never for
// what shows, and an X server without its SHAPE extension takes none. There
// the window is translucent and shows each frame with every pixel outside
// the outline fully transparent, so the desktop shows through and, with the
// mask as the input region, takes the clicks there.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>

namespace quorin::ui {

// Whether a platform of that name cuts windows to a shape: X11 does when
// its server has the SHAPE extension, Wayland never; the others (offscreen
// among them) keep the shape as they are told it.
bool CutsWindowShapes(const QString& platform, bool x_server_has_shape);

// The same for the running application; on X11 its server is asked.
bool PlatformCutsWindowShapes();

// Each frame as a translucent window shows it: inside `shape` the frame's
// pixels at full opacity, outside them nothing. Whatever a frame holds
// outside the outline, such as the beads a pit cannot show, stays unseen.
class SeeThroughFrame {
 public:
  SeeThroughFrame(const QRegion& shape, QSize size);

  // `frame`, of the size given, cut to the outline; valid until the next cut.
  const QImage& Cut(const QImage& frame);
  const QImage& Last() const { return cut_; }

 private:
  QImage outline_;  // all ones inside the shape, zero outside
  QImage cut_;      // premultiplied ARGB
};

}  // namespace quorin::ui
