#include "quorin/engine/match.h"

#include "quorin/engine/computer.h"
#include "quorin/engine/rules.h"

namespace quorin {

void StartComputerGame(GameState& s, int first_mover) {
  s.OwnNo = 1;
  s.ComputerSide = 2;
  s.PeerNo = 0;
  s.LinkMode = false;
  NewGame(s);
  s.Turn = static_cast<std::uint8_t>(first_mover == 2 ? 2 : 1);
}

bool PlayMove(GameState& s, int pit) {
  if (!XodFrom(s, pit)) return false;
  while (s.SowStep > 0) {
    SowNextSeed(s);
    AdvanceSow(s);
  }
  return true;
}

int ComputerPick(GameState& s) {
  CompXod(s);
  s.CompMove = UtverditXod(s, s.CompMove);
  return s.CompMove;
}

bool PlayGame(GameState& s, const Side1Player& side1, std::vector<Move>* moves) {
  while (GameRunning(s)) {
    const int side = s.Turn;
    const int pit = side == 1 ? side1(s) : ComputerPick(s);
    if (!PlayMove(s, pit)) {
      s.CompMove = 0;
      return false;
    }
    if (moves != nullptr) moves->push_back({side, pit});
  }
  return s.Turn == 3;
}

}  // namespace quorin
