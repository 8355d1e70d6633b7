// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory file's and the move file's failures in the player's language:
// for each failure and reason one whole translatable sentence (context
// "Files"), its English source word for word what the companion prints
// (quorin::EnglishText).
#pragma once

#include <QString>

#include "quorin/engine/error_report.h"

namespace quorin::ui {

QString ProblemText(const Problem& problem);

}  // namespace quorin::ui
