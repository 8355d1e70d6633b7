// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board picture's fixed geometry: its size, the twenty screen regions,
// the two points the engraving's tones are sampled at, and where the menu
// strip lands on the front face (where beads and counts go is in
// seed_layout.h). Plain data with no toolkit in it, shared by the game and
// the artwork generator, which draws the picture around it.
#pragma once

#include <array>

#include "quorin/engine/buttons.h"

namespace quorin::ui {

struct Point {
  int x = 0;
  int y = 0;
};

// Four corners, clockwise on screen. Cells: front, left, back, right corner.
// Buttons: top-left, top-right, bottom-right, bottom-left.
using Quad = std::array<Point, 4>;

// Region numbers and how many there are: the engine's (quorin/engine/buttons.h).
using quorin::kFirstButton;
using quorin::kRegionCount;

// The board picture, and so the window, in pixels.
inline constexpr int kBoardW = 466;
inline constexpr int kBoardH = 318;

// LightTone and DarkTone, the engraving's and the bevel's colours, are the
// board picture's own at these points, on the front face.
inline constexpr Point kLightTonePoint{88, 195};
inline constexpr Point kDarkTonePoint{113, 180};

// The menu strip: six glyphs of 32 x 32 side by side, glyph b for region
// 14 + b.
inline constexpr int kGlyphSize = 32;
inline constexpr int kGlyphCount = 6;
inline constexpr int kStripW = kGlyphSize * kGlyphCount;
inline constexpr int kStripH = kGlyphSize;

// Where pixel (x, y) of the strip lands on the frame. The glyphs stand 43
// pixels apart and 7 higher each; within the strip every column lies 25/43
// of a pixel higher than the one on its left (rounded to the nearest pixel,
// no value falls halfway), following the front face's slant.
constexpr Point StripToFrame(int x, int y) {
  const int b = x / kGlyphSize;
  const int rise = (25 * x + 21) / 43;
  return {x + 11 * b + 172, y + 256 - 7 * b - rise};
}

// Regions 0 to 13 lie over the cells of the same number, 14 to 19 over the
// command buttons on the front face.
// One region a row, as the board picture has them.
// clang-format off
inline constexpr std::array<Quad, kRegionCount> RegionQuads = {{
    {{{125, 233}, {31, 161}, {72, 142}, {165, 210}}},
    {{{191, 208}, {139, 173}, {170, 159}, {220, 192}}},
    {{{234, 184}, {184, 151}, {211, 137}, {260, 169}}},
    {{{275, 161}, {226, 130}, {251, 116}, {300, 146}}},
    {{{312, 139}, {264, 109}, {288, 96}, {335, 126}}},
    {{{348, 117}, {302, 90}, {323, 78}, {368, 105}}},
    {{{380, 97}, {336, 71}, {357, 61}, {402, 86}}},
    {{{401, 74}, {310, 26}, {335, 15}, {427, 60}}},
    {{{313, 61}, {269, 38}, {289, 28}, {333, 51}}},
    {{{279, 78}, {237, 54}, {256, 44}, {299, 68}}},
    {{{240, 95}, {200, 72}, {221, 61}, {262, 84}}},
    {{{202, 115}, {162, 89}, {186, 78}, {224, 103}}},
    {{{163, 137}, {122, 108}, {147, 96}, {187, 124}}},
    {{{120, 159}, {79, 129}, {106, 115}, {147, 146}}},
    {{{172, 253}, {204, 234}, {204, 272}, {172, 291}}},
    {{{215, 227}, {247, 208}, {247, 246}, {215, 265}}},
    {{{258, 201}, {290, 182}, {290, 219}, {258, 238}}},
    {{{301, 175}, {333, 156}, {333, 191}, {301, 211}}},
    {{{344, 149}, {376, 130}, {376, 164}, {344, 184}}},
    {{{387, 123}, {419, 104}, {419, 136}, {387, 157}}},
}};
// clang-format on

}  // namespace quorin::ui
