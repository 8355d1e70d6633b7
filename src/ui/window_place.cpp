// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/window_place.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "quorin/engine/board.h"
#include "quorin/ui/board_geometry.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/window_shape.h"

namespace quorin::ui {

namespace {

qint64 Area(const QRegion& r) {
  qint64 area = 0;
  for (const QRect& q : r) area += qint64{q.width()} * q.height();
  return area;
}

qint64 Area(const QRect& r) { return r.isEmpty() ? 0 : qint64{r.width()} * r.height(); }

}  // namespace

QPoint CopyOrigin(const QRect& screen, const QRect& available, QSize window, const QRegion& shape, int copy) {
  std::vector<QPoint> opened{CentredOrigin(screen, window)};
  const int left = available.left(), top = available.top();
  // A board larger than the screen keeps its top-left corner on it.
  const int right = std::max(left, available.right() + 1 - window.width());
  const int bottom = std::max(top, available.bottom() + 1 - window.height());
  const QPoint corners[] = {{left, top}, {right, bottom}, {right, top}, {left, bottom}};
  while (static_cast<int>(opened.size()) <= copy) {
    // The board's own pixels first; where none meet, the windows' frames.
    std::pair<qint64, qint64> least{std::numeric_limits<qint64>::max(), 0};
    QPoint best = corners[0];
    for (const QPoint& corner : corners) {
      std::pair<qint64, qint64> covered{0, 0};
      for (const QPoint& other : opened) {
        covered.first += Area(shape.translated(corner) & shape.translated(other));
        covered.second += Area(QRect(corner, window) & QRect(other, window));
      }
      if (covered < least) least = covered, best = corner;
    }
    opened.push_back(best);
  }
  return opened[copy];
}

namespace {

// What a window over the board would hide, from what matters least to what
// matters most: the black margin of the board's window, the board itself,
// the buttons, the other cells, the pits of the person to move. Counted in
// picture pixels, for any rectangle in constant time.
class BoardCover {
 public:
  enum Layer { kPicture, kBoard, kButtons, kCells, kMoverPits, kLayers };

  BoardCover(int mover_side, const QRegion& shape) {
    for (auto& layer : sums_) layer.assign((kBoardW + 1) * (kBoardH + 1), 0);
    std::vector<char> board(kBoardW * kBoardH, shape.isEmpty() ? 1 : 0);
    for (const QRect& r : shape.intersected(QRect(0, 0, kBoardW, kBoardH)))
      for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(&board[y * kBoardW + r.left()], r.width(), 1);
    for (int y = 0; y < kBoardH; ++y)
      for (int x = 0; x < kBoardW; ++x) {
        const int region = GetInd(x, y);
        std::array<int, kLayers> here{};
        here[kPicture] = 1;
        here[kBoard] = board[y * kBoardW + x];
        if (region >= kFirstButton)
          here[kButtons] = 1;
        else if (region >= 0)
          here[(mover_side == 2 ? IsPitOfSide2(region) : IsPitOfSide1(region)) ? kMoverPits : kCells] = 1;
        for (int l = 0; l < kLayers; ++l)
          At(l, x + 1, y + 1) = here[l] + At(l, x, y + 1) + At(l, x + 1, y) - At(l, x, y);
      }
  }

  // Picture pixels of `layer` in the picture's rectangle [x0, x1) x [y0, y1).
  int Count(int layer, int x0, int y0, int x1, int y1) const {
    x0 = std::clamp(x0, 0, kBoardW), x1 = std::clamp(x1, 0, kBoardW);
    y0 = std::clamp(y0, 0, kBoardH), y1 = std::clamp(y1, 0, kBoardH);
    if (x0 >= x1 || y0 >= y1) return 0;
    return At(layer, x1, y1) - At(layer, x0, y1) - At(layer, x1, y0) + At(layer, x0, y0);
  }

 private:
  int& At(int layer, int x, int y) { return sums_[layer][y * (kBoardW + 1) + x]; }
  int At(int layer, int x, int y) const { return sums_[layer][y * (kBoardW + 1) + x]; }

  std::array<std::vector<int>, kLayers> sums_;
};

int FloorDiv(int a, int b) { return static_cast<int>(std::floor(static_cast<double>(a) / b)); }
int CeilDiv(int a, int b) { return static_cast<int>(std::ceil(static_cast<double>(a) / b)); }

}  // namespace

QRect RulesPlace(const RulesRoom& room, QSize largest, QSize least) {
  const BoardCover cover(room.mover_side, room.shape);
  const int scale = std::max(1, room.scale);
  const QRect& free = room.available;
  const QRect& b = room.board;
  const int gap = 8 * scale;
  const QSize frame(room.frame.left() + room.frame.right(), room.frame.top() + room.frame.bottom());
  // Every picture pixel of the board that lies under `r`, layer by layer,
  // the pixels that matter most first.
  const auto hidden = [&](const QRect& r) {
    const int x0 = FloorDiv(r.left() - b.left(), scale), x1 = CeilDiv(r.right() + 1 - b.left(), scale);
    const int y0 = FloorDiv(r.top() - b.top(), scale), y1 = CeilDiv(r.bottom() + 1 - b.top(), scale);
    std::array<int, BoardCover::kLayers> under{};
    for (int l = 0; l < BoardCover::kLayers; ++l) under[l] = cover.Count(l, x0, y0, x1, y1);
    return under;
  };
  // How far `r` lies from the board; 0 when they touch or meet.
  const auto distance = [&](const QRect& r) {
    const int dx = std::max({0, b.left() - r.right() - 1, r.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - r.bottom() - 1, r.top() - b.bottom() - 1});
    return dx + dy;
  };

  // Places worth trying along each axis: against the board on either side,
  // level with it, against the screen's edges, and a grid between.
  const auto stops = [&](int lo, int hi, int size, int near_lo, int near_hi) {
    std::vector<int> at{lo, hi + 1 - size, near_lo - gap - size, near_hi + 1 + gap, near_lo, near_hi + 1 - size};
    const int step = std::max(16, (hi + 1 - size - lo) / 32);
    for (int v = lo; v <= hi + 1 - size; v += step) at.push_back(v);
    for (int& v : at) v = std::clamp(v, lo, std::max(lo, hi + 1 - size));
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    return at;
  };

  // Every size from the largest down to the least: where two places hide as
  // little, the larger window wins, for its longer lines.
  const QSize most = (largest * scale + frame).boundedTo(free.size());
  const QSize fewest = (least * scale + frame).boundedTo(most);
  const auto steps = [](int from, int to, int step) {
    std::vector<int> v;
    for (int s = from; s > to; s -= step) v.push_back(s);
    v.push_back(to);
    return v;
  };
  using Score = std::tuple<int, int, int, qint64, int, int, int, int, int>;
  std::optional<Score> best;
  QRect chosen;
  for (const int w : steps(most.width(), fewest.width(), 10 * scale))
    for (const int h : steps(most.height(), fewest.height(), 20 * scale))
      for (const int x : stops(free.left(), free.right(), w, b.left(), b.right())) {
        // The side with more room first, where all else is equal.
        const int room_beside = x >= b.right() ? free.right() - b.right() : b.left() - free.left();
        for (const int y : stops(free.top(), free.bottom(), h, b.top(), b.bottom())) {
          const QRect r(x, y, w, h);
          const auto under = hidden(r);
          const Score score{under[BoardCover::kMoverPits],
                            under[BoardCover::kCells],
                            under[BoardCover::kButtons],
                            -qint64{w} * h,
                            under[BoardCover::kBoard],
                            under[BoardCover::kPicture],
                            distance(r),
                            std::abs(y - b.top()),
                            -room_beside};
          if (!best || score < *best) best = score, chosen = r;
        }
      }
  return chosen;
}

}  // namespace quorin::ui
