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

#include <QString>

#include "quorin/analysis/solver.h"
#include "quorin/analysis/strong_player.h"
#include "quorin/analysis/tables_file.h"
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

// The seeds of the tables the game builds in the background when there are
// none: what one processor makes in a minute and a half, within the first
// game. `tables build` makes larger ones, which take minutes on two.
inline constexpr int kBackgroundTablesSeeds = 20;
// The threads it builds on: all processors but the one the strong level
// thinks on, and one at least.
int BackgroundTablesThreads();

// What the window says of the build while it runs ("Building the endgame
// tables: 40 %"), empty when none runs; and why one failed, in a sentence
// that says the strong level plays on without them.
QString TablesBuildText(const TablesFile& tables);
QString TablesFailureText(const TablesBuildFailure& failure);

// The strong level off the tick: its first Pick for a position starts the
// thinking on a thread of its own, on a copy of the board, and answers 0
// (not yet); a later Pick answers the move once it is found. A position
// that changed meanwhile (Esc, a new game) has its thinking dropped. The
// endgame tables are asked for on that thread before each thought: read
// there the first time the file is found, or handed over once a build in
// the background made them; without them it plays by its look ahead.
class ThinkingPlayer final : public Player {
 public:
  explicit ThinkingPlayer(SharedTables& tables, StrongPlayer::Clock::duration move_time = kStrongMoveTime);
  ~ThinkingPlayer() override;
  ThinkingPlayer(const ThinkingPlayer&) = delete;
  ThinkingPlayer& operator=(const ThinkingPlayer&) = delete;

  int Pick(const Game& g, const PositionMemory& brain) override;

  // A thought is under way that no Pick has collected yet.
  bool Thinking() const { return thread_.joinable() && !done_.load(std::memory_order_acquire); }
  // The seeds of the tables the last thought played by, 0 for none.
  int TablesSeeds() const { return tables_seeds_.load(std::memory_order_acquire); }

 private:
  void Finish();

  SharedTables& tables_;
  StrongPlayer::Clock::duration move_time_;
  // Made on the thinking thread, which alone uses them.
  const EndgameTables* playing_by_ = nullptr;
  std::unique_ptr<StrongPlayer> strong_;
  std::atomic<int> tables_seeds_{0};

  std::thread thread_;
  std::atomic<bool> done_{false};
  std::atomic<bool> stop_{false};
  Cells board_{};
  int side_ = 0;
  int answer_ = 0;
};

// One player of each level, for the session to play side 2 through, and
// the endgame tables of the strong one, which must outlive them.
class ComputerLevels {
 public:
  explicit ComputerLevels(SharedTables& tables, StrongPlayer::Clock::duration move_time = kStrongMoveTime)
      : tables_(tables), strong_(tables, move_time) {}
  Player& PlayerOf(ComputerLevel level);
  bool Thinking() const { return strong_.Thinking(); }
  const ThinkingPlayer& Strong() const { return strong_; }

  // A strong game is on: the tables are built in the background when they
  // are not there yet. Quick, for every tick.
  void StrongGameOn() { tables_.File().BuildIfMissing(); }
  // The tables' file and its build, which the hint shares.
  TablesFile& Tables() const { return tables_.File(); }

 private:
  SharedTables& tables_;
  EasyPlayer easy_;
  LearningPlayer learning_;
  ThinkingPlayer strong_;
};

}  // namespace quorin::app
