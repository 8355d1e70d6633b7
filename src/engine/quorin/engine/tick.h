// The game's main loop: one call per 50 ms timer firing. The tick owns the
// order of the steps; what it needs of the window (its state, the cursor,
// the drawing, the move file) comes through TickPlatform, so the order can be
// tested without a window.
#pragma once

#include <optional>

#include "quorin/engine/game_state.h"

namespace quorin {

struct CursorPoint {
  int x = 0;
  int y = 0;
};

class TickPlatform {
 public:
  virtual ~TickPlatform() = default;
  // False while the window itself is minimised or maximised.
  virtual bool WindowStateNormal() = 0;
  // The cursor in board-picture coordinates (screen position less the
  // window's top-left corner); nullopt when it cannot be read.
  virtual std::optional<CursorPoint> CursorPos() = 0;
  // The screen region at a board-picture point, -1 for none.
  virtual int GetInd(int x, int y) = 0;
  virtual void RestoreFrame(const GameState& s) = 0;
  virtual void DrawSeeds(const GameState& s) = 0;
  virtual void DrawMenuStrip(const GameState& s) = 0;
  virtual void DrawButtonOutline(const GameState& s, int region) = 0;
  // The shared move file's two polling rules; may start a move.
  virtual void PollMoveFile(GameState& s) = 0;
  virtual void ShowFrame(const GameState& s) = 0;
};

// Is button `region` (14 to 19) available: 17 to 19 always, the game
// buttons only while no game runs.
constexpr bool ButtonAvailable(int region, int turn) { return region >= 17 || (region >= 14 && turn == 0); }

void Timer1Timer(GameState& s, TickPlatform& platform);

}  // namespace quorin
