// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/decimal.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/case_name.h"

namespace quorin {
namespace {

using support::PrintTo;

// One row of the table below: a text, the largest value allowed and the result wanted, with `what`
// giving the row its readable name.
struct DecimalCase {
  const char* what;
  const char* text;
  // Inclusive: with 72 here, "72" is read and "73" is refused.
  int max;
  // Empty when the text must be refused, which keeps a refusal apart from a number read as 0.
  std::optional<int> value;
};

class Decimal : public testing::TestWithParam<DecimalCase> {};

// Compares whole optionals, so a refused text must give no value and an accepted one exactly the
// number listed.
TEST_P(Decimal, DigitsAloneUpToTheLimit) {
  EXPECT_EQ(ParseDecimal<int>(GetParam().text, GetParam().max), GetParam().value);
}

// The characters next to the digits in ASCII, '/' and ':', catch a range check off by one;
// 2147483648 is one past what a 32-bit int holds, and the twenty nines overflow 64 bits too.
INSTANTIATE_TEST_SUITE_P(
    Decimal, Decimal,
    testing::Values(DecimalCase{"zero", "0", 72, 0}, DecimalCase{"leading_zeros", "007", 72, 7},
                    DecimalCase{"the_limit_itself", "72", 72, 72},
                    DecimalCase{"above_the_limit", "73", 72, std::nullopt}, DecimalCase{"empty", "", 72, std::nullopt},
                    DecimalCase{"minus", "-1", 72, std::nullopt}, DecimalCase{"plus", "+1", 72, std::nullopt},
                    DecimalCase{"space_before", " 1", 72, std::nullopt},
                    DecimalCase{"space_after", "1 ", 72, std::nullopt}, DecimalCase{"letter", "1a", 72, std::nullopt},
                    DecimalCase{"just_past_nine", "1:", 72, std::nullopt},
                    DecimalCase{"just_below_zero", "1/", 72, std::nullopt},
                    DecimalCase{"byte_above_ascii", "1\xb1", 72, std::nullopt},
                    DecimalCase{"nine_digits", "999999999", 2147483647, 999999999},
                    DecimalCase{"ten_digits_at_the_type_limit", "2147483647", 2147483647, 2147483647},
                    DecimalCase{"ten_digits_past_the_type_limit", "2147483648", 2147483647, std::nullopt},
                    DecimalCase{"too_big_for_the_type", "99999999999999999999", 2147483647, std::nullopt}),
    support::CaseName());

}  // namespace
}  // namespace quorin
