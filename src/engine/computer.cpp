// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/computer.h"

#include <array>

#include "quorin/engine/position_memory.h"

namespace quorin {
namespace {

// Plays pit i on SimBoard as the counting rules do: it empties, and every
// pit between it and the store gains one seed, however many were lifted.
void PlayShort(Cells& sim, int i, int end) {
  sim[i] = 0;
  for (int k = i + 1; k <= end; ++k) ++sim[k];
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

// The six pits of one side by distance from its store: entry e (1 to 6)
// is the pit at distance e, so playing it adds a seed to entries 1 to e - 1.
using Pits = std::array<int, 7>;

void PlayShort(Pits& a, int e) {
  a[e] = 0;
  for (int k = 1; k < e; ++k) ++a[k];
}

// Pits only gain seeds until they are played, so one holding more than its
// distance is never short or exact again: how many short or chained plays a
// side has depends on each pit's seeds only up to its distance plus one.
// Those states, 3 * 4 * ... * 8 of them, are numbered with the pit at
// distance 1 as the lowest digit, and both counts are looked up instead of
// played out pass after pass, a mispredicted branch at every turn.
constexpr int kPitStates = 3 * 4 * 5 * 6 * 7 * 8;

int StateOf(const Pits& a) {
  int state = 0;
  for (int e = 6; e >= 1; --e) state = state * (e + 2) + (a[e] < e + 1 ? a[e] : e + 1);
  return state;
}

struct PlayCounts {
  std::array<std::uint8_t, kPitStates> Short{}, Chain{};
};

PlayCounts MakePlayCounts() {
  PlayCounts t;
  // A play empties a pit that held at least one seed and changes only the
  // pits below it, so it leads to a lower state, whose counts are known:
  // one pass of short plays (CountShort), or the one exact pit nearest the
  // store (CountChain), then the rest from there.
  Pits a{};
  for (int state = 0; state < kPitStates; ++state) {
    Pits next = a;
    int plays = 0;
    for (int e = 1; e <= 6; ++e) {
      if (next[e] >= 1 && next[e] <= e) {
        ++plays;
        PlayShort(next, e);
      }
    }
    if (plays > 0) t.Short[state] = static_cast<std::uint8_t>(plays + t.Short[StateOf(next)]);
    for (int e = 1; e <= 6; ++e) {
      if (a[e] != e) continue;
      next = a;
      PlayShort(next, e);
      t.Chain[state] = static_cast<std::uint8_t>(1 + t.Chain[StateOf(next)]);
      break;
    }
    for (int e = 1; e <= 6 && ++a[e] > e + 1; ++e) a[e] = 0;
  }
  return t;
}

// Built once, on the first choice (some 40,000 small steps).
const PlayCounts& Counts() {
  static const PlayCounts counts = MakePlayCounts();
  return counts;
}

Pits PitsOf(const Cells& b, int end) {
  Pits a{};
  for (int e = 1; e <= 6; ++e) a[e] = b[end + 1 - e];
  return a;
}

// CountShort and CountChain on the pits alone.
int ShortCount(const Pits& a) { return Counts().Short[StateOf(a)]; }
int ChainCount(const Pits& a) { return Counts().Chain[StateOf(a)]; }

// The working values a choice is made from, without the zeroing the
// public struct asks for: every entry is written before it is read.
struct Scratch {
  bool Endgame;
  std::array<std::int32_t, kCellCount> Overflow;
  std::int32_t OpponentChain;
  std::array<std::int32_t, kCellCount> Risk;
  int LeastRisk;
  std::array<std::int32_t, kCellCount> Spoil;
  int BestSpoil;
  int Step;
};

template <class W>
int Pick(W& w, int step, int pit) {
  w.Step = step;
  return pit;
}

// The choice itself; returns the pit and leaves its working values in `w`,
// which comes zeroed when the caller wants to read them. A sowing from pit p
// of side 2 is never simulated seed by seed: n seeds give every cell n / 14
// of them and the first n % 14 cells after p one more, so side 1's pits and
// store after it, and the counts each seed meets there, follow at once.
template <class W>
int Choose(const Cells& b, W& w) {
  // The short-pit counts matter only when the stores hold more than 40.
  w.Endgame = b[0] + b[7] > 40 && ShortCount(PitsOf(b, 13)) > ShortCount(PitsOf(b, 6));
  if (b[13] > 0 && !w.Endgame) return Pick(w, 2, 13);

  for (int p = 8; p <= 13; ++p) {
    const int excess = b[p] - (14 - p);
    w.Overflow[p] = excess > 0 ? excess : 0;
  }

  for (int d = 1; d <= 6; ++d) {
    if (b[14 - d] == d) return Pick(w, 4, 14 - d);
  }

  const Pits side1 = PitsOf(b, 6);
  const PlayCounts& counts = Counts();
  const int now = StateOf(side1);
  w.OpponentChain = counts.Chain[now];
  // A sowing of fewer than 14 seeds gives one seed to each of side 1's pits
  // from the farthest (distance 6) in to some distance e, and nothing more:
  // what that does to the state and to the spoil, summed from e out.
  std::array<int, 8> state_from{}, spoil_from{};
  for (int e = 6, stride = kPitStates / 8; e >= 1; stride /= e + 1, --e) {
    const int digit = side1[e] < e + 1 ? side1[e] : e + 1, next = side1[e] < e ? side1[e] + 1 : e + 1;
    state_from[e] = state_from[e + 1] + (next - digit) * stride;
    const int k = 7 - e;
    spoil_from[e] = spoil_from[e + 1] + (side1[e] == e ? 5 * k : 0) - (side1[e] == e - 1 ? 5 * k : 0);
  }

  auto& risk = w.Risk;
  auto& spoil = w.Spoil;
  w.LeastRisk = 13;
  w.BestSpoil = 0;
  // Risk and Spoil of the pit BestSpoil names; none yet counts as 0.
  std::int32_t best = -1000, best_risk = 0;
  for (int p = 13; p >= 8; --p) {
    const int n = b[p], laps = n / 14, rest = n % 14, d = 14 - p;
    // Side 1's pit at distance e from its store lies d + 7 - e cells after
    // p, the store itself d + 7.
    std::int32_t r = (n == 0 ? 100 : 0) + laps + (d + 7 <= rest);
    std::int32_t score = 0;
    if (laps == 0) {
      const int first = d + 7 - rest, from = first < 1 ? 1 : first > 7 ? 7 : first;
      r += counts.Chain[now + state_from[from]];
      score = spoil_from[from];
    } else {
      Pits a{};
      for (int e = 1; e <= 6; ++e) {
        const int seeds = laps + (d + 7 - e <= rest);
        // The seeds into this pit meet side1[e], side1[e] + 1, ... there.
        const int exact = e - side1[e], k = 7 - e;
        if (exact >= 0 && exact < seeds) score += 5 * k;   // spoils an exact pit of side 1
        if (exact >= 1 && exact <= seeds) score -= 5 * k;  // makes one exact
        a[e] = side1[e] + seeds;
      }
      r += ChainCount(a);
    }
    risk[p] = r;
    spoil[p] = score;
    if (n > 0 && r < risk[w.LeastRisk]) w.LeastRisk = p;
    if (n > 0 && score > best) {
      best = score;
      best_risk = r;
      w.BestSpoil = p;
    }
  }

  // The overflow looked at is LeastRisk's: in the endgame a safe-looking
  // spoiler is refused while the safest move would carry seeds over.
  if (best_risk <= w.OpponentChain && (!w.Endgame || w.Overflow[w.LeastRisk] == 0)) return Pick(w, 8, w.BestSpoil);
  if (w.Endgame) {
    for (int p = 12; p >= 8; --p) {
      if (b[p] > 0) return Pick(w, 9, p);
    }
  }
  return Pick(w, 10, w.LeastRisk);
}

}  // namespace

std::int32_t MaxOstXod(const Cells& Board, Cells& SimBoard, std::int32_t end) {
  return CountShort(Board, SimBoard, end);
}

std::int32_t GetCntFirstXod(Cells& SimBoard, std::int32_t end) { return CountChain(SimBoard, end); }

void CompXod(Game& g, const PositionMemory& brain) {
  // The memory is asked about this position next (UtverditXod); its record
  // comes in from main memory while the heuristic works.
  brain.Prefetch(g.Board, g.Turn);
  Scratch w;
  g.CompMove = Choose(g.Board, w);
}

int HeuristicPick(const Cells& board, CompXodWorkings* workings) {
  if (workings == nullptr) {
    Scratch w;
    return Choose(board, w);
  }
  *workings = {};
  return Choose(board, *workings);
}

}  // namespace quorin
