// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every player the companion can name, the strong one among them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "quorin/analysis/strong_player.h"

namespace quorin {

// The levels and players by the names the companion gives them.
enum class Level : std::uint8_t { kRandom, kEasy, kHeuristic, kLearning, kStrong };

std::optional<Level> LevelNamed(std::string_view name);
std::string_view NameOf(Level level);

// A player of `level`; the strong one with `tables` (may be null) and
// `move_time`.
std::unique_ptr<Player> MakePlayer(Level level, const EndgameTables* tables = nullptr,
                                   StrongPlayer::Clock::duration move_time = kStrongMoveTime);

}  // namespace quorin
