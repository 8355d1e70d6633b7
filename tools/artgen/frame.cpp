// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A frame as the game composes it, for the README: the board, the beads of a
// game in progress with the pit under the mouse lit, and the menu strip
// engraved on the front face. The game's own renderer draws it, from the
// pictures this generator makes.
#include "artgen.h"

#include "quorin/engine/board_view.h"
#include "quorin/ui/board_renderer.h"

namespace artgen {

QImage sampleFrame(int hovered) {
  quorin::ui::BoardRenderer renderer(boardImage(), beadsImage(), menuImage());
  quorin::BoardView view;
  view.composed = true;
  view.seeds = true;
  view.cells = {10, 5, 7, 0, 4, 8, 3, 14, 2, 6, 5, 1, 4, 3};
  if (hovered >= 1 && hovered <= 6) view.highlighted = static_cast<std::uint16_t>(1u << hovered);
  if (quorin::IsButton(hovered)) {
    view.lit_button = hovered;
    view.outline = hovered;
  }
  renderer.Compose(view);
  // The renderer lays out its counts at 96 dpi; the picture itself is
  // stored at Qt's default resolution, as the committed screenshot is.
  QImage frame = renderer.Frame().copy();
  const QImage plain(1, 1, QImage::Format_RGB32);
  frame.setDotsPerMeterX(plain.dotsPerMeterX());
  frame.setDotsPerMeterY(plain.dotsPerMeterY());
  return frame;
}

}  // namespace artgen
