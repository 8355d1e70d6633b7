// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one reader of decimal numbers, for every field the game and its
// companion read from a file, a line or a command: the move file's sender
// and pit, the memory file's counts, the companion's numbers.
#pragma once

#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace quorin {

namespace detail {

// Fields too long for the loop below: from_chars, which checks overflow.
template <class T>
[[gnu::noinline]] std::optional<T> ParseLongDecimal(std::string_view s, T max) {
  if (s.front() < '0' || s.front() > '9') return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value > max) return std::nullopt;
  return value;
}

}  // namespace detail

// The value of `s` when it is decimal digits alone (leading zeros allowed;
// no sign, space or anything else) and at most `max`; nullopt otherwise.
//
// Most fields are a few digits (a record's are two or three), too few to
// overflow T. They are read in a loop inlined at the caller, since going
// through from_chars was most of what packing a memory cost.
template <class T>
[[gnu::always_inline]] inline std::optional<T> ParseDecimal(std::string_view s, T max = std::numeric_limits<T>::max()) {
  if (s.empty()) return std::nullopt;
  if (s.size() > static_cast<std::size_t>(std::numeric_limits<T>::digits10)) return detail::ParseLongDecimal(s, max);
  T value{};
  for (const char c : s) {
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit > 9) return std::nullopt;
    value = static_cast<T>(value * 10 + static_cast<T>(digit));
  }
  if (value > max) return std::nullopt;
  return value;
}

}  // namespace quorin
