// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small text helpers shared by the commands that read boards and moves.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quorin/engine/decimal.h"

namespace quorin::cli {

// `s` without surrounding spaces and tabs (and a line end left by a file
// written on another system).
inline std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The comma-separated fields of `s`, each trimmed. An empty `s` is one
// empty field.
inline std::vector<std::string_view> SplitCommas(std::string_view s) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = s.find(',');
    fields.push_back(Trim(s.substr(0, comma)));
    if (comma == std::string_view::npos) return fields;
    s.remove_prefix(comma + 1);
  }
}

// A whole number from `low` to `high` written in decimal digits alone.
inline std::optional<int> WholeNumber(std::string_view s, int low, int high) {
  const std::optional<int> value = ParseDecimal<int>(s, high);
  if (!value || *value < low) return std::nullopt;
  return value;
}

// The length of the UTF-8 sequence of one printable character at the start
// of `s`; 0 for a control character (C0, DEL or C1) or a byte that does not
// begin a valid sequence.
inline std::size_t PrintableLength(std::string_view s) {
  const auto byte = [s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(0);
  if (lead >= 0x20 && lead < 0x7f) return 1;
  std::size_t length = 0;
  char32_t code = 0, least = 0;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, code = lead & 0x1f, least = 0xa0;  // 0x80 to 0x9f are the C1 controls
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, code = lead & 0x0f, least = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xc0) != 0x80) return 0;
    code = code << 6 | (byte(k) & 0x3f);
  }
  if (code < least || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return length;
}

// `s` as it may go to a terminal: control characters, bytes that are not
// UTF-8 and the backslash written as C escapes, so that input shown in a
// message cannot move the cursor, change colours or hide what follows. With
// `max`, at most that many characters, then "..." when some were left out.
inline std::string Escaped(std::string_view s, std::size_t max = std::string_view::npos) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string e;
  std::size_t shown = 0;
  while (!s.empty() && shown < max) {
    const std::size_t length = PrintableLength(s);
    const char c = s.front();
    if (c == '\\') {
      e += "\\\\";
    } else if (length > 0) {
      e.append(s.substr(0, length));
    } else if (c == '\n') {
      e += "\\n";
    } else if (c == '\r') {
      e += "\\r";
    } else if (c == '\t') {
      e += "\\t";
    } else {
      e += "\\x";
      e += kHex[static_cast<unsigned char>(c) >> 4];
      e += kHex[static_cast<unsigned char>(c) & 0xf];
    }
    s.remove_prefix(std::max<std::size_t>(length, 1));
    ++shown;
  }
  if (!s.empty()) e += "...";
  return e;
}

// How a piece of input is quoted in a message: escaped, and cut when long.
inline std::string Quoted(std::string_view s, std::size_t max = 20) { return '"' + Escaped(s, max) + '"'; }

}  // namespace quorin::cli
