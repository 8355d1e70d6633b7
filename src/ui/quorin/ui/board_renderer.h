// Composes the frames of the board: the clean picture, the beads and counts,
// the menu strip and the bevel of the hovered button. A frame depends on
// nothing but its FrameKey, so two equal keys give the same pixels and a
// frame equal to the one on screen need not be drawn again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QFont>
#include <QImage>

#include "quorin/engine/board.h"
#include "quorin/engine/game_state.h"
#include "quorin/ui/regions.h"

namespace quorin::ui {

// Everything one tick's drawing depends on.
struct FrameKey {
  bool composed = false;  // false: the tick drew nothing and the last frame stays
  bool seeds = false;     // a game is on view (Turn != 0)
  Cells board{};          // only while seeds
  std::uint16_t highlighted = 0;  // bit p: pit p drawn in light beads
  int coloured_button = -1;       // button shown in full colour, -1 none
  int outline = -1;               // button outlined, -1 none
  bool pressed = false;           // that outline sunk
  bool operator==(const FrameKey&) const = default;
};

// The pits drawn highlighted: the one under the mouse that the person here
// may play now, and the computer's pick on view.
std::uint16_t HighlightedPits(const GameState& s);

// The button of region Hovered, when it lights up this tick; else -1.
int LitButton(const GameState& s);

class BoardRenderer {
 public:
  BoardRenderer(const QImage& board, const QImage& beads, const QImage& menu);

  int BoardW() const { return backdrop_.width(); }
  int BoardH() const { return backdrop_.height(); }
  QRgb LightTone() const { return light_; }
  QRgb DarkTone() const { return dark_; }
  const QImage& Backdrop() const { return backdrop_; }
  const QImage& Frame() const { return frame_; }

  void Compose(const FrameKey& key);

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
    std::vector<int> black;           // targets of the engraving's light pixels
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
  std::array<Glyph, 6> glyphs_;
  std::array<Label, 256> labels_;
  std::array<bool, 256> label_ready_{};
};

}  // namespace quorin::ui
