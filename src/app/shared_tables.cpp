// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared_tables.h"

namespace quorin::app {

// The file keeps the tables it hands out, so the pointer outlives the call.
const EndgameTables* SharedTables::Get() { return file_.Tables().get(); }

}  // namespace quorin::app
