// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/memory_file/record_codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "quorin/engine/decimal.h"

namespace quorin {
namespace {

// The stored view cells in record-string order.
constexpr int kStoredCells[12] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13};

struct Code {
  std::uint16_t bits;  // first bit of the stream lowest
  std::uint8_t length;
};

constexpr Code DigitCode(int d) {
  if (d == 0) return {0, 1};
  if (d == 1) return {3, 2};
  return {static_cast<std::uint16_t>(1 | (d - 2) << 2), 5};
}

constexpr Code FieldCode(int value, int width) {
  int digits[3] = {};
  for (int k = width - 1; k >= 0; --k, value /= 10) digits[k] = value % 10;
  std::uint32_t bits = 0;
  int length = 0;
  for (int k = 0; k < width; ++k) {
    const Code c = DigitCode(digits[k]);
    bits |= std::uint32_t{c.bits} << length;
    length += c.length;
  }
  return {static_cast<std::uint16_t>(bits), static_cast<std::uint8_t>(length)};
}

template <int N, int Width>
constexpr std::array<Code, N> FieldCodes() {
  std::array<Code, N> t{};
  for (int v = 0; v < N; ++v) t[v] = FieldCode(v, Width);
  return t;
}

constexpr auto kCellCodes = FieldCodes<100, 2>();      // at most 10 bits
constexpr auto kCounterCodes = FieldCodes<1000, 3>();  // at most 15 bits

// Decoding: the lowest five bits always hold a whole digit code, the lowest
// ten a whole pair, so one look-up per pair and one per digit is enough.
struct Decoded {
  std::uint8_t value;
  std::uint8_t length;
};

constexpr Decoded DecodeDigit(unsigned bits) {
  if ((bits & 1) == 0) return {0, 1};
  if ((bits & 3) == 3) return {1, 2};
  return {static_cast<std::uint8_t>(2 + ((bits >> 2) & 7)), 5};
}

constexpr std::array<Decoded, 32> kDigitTable = [] {
  std::array<Decoded, 32> t{};
  for (unsigned i = 0; i < 32; ++i) t[i] = DecodeDigit(i);
  return t;
}();

constexpr std::array<Decoded, 1024> kPairTable = [] {
  std::array<Decoded, 1024> t{};
  for (unsigned i = 0; i < 1024; ++i) {
    const Decoded a = DecodeDigit(i);
    const Decoded b = DecodeDigit(i >> a.length);
    t[i] = {static_cast<std::uint8_t>(a.value * 10 + b.value), static_cast<std::uint8_t>(a.length + b.length)};
  }
  return t;
}();

// A counter whose three codes fit in ten bits (most do: counters are mostly
// small) in one look-up; length 0 where they do not.
struct DecodedCounter {
  std::uint16_t value;
  std::uint8_t length;
};

constexpr std::array<DecodedCounter, 1024> kCounterTable = [] {
  std::array<DecodedCounter, 1024> t{};
  for (unsigned i = 0; i < 1024; ++i) {
    const Decoded pair = kPairTable[i];
    const Decoded last = DecodeDigit(i >> pair.length);
    if (pair.length + last.length <= 10) {
      t[i] = {static_cast<std::uint16_t>(pair.value * 10 + last.value),
              static_cast<std::uint8_t>(pair.length + last.length)};
    }
  }
  return t;
}();

constexpr std::size_t kMaxRecordBits = kRecordDigits * 5;
// Bytes a record may span from its first byte, and the eight-byte load at
// its far end.
constexpr std::size_t kRecordReach = kMaxRecordBits / 8 + 1 + 8;

std::uint64_t Load64(const std::uint8_t* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

// Decodes one record string starting at bit `pos` of `data`, which must be
// readable for kRecordReach bytes from byte pos / 8. Returns the bit after it.
// One load serves several fields: a field's code takes at most 15 bits.
std::size_t DecodeRecord(const std::uint8_t* data, std::size_t pos, BrainRec& rec) {
  std::uint64_t w = 0;
  int held = 0;
  auto refill = [&] {
    if (held < 15) {
      w = Load64(data + (pos >> 3)) >> (pos & 7);
      held = 64 - static_cast<int>(pos & 7);
    }
  };
  auto consume = [&](int length) {
    w >>= length;
    held -= length;
    pos += static_cast<std::size_t>(length);
  };
  for (int k = 0; k < 12; ++k) {
    refill();
    const Decoded pair = kPairTable[w & 1023];
    rec.Cells[kStoredCells[k]] = pair.value;
    consume(pair.length);
  }
  for (int k = 0; k < 12; ++k) {
    refill();
    std::int32_t value;
    const DecodedCounter whole = kCounterTable[w & 1023];
    if (whole.length != 0) {
      value = whole.value;
      consume(whole.length);
    } else {
      const Decoded pair = kPairTable[w & 1023];
      const Decoded last = kDigitTable[(w >> pair.length) & 31];
      value = pair.value * 10 + last.value;
      consume(pair.length + last.length);
    }
    if (k < 6) {
      rec.Played[k + 1] = value;
    } else {
      rec.Won[k - 5] = value;
    }
  }
  return pos;
}

bool AllZero(const BrainRec& rec) {
  for (int c : kStoredCells)
    if (rec.Cells[c] != 0) return false;
  for (int j = 1; j <= 6; ++j)
    if (rec.Played[j] != 0 || rec.Won[j] != 0) return false;
  return true;
}

std::string RecordNumber(std::size_t n) { return "record " + std::to_string(n); }

// Why `rec`, the record numbered `number`, cannot come from a game.
std::string NotFromAGame(const BrainRec& rec, std::size_t number) {
  int seeds = 0;
  for (int c : kStoredCells) seeds += rec.Cells[c];
  std::string why = RecordNumber(number) + " cannot come from a game: ";
  if (seeds > kSeedsInGame) return why + "its pits hold " + std::to_string(seeds) + " seeds";
  for (int j = 1; j <= 6; ++j) {
    if (rec.Won[j] > rec.Played[j]) {
      return why + "move " + std::to_string(j) + " was not lost in " + std::to_string(rec.Won[j]) + " of " +
             std::to_string(rec.Played[j]) + " games";
    }
  }
  return why + "its counters are below 0";
}

// The packed form. A record of sixty "0" digits at the head is the writer's
// guard against a first byte "0" (see EncodeBrain) and is no memory.
std::optional<std::string> DecodePacked(std::span<const std::uint8_t> bytes, const RecordSink& sink) {
  const std::uint8_t* data = bytes.data();
  const std::size_t size = bytes.size();
  bool head = true;
  std::size_t taken = 0;
  std::optional<std::string> damage;
  BrainRec rec;
  auto take = [&] {
    const bool guard = head && AllZero(rec);
    head = false;
    if (guard) return true;
    if (!FromAGame(rec)) {
      damage = NotFromAGame(rec, taken + 1);
      return false;
    }
    ++taken;
    sink(rec);
    return true;
  };
  std::size_t pos = 0;
  while ((pos >> 3) + kRecordReach <= size) {
    pos = DecodeRecord(data, pos, rec);
    if (!take()) return damage;
  }
  // The tail, zero-padded: a record that runs into the padding was cut off.
  std::uint8_t tail[2 * kRecordReach] = {};
  const std::size_t from = pos >> 3;
  std::memcpy(tail, data + from, size - from);
  const std::size_t tail_bits = (size - from) * 8;
  pos &= 7;
  while (pos + kRecordDigits <= tail_bits) {
    pos = DecodeRecord(tail, pos, rec);
    if (pos > tail_bits) break;
    if (!take()) return damage;
  }
  // A record cut short is dropped. Its missing digits read as zeros, which
  // only lower what it holds, so one cut from a game's record still passes;
  // one that fails was no record to begin with (a text file, say).
  if (pos > tail_bits && !(head && AllZero(rec)) && !FromAGame(rec)) return NotFromAGame(rec, taken + 1);
  return damage;
}

// The legacy text form: 62 characters and a line end a record.
std::optional<std::string> DecodeLegacy(std::span<const std::uint8_t> bytes, const RecordSink& sink) {
  const std::size_t size = bytes.size();
  std::size_t at = 0;
  do {
    const std::size_t number = at / kLegacyRecordBytes + 1;
    if (size - at < kLegacyRecordText) return "it ends inside " + RecordNumber(number);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data() + at), kLegacyRecordText);
    BrainRec rec;
    std::string_view bad;
    if (!SetListFrom(rec, text, true, &bad)) {
      std::string shown;
      for (char c : bad) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
      return RecordNumber(number) + " holds \"" + shown + "\", which is not a decimal number";
    }
    if (!FromAGame(rec)) return NotFromAGame(rec, number);
    // Its text is whole; only the line end is missing. The record is kept.
    sink(rec);
    if (size - at < kLegacyRecordBytes) return "it ends inside the line end after " + RecordNumber(number);
    at += kLegacyRecordBytes;
  } while (at < size);
  return std::nullopt;
}

bool ParseField(std::string_view field, std::int32_t& value) {
  const std::optional<std::int32_t> v = ParseDecimal<std::int32_t>(field);
  if (!v) return false;
  value = *v;
  return true;
}

}  // namespace

std::string PADL(std::string_view s, std::size_t width, char fill) {
  std::string out;
  if (s.size() < width) out.assign(width - s.size(), fill);
  out += s;
  return out;
}

int OnlyOne(const Cells& cells, int last) {
  int n = 0;
  for (int c = last - 5; c <= last; ++c) n += cells[c] > 0 ? 1 : 0;
  return n;
}

bool FromAGame(const BrainRec& rec) {
  int seeds = 0;
  for (int c : kStoredCells) seeds += rec.Cells[c];
  if (seeds > kSeedsInGame) return false;
  for (int j = 1; j <= 6; ++j)
    if (rec.Won[j] > rec.Played[j] || rec.Won[j] < 0) return false;
  return true;
}

bool PassesSaveFilter(const BrainRec& rec) {
  if (!FromAGame(rec)) return false;
  bool over_limit = false;
  for (int k = 1; k <= 6; ++k) over_limit = over_limit || rec.Cells[k] > 7 - k;
  return over_limit && OnlyOne(rec.Cells, 6) >= 2;
}

CounterPair FitCounters(std::int32_t played, std::int32_t won, std::int32_t limit) {
  // Counters only grow from 0; below 0 would be a broken memory.
  played = std::max(played, 0);
  won = std::max(won, 0);
  if (played <= limit) return {played, std::min(won, limit)};
  won = std::min(won, played);
  // Every fraction with a denominator up to the limit also has one in its
  // upper half, so only those need trying; from the largest down, only a
  // strictly nearer one replaces the best.
  const std::int64_t P = played, W = won;
  std::int64_t best_p = 0, best_q = 0, best_err = 0;
  for (std::int64_t q = limit; q >= (limit + 1) / 2; --q) {
    const std::int64_t p = (2 * W * q + P) / (2 * P);
    const std::int64_t err = p * P > W * q ? p * P - W * q : W * q - p * P;  // |p/q - W/P| * q * P
    if (best_q == 0 || err * best_q < best_err * q) {
      best_p = p;
      best_q = q;
      best_err = err;
    }
  }
  return {static_cast<std::int32_t>(best_q), static_cast<std::int32_t>(best_p)};
}

std::string CreaStFrom(const BrainRec& rec) {
  std::string s;
  s.reserve(kRecordDigits);
  for (int c : kStoredCells) s += PADL(std::to_string(rec.Cells[c]), 2, '0');
  std::array<CounterPair, 7> fitted{};
  for (int j = 1; j <= 6; ++j) fitted[j] = FitCounters(rec.Played[j], rec.Won[j]);
  for (int j = 1; j <= 6; ++j) s += PADL(std::to_string(fitted[j].played), 3, '0');
  for (int j = 1; j <= 6; ++j) s += PADL(std::to_string(fitted[j].won), 3, '0');
  return s;
}

bool SetListFrom(BrainRec& rec, std::string_view digits, bool text_brain, std::string_view* bad_field) {
  const std::size_t needed = text_brain ? kLegacyRecordText : kRecordDigits;
  if (digits.size() < needed) {
    if (bad_field != nullptr) *bad_field = digits;
    return false;
  }
  auto field = [&](std::size_t at, std::size_t width, std::int32_t& value) {
    const std::string_view f = digits.substr(at, width);
    if (ParseField(f, value)) return true;
    if (bad_field != nullptr) *bad_field = f;
    return false;
  };
  std::int32_t v = 0;
  for (int k = 0; k < 12; ++k) {
    const int c = kStoredCells[k];
    // The legacy layout keeps a place for cell 7 (characters 13 and 14).
    const std::size_t at = text_brain ? static_cast<std::size_t>(2 * (c - 1)) : static_cast<std::size_t>(2 * k);
    if (!field(at, 2, v)) return false;
    rec.Cells[c] = static_cast<std::uint8_t>(v);
  }
  const std::size_t counters = text_brain ? 26 : 24;
  for (int j = 1; j <= 6; ++j) {
    if (!field(counters + 3 * (j - 1), 3, rec.Played[j])) return false;
  }
  for (int j = 1; j <= 6; ++j) {
    if (!field(counters + 18 + 3 * (j - 1), 3, rec.Won[j])) return false;
  }
  return true;
}

namespace {

void Store32(std::uint8_t* p, std::uint64_t bits) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(bits >> (8 * k));
}

}  // namespace

void PackedWriter::Reserve(std::size_t bytes) {
  if (used_ + bytes > out_.size()) out_.resize(std::max(out_.size() * 2, used_ + bytes + 4096));
}

void PackedWriter::Put(std::uint32_t code, int length) {
  Reserve(4);
  pending_ |= std::uint64_t{code} << pending_count_;
  pending_count_ += length;
  bits_written_ += static_cast<std::uint64_t>(length);
  if (pending_count_ >= 32) {
    Store32(out_.data() + used_, pending_);
    used_ += 4;
    pending_ >>= 32;
    pending_count_ -= 32;
  }
}

void PackedWriter::WriteBATE(int bit) { Put(bit != 0 ? 1u : 0u, 1); }

void PackedWriter::WriteSt(std::string_view digits) {
  for (char c : digits) {
    const Code code = DigitCode(c - '0');
    Put(code.bits, code.length);
  }
}

void PackedWriter::WriteRecord(const BrainRec& rec) {
  // The hot loop of a save: the bits gather in locals, at most 300 of them.
  Reserve(kMaxRecordBits / 8 + 8);
  std::uint8_t* const begin = out_.data() + used_;
  std::uint8_t* p = begin;
  std::uint64_t bits = pending_;
  int count = pending_count_;
  auto put = [&](Code code) {
    bits |= std::uint64_t{code.bits} << count;
    count += code.length;
    if (count >= 32) {
      Store32(p, bits);
      p += 4;
      bits >>= 32;
      count -= 32;
    }
  };
  for (int c : kStoredCells) put(kCellCodes[rec.Cells[c]]);
  std::array<CounterPair, 7> fitted;
  for (int j = 1; j <= 6; ++j) {
    const std::int32_t played = rec.Played[j], won = rec.Won[j];
    const bool fits = played >= 0 && played <= kMaxCounter && won >= 0 && won <= kMaxCounter;
    fitted[j] = fits ? CounterPair{played, won} : FitCounters(played, won);
  }
  for (int j = 1; j <= 6; ++j) put(kCounterCodes[fitted[j].played]);
  for (int j = 1; j <= 6; ++j) put(kCounterCodes[fitted[j].won]);
  bits_written_ += static_cast<std::uint64_t>((p - begin) * 8 + count - pending_count_);
  used_ += static_cast<std::size_t>(p - begin);
  pending_ = bits;
  pending_count_ = count;
}

void PackedWriter::Finish() {
  Reserve(8);
  while (pending_count_ >= 8) {
    out_[used_++] = static_cast<std::uint8_t>(pending_);
    pending_ >>= 8;
    pending_count_ -= 8;
  }
  out_[used_++] = static_cast<std::uint8_t>(pending_);
  out_.resize(used_);
  pending_ = 0;
  pending_count_ = 0;
}

std::vector<std::uint8_t> EncodeBrain(const PositionMemory& brain) {
  std::vector<std::uint8_t> out;
  out.reserve(brain.size() * 16 + 64);  // about what a trained memory takes
  PackedWriter writer(out);
  auto first = std::find_if(brain.begin(), brain.end(), PassesSaveFilter);
  if (first != brain.end()) {
    // A file that began with the byte "0" would be taken for the legacy
    // text form. Such a file gets a record of sixty "0" digits in front:
    // sixty zero bits, so its first byte is 0. That record holds no seeds,
    // so it is no position and fails the save filter; this reader drops it
    // at the head of a packed file, and a reader that does not know it
    // gets a record no game can ever meet. Only memories read from a
    // legacy file can begin so (one of play begins with the start position).
    std::vector<std::uint8_t> probe;
    PackedWriter head(probe);
    head.WriteRecord(*first);
    head.Finish();
    if (probe[0] == '0') {
      for (std::size_t k = 0; k < kRecordDigits; ++k) writer.WriteBATE(0);
    }
  }
  for (auto it = first; it != brain.end(); ++it) {
    if (PassesSaveFilter(*it)) writer.WriteRecord(*it);
  }
  writer.Finish();
  return out;
}

DecodeOutcome DecodeRecords(std::span<const std::uint8_t> bytes, const RecordSink& sink) {
  DecodeOutcome outcome;
  if (bytes.empty()) {
    outcome.damage = "it is empty";
    return outcome;
  }
  outcome.text_brain = bytes[0] == '0';
  outcome.damage = outcome.text_brain ? DecodeLegacy(bytes, sink) : DecodePacked(bytes, sink);
  return outcome;
}

DecodeOutcome DecodeBrain(std::span<const std::uint8_t> bytes, PositionMemory& brain) {
  brain.Clear();
  return DecodeRecords(bytes, [&brain](const BrainRec& rec) { brain.Append(rec); });
}

}  // namespace quorin
