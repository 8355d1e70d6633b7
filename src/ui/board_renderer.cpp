// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/board_renderer.h"

#include <algorithm>
#include <cstring>

#include <QFontMetrics>
#include <QPainter>

#include "quorin/ui/polyline.h"
#include "quorin/ui/seed_layout.h"

namespace quorin::ui {

namespace {

// Drops the alpha byte, so strip pixels, read with alpha 0xFF, can be compared with plain colours
// such as kGreen.
constexpr QRgb kRgbMask = 0x00FFFFFFu;
constexpr QRgb kGreen = 0x0000FF00u;
constexpr QRgb kBlue = 0xFF0000FFu;
constexpr int kSpriteSize = 16;

// The fixed dots per metre keep a picture file's own resolution from changing the size of text
// drawn in points.
QImage As(const QImage& img, QImage::Format format) {
  QImage out = img.convertToFormat(format);
  out.setDotsPerMeterX(BoardRenderer::kDotsPerMeter);
  out.setDotsPerMeterY(BoardRenderer::kDotsPerMeter);
  return out;
}

}  // namespace

// frame_ is copied from backdrop_, so backdrop_ must stay declared before it in the class.
BoardRenderer::BoardRenderer(const QImage& board, const QImage& beads, const QImage& menu)
    : backdrop_(As(board, QImage::Format_RGB32)), frame_(backdrop_.copy()) {
  frame_.setDotsPerMeterX(kDotsPerMeter);
  frame_.setDotsPerMeterY(kDotsPerMeter);
  // The two tones are sampled from the board itself, so engravings and outlines match the picture.
  light_ = backdrop_.pixel(kLightTonePoint.x, kLightTonePoint.y);
  dark_ = backdrop_.pixel(kDarkTonePoint.x, kDarkTonePoint.y);

  const QImage sprites = As(beads, QImage::Format_ARGB32);
  // Eight sprites lie side by side, 16 pixels each: sprite 5 takes columns 80 to 95. A smaller
  // picture just gives shorter lists.
  for (int i = 0; i < 8; ++i)
    for (int dy = 0; dy < kSpriteSize && dy < sprites.height(); ++dy)
      for (int dx = 0; dx < kSpriteSize && i * kSpriteSize + dx < sprites.width(); ++dx) {
        const QRgb c = sprites.pixel(i * kSpriteSize + dx, dy);
        // Alpha is settled here: 200 is kept as fully opaque, 100 is dropped. Drawing is then a
        // plain store with no blending.
        if (qAlpha(c) >= 128) sprites_[i].push_back({dx, dy, c | 0xFF000000u});
      }

  // The strip's pixels land on the front face along its slant; where they
  // land never changes, so it is worked out once.
  const QImage strip = As(menu, QImage::Format_RGB32);
  const int stride = Stride();
  // Must be asked before an offset is made: x = -1 would otherwise land on the last pixel of the
  // row above.
  auto in_frame = [&](int x, int y) { return x >= 0 && y >= 0 && x < BoardW() && y < BoardH(); };
  for (int b = 0; b < kGlyphCount; ++b)
    for (int y = 0; y < kGlyphSize && y < strip.height(); ++y)
      for (int x = kGlyphSize * b; x < kGlyphSize * (b + 1) && x < strip.width(); ++x) {
        const QRgb k = strip.pixel(x, y);
        const Point at = StripToFrame(x, y);
        const int tx = at.x;
        const int ty = at.y;
        // Pure green marks the see-through parts of the strip. Black pixels enter this list too,
        // as a lit glyph is drawn whole.
        if ((k & kRgbMask) != kGreen && in_frame(tx, ty)) glyphs_[b].coloured.push_back({ty * stride + tx, k});
        // Both pixels of an engraving must land, or the line would lose half
        // its depth at the picture's edge; the strip never gets that close.
        if ((k & kRgbMask) == 0 && in_frame(tx, ty) && in_frame(tx - 1, ty - 1))
          glyphs_[b].black.push_back(ty * stride + tx);
      }
}

// Each pass starts from the clean backdrop, so nothing has to be erased. A view that is not
// composed leaves the last frame standing.
void BoardRenderer::Compose(const BoardView& view) {
  if (!view.composed) return;
  RestoreFrame();
  if (view.seeds) DrawSeeds(view.cells, view.highlighted);
  DrawMenuStrip(view.lit_button);
  if (view.outline >= kFirstButton) DrawButtonOutline(view.outline, view.held);
}

void BoardRenderer::RestoreFrame() {
  // One block copy is enough because frame_ keeps the size and format it was copied with.
  std::memcpy(frame_.bits(), backdrop_.constBits(), static_cast<std::size_t>(backdrop_.sizeInBytes()));
}

void BoardRenderer::DrawSprite(int index, Point at) {
  QRgb* px = Pixels();
  const int stride = Stride();
  const int w = BoardW();
  const int h = BoardH();
  for (const SpritePixel& p : sprites_[index]) {
    const int x = at.x + p.dx;
    const int y = at.y + p.dy;
    if (x >= 0 && y >= 0 && x < w && y < h) px[y * stride + x] = p.colour;
  }
}

void BoardRenderer::DrawSeeds(const Cells& board, std::uint16_t highlighted) {
  for (int p = 1; p <= 13; ++p) {
    if (p == kStore1) continue;
    // Sprites 0 to 3 are plain and 4 to 7 their highlighted twins, so GetNShar must stay within 0
    // to 3. Bit p of the mask belongs to pit p: 0b1000 highlights pit 3.
    const int sprite = GetNShar(p) + ((highlighted >> p) & 1u ? 4 : 0);
    // Seeds beyond the table's slots are not drawn; the count label tells the true number.
    const int k = std::min<int>(board[p], kPitSlots);
    for (int s = 0; s < k; ++s) DrawSprite(sprite, PitSeedPos[p][s]);
  }
  for (int s = 0; s < std::min<int>(board[kStore2], kStoreSlots); ++s) DrawSprite(0, StoreSeedPos0[s]);
  for (int s = 0; s < std::min<int>(board[kStore1], kStoreSlots); ++s) DrawSprite(3, StoreSeedPos7[s]);
  // Labels come after all the seeds, so that no seed covers a digit.
  for (int c = 0; c < kCellCount; ++c) {
    const bool store = c == kStore1 || c == kStore2;
    if (board[c] >= (store ? kStoreLabelFrom : kPitLabelFrom)) DrawLabel(c, board[c]);
  }
}

QFont BoardRenderer::LabelFont() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  font.setBold(true);
  // Without smoothing a pixel is either set or not, which lets LabelFor keep one colour for the
  // whole label.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// A count's digits are drawn once with the painter into a scratch picture and
// kept as a list of pixels: unsmoothed text in one colour lands the same at
// any whole-pixel position, and the painter is slow next to the rest.
const BoardRenderer::Label& BoardRenderer::LabelFor(int count) {
  // Each count is drawn on first use only; count is the index, so it must lie within both arrays.
  if (label_ready_[count]) return labels_[count];
  // Room for strokes that reach left of or above the text's origin; their offsets come out
  // negative.
  constexpr int kMargin = 16;
  const QFont font = LabelFont();
  QImage scratch(64 + 2 * kMargin, 32 + 2 * kMargin, QImage::Format_ARGB32);
  scratch.setDotsPerMeterX(kDotsPerMeter);
  scratch.setDotsPerMeterY(kDotsPerMeter);
  scratch.fill(Qt::transparent);
  {
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 255));
    // drawText takes the baseline, so the ascent is added to put the text's top at the margin. A
    // pixel at (20, 18) is then kept as (4, 2).
    painter.drawText(QPoint(kMargin, kMargin + QFontMetrics(font, &scratch).ascent()), QString::number(count));
  }
  Label& label = labels_[count];
  for (int y = 0; y < scratch.height(); ++y)
    for (int x = 0; x < scratch.width(); ++x)
      if (qAlpha(scratch.pixel(x, y)) != 0) label.push_back({x - kMargin, y - kMargin, kBlue});
  label_ready_[count] = true;
  return label;
}

void BoardRenderer::DrawLabel(int cell, int count) {
  const Label& label = LabelFor(count);
  QRgb* px = Pixels();
  const int stride = Stride();
  const Point at = CountLabelPos[cell];
  for (const SpritePixel& p : label) {
    const int x = at.x + p.dx;
    const int y = at.y + p.dy;
    if (x >= 0 && y >= 0 && x < BoardW() && y < BoardH()) px[y * stride + x] = p.colour;
  }
}

void BoardRenderer::DrawMenuStrip(int coloured_button) {
  QRgb* px = Pixels();
  const int stride = Stride();
  for (int b = 0; b < kGlyphCount; ++b) {
    const Glyph& g = glyphs_[b];
    // At most one glyph matches and is shown in colour; the others are engraved.
    if (coloured_button == kFirstButton + b) {
      for (const GlyphPixel& p : g.coloured) px[p.at] = p.colour | 0xFF000000u;
    } else {
      for (const int at : g.black) {
        // The dark pixel goes one up and one left of the light one. Where a later dark pixel falls
        // on an earlier light one, dark wins.
        px[at - stride - 1] = dark_;
        px[at] = light_;
      }
    }
  }
}

void BoardRenderer::DrawButtonOutline(int region, bool pressed) {
  // The runs go 3-0-1 and 1-2-3. DrawPolyline leaves out its end point, so each run supplies the
  // corner the other omits. Swapping the tones makes the button look pushed in.
  const Quad& q = RegionQuads[region];
  const Point upper[3] = {q[3], q[0], q[1]};
  const Point lower[3] = {q[1], q[2], q[3]};
  DrawPolyline(frame_, upper, 3, pressed ? dark_ : light_);
  DrawPolyline(frame_, lower, 3, pressed ? light_ : dark_);
}

}  // namespace quorin::ui
