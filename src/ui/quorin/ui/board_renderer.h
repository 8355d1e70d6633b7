// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Composes the frames of the board: the clean picture, the beads and counts,
// the menu strip and the bevel of the hovered button, all from the tick's
// BoardView. A frame depends on nothing but the view's picture, so two views
// with the same picture give the same pixels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QFont>
#include <QImage>

#include "quorin/engine/board.h"
#include "quorin/engine/board_view.h"
#include "quorin/ui/board_geometry.h"

namespace quorin::ui {

class BoardRenderer {
 public:
  BoardRenderer(const QImage& board, const QImage& beads, const QImage& menu);

  int BoardW() const { return backdrop_.width(); }
  int BoardH() const { return backdrop_.height(); }
  QRgb LightTone() const { return light_; }
  QRgb DarkTone() const { return dark_; }
  const QImage& Backdrop() const { return backdrop_; }
  const QImage& Frame() const { return frame_; }

  void Compose(const BoardView& view);

  // The steps of Compose, in the order it runs them.
  void RestoreFrame();
  void DrawSeeds(const Cells& board, std::uint16_t highlighted);
  void DrawMenuStrip(int coloured_button);
  void DrawButtonOutline(int region, bool pressed);

  void DrawSprite(int index, Point at);
  void DrawLabel(int cell, int count);

  // Bold, 8 points, the system's sans face, unsmoothed so the digits stay
  // pure blue. Frames are drawn at 96 dpi whatever the screen.
  static QFont LabelFont();
  static constexpr int kDotsPerMeter = 3780;

 private:
  struct SpritePixel {
    int dx, dy;
    QRgb colour;
  };
  struct GlyphPixel {
    int at;  // index into the frame's pixels
    QRgb colour;
  };
  struct Glyph {
    std::vector<GlyphPixel> coloured;  // every pixel that is not green
    std::vector<int> black;            // targets of the engraving's light pixels
  };
  using Label = std::vector<SpritePixel>;

  QRgb* Pixels() { return reinterpret_cast<QRgb*>(frame_.bits()); }
  int Stride() const { return static_cast<int>(frame_.bytesPerLine() / 4); }
  const Label& LabelFor(int count);

  QImage backdrop_;
  QImage frame_;
  QRgb light_ = 0;
  QRgb dark_ = 0;
  std::array<std::vector<SpritePixel>, 8> sprites_;
  std::array<Glyph, kGlyphCount> glyphs_;
  std::array<Label, 256> labels_;
  std::array<bool, 256> label_ready_{};
};

}  // namespace quorin::ui
