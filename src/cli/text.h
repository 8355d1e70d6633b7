// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Small text helpers shared by the commands that read boards and moves.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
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

// Text written to a stream in large pieces: the commands that print a line
// per record or per game would otherwise pay for the stream once a line.
class OutputBuffer {
 public:
  explicit OutputBuffer(std::ostream& out) : out_(out) { buf_.resize(kPiece); }
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  ~OutputBuffer() { Flush(); }

  // Room for `n` bytes (at most a piece), to be filled and then committed.
  char* Room(std::size_t n) {
    if (used_ + n > buf_.size()) Flush();
    return buf_.data() + used_;
  }
  void Commit(std::size_t n) { used_ += n; }
  void Append(std::string_view s) {
    if (s.size() > kPiece) {
      Flush();
      out_.write(s.data(), static_cast<std::streamsize>(s.size()));
      return;
    }
    std::copy(s.begin(), s.end(), Room(s.size()));
    Commit(s.size());
  }
  void Flush() {
    if (used_ > 0) out_.write(buf_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
    out_.flush();
  }

 private:
  static constexpr std::size_t kPiece = 1 << 16;
  std::ostream& out_;
  std::vector<char> buf_;
  std::size_t used_ = 0;
};

// Lines of a stream read in large pieces. A line may be of any length; its
// line end is not part of it.
class LineReader {
 public:
  explicit LineReader(std::istream& in) : in_(in) {}

  // The next line, or nullopt at the end of the input or on a failed read
  // (then bad() is true). The view lasts until the next call.
  std::optional<std::string_view> Next() {
    for (;;) {
      const char* from = buf_.data() + at_;
      if (const void* nl = std::memchr(from, '\n', filled_ - at_)) {
        const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(nl) - from);
        at_ += length + 1;
        return std::string_view(from, length);
      }
      if (eof_) {
        if (at_ == filled_) return std::nullopt;
        // The last line, without a line end.
        const std::string_view line(from, filled_ - at_);
        at_ = filled_;
        return line;
      }
      Refill();
    }
  }
  bool bad() const { return in_.bad(); }

 private:
  void Refill() {
    // The unfinished line moves to the front; the piece grows only for a
    // line longer than half of it.
    std::memmove(buf_.data(), buf_.data() + at_, filled_ - at_);
    filled_ -= at_;
    at_ = 0;
    if (buf_.size() - filled_ < kPiece / 2) buf_.resize(std::max(buf_.size() * 2, filled_ + kPiece));
    std::streamsize n = 0;
    try {
      if (std::streambuf* sb = in_.rdbuf())
        n = sb->sgetn(buf_.data() + filled_, static_cast<std::streamsize>(buf_.size() - filled_));
    } catch (...) {
      // A file stream's failed read surfaces as an exception here.
      in_.setstate(std::ios::badbit);
      n = 0;
    }
    if (n <= 0) {
      eof_ = true;
      return;
    }
    filled_ += static_cast<std::size_t>(n);
  }
  static constexpr std::size_t kPiece = 1 << 16;
  std::istream& in_;
  std::vector<char> buf_ = std::vector<char>(kPiece);
  std::size_t at_ = 0, filled_ = 0;
  bool eof_ = false;
};

}  // namespace quorin::cli
