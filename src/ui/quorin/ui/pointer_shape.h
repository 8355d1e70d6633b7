// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pointer over the board says what a click there would do: a pointing
// hand over a pit a click would play and over a button that would act, the
// ordinary arrow elsewhere, a busy arrow while the computer is thinking.
#pragma once

#include <Qt>

#include "quorin/engine/session.h"

namespace quorin::ui {

// The shape over `region` (-1 for none). Whether a click acts comes from the
// session, the same decision the click itself takes. `computer_thinking` is
// for a computer player that thinks for longer than a tick; the one of today
// answers within a tick and never does.
Qt::CursorShape PointerShape(const Session& session, int region, bool computer_thinking);

}  // namespace quorin::ui
