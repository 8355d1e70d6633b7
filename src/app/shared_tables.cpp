// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shared_tables.h"

#include <string>
#include <system_error>

namespace quorin::app {

const EndgameTables* SharedTables::Get() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (!tried_) {
    // Tables built while the game runs are taken up by the next search.
    std::error_code error;
    if (!file_.empty() && std::filesystem::exists(file_, error)) {
      tried_ = true;
      std::string why;
      tables_ = EndgameTables::Load(file_.string(), why);
    }
  }
  return tables_ ? &*tables_ : nullptr;
}

}  // namespace quorin::app
