// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A frame as the game composes it, for the README: the board, the beads of a
// game in progress with the pit under the mouse lit, and the menu strip
// engraved on the front face.
#include "artgen.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace artgen {
namespace {

void line(QImage& img, Pt a, Pt b, QRgb c)
{
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    while (a.x != b.x || a.y != b.y) {  // the end point is left out, as the game's polyline does
        img.setPixel(a.x, a.y, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            a.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            a.y += sy;
        }
    }
}

}  // namespace

QImage sampleFrame(int hovered)
{
    QImage frame = boardImage().convertToFormat(QImage::Format_RGB32);
    const QImage beads = beadsImage();
    const QImage menu = menuImage();
    const QRgb light = frame.pixel(88, 195), dark = frame.pixel(113, 180);

    const int board[14] = {10, 5, 7, 0, 4, 8, 3, 14, 2, 6, 5, 1, 4, 3};
    {
        QPainter p(&frame);
        auto sprite = [&](int i, Pt at) { p.drawImage(at.x, at.y, beads, 16 * i, 0, 16, 16); };
        for (int pit : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) {
            const int lit = pit == hovered && pit < 7 ? 4 : 0;
            for (int s = 0; s < std::min(board[pit], 12); ++s)
                sprite(sizeClass(pit) + lit, kPitSeedPos[static_cast<std::size_t>(pit)][static_cast<std::size_t>(s)]);
        }
        for (int s = 0; s < std::min(board[0], 27); ++s) sprite(0, kStoreSeedPos0[static_cast<std::size_t>(s)]);
        for (int s = 0; s < std::min(board[7], 27); ++s) sprite(3, kStoreSeedPos7[static_cast<std::size_t>(s)]);
    }
    for (int b = 0; b < 6; ++b)
        for (int y = 0; y < 32; ++y)
            for (int x = 32 * b; x < 32 * b + 32; ++x) {
                const QRgb k = menu.pixel(x, y) | 0xff000000u;
                const int r = (25 * x + 21) / 43;
                const int fx = x + 11 * b + 172, fy = y + 256 - 7 * b - r;
                if (hovered == 14 + b) {
                    if (k != 0xff00ff00u) frame.setPixel(fx, fy, k);
                } else if (k == 0xff000000u) {
                    frame.setPixel(fx - 1, fy - 1, dark);
                    frame.setPixel(fx, fy, light);
                }
            }
    if (hovered >= 14) {
        const auto& q = kRegionQuads[static_cast<std::size_t>(hovered)];
        line(frame, q[3], q[0], light);
        line(frame, q[0], q[1], light);
        line(frame, q[1], q[2], dark);
        line(frame, q[2], q[3], dark);
    }
    return frame;
}

}  // namespace artgen
