// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu strip: six 32 x 32 glyphs on pure green. Every shape is outlined in
// pure black, one pixel wide and without anti-aliasing, because those black
// pixels alone are what the board shows engraved when a button is idle.
#include "artgen.h"
#include "mathutil.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace artgen {
namespace {

constexpr QRgb kGreen = 0xff00ff00u;
constexpr QRgb kBlack = 0xff000000u;

using Mask = std::function<bool(int x, int y)>;
using Paint = std::function<QRgb(int x, int y)>;

enum class Edge { Inner, Outer, None };

Mask rect(int x0, int y0, int x1, int y1) {
  return [=](int x, int y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}

// Pixel centres inside a polygon (even-odd rule).
Mask poly(std::vector<std::pair<double, double>> pts) {
  return [pts](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const auto [xi, yi] = pts[i];
      const auto [xj, yj] = pts[j];
      if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
}

// A band of half-width w around the segment from a to b.
Mask thick(double ax, double ay, double bx, double by, double w) {
  return [=](int x, int y) {
    const double px = x + 0.5 - ax, py = y + 0.5 - ay, ex = bx - ax, ey = by - ay;
    const double t = std::clamp((px * ex + py * ey) / (ex * ex + ey * ey), 0.0, 1.0);
    const double dx = px - ex * t, dy = py - ey * t;
    return dx * dx + dy * dy <= w * w;
  };
}

Mask either(Mask a, Mask b) {
  return [=](int x, int y) { return a(x, y) || b(x, y); };
}

Paint flat(QRgb c) {
  return [=](int, int) { return c; };
}

// Top-to-bottom shading between two colours over rows y0..y1.
Paint vgrad(QRgb top, QRgb bottom, int y0, int y1) {
  return [=](int, int y) {
    const double t = clamp01((y - y0) / static_cast<double>(std::max(1, y1 - y0)));
    auto ch = [&](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return qRgb(ch(qRed(top), qRed(bottom)), ch(qGreen(top), qGreen(bottom)), ch(qBlue(top), qBlue(bottom)));
  };
}

class Glyph {
 public:
  Glyph(QImage& strip, int index) : img_(strip), ox_(32 * index) {}

  void paint(const Mask& m, const Paint& p, Edge edge = Edge::Inner) {
    bool in[32][32];
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) in[y][x] = m(x, y);
    auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < 32 && y < 32 && in[y][x]; };
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        if (!in[y][x]) continue;
        const bool rim = !at(x - 1, y) || !at(x + 1, y) || !at(x, y - 1) || !at(x, y + 1);
        set(x, y, edge == Edge::Inner && rim ? kBlack : p(x, y));
      }
    if (edge != Edge::Outer) return;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        if (at(x, y)) continue;
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) near = near || at(x + dx, y + dy);
        if (near) set(x, y, kBlack);
      }
  }

  // A coloured detail never touches the background: it would show no outline.
  void put(int x, int y, QRgb c) { set(x, y, c); }

  void dot(int x, int y, QRgb c = kBlack) {
    if (c != kBlack)
      for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (get(x + dx, y + dy) == kGreen) return;
    set(x, y, c);
  }

  void line(int x0, int y0, int x1, int y1, QRgb c = kBlack) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      set(x0, y0, c);
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }

 private:
  QRgb get(int x, int y) const {
    return x >= 0 && y >= 0 && x < 32 && y < 32 ? img_.pixel(ox_ + x, y) | 0xff000000u : kGreen;
  }
  void set(int x, int y, QRgb c) {
    if (x >= 0 && y >= 0 && x < 32 && y < 32) img_.setPixel(ox_ + x, y, c);
  }
  QImage& img_;
  int ox_;
};

const QRgb kBeigeHi = qRgb(236, 226, 196), kBeige = qRgb(214, 200, 164), kBeigeLo = qRgb(182, 166, 128);

void computerGlyph(Glyph& g) {
  // monitor, standing on a flat system unit, keyboard in front
  g.paint(rect(5, 1, 26, 18), vgrad(kBeigeHi, kBeige, 1, 18));
  g.paint(rect(8, 4, 23, 15), vgrad(qRgb(0, 104, 112), qRgb(0, 66, 76), 4, 15));
  g.paint(rect(9, 5, 17, 11), vgrad(qRgb(236, 236, 236), qRgb(196, 196, 204), 5, 11));
  g.paint(rect(10, 6, 16, 6), flat(qRgb(40, 72, 200)), Edge::None);
  g.paint(rect(14, 8, 22, 14), vgrad(qRgb(244, 244, 240), qRgb(200, 200, 208), 8, 14));
  g.paint(rect(15, 9, 21, 9), flat(qRgb(176, 36, 44)), Edge::None);
  g.paint(rect(12, 18, 19, 20), flat(kBeigeLo));
  g.paint(rect(2, 20, 29, 25), vgrad(kBeigeHi, kBeigeLo, 20, 25));
  g.line(17, 22, 26, 22);
  g.dot(5, 22, qRgb(40, 200, 72));
  g.dot(6, 22, qRgb(40, 200, 72));
  g.paint(poly({{5, 26}, {27, 26}, {31, 32}, {1, 32}}), vgrad(kBeigeHi, kBeige, 26, 31));
  for (int x = 6; x <= 25; x += 2) g.dot(x, 28);
  for (int x = 5; x <= 27; x += 2) g.dot(x, 30);
}

// A head in profile looking right, with long black hair; drawn pixel by
// pixel, since at this size every pixel of the profile counts.
// K black, W face, w face in the hair's shade, E eye, L lips, S shirt, s its shade.
constexpr const char* kHead[] = {
    "....KKKKKK......", "..KKKKKKKKKK....", ".KKKKKKKKKKKK...", "KKKKKKKwwWWWK...", "KKKKKKwWWWWWWK..",
    "KKKKKwWWWWWWWK..", "KKKKKwWWWWWEWK..", "KKKKKwWWWWWWWWK.", "KKKKKwWWWWWWWWWK", "KKKKKwWWWWWWWKK.",
    "KKKKKwWWWWWWLK..", "KKKKKKwWWWWWK...", "KKKKKKKwWWWWWK..", "KKKKKKKKwWWKK...", ".KKKKKKKwWK.....",
    "..KKKKKKwWKKK...", ".KSSSSSSSSSSSK..", "KSSSSSSSSSSSSSK.", "KsssssssssssssK.", "KKKKKKKKKKKKKKK.",
};

void headGlyph(Glyph& g, int ox, int oy, QRgb shirt, QRgb shirtShade) {
  int y = 0;
  for (const char* row : kHead) {
    for (int x = 0; row[x]; ++x) {
      QRgb c;
      switch (row[x]) {
        case 'K':
          c = kBlack;
          break;
        case 'W':
          c = qRgb(252, 250, 248);
          break;
        case 'w':
          c = qRgb(222, 218, 216);
          break;
        case 'E':
          c = qRgb(36, 84, 230);
          break;
        case 'L':
          c = qRgb(220, 40, 56);
          break;
        case 'S':
          c = shirt;
          break;
        case 's':
          c = shirtShade;
          break;
        default:
          continue;
      }
      g.put(ox + x, oy + y, c);
    }
    ++y;
  }
}

void peopleGlyph(Glyph& g) {
  headGlyph(g, 15, 0, qRgb(52, 96, 224), qRgb(30, 60, 170));
  headGlyph(g, 1, 12, qRgb(222, 48, 52), qRgb(160, 24, 32));
}

void smallComputer(Glyph& g, int x, int y) {
  g.paint(rect(x + 1, y, x + 12, y + 9), vgrad(kBeigeHi, kBeige, y, y + 9));
  g.paint(rect(x + 3, y + 2, x + 10, y + 7), vgrad(qRgb(90, 150, 255), qRgb(24, 64, 200), y + 2, y + 7));
  g.paint(rect(x, y + 10, x + 13, y + 13), vgrad(kBeigeHi, kBeigeLo, y + 10, y + 13));
  g.line(x + 7, y + 11, x + 11, y + 11);
}

void linkGlyph(Glyph& g) {
  smallComputer(g, 0, 0);
  smallComputer(g, 18, 16);
  // the cable leaves the first unit and is plugged into the second
  g.line(6, 14, 6, 27);
  g.line(7, 27, 8, 27);
  g.paint(rect(9, 25, 14, 29), vgrad(qRgb(255, 238, 90), qRgb(222, 172, 16), 25, 29));
  g.line(15, 26, 17, 26);
  g.line(15, 28, 17, 28);
}

void bookGlyph(Glyph& g) {
  // pages block (front and right), spine, then the cover on top
  g.paint(poly({{14, 20}, {30, 11}, {30, 16}, {14, 25}}), [](int x, int y) {
    // page edges run along the cover's edge
    const double d = y - (20.0 - (x - 14) * 9.0 / 16.0);
    return static_cast<int>(std::floor(d)) % 2 == 1 ? qRgb(196, 196, 206) : qRgb(252, 252, 248);
  });
  g.paint(poly({{1, 12}, {14, 20}, {14, 25}, {1, 17}}), vgrad(qRgb(120, 46, 150), qRgb(80, 24, 104), 12, 25));
  g.paint(poly({{1, 12}, {17, 3}, {30, 11}, {14, 20}}), [](int x, int y) {
    const double t = clamp01((x - y + 10) / 30.0);
    return qRgb(static_cast<int>(150 - 40 * t), static_cast<int>(64 - 26 * t), static_cast<int>(196 - 40 * t));
  });
  // question mark on the cover, yellow with a black rim
  const Mask q = either(either(rect(13, 6, 17, 7), rect(17, 7, 18, 10)),
                        either(either(rect(15, 10, 17, 11), rect(15, 11, 16, 12)), rect(15, 14, 16, 15)));
  g.paint(either(q, rect(12, 7, 13, 8)), flat(qRgb(255, 220, 40)), Edge::Outer);
}

void minimiseGlyph(Glyph& g) {
  const QRgb hi = qRgb(110, 160, 255), lo = qRgb(20, 56, 190);
  g.paint(rect(2, 3, 29, 8), vgrad(hi, lo, 3, 8));
  g.paint(rect(6, 10, 25, 14), vgrad(hi, lo, 10, 14));
  g.paint(rect(10, 16, 21, 19), vgrad(hi, lo, 16, 19));
  g.paint(rect(13, 21, 18, 23), vgrad(hi, lo, 21, 23));
  g.paint(poly({{13.5, 25}, {18.5, 25}, {16, 29.5}}), flat(lo));
}

void closeGlyph(Glyph& g) {
  const Mask x = either(thick(6, 6, 26, 26, 3.6), thick(26, 6, 6, 26, 3.6));
  g.paint(x, [](int px, int py) {
    const double t = clamp01((px + py - 8) / 40.0);
    return qRgb(static_cast<int>(246 - 70 * t), static_cast<int>(70 - 56 * t), static_cast<int>(60 - 46 * t));
  });
}

}  // namespace

QImage menuImage() {
  QImage img(192, 32, QImage::Format_RGB32);
  img.fill(kGreen);
  Glyph g0(img, 0), g1(img, 1), g2(img, 2), g3(img, 3), g4(img, 4), g5(img, 5);
  computerGlyph(g0);
  peopleGlyph(g1);
  linkGlyph(g2);
  bookGlyph(g3);
  minimiseGlyph(g4);
  closeGlyph(g5);
  return img;
}

}  // namespace artgen
