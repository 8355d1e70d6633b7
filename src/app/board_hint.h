// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hint in the window: H or the menu asks for the best move of the person
// to move, which the adviser works out on a thread of its own within a
// second, so that the tick never waits. The answer is shown until the
// position changes (a move, Esc, a new game) or for five seconds of ticks;
// one that arrives after the position changed is dropped, and a thought
// for a position gone is stopped.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <QObject>

#include "quorin/analysis/hint.h"
#include "quorin/engine/game_state.h"
#include "shared_tables.h"

namespace quorin::app {

class BoardHint : public QObject {
  Q_OBJECT

 public:
  // Five seconds of the 50 ms tick.
  static constexpr int kShownTicks = 100;

  // `changed` hears, on the window's thread, of every hint that comes into
  // view or leaves it.
  BoardHint(SharedTables& tables, std::chrono::milliseconds budget, std::function<void()> changed,
            QObject* parent = nullptr);
  ~BoardHint() override;

  // Starts working out the hint for the person to move in `s`; asked again
  // while it shows, it shows for another five seconds. False when no hint
  // can be given now (WhyNoHint).
  bool Ask(const GameState& s);
  // After each event and before each tick's frame: drops what belongs to a
  // position no longer on the board.
  void Follow(const GameState& s);
  // Once a tick: a hint on view goes after kShownTicks.
  void Tick();

  // The hint on view, or nullptr.
  const Hint* Shown() const { return shown_ ? &*shown_ : nullptr; }
  // A hint asked for is being worked out.
  bool Thinking() const { return wanted_.has_value(); }

 private:
  struct Position {
    Cells board{};
    int side = 0;
    bool operator==(const Position&) const = default;
  };
  static Position PositionOf(const GameState& s) { return {s.Board, s.Turn}; }
  struct Request {
    Position at;
    int generation = 0;
    std::chrono::steady_clock::time_point asked;
  };

  void Start(const Request& r);
  void Arrived(int generation, const Hint& hint);
  // Forgets the hint shown and the one asked for, stopping its thought.
  void Drop();

  SharedTables& tables_;
  const std::chrono::milliseconds budget_;
  const std::function<void()> changed_;

  std::optional<Request> wanted_;  // asked for, not yet arrived
  std::optional<Hint> shown_;
  Position shown_at_;
  int shown_ticks_ = 0;
  int generation_ = 0;

  // One thought at a time; a request made while a stopped one ends starts
  // when it has.
  std::thread thread_;
  std::atomic<bool> stop_{false};
  // Used on the thinking thread alone, one thought after another.
  std::unique_ptr<Adviser> adviser_;
  const EndgameTables* adviser_tables_ = nullptr;
};

}  // namespace quorin::app
