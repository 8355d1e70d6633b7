// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/see_through.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <QGuiApplication>

#ifdef QUORIN_HAVE_XCB
#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#endif

namespace quorin::ui {

namespace {

#ifdef QUORIN_HAVE_XCB
// Tells whether the platform can cut windows to a shape, and cuts frames to the outline in memory
// for a translucent window. The SeeThroughFrame constructor turns the region into a mask once;
// each Cut then combines a frame with that mask in a single buffer, which Last returns as well.
bool XServerHasShape() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  // Not knowing, the shape is tried as it always was.
  if (!c) return true;
  const char name[] = "SHAPE";
  xcb_query_extension_reply_t* reply =
      xcb_query_extension_reply(c, xcb_query_extension(c, std::strlen(name), name), nullptr);
  // No reply counts as present, as no connection does. xcb leaves the reply to its caller to free,
  // and free() accepts null.
  const bool present = !reply || reply->present;
  std::free(reply);
  return present;
}
#else
bool XServerHasShape() { return true; }
#endif

}  // namespace

bool CutsWindowShapes(const QString& platform, bool x_server_has_shape) {
  if (platform == QLatin1String("xcb")) return x_server_has_shape;
  // "wayland", "wayland-egl", "wayland-brcm", ...
  return !platform.startsWith(QLatin1String("wayland"));
}

bool PlatformCutsWindowShapes() {
  const QString platform = QGuiApplication::platformName();
  // Only xcb looks at the second argument, so on other platforms no server is asked.
  return CutsWindowShapes(platform, platform == QLatin1String("xcb") ? XServerHasShape() : true);
}

SeeThroughFrame::SeeThroughFrame(const QRegion& shape, QSize size)
    : outline_(size, QImage::Format_ARGB32_Premultiplied), cut_(size, QImage::Format_ARGB32_Premultiplied) {
  outline_.fill(0);
  // Clipping to the image keeps the raw row writes inside the buffer when the shape reaches beyond
  // it.
  for (const QRect& r : shape.intersected(QRect(QPoint(0, 0), size)))
    for (int y = r.top(); y <= r.bottom(); ++y)
      std::memset(outline_.scanLine(y) + r.left() * 4, 0xFF, static_cast<std::size_t>(r.width()) * 4);
  cut_.fill(0);
}

const QImage& SeeThroughFrame::Cut(const QImage& frame) {
  // The loop below reads each pixel as one 32-bit value, so other formats are converted first.
  const QImage src = frame.format() == QImage::Format_RGB32 ? frame : frame.convertToFormat(QImage::Format_RGB32);
  // The smaller size bounds the loops, so no row is read or written past its end.
  const int w = std::min(src.width(), cut_.width());
  const int h = std::min(src.height(), cut_.height());
  for (int y = 0; y < h; ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    const QRgb* keep = reinterpret_cast<const QRgb*>(outline_.constScanLine(y));
    QRgb* out = reinterpret_cast<QRgb*>(cut_.scanLine(y));
    // An opaque pixel is its own premultiplied form.
    for (int x = 0; x < w; ++x) out[x] = (in[x] | 0xFF000000u) & keep[x];
  }
  return cut_;
}

}  // namespace quorin::ui
