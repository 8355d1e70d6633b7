// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one reader of decimal numbers, for every field the game and its
// companion read from a file, a line or a command: the move file's sender
// and pit, the memory file's counts, the companion's numbers.
#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace quorin {

// The value of `s` when it is decimal digits alone (leading zeros allowed;
// no sign, space or anything else) and at most `max`; nullopt otherwise.
template <class T>
std::optional<T> ParseDecimal(std::string_view s, T max = std::numeric_limits<T>::max()) {
  if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || value > max) return std::nullopt;
  return value;
}

}  // namespace quorin
