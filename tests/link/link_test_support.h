// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared pieces of the move-file tests: a scratch folder for the move file,
// system calls that fail on demand, and one running copy of the game driven
// tick by tick as the window drives it.
#pragma once

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "../files/faulty_calls.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/engine/tick.h"
#include "quorin/link/move_file.h"
#include "support/temp_folder.h"

namespace quorin::testing {

namespace fs = std::filesystem;

// A scratch folder for the move file.
class TempFolder : public support::TempFolder {
 public:
  fs::path MoveFilePath() const { return path() / kMoveFileName; }
  std::optional<std::string> ReadMoveFile() const {
    if (!fs::exists(MoveFilePath())) return std::nullopt;
    return support::ReadBytes(MoveFilePath());
  }
  void WriteMoveFile(std::string_view content) const { support::WriteBytes(MoveFilePath(), content); }
  // What is in the folder beside the copies' presences, and those alone.
  std::vector<std::string> Names() const { return Split(false); }
  std::vector<std::string> Presences() const { return Split(true); }

 private:
  std::vector<std::string> Split(bool presences) const {
    std::vector<std::string> names;
    for (const std::string& n : support::TempFolder::Names())
      if (n.starts_with(kPresencePrefix) == presences) names.push_back(n);
    return names;
  }
};

// A copy of the game as its window runs it: ticks through the real tick,
// clicks, Esc and button 16 through the session the form uses. Logs every
// move it sends and every move it takes from the file.
class Copy {
 public:
  explicit Copy(const fs::path& folder, FileCalls& calls = FileCalls::System())
      : file(folder, errors, calls), session(s, brain, &file) {}

  GameState s;
  PositionMemory brain;
  CollectingErrorReport errors;
  MoveFile file;
  Session session;
  std::vector<int> sent;      // pits 1 to 6 this copy's person played
  std::vector<int> received;  // the other person's pits, 1 to 6 in their numbering

  // The tick, then the move file's polling, as the window runs them.
  void Tick() {
    Timer1Timer(session, TickInput{});
    const bool was_idle = s.SowStep == 0;
    file.PollMoveFile(session);
    if (was_idle && s.SowStep == 1) received.push_back(s.SowFrom - 7);
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  // Ticks until the move being sown has been settled.
  void SowOut() {
    for (int i = 0; i < 100 && s.SowStep != 0; ++i) Tick();
  }
  // A click on `cell`: in a game with a second copy the line is written
  // first, and a move whose line could not be written does not start.
  bool Click(int cell) {
    if (!session.PlayPit(cell)) return false;
    sent.push_back(cell);
    return true;
  }
  bool PressButton16() { return session.StartGame(GameMode::kSecondCopy); }
  void Esc() { session.Esc(); }
  bool Idle() const { return s.SowStep == 0; }
};

// Cell k of one board is cell k + 7 of the other: each copy shows its own
// person as side 1.
inline bool Mirrored(const Cells& a, const Cells& b) {
  for (int k = 0; k < kCellCount; ++k)
    if (a[k] != b[(k + 7) % kCellCount]) return false;
  return true;
}

}  // namespace quorin::testing
