// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon: six glass beads in two rows of three, running from the
// upper left to the lower right, on a transparent ground.
#include "artgen.h"
#include "beads.h"

namespace artgen {
namespace {

// Centre as a fraction of the icon's side, with y growing downwards, so one table serves the pixel
// icons and the SVG alike.
struct IconBead {
  double x, y;
  bool light;
};
// Also a fraction of the side. The outermost beads reach 0.17 - 0.162 = 0.008 and 0.83 + 0.162 =
// 0.992, so none is cut off at the edge.
constexpr double kIconR = 0.162;
// Neighbours lie sqrt(0.26² + 0.18²) = 0.316 apart, a little under two radii (0.324), so they
// overlap slightly. In the SVG a later entry covers an earlier one, which makes the order here
// visible.
constexpr IconBead kIconBeads[6] = {
    {0.27, 0.17, true},  {0.53, 0.35, true},  {0.79, 0.53, true},
    {0.17, 0.47, false}, {0.43, 0.65, false}, {0.69, 0.83, false},
};

QString hex(V3 c) {
  auto ch = [](double v) { return QString::number(static_cast<int>(v + 0.5), 16).rightJustified(2, u'0'); };
  return u'#' + ch(c.x) + ch(c.y) + ch(c.z);
}

}  // namespace

QImage iconImage(int size) {
  QImage img(size, size, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels; zero is fully transparent in ARGB32.
  img.fill(0u);
  for (const IconBead& b : kIconBeads)
    paintBead(img, b.x * size, b.y * size, kIconR * size, b.light ? kLightBead : kDarkBead);
  return img;
}

QByteArray iconSvg() {
  QString s;
  s += QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
      "  <defs>\n");
  for (int k = 0; k < 2; ++k) {
    const BeadPalette& p = k ? kLightBead : kDarkBead;
    // The circles below refer to these ids in their fill, so both places must use the same words.
    const QString id = k ? QStringLiteral("light") : QStringLiteral("dark");
    s += QStringLiteral(
             "    <radialGradient id=\"%1\" cx=\"0.66\" cy=\"0.70\" r=\"0.75\">\n"
             "      <stop offset=\"0\" stop-color=\"%2\"/>\n"
             "      <stop offset=\"0.45\" stop-color=\"%3\"/>\n"
             "      <stop offset=\"0.8\" stop-color=\"%4\"/>\n"
             "      <stop offset=\"1\" stop-color=\"%5\"/>\n"
             "    </radialGradient>\n")
             .arg(id, hex(p.band), hex(p.body), hex(p.body * 0.55 + p.outline * 0.45), hex(p.outline));
  }
  s += QStringLiteral("  </defs>\n");
  for (const IconBead& b : kIconBeads) {
    const BeadPalette& p = b.light ? kLightBead : kDarkBead;
    // On the 256-unit canvas r is 41.47 and the ring 5.53.
    const double cx = b.x * 256, cy = b.y * 256, r = kIconR * 256, ring = r / 7.5;
    auto n = [](double v) { return QString::number(v, 'f', 2); };
    // SVG centres a stroke on the path, so the radius is reduced by half the ring (to 38.71) and
    // the outer edge lands on r.
    s +=
        QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"url(#%4)\" stroke=\"%5\" stroke-width=\"%6\"/>\n")
            .arg(n(cx), n(cy), n(r - ring / 2), b.light ? QStringLiteral("light") : QStringLiteral("dark"),
                 hex(p.outline), n(ring));
    s += QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\" opacity=\"0.9\"/>\n")
             .arg(n(cx - 0.36 * (r - ring)), n(cy - 0.40 * (r - ring)), n(0.24 * (r - ring)), n(0.17 * (r - ring)),
                  hex(p.glint));
    s += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" opacity=\"0.8\"/>\n")
             .arg(n(cx + 0.40 * (r - ring)), n(cy + 0.44 * (r - ring)), n(0.10 * (r - ring)), hex(p.glint));
  }
  s += QStringLiteral("</svg>\n");
  return s.toUtf8();
}

}  // namespace artgen
