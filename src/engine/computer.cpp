#include "quorin/engine/computer.h"

#include <array>

namespace quorin {
namespace {

// Plays pit i on SimBoard as the counting rules do: it empties, and every
// pit between it and the store gains one seed, however many were lifted.
void PlayShort(Cells& sim, int i, int end) {
  sim[i] = 0;
  for (int k = i + 1; k <= end; ++k) ++sim[k];
}

// Sows Board[p]'s seeds onto a fresh copy in SimBoard, calling on_seed(k)
// for each cell before its seed lands.
template <typename OnSeed>
void SowOnCopy(const Cells& board, Cells& sim, int p, OnSeed on_seed) {
  sim = board;
  const int n = board[p];
  for (int seed = 1; seed <= n; ++seed) {
    const int k = (p + seed) % kCellCount;
    on_seed(k);
    ++sim[k];
  }
}

std::int32_t CountShort(const Cells& board, Cells& sim, std::int32_t end) {
  sim = board;
  std::int32_t count = 0;
  bool played = true;
  while (played) {
    played = false;
    for (int i = end; i >= end - 5; --i) {
      const int distance = end + 1 - i;
      if (sim[i] >= 1 && sim[i] <= distance) {
        ++count;
        PlayShort(sim, i, end);
        played = true;
      }
    }
  }
  return count;
}

std::int32_t CountChain(Cells& sim, std::int32_t end) {
  std::int32_t count = 0;
  bool played = true;
  while (played) {
    played = false;
    for (int i = end; i >= end - 5; --i) {
      if (sim[i] == end + 1 - i) {
        ++count;
        PlayShort(sim, i, end);
        played = true;
        break;
      }
    }
  }
  return count;
}

// The choice itself; returns the pit.
int Choose(const Cells& b, Cells& sim) {

  const bool endgame = CountShort(b, sim, 13) > CountShort(b, sim, 6) && b[0] + b[7] > 40;
  if (b[13] > 0 && !endgame) return 13;

  std::array<std::int32_t, kCellCount> overflow{}, risk{}, spoil{};
  for (int p = 8; p <= 13; ++p) {
    const int excess = b[p] - (14 - p);
    overflow[p] = excess > 0 ? excess : 0;
  }

  for (int d = 1; d <= 6; ++d) {
    if (b[14 - d] == d) return 14 - d;
  }

  sim = b;
  const std::int32_t opponent_chain = CountChain(sim, 6);

  int least_risk = 13;
  for (int p = 13; p >= 8; --p) {
    risk[p] = b[p] == 0 ? 100 : 0;
    SowOnCopy(b, sim, p, [&](int k) {
      if (k == kStore1) ++risk[p];
    });
    risk[p] += CountChain(sim, 6);
    if (b[p] > 0 && risk[p] < risk[least_risk]) least_risk = p;
  }

  for (int p = 13; p >= 8; --p) {
    spoil[p] = 0;
    SowOnCopy(b, sim, p, [&](int k) {
      if (!IsPitOfSide1(k)) return;
      if (sim[k] == 7 - k) spoil[p] += 5 * k;  // spoils an exact pit of side 1
      if (sim[k] == 6 - k) spoil[p] -= 5 * k;  // makes one exact
    });
  }
  int best_spoil = 0;
  std::int32_t best = -1000;
  for (int p = 13; p >= 8; --p) {
    if (b[p] > 0 && spoil[p] > best) {
      best = spoil[p];
      best_spoil = p;
    }
  }

  if (risk[best_spoil] <= opponent_chain && (!endgame || overflow[least_risk] == 0)) return best_spoil;
  if (endgame) {
    for (int p = 12; p >= 8; --p) {
      if (b[p] > 0) return p;
    }
  }
  return least_risk;
}

}  // namespace

std::int32_t MaxOstXod(GameState& s, std::int32_t end) { return CountShort(s.Board, s.SimBoard, end); }

std::int32_t GetCntFirstXod(GameState& s, std::int32_t end) { return CountChain(s.SimBoard, end); }

void CompXod(GameState& s) { s.CompMove = Choose(s.Board, s.SimBoard); }

int HeuristicPick(const Cells& board) {
  Cells sim{};
  return Choose(board, sim);
}

}  // namespace quorin
