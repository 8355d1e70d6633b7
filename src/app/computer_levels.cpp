// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer_levels.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include "quorin/engine/position_memory.h"
#include "quorin/parallel/parallel.h"

namespace quorin::app {
namespace {

// Gives each computer level its kept name and its player, and puts the state of the endgame tables
// into words. The asynchronous part is ThinkingPlayer: Pick starts a thread for a position and
// answers 0 until a later Pick for the same position collects the move. The two threads share
// board, side and answer without a lock; the order of the writes around done_ and the join keep
// them apart.
constexpr const char* kLevelKey = "computer/level";

QString PathText(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

// kLearning leaves the switch for the last return, which also serves a value outside the enum, so
// the result is never null. The names lie in settings files: after a renaming, an old file would
// read as the default level.
const char* KeptName(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::kEasy:
      return "easy";
    case ComputerLevel::kStrong:
      return "strong";
    case ComputerLevel::kLearning:
      break;
  }
  return "learning";
}

// Searches through KeptName, so the names are written in one place. The match is exact: "Easy"
// gives nullopt.
std::optional<ComputerLevel> KeptLevel(const std::string& name) {
  for (ComputerLevel l : {ComputerLevel::kEasy, ComputerLevel::kLearning, ComputerLevel::kStrong})
    if (name == KeptName(l)) return l;
  return std::nullopt;
}

ComputerLevel ReadLevel(const std::filesystem::path& settings_file) {
  const QSettings settings(PathText(settings_file), QSettings::IniFormat);
  // A missing file or key reads as an empty string, which names no level and so gives the default.
  return KeptLevel(settings.value(kLevelKey).toString().toStdString()).value_or(kDefaultLevel);
}

void KeepLevel(const std::filesystem::path& settings_file, ComputerLevel level) {
  QSettings settings(PathText(settings_file), QSettings::IniFormat);
  settings.setValue(kLevelKey, QString::fromLatin1(KeptName(level)));
  settings.sync();
}

std::filesystem::path DefaultSettingsFile() {
  return std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString()) /
         "quorin" / "quorin.conf";
}

// Only absolute folders count, so the place does not depend on where the program was started: a
// relative XDG_CACHE_HOME is passed over for HOME.
std::filesystem::path DefaultTablesFile() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  std::filesystem::path dir;
  if (cache != nullptr && cache[0] == '/')
    dir = cache;
  else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    dir = std::filesystem::path(home) / ".cache";
  else
    return {};
  return dir / "quorin" / "endgame.tables";
}

// If WorkerThreads answers 4 this gives 3; if it answers 1, the lower bound keeps it at 1 and not
// 0.
int BackgroundTablesThreads() { return std::max(1, static_cast<int>(WorkerThreads(8)) - 1); }

QString TablesBuildText(const TablesFile& tables) {
  if (tables.State() != TablesFile::BuildState::kBuilding) return {};
  return QCoreApplication::translate("Tables", "Building the endgame tables: %1 %").arg(tables.Percent());
}

// The last text fills both places in one arg call, so a "%2" within a file name is not replaced.
// Only that kind reads failure.error, as an errno value.
QString TablesFailureText(const TablesBuildFailure& failure) {
  const QString file = PathText(failure.file);
  switch (failure.kind) {
    case TablesBuildFailure::Kind::kNotRegularFile:
      return QCoreApplication::translate("Tables",
                                         "The endgame tables could not be written to \"%1\": it is not a regular "
                                         "file. The strong level plays on without them, by its look-ahead.")
          .arg(file);
    case TablesBuildFailure::Kind::kNoMemory:
      return QCoreApplication::translate("Tables",
                                         "The endgame tables could not be built: there is not enough memory for "
                                         "them. The strong level plays on without them, by its look-ahead.");
    case TablesBuildFailure::Kind::kCannotWrite:
      break;
  }
  // The system's own words, as the C library gives them for the player's locale.
  return QCoreApplication::translate("Tables",
                                     "The endgame tables could not be written to \"%1\": %2. The strong level "
                                     "plays on without them, by its look-ahead.")
      .arg(file, QString::fromLocal8Bit(std::strerror(failure.error)));
}

ThinkingPlayer::ThinkingPlayer(SharedTables& tables, StrongPlayer::Clock::duration move_time)
    : tables_(tables), move_time_(move_time) {}

// Destroying a joinable std::thread terminates the process, hence the join; the flag goes up first
// to ask the thought to end early.
ThinkingPlayer::~ThinkingPlayer() {
  stop_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.join();
}

// The flags are cleared only after the join: clearing stop_ sooner could let a thought that was
// told to stop run on.
void ThinkingPlayer::Finish() {
  if (thread_.joinable()) thread_.join();
  stop_.store(false, std::memory_order_relaxed);
  done_.store(false, std::memory_order_relaxed);
}

int ThinkingPlayer::Pick(const Game& g, const PositionMemory& brain) {
  if (thread_.joinable()) {
    if (!done_.load(std::memory_order_acquire)) {
      if (g.Board == board_ && g.Turn == side_) return 0;
      // The game moved on without this thought: it is stopped and dropped.
      stop_.store(true, std::memory_order_relaxed);
    }
    Finish();
    // A thought stopped above cannot answer here, since it was stopped because board or side
    // differ. Once collected, the thread is no longer joinable, so another Pick for the same
    // position thinks anew.
    if (g.Board == board_ && g.Turn == side_) return answer_;
  }
  // As StrongPlayer::Pick: moves that lost every game they were made in from
  // here give way to nearly as good ones. The memory is read here, on the
  // game's thread; the thinking sees only copies.
  unsigned avoid = 0;
  // Pit j sets bit j - 1: if pits 1 and 3 were played and never won, avoid is 1 + 4 = 5. A pit
  // never played is not avoided.
  if (const std::optional<BrainRec> rec = brain.Find(g.Board, g.Turn))
    for (int j = 1; j <= kPitsPerSide; ++j)
      if (rec->Played[j] > 0 && rec->Won[j] == 0) avoid |= 1u << (j - 1);
  // Written while no thread runs; starting the thread makes both visible to it.
  board_ = g.Board;
  side_ = g.Turn;
  thread_ = std::thread([this, avoid] {
    // Tables read or built since the last thought are played from this one on.
    const EndgameTables* tables = tables_.Get();
    // The test of strong_ matters on a first thought without tables, when both pointers are null
    // and compare equal.
    if (!strong_ || tables != playing_by_) {
      strong_ = std::make_unique<StrongPlayer>(tables, move_time_);
      playing_by_ = tables;
      tables_seeds_.store(tables ? tables->MaxSeeds() : 0, std::memory_order_release);
    }
    answer_ = strong_->Think(board_, side_, move_time_, &stop_, avoid);
    // Comes after answer_ is stored: the release pairs with the acquire in Pick, so whoever sees
    // done_ also sees the move.
    done_.store(true, std::memory_order_release);
  });
  return 0;
}

Player& ComputerLevels::PlayerOf(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::kEasy:
      return easy_;
    case ComputerLevel::kStrong:
      return strong_;
    case ComputerLevel::kLearning:
      break;
  }
  return learning_;
}

}  // namespace quorin::app
