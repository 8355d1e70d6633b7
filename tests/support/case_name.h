// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Rows of a case table are named and printed by their own words, not by
// their index and bytes: a row with a `what` member (letters, digits and
// underscores) gets that as its test's name with CaseName, and prints it
// where a failure shows the row. A table's namespace takes the printing in
// with `using support::PrintTo;`, where the test framework looks for it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quorin::support {

template <class Case>
requires requires(const Case& c, std::ostream& os) { os << c.what; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.what);
  }
};

}  // namespace quorin::support
