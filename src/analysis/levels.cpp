// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/analysis/levels.h"

#include <array>
#include <cstddef>

namespace quorin {
namespace {

// Indexed by the value of Level, so the order must match its enumerators: "heuristic" sits at 2,
// as kHeuristic does.
constexpr std::array<std::string_view, 5> kLevelNames = {"random", "easy", "heuristic", "learning", "strong"};

}  // namespace

std::optional<Level> LevelNamed(std::string_view name) {
  // Only an exact match counts, case included; its index becomes the level, so "learning" at 3
  // gives kLearning.
  for (std::size_t i = 0; i < kLevelNames.size(); ++i)
    if (kLevelNames[i] == name) return static_cast<Level>(i);
  return std::nullopt;
}

std::string_view NameOf(Level level) { return kLevelNames[static_cast<std::size_t>(level)]; }

std::unique_ptr<Player> MakePlayer(Level level, const EndgameTables* tables, StrongPlayer::Clock::duration move_time) {
  switch (level) {
    case Level::kRandom:
      return std::make_unique<RandomPlayer>();
    case Level::kEasy:
      return std::make_unique<EasyPlayer>();
    case Level::kHeuristic:
      return std::make_unique<HeuristicPlayer>();
    case Level::kLearning:
      return std::make_unique<LearningPlayer>();
    case Level::kStrong:
      // Leaves for the return after the switch, which gives every path a player; tables and
      // move_time matter to this level alone.
      break;
  }
  return std::make_unique<StrongPlayer>(tables, move_time);
}

}  // namespace quorin
