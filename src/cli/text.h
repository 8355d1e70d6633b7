// Small text helpers shared by the commands that read boards and moves.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
  if (s.empty() || s.size() > 9) return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size() || s.front() == '-' || s.front() == '+') return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

// How a piece of input is quoted in a message: as it stands, cut when long.
inline std::string Quoted(std::string_view s) {
  constexpr std::size_t kMax = 20;
  std::string q(1, '"');
  q.append(s.substr(0, kMax));
  if (s.size() > kMax) q.append("...");
  q.push_back('"');
  return q;
}

}  // namespace quorin::cli
