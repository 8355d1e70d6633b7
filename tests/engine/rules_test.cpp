#include <gtest/gtest.h>

#include "quorin/engine/rules.h"

namespace quorin {
namespace {

TEST(Rules, NewGameSetsSixSeedsAPit) {
  GameState s;
  NewGame(s);
  for (int c = 0; c < kCellCount; ++c) EXPECT_EQ(s.Board[c], (c == 0 || c == 7) ? 0 : 6);
  EXPECT_TRUE(s.Turn == 1 || s.Turn == 2);
}

}  // namespace
}  // namespace quorin
