// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboard_focus.h"

#include <algorithm>
#include <cstdlib>

#include "quorin/engine/buttons.h"
#include "quorin/ui/board_geometry.h"

namespace quorin::app {

namespace {

// Every region the keyboard may stand on, in Tab's order.
constexpr int kOrder[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};

// Gives the place in Tab's order, which skips 7: region 6 is at 5 and region 8 at 6. Region 7 and
// the unfocused -1 give -1.
int OrderOf(int region) {
  const auto* at = std::find(std::begin(kOrder), std::end(kOrder), region);
  return at == std::end(kOrder) ? -1 : static_cast<int>(at - std::begin(kOrder));
}

// The middle of a region across the screen: rows are read left to right.
int MiddleX(int region) {
  // The sum is not divided into a mean, as these values are only compared with one another.
  int x = 0;
  for (const ui::Point& p : ui::RegionQuads[region]) x += p.x;
  return x;
}

// There are three rows: the buttons, the regions numbered above kStore1, and the rest.
bool SameRow(int a, int b) {
  const auto row = [](int r) { return IsButton(r) ? 2 : r > kStore1 ? 1 : 0; };
  return row(a) == row(b);
}

}  // namespace

// The buttons are in whatever the game's state, so the ring is never empty and Next may take its
// front and back.
std::vector<int> KeyboardFocus::Ring(const Session& game) {
  std::vector<int> ring;
  for (const int r : kOrder)
    if (IsButton(r) || game.CanPlay(r)) ring.push_back(r);
  return ring;
}

void KeyboardFocus::Take(int region) {
  region_ = region;
  lit_ = true;
}

// With region 3 focused but no longer playable and a ring of 2, 5 and the buttons, forward goes to
// 5 and back to 2. Past either end it wraps round.
void KeyboardFocus::Next(const Session& game, bool forward) {
  const std::vector<int> ring = Ring(game);
  const int from = OrderOf(region_);
  if (from < 0) {
    Take(forward ? ring.front() : ring.back());
    return;
  }
  // From a region no longer in the ring, on to its neighbour that is.
  if (forward) {
    const auto next = std::find_if(ring.begin(), ring.end(), [&](int r) { return OrderOf(r) > from; });
    Take(next == ring.end() ? ring.front() : *next);
  } else {
    const auto prev = std::find_if(ring.rbegin(), ring.rend(), [&](int r) { return OrderOf(r) < from; });
    Take(prev == ring.rend() ? ring.back() : *prev);
  }
}

void KeyboardFocus::Along(const Session& game, int step) {
  // With nothing focused yet, an arrow key enters the ring as Tab or Shift+Tab would.
  if (region_ < 0) {
    Next(game, step > 0);
    return;
  }
  std::vector<int> row;
  for (const int r : Ring(game))
    if (SameRow(r, region_) || r == region_) row.push_back(r);
  // A focused pit that can no longer be played is missing from the ring; it is put back so that
  // the step has a place to start from.
  if (std::find(row.begin(), row.end(), region_) == row.end()) row.push_back(region_);
  std::sort(row.begin(), row.end(), [](int a, int b) { return MiddleX(a) < MiddleX(b); });
  const auto at = std::find(row.begin(), row.end(), region_) - row.begin();
  const auto to = at + step;
  // The row does not wrap. At its end the same region is taken again, which lights it if the
  // pointer had moved last.
  if (to >= 0 && to < static_cast<long>(row.size()))
    Take(row[static_cast<std::size_t>(to)]);
  else
    Take(region_);
}

void KeyboardFocus::Across(const Session& game, bool down) {
  const std::vector<int> ring = Ring(game);
  if (down) {
    // From the pits to the button nearest below.
    if (region_ >= 0 && IsButton(region_)) return Take(region_);
    // With nothing focused the search starts from the left edge, x = 0.
    const int x = region_ >= 0 ? MiddleX(region_) : 0;
    int best = kFirstButton;
    // The strict comparison leaves a tie to the lower-numbered button.
    for (int b = kFirstButton; b <= kLastButton; ++b)
      if (std::abs(MiddleX(b) - x) < std::abs(MiddleX(best) - x)) best = b;
    return Take(best);
  }
  std::vector<int> pits;
  for (const int r : ring)
    if (!IsButton(r)) pits.push_back(r);
  if (pits.empty() || (region_ >= 0 && !IsButton(region_))) return Take(region_ >= 0 ? region_ : ring.front());
  int best = pits.front();
  const int x = MiddleX(region_);
  for (const int p : pits)
    if (std::abs(MiddleX(p) - x) < std::abs(MiddleX(best) - x)) best = p;
  Take(best);
}

}  // namespace quorin::app
