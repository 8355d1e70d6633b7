// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Boards as the commands read them: the 14 seed counts of cells 0 to 13,
// comma-separated, as pick and analyse both take them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quorin/engine/board.h"

namespace quorin::cli {

// A board the game can meet with `side` (1 or 2) to move, or the fault that
// keeps `text` from being one: not 14 whole numbers from 0 to 72, not 72
// seeds in all, or no seed in the mover's pits.
std::optional<Cells> ParseBoard(std::string_view text, std::string& fault, int side = 2);

}  // namespace quorin::cli
