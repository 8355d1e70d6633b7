// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for the window under the tick: logs every call in order and
// keeps every view shown, and what the seed drawing of each saw, which is
// what the person sees in that tick's frame. The window's state, the cursor,
// the region under it and the move file's polling are the test's to set.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quorin/engine/tick.h"

namespace quorin::support {

class RecordingPlatform final : public TickPlatform {
 public:
  bool normal = true;
  bool cursor_ok = true;
  CursorPoint cursor{100, 200};
  int region = -1;  // what GetInd answers
  std::function<void(GameState&)> on_poll;

  std::vector<std::string> log;
  std::vector<BoardView> views;  // one per ShowFrame
  struct Seen {
    Cells board;
    int comp_move;
    int hovered;
    int turn;
  };
  std::vector<Seen> frames;  // one per view with seeds drawn

  bool WindowStateNormal() override {
    log.push_back("state");
    return normal;
  }
  std::optional<CursorPoint> CursorPos() override {
    log.push_back("cursor");
    if (!cursor_ok) return std::nullopt;
    return cursor;
  }
  int GetInd(int x, int y) override {
    log.push_back("getind " + std::to_string(x) + "," + std::to_string(y));
    return region;
  }
  void PollMoveFile(GameState& s) override {
    log.push_back("poll");
    if (on_poll) on_poll(s);
  }
  void ShowFrame(const BoardView& v) override {
    log.push_back("show");
    views.push_back(v);
    if (v.seeds) frames.push_back({v.cells, v.pick, v.hovered, v.turn});
  }

  // The calls since the last Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  // Forgets everything recorded, for long runs.
  void Forget() {
    log.clear();
    views.clear();
    frames.clear();
  }
};

}  // namespace quorin::support
