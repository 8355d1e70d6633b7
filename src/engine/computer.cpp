// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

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

int Pick(CompXodWorkings& w, int step, int pit) {
  w.Step = step;
  return pit;
}

// The choice itself; returns the pit and leaves its working values in `w`.
int Choose(const Cells& b, Cells& sim, CompXodWorkings& w) {
  w = {};
  w.Endgame = CountShort(b, sim, 13) > CountShort(b, sim, 6) && b[0] + b[7] > 40;
  if (b[13] > 0 && !w.Endgame) return Pick(w, 2, 13);

  for (int p = 8; p <= 13; ++p) {
    const int excess = b[p] - (14 - p);
    w.Overflow[p] = excess > 0 ? excess : 0;
  }

  for (int d = 1; d <= 6; ++d) {
    if (b[14 - d] == d) return Pick(w, 4, 14 - d);
  }

  sim = b;
  w.OpponentChain = CountChain(sim, 6);

  auto& risk = w.Risk;
  w.LeastRisk = 13;
  for (int p = 13; p >= 8; --p) {
    risk[p] = b[p] == 0 ? 100 : 0;
    SowOnCopy(b, sim, p, [&](int k) {
      if (k == kStore1) ++risk[p];
    });
    risk[p] += CountChain(sim, 6);
    if (b[p] > 0 && risk[p] < risk[w.LeastRisk]) w.LeastRisk = p;
  }

  auto& spoil = w.Spoil;
  for (int p = 13; p >= 8; --p) {
    spoil[p] = 0;
    SowOnCopy(b, sim, p, [&](int k) {
      if (!IsPitOfSide1(k)) return;
      if (sim[k] == 7 - k) spoil[p] += 5 * k;  // spoils an exact pit of side 1
      if (sim[k] == 6 - k) spoil[p] -= 5 * k;  // makes one exact
    });
  }
  std::int32_t best = -1000;
  for (int p = 13; p >= 8; --p) {
    if (b[p] > 0 && spoil[p] > best) {
      best = spoil[p];
      w.BestSpoil = p;
    }
  }

  // The overflow looked at is LeastRisk's: in the endgame a safe-looking
  // spoiler is refused while the safest move would carry seeds over.
  if (risk[w.BestSpoil] <= w.OpponentChain && (!w.Endgame || w.Overflow[w.LeastRisk] == 0))
    return Pick(w, 8, w.BestSpoil);
  if (w.Endgame) {
    for (int p = 12; p >= 8; --p) {
      if (b[p] > 0) return Pick(w, 9, p);
    }
  }
  return Pick(w, 10, w.LeastRisk);
}

}  // namespace

std::int32_t MaxOstXod(GameState& s, std::int32_t end) { return CountShort(s.Board, s.SimBoard, end); }

std::int32_t GetCntFirstXod(GameState& s, std::int32_t end) { return CountChain(s.SimBoard, end); }

void CompXod(GameState& s) {
  // The memory is asked about this position next (UtverditXod); its record
  // comes in from main memory while the heuristic works.
  s.Brain.Prefetch(s.Board, s.Turn);
  CompXodWorkings w;
  s.CompMove = Choose(s.Board, s.SimBoard, w);
}

int HeuristicPick(const Cells& board, CompXodWorkings* workings) {
  Cells sim{};
  CompXodWorkings w;
  return Choose(board, sim, workings != nullptr ? *workings : w);
}

}  // namespace quorin
