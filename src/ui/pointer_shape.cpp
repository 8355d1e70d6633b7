// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/pointer_shape.h"

namespace quorin::ui {

Qt::CursorShape PointerShape(const Session& session, int region, bool computer_thinking) {
  // The book, minimise and close still act while the computer thinks.
  if (session.ClickActs(region)) return Qt::PointingHandCursor;
  return computer_thinking ? Qt::BusyCursor : Qt::ArrowCursor;
}

}  // namespace quorin::ui
