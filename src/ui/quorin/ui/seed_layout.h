// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the beads and the counts of each cell go on the board picture. The
// slots of a pit run in pairs across it and pair by pair towards the viewer,
// so later beads, drawn over earlier ones, are the nearer ones.
#pragma once

#include <array>

#include "quorin/ui/board_geometry.h"

namespace quorin::ui {

inline constexpr int kPitSlots = 12;
inline constexpr int kStoreSlots = 27;
// From this many seeds on a cell also shows its count.
inline constexpr int kPitLabelFrom = 9;
inline constexpr int kStoreLabelFrom = 28;

// The tables keep their rows and columns as the picture has them.
// clang-format off
// Slot s (1-based) of pit p is PitSeedPos[p][s - 1]; rows 0 and 7 unused.
inline constexpr Point kMargin9{9, 9}, kMargin10{10, 10}, kMargin11{11, 11}, kMargin12{12, 12};
inline constexpr std::array<std::array<Point, kPitSlots>, 14> PitSeedPos = {{
    {},
    {{{163, 172}, {152, 178}, {175, 180}, {164, 186}, {187, 188}, {176, 194}, {199, 196}, {188, 202},
      {156, 171}, {168, 179}, {180, 187}, {180, 187}}},
    {{{205, 149}, {194, 155}, {217, 157}, {206, 163}, {229, 165}, {218, 171}, {241, 173}, {230, 179},
      kMargin9, kMargin10, kMargin11, kMargin12}},
    {{{244, 127}, {234, 133}, {255, 134}, {245, 140}, {266, 141}, {256, 147}, {277, 148}, {267, 154},
      kMargin9, kMargin10, kMargin11, kMargin12}},
    {{{282, 107}, {272, 113}, {293, 113}, {283, 119}, {304, 119}, {294, 125}, {315, 125}, {305, 131},
      kMargin9, kMargin10, kMargin11, kMargin12}},
    {{{318, 87}, {309, 92}, {329, 93}, {320, 98}, {340, 98}, {331, 104}, {351, 103}, {342, 110},
      kMargin9, kMargin10, kMargin11, kMargin12}},
    {{{352, 68}, {343, 73}, {362, 73}, {353, 78}, {372, 78}, {363, 83}, {382, 83}, {373, 88},
      kMargin9, kMargin10, kMargin11, kMargin12}},
    {},
    {{{287, 33}, {278, 38}, {297, 38}, {288, 43}, {307, 43}, {298, 48}, {317, 48}, {308, 53},
      kMargin9, kMargin10, kMargin11, kMargin12}},
    {{{254, 50}, {245, 55}, {265, 56}, {256, 61}, {276, 62}, {267, 67}, {287, 68}, {278, 73},
      kMargin9, kMargin10, kMargin11, kMargin12}},
    {{{217, 67}, {207, 73}, {228, 73}, {218, 79}, {239, 79}, {229, 85}, {250, 85}, {240, 91},
      kMargin9, kMargin10, kMargin11, kMargin12}},
    {{{181, 85}, {171, 91}, {192, 92}, {182, 98}, {203, 99}, {193, 105}, {214, 105}, {204, 111},
      kMargin9, kMargin10, kMargin11, kMargin12}},
    {{{139, 105}, {128, 111}, {150, 112}, {139, 118}, {161, 119}, {150, 125}, {172, 126}, {161, 132},
      kMargin9, kMargin10, kMargin11, kMargin12}},
    {{{99, 125}, {88, 131}, {110, 132}, {99, 138}, {121, 139}, {110, 145}, {132, 146}, {121, 152},
      kMargin9, kMargin10, kMargin11, kMargin12}},
}};

inline constexpr std::array<Point, kStoreSlots> StoreSeedPos0 = {{
    {63, 153}, {51, 159}, {39, 165}, {73, 160}, {61, 166}, {49, 172}, {83, 168}, {71, 174}, {59, 180},
    {93, 175}, {81, 181}, {69, 187}, {103, 183}, {91, 189}, {79, 195}, {113, 191}, {101, 197}, {89, 203},
    {123, 199}, {111, 205}, {99, 211}, {133, 207}, {121, 213}, {109, 219}, {143, 215}, {131, 221}, {119, 227},
}};

inline constexpr std::array<Point, kStoreSlots> StoreSeedPos7 = {{
    {331, 19}, {325, 22}, {319, 25}, {341, 24}, {335, 27}, {329, 30}, {351, 29}, {345, 32}, {339, 35},
    {361, 34}, {355, 37}, {349, 40}, {371, 39}, {365, 42}, {359, 45}, {381, 44}, {375, 47}, {369, 50},
    {391, 49}, {385, 52}, {379, 55}, {401, 54}, {395, 57}, {389, 60}, {411, 59}, {405, 62}, {399, 65},
}};

inline constexpr std::array<Point, 14> CountLabelPos = {{
    {12, 149}, {204, 210}, {245, 187}, {282, 162}, {320, 139}, {357, 117}, {387, 97},
    {439, 60}, {270, 26}, {240, 38}, {204, 56}, {168, 76}, {128, 88}, {85, 116},
}};

// Bead size class of a cell: the cells nearer the viewer get bigger beads.
constexpr int GetNShar(int cell) {
  switch (cell) {
    case 0: case 1: case 2: case 13: return 0;
    case 3: case 4: case 11: case 12: return 1;
    case 5: case 6: case 9: case 10: return 2;
    default: return 3;
  }
}
// clang-format on

}  // namespace quorin::ui
