// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rows of a case table print as their own words, not as their bytes: a row
// with a `what` member prints that. A table's namespace takes it in with
// `using support::PrintTo;`, where the test framework looks for it.
#pragma once

#include <ostream>

namespace quorin::support {

template <class Case>
  requires requires(const Case& c, std::ostream& os) { os << c.what; }
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what;
}

}  // namespace quorin::support
