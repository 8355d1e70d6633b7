// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The levels of side 2's computer the window offers, each a Player the
// session plays through: Learning is the game's own computer and the level
// a first run starts with, Easy the gentle one, Strong the searching one,
// which thinks on a thread of its own so that the tick never waits for it.
// The level chosen is kept in the settings file for the next run.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "quorin/analysis/solver.h"
#include "quorin/analysis/strong_player.h"
#include "quorin/engine/player.h"
#include "shared_tables.h"

namespace quorin::app {

enum class ComputerLevel : std::uint8_t { kEasy, kLearning, kStrong };

inline constexpr ComputerLevel kDefaultLevel = ComputerLevel::kLearning;

// The name a level is kept under, and the level a kept name stands for
// (nullopt for a name of no level).
const char* KeptName(ComputerLevel level);
std::optional<ComputerLevel> KeptLevel(const std::string& name);

// The level kept in `settings_file` (an INI file), the default when there is
// none or it names no level; and keeping one there.
ComputerLevel ReadLevel(const std::filesystem::path& settings_file);
void KeepLevel(const std::filesystem::path& settings_file, ComputerLevel level);
// The settings file in the user's standard configuration folder.
std::filesystem::path DefaultSettingsFile();

// Where `quorin-cli tables build` leaves the endgame tables; empty when
// neither XDG_CACHE_HOME nor HOME names a folder.
std::filesystem::path DefaultTablesFile();

// The strong level off the tick: its first Pick for a position starts the
// thinking on a thread of its own, on a copy of the board, and answers 0
// (not yet); a later Pick answers the move once it is found. A position
// that changed meanwhile (Esc, a new game) has its thinking dropped. The
// endgame tables are asked for on that thread before the first thought;
// without them it plays without.
class ThinkingPlayer final : public Player {
 public:
  explicit ThinkingPlayer(SharedTables& tables, StrongPlayer::Clock::duration move_time = kStrongMoveTime);
  ~ThinkingPlayer() override;
  ThinkingPlayer(const ThinkingPlayer&) = delete;
  ThinkingPlayer& operator=(const ThinkingPlayer&) = delete;

  int Pick(const Game& g, const PositionMemory& brain) override;

  // A thought is under way that no Pick has collected yet.
  bool Thinking() const { return thread_.joinable() && !done_.load(std::memory_order_acquire); }

 private:
  void Finish();

  SharedTables& tables_;
  StrongPlayer::Clock::duration move_time_;
  // Made on the thinking thread, which alone uses it.
  std::unique_ptr<StrongPlayer> strong_;

  std::thread thread_;
  std::atomic<bool> done_{false};
  std::atomic<bool> stop_{false};
  Cells board_{};
  int side_ = 0;
  int answer_ = 0;
};

// One player of each level, for the session to play side 2 through.
class ComputerLevels {
 public:
  explicit ComputerLevels(SharedTables& tables, StrongPlayer::Clock::duration move_time = kStrongMoveTime)
      : strong_(tables, move_time) {}
  Player& PlayerOf(ComputerLevel level);
  bool Thinking() const { return strong_.Thinking(); }

 private:
  EasyPlayer easy_;
  LearningPlayer learning_;
  ThinkingPlayer strong_;
};

}  // namespace quorin::app
