// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/memory_file/record_codec.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>

#include "quorin/engine/decimal.h"
#include "quorin/parallel/parallel.h"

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

constexpr std::size_t kMaxRecordBits = kRecordDigits * 5;

// Decoding. The digit codes are read through a table on the next ten bits
// of the stream, which always hold at least one whole code: each entry gives
// every whole digit code among them (at most eight) and the bits they take,
// so most steps take several digits at once (a trained memory is mostly
// "0" digits, one bit each). Digits are gathered first and cut into records
// of 60 afterwards, so the stream's loop knows nothing of fields.
struct alignas(16) DigitRun {
  std::uint8_t digits[12];  // ten at most; copied as twelve
  std::uint8_t count;
  std::uint8_t length;
};

constexpr int DigitLength(unsigned bits) { return (bits & 1) == 0 ? 1 : (bits & 3) == 3 ? 2 : 5; }
constexpr int DigitCodeLength(int digit) { return digit == 0 ? 1 : digit == 1 ? 2 : 5; }
constexpr int DigitValue(unsigned bits) {
  return (bits & 1) == 0 ? 0 : (bits & 3) == 3 ? 1 : 2 + static_cast<int>((bits >> 2) & 7);
}
// The smallest digit whose code begins with the `left` bits of `bits` that
// the end of the stream left (the rest of `bits` zero). A lone 1 bit may
// still become a "1"; any longer start, the digit with zeros after it.
constexpr int CutDigitValue(unsigned bits, std::uint64_t left) { return DigitValue(left == 1 ? bits | 2 : bits); }

constexpr int kRunBits = 10;
constexpr std::array<DigitRun, 1 << kRunBits> kRunTable = [] {
  std::array<DigitRun, 1 << kRunBits> t{};
  for (unsigned i = 0; i < t.size(); ++i) {
    int used = 0, count = 0;
    while (count < 10) {
      const unsigned rest = i >> used;
      const int length = DigitLength(rest);
      if (used + length > kRunBits) break;
      t[i].digits[count++] = static_cast<std::uint8_t>(DigitValue(rest));
      used += length;
    }
    t[i].count = static_cast<std::uint8_t>(count);
    t[i].length = static_cast<std::uint8_t>(used);
  }
  return t;
}();

// The digits of five steps through kRunTable from `w`, whose lowest 50
// bits are the stream's, appended to `digits` (twelve bytes written past
// the last); the bits they took.
[[gnu::always_inline]] inline unsigned TakeRuns(std::uint64_t w, std::uint8_t* digits, std::size_t& count) {
  unsigned used = 0;
  for (int step = 0; step < 5; ++step) {
    const DigitRun& run = kRunTable[w & ((1u << kRunBits) - 1)];
    std::memcpy(digits + count, run.digits, 12);
    count += run.count;
    w >>= run.length;
    used += run.length;
  }
  return used;
}

std::uint64_t Load64(const std::uint8_t* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}

Why Damage(Cause cause, std::size_t record, std::int64_t first = 0, std::int64_t second = 0, int move = 0) {
  Why why;
  why.cause = cause;
  why.record = record;
  why.first = first;
  why.second = second;
  why.move = move;
  return why;
}

BrainRec RecordFromDigits(const std::uint8_t* d) {
  BrainRec rec;
  for (int k = 0; k < 12; ++k) rec.Cells[kStoredCells[k]] = static_cast<std::uint8_t>(d[2 * k] * 10 + d[2 * k + 1]);
  for (int k = 0; k < 12; ++k) {
    const std::uint8_t* c = d + 24 + 3 * k;
    const std::int32_t v = c[0] * 100 + c[1] * 10 + c[2];
    if (k < 6) {
      rec.Played[k + 1] = v;
    } else {
      rec.Won[k - 5] = v;
    }
  }
  return rec;
}

// Why `rec`, the record numbered `number`, cannot come from a game.
Why NotFromAGame(const BrainRec& rec, std::size_t number) {
  int seeds = 0;
  for (int c : kStoredCells) seeds += rec.Cells[c];
  if (seeds > kSeedsInGame) return Damage(Cause::kTooManySeeds, number, seeds);
  if (seeds == 0) return Damage(Cause::kAllPitsEmpty, number);
  for (int j = 1; j <= 6; ++j) {
    if (rec.Played[j] > 0 && rec.Cells[j] == 0) return Damage(Cause::kPlayedFromEmpty, number, rec.Played[j], 0, j);
    if (rec.Won[j] > rec.Played[j]) return Damage(Cause::kNotLostTooOften, number, rec.Won[j], rec.Played[j], j);
  }
  return Damage(Cause::kCountersBelowZero, number);
}

// The damage of the packed record at `d`, numbered `number`: rare, so kept
// out of the reader's loop.
[[gnu::noinline, gnu::cold]] Why DamageAt(const std::uint8_t* d, std::size_t number) {
  return NotFromAGame(RecordFromDigits(d), number);
}

// FromAGame on a packed record's 60 digits, without building the record.
bool DigitsFromAGame(const std::uint8_t* d) {
  // The cells' 24 digits as three words; four cells add up in each 16-bit
  // lane (at most 297 there), and one multiply adds the lanes.
  constexpr std::uint64_t kLow = 0x00ff00ff00ff00ffULL;
  const std::uint64_t a = Load64(d), b = Load64(d + 8), c = Load64(d + 16);
  const std::uint64_t tens = (a & kLow) + (b & kLow) + (c & kLow);
  const std::uint64_t ones = (a >> 8 & kLow) + (b >> 8 & kLow) + (c >> 8 & kLow);
  const auto seeds = static_cast<int>(((tens * 10 + ones) * 0x0001000100010001ULL) >> 48);
  // Some seeds, but no more than the game has: one compare.
  if (static_cast<unsigned>(seeds - 1) >= static_cast<unsigned>(kSeedsInGame)) return false;
  // No branch a move, for whether a move was played is as good as random:
  // not won more often than played, nor played from an empty pit.
  bool bad = false;
  for (int j = 0; j < 6; ++j) {
    const std::uint8_t* played = d + 24 + 3 * j;
    const std::uint8_t* won = played + 18;
    const int p = played[0] * 100 + played[1] * 10 + played[2];
    const int w = won[0] * 100 + won[1] * 10 + won[2];
    bad = bad | (w > p) | ((p != 0) & ((d[2 * j] | d[2 * j + 1]) == 0));
  }
  return !bad;
}

// Reads a source in large pieces, keeping what is not used yet.
class Buffered {
 public:
  explicit Buffered(ByteSource& source) : source_(source), buf_(kPiece + kSlack) {}

  // Makes at least `want` bytes available from position at(), fewer only at
  // the end of the source. False on a read error.
  bool Fill(std::size_t want) {
    if (avail() >= want || eof_) return true;
    if (at_ > 0) {
      std::memmove(buf_.data(), buf_.data() + at_, avail());
      filled_ -= at_;
      at_ = 0;
    }
    while (!eof_ && filled_ < kPiece) {
      const std::ptrdiff_t n = source_.Read(buf_.data() + filled_, kPiece - filled_);
      if (n < 0) {
        error_ = errno;
        eof_ = true;
        return false;
      }
      if (n == 0) eof_ = true;
      filled_ += static_cast<std::size_t>(n);
    }
    return true;
  }
  const std::uint8_t* data() const { return buf_.data() + at_; }
  std::size_t avail() const { return filled_ - at_; }
  void Consume(std::size_t n) { at_ += n; }
  bool eof() const { return eof_; }
  int error() const { return error_; }

 private:
  static constexpr std::size_t kPiece = 1 << 20;
  static constexpr std::size_t kSlack = 16;
  ByteSource& source_;
  std::vector<std::uint8_t> buf_;
  std::size_t at_ = 0, filled_ = 0;
  bool eof_ = false;
  int error_ = 0;
};

// The packed form: every whole record's 60 digits to `take`, in order, up
// to the first record no game can make, which is the damage returned. A
// record of sixty "0" digits at the head is the writer's guard against a
// first byte "0" (see EncodeBrain) and is no memory.
template <class Take>
std::optional<Why> DecodePacked(Buffered& in, Take&& take) {
  constexpr std::size_t kBatch = 64;  // records cut from the digits at a time
  std::uint8_t digits[kRecordDigits * kBatch + 5 * 10 + 12];
  std::size_t count = 0;
  std::size_t taken = 0;
  bool head = true;
  std::optional<Why> damage;
  // False once the damage is met.
  auto cut = [&] {
    std::size_t r = 0;
    for (; r + kRecordDigits <= count; r += kRecordDigits) {
      const std::uint8_t* d = digits + r;
      if (head && std::all_of(d, d + kRecordDigits, [](std::uint8_t x) { return x == 0; })) {
        head = false;
        continue;
      }
      head = false;
      if (!DigitsFromAGame(d)) [[unlikely]] {
        damage = DamageAt(d, taken + 1);
        return false;
      }
      ++taken;
      take(d);
    }
    std::memmove(digits, digits + r, count - r);
    count -= r;
    return true;
  };
  unsigned shift = 0;  // bits of in.data()[0] already used
  for (;;) {
    if (!in.Fill(4096)) return std::nullopt;
    const std::uint8_t* data = in.data();
    const std::size_t avail = in.avail();
    std::size_t bit = shift;
    // Eight bytes from `bit`'s byte hold 57 bits at least: five steps of at
    // most ten bits each.
    while ((bit >> 3) + 8 <= avail) {
      bit += TakeRuns(Load64(data + (bit >> 3)) >> (bit & 7), digits, count);
      if (count >= kRecordDigits * kBatch && !cut()) return damage;
    }
    in.Consume(bit >> 3);
    shift = static_cast<unsigned>(bit & 7);
    if (!in.eof()) continue;
    // The last bytes, one code at a time: a code cut off by the end is
    // dropped, and so is a record left incomplete.
    const std::size_t total = in.avail() * 8;
    std::uint8_t tail[16] = {};
    std::memcpy(tail, in.data(), in.avail());
    bit = shift;
    while (bit < total) {
      const unsigned rest = static_cast<unsigned>(Load64(tail + (bit >> 3)) >> (bit & 7));
      const int length = DigitLength(rest);
      if (bit + static_cast<std::size_t>(length) > total) break;
      digits[count++] = static_cast<std::uint8_t>(DigitValue(rest));
      bit += static_cast<std::size_t>(length);
      if (count == kRecordDigits && !cut()) return damage;
    }
    if (!cut()) return damage;
    // The incomplete record is dropped. One that had 60 bits or more left
    // when it began is checked as the least it can be: its cut code as its
    // smallest digit, "0" digits after it. That only lowers what a record
    // cut from a game holds, so such a record still passes (its seeds come
    // before any counter, so it holds some); one that fails was no record to
    // begin with (a text file, say).
    std::size_t record_bits = total - bit;
    for (std::size_t k = 0; k < count; ++k) record_bits += static_cast<std::size_t>(DigitCodeLength(digits[k]));
    if (count > 0 && record_bits >= kRecordDigits) {
      // The code the end cut off as its smallest digit; after it every code
      // is a "0".
      if (bit < total) {
        const unsigned rest = static_cast<unsigned>(Load64(tail + (bit >> 3)) >> (bit & 7));
        digits[count++] = static_cast<std::uint8_t>(CutDigitValue(rest, total - bit));
      }
      std::fill(digits + count, digits + kRecordDigits, std::uint8_t{0});
      if (!DigitsFromAGame(digits)) return DamageAt(digits, taken + 1);
    }
    return std::nullopt;
  }
}

// The legacy text form: 62 characters and a line end a record. Returns the
// damage met, if any.
template <class Take>
std::optional<Why> DecodeLegacy(Buffered& in, Take&& take) {
  std::size_t number = 0;
  do {
    ++number;
    if (!in.Fill(kLegacyRecordBytes)) return std::nullopt;
    if (in.avail() < kLegacyRecordText) return Damage(Cause::kEndsInsideRecord, number);
    const std::string_view text(reinterpret_cast<const char*>(in.data()), kLegacyRecordText);
    BrainRec rec;
    std::string_view bad;
    if (!SetListFrom(rec, text, true, &bad)) {
      std::string shown;
      for (char c : bad) shown += (c >= 0x20 && c < 0x7f) ? c : '?';
      Why why = Damage(Cause::kNotDecimal, number);
      why.text = std::move(shown);
      return why;
    }
    if (!FromAGame(rec)) return NotFromAGame(rec, number);
    // Its text is whole; only the line end is missing. The record is kept.
    take(rec);
    if (in.avail() < kLegacyRecordBytes) return Damage(Cause::kEndsInsideLineEnd, number);
    in.Consume(kLegacyRecordBytes);
    if (!in.Fill(1)) return std::nullopt;
  } while (in.avail() > 0);
  return std::nullopt;
}

// Either form: packed records as digits to `digits`, legacy ones as records
// to `record`.
template <class Digits, class Record>
DecodeOutcome Decode(ByteSource& source, Digits&& digits, Record&& record) {
  DecodeOutcome outcome;
  Buffered in(source);
  if (in.Fill(1) && in.avail() == 0) {
    outcome.Damaged(Damage(Cause::kEmpty, 0));
    return outcome;
  }
  if (in.avail() > 0) {
    outcome.text_brain = in.data()[0] == '0';
    if (outcome.text_brain) {
      if (auto why = DecodeLegacy(in, record)) outcome.Damaged(std::move(*why));
    } else {
      if (auto why = DecodePacked(in, digits)) outcome.Damaged(std::move(*why));
    }
  }
  outcome.read_error = in.error();
  return outcome;
}

class SpanSource final : public ByteSource {
 public:
  explicit SpanSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::ptrdiff_t Read(std::uint8_t* into, std::size_t max) override {
    const std::size_t n = std::min(max, bytes_.size());
    if (n > 0) std::memcpy(into, bytes_.data(), n);
    bytes_ = bytes_.subspan(n);
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

[[gnu::always_inline]] inline bool ParseField(std::string_view field, std::int32_t& value) {
  const std::optional<std::int32_t> v = ParseDecimal<std::int32_t>(field);
  if (!v) return false;
  value = *v;
  return true;
}

// A record of a packed file, straight from its digits.
PositionMemory::LoadedRecord LoadedFromDigits(const std::uint8_t* d) {
  PositionMemory::LoadedRecord rec;
  for (int k = 0; k < 12; ++k) rec.key[k] = static_cast<std::uint8_t>(d[2 * k] * 10 + d[2 * k + 1]);
  for (int k = 0; k < 12; ++k) {
    const std::uint8_t* c = d + 24 + 3 * k;
    rec.counters[k] = static_cast<std::uint16_t>(c[0] * 100 + c[1] * 10 + c[2]);
  }
  return rec;
}

// Records handed to the memory a batch at a time.
constexpr std::size_t kHandedAtOnce = 64;

// The reader of a source in pieces, for the memory.
DecodeOutcome DecodeBrainInPieces(ByteSource& source, PositionMemory& brain, std::size_t size_hint) {
  PositionMemory::BulkLoader loader(1, 1);
  // Every record takes 60 bits at least.
  if (size_hint > 0) loader.Reserve(0, size_hint * 8 / kRecordDigits + 1);
  PositionMemory::LoadedRecord batch[kHandedAtOnce];
  std::size_t held = 0;
  std::uint32_t packed = 0;
  auto hand_over = [&] {
    loader.Add(0, std::span(batch, held), packed);
    packed += static_cast<std::uint32_t>(held);
    held = 0;
  };
  const DecodeOutcome outcome = Decode(
      source,
      [&](const std::uint8_t* d) {
        batch[held++] = LoadedFromDigits(d);
        if (held == kHandedAtOnce) hand_over();
      },
      [&](const BrainRec& rec) { brain.Append(rec); });
  hand_over();
  // Indexed here, so that a memory read in the background is ready for play.
  brain.Load(loader, packed);
  return outcome;
}

// The bytes of a source, then a failed read with `error`.
class ReplaySource final : public ByteSource {
 public:
  ReplaySource(std::span<const std::uint8_t> bytes, int error) : bytes_(bytes), error_(error) {}
  std::ptrdiff_t Read(std::uint8_t* into, std::size_t max) override {
    if (bytes_.empty()) {
      errno = error_;
      return -1;
    }
    const std::size_t n = std::min(max, bytes_.size());
    std::memcpy(into, bytes_.data(), n);
    bytes_ = bytes_.subspan(n);
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  int error_;
};

// A large packed file is read whole and decoded in parts on several
// threads, with the same result as the reader in pieces: the same records,
// the same damage.
//
// The digit codes carry no markers, but a reader started at any bit soon
// meets the codes the stream's own reader (the one from bit 0) finds: the
// two read the same from the first bit where both begin a code. So each
// part's reader starts at the part's first bit, and the reader of the part
// before reads on past its end until the two meet; from there on the later
// part's codes are the stream's. Where they do not meet within a bound (a
// file no game wrote may hold codes that never meet), the part before reads
// on through the next part too. A first pass counts each part's digits that
// way; with the counts, the digit and record that each part begins with are
// known, and a second pass cuts the records out of each part and checks
// them.

// Large blocks straight from the system, in small pages: a file's bytes are
// written and read front to back, and fresh pages cost nothing until then.
constexpr std::size_t kMappedBytes = 2u << 20;
std::size_t MappedSize(std::size_t bytes) { return (bytes + kMappedBytes - 1) / kMappedBytes * kMappedBytes; }

void* TakeBlock(std::size_t bytes) {
  if (bytes >= kMappedBytes) {
    void* p = ::mmap(nullptr, MappedSize(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return p;
  }
  void* p = std::malloc(std::max<std::size_t>(bytes, 1));
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

void GiveBlock(void* p, std::size_t bytes) noexcept {
  if (p == nullptr) return;
  if (bytes >= kMappedBytes) {
    ::munmap(p, MappedSize(bytes));
  } else {
    std::free(p);
  }
}

// The whole file, followed by kPad zero bytes so that words can be read
// anywhere in it.
constexpr std::size_t kPad = kHeldPad;
class WholeFile {
 public:
  WholeFile() = default;
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;
  ~WholeFile() { GiveBlock(bytes_, room_ + kPad); }
  std::uint8_t* bytes() const { return bytes_; }
  // Room for `room` bytes, the ones held kept.
  void Grow(std::size_t room) {
    auto* larger = static_cast<std::uint8_t*>(TakeBlock(room + kPad));
    if (size > 0) std::memcpy(larger, bytes_, size);
    GiveBlock(bytes_, room_ + kPad);
    bytes_ = larger;
    room_ = room;
  }
  std::size_t room() const { return room_; }
  bool released() const { return released_; }
  // Gives the bytes back; the file is no longer held.
  void Release() {
    GiveBlock(bytes_, room_ + kPad);
    bytes_ = nullptr;
    room_ = 0;
    released_ = true;
  }
  std::size_t size = 0;
  int error = 0;  // the errno of a failed read; the bytes before it are kept

 private:
  std::uint8_t* bytes_ = nullptr;
  std::size_t room_ = 0;
  bool released_ = false;
};

void ReadWhole(ByteSource& source, std::size_t size_hint, WholeFile& file, unsigned threads) {
  // Room for the end to be seen without growing when the size is right.
  file.Grow(size_hint + 4096);
  MapPagesInParallel(file.bytes(), file.room(), threads);
  for (;;) {
    if (file.size == file.room()) file.Grow(file.room() + file.room() / 2);
    const std::ptrdiff_t n = source.Read(file.bytes() + file.size, file.room() - file.size);
    if (n < 0) {
      file.error = errno;
      break;
    }
    if (n == 0) break;
    file.size += static_cast<std::size_t>(n);
  }
  std::memset(file.bytes() + file.size, 0, kPad);
}

// For counting codes: for each value of the next twelve bits, how many whole
// codes they begin with (low four bits) and the bits those take (high four).
constexpr int kCountBits = 12;
constexpr std::array<std::uint8_t, 1 << kCountBits> kCountTable = [] {
  std::array<std::uint8_t, 1 << kCountBits> t{};
  for (unsigned i = 0; i < t.size(); ++i) {
    int used = 0, count = 0;
    for (;;) {
      const int length = DigitLength(i >> used);
      if (used + length > kCountBits) break;
      used += length;
      ++count;
    }
    t[i] = static_cast<std::uint8_t>(count | used << 4);
  }
  return t;
}();

// The bits of a whole file, held as WholeFile holds them.
class BitStream {
 public:
  BitStream(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), total_(std::uint64_t{size} * 8) {}
  std::uint64_t total() const { return total_; }
  // At least 57 bits from `bit` on, zeros past the end.
  std::uint64_t Word(std::uint64_t bit) const { return Load64(bytes_ + (bit >> 3)) >> (bit & 7); }

  // Moves `bit` past the code that begins there; false, leaving it, when
  // the end cuts that code off.
  bool Step(std::uint64_t& bit) const {
    const auto length = static_cast<unsigned>(DigitLength(static_cast<unsigned>(Word(bit))));
    if (bit + length > total_) return false;
    bit += length;
    return true;
  }

  // Moves `bit` code by code to `limit` or a little past it, or to the end
  // of the whole codes, adding the codes passed to `codes`.
  void CountTo(std::uint64_t& bit, std::uint64_t limit, std::uint64_t& codes) const {
    while (bit < limit && bit + 48 <= total_) CountWord(bit, codes);
    while (bit < limit && Step(bit)) ++codes;
  }

  // CountTo for two readers at once, their steps taking turns: each step
  // waits on the one before it, and the processor runs the other's meanwhile.
  void CountTwo(std::uint64_t& a, std::uint64_t a_limit, std::uint64_t& a_codes, std::uint64_t& b,
                std::uint64_t b_limit, std::uint64_t& b_codes) const {
    while (a < a_limit && a + 48 <= total_ && b < b_limit && b + 48 <= total_) {
      CountWord(a, a_codes);
      CountWord(b, b_codes);
    }
    CountTo(a, a_limit, a_codes);
    CountTo(b, b_limit, b_codes);
  }

 private:
  // Four steps of twelve bits at most from the word at `bit`.
  [[gnu::always_inline]] void CountWord(std::uint64_t& bit, std::uint64_t& codes) const {
    std::uint64_t w = Word(bit);
    unsigned used = 0;
    for (int step = 0; step < 4; ++step) {
      const std::uint8_t e = kCountTable[w & ((1u << kCountBits) - 1)];
      codes += e & 15u;
      w >>= e >> 4;
      used += e >> 4;
    }
    bit += used;
  }

 public:
 private:
  const std::uint8_t* bytes_;
  std::uint64_t total_;
};

// What the first pass learns from one part's reader.
struct PartReach {
  std::size_t next = 0;     // the part whose reader it meets; the number of parts when none
  std::uint64_t meet = 0;   // the bit where they meet, or the end of the whole codes
  std::uint64_t codes = 0;  // codes this reader read from the part's start up to `meet`
  std::uint64_t lead = 0;   // codes the reader of part `next` read from its start up to `meet`
};

// Part k's reader: from start[k] on until it meets the reader of a later
// part within `bound` bits of that part's start, or to the end; `a` and
// `codes` where it is and what it has read, if it has started.
PartReach ReachOf(const BitStream& in, const std::vector<std::uint64_t>& start, std::size_t k, std::uint64_t bound,
                  std::uint64_t a, std::uint64_t codes) {
  const std::size_t parts = start.size() - 1;
  for (std::size_t j = k + 1;; ++j) {
    in.CountTo(a, start[j], codes);
    if (j == parts) return {parts, a, codes, 0};
    // The two readers, the one behind stepping first, until they are at
    // the same bit.
    std::uint64_t b = start[j], lead = 0;
    while (a != b && std::min(a, b) < start[j] + bound) {
      if (a < b) {
        if (!in.Step(a)) break;
        ++codes;
      } else {
        if (!in.Step(b)) break;
        ++lead;
      }
    }
    if (a == b) return {j, a, codes, lead};
  }
}

// A run of the stream's codes that one thread cuts records from.
struct Stretch {
  std::uint64_t bit;    // where its first code begins
  std::uint64_t first;  // the stream's number of that code (from 0)
  std::uint64_t codes;  // how many codes it holds
  // The records that begin in it: the first, and the one after the last.
  std::uint64_t FirstRecord() const { return (first + kRecordDigits - 1) / kRecordDigits; }
  std::uint64_t PastRecord() const { return (first + codes + kRecordDigits - 1) / kRecordDigits; }
};

// What a stretch's records showed.
struct StretchFinding {
  std::optional<std::uint64_t> damaged;  // the record (from 0) no game can make, if any
  Why damage;
};

// Where the records go: place i of the memory's list is record i + guard
// of the stream, the head's guard record being no memory.
struct Staging {
  PositionMemory::BulkLoader* records;
  std::uint64_t guard;  // 1 when the stream begins with the guard record
  std::uint64_t whole;  // the stream's whole records
};

// The records that begin in `stretch`: checked, and the good ones up to the
// first bad one into `to`. The stretch's records run on past its end as
// far as they need; the one holding the end of the stream, if that cuts a
// record short, is checked as the reader in pieces checks it. A step at a
// time, so that one thread can read two stretches at once: each step waits
// on the one before it, and the processor runs the other stretch's step
// meanwhile.
class StretchReader {
 public:
  StretchReader(const BitStream& in, std::size_t run, const Stretch& stretch, const Staging& to)
      : in_(in), run_(run), to_(to), total_(in.total()), bit_(stretch.bit) {
    r_ = stretch.FirstRecord();
    const std::uint64_t past = stretch.PastRecord();
    over_ = r_ >= past;
    skip_ = over_ ? 0 : r_ * kRecordDigits - stretch.first;
    last_ = std::min(past, to.whole);  // whole records to cut
    holds_end_ = past > to.whole;
  }

  // One step through the stretch's codes; false, and nothing done, once
  // only the last codes are left or the reading is over.
  [[gnu::always_inline]] bool Step() {
    if (over_ || bit_ + 64 > total_) return false;
    bit_ += TakeRuns(in_.Word(bit_), digits_, count_);
    if (count_ >= kRecordDigits * kBatch && !Cut()) {
      over_ = true;
      return false;
    }
    return true;
  }

  // What the stretch showed, once Step is false.
  StretchFinding Finish() {
    if (over_) return found_;
    // The last codes, one at a time: one cut off by the end is dropped.
    while (bit_ < total_) {
      const auto rest = static_cast<unsigned>(in_.Word(bit_));
      const auto length = static_cast<std::uint64_t>(DigitLength(rest));
      if (bit_ + length > total_) break;
      digits_[count_++] = static_cast<std::uint8_t>(DigitValue(rest));
      bit_ += length;
    }
    if (!Cut() || !holds_end_) return found_;
    // The record the end cut short, as DecodePacked checks it.
    std::uint64_t record_bits = total_ - bit_;
    for (std::size_t k = 0; k < count_; ++k) record_bits += static_cast<std::uint64_t>(DigitCodeLength(digits_[k]));
    if (count_ > 0 && record_bits >= kRecordDigits) {
      if (bit_ < total_) {
        digits_[count_++] =
            static_cast<std::uint8_t>(CutDigitValue(static_cast<unsigned>(in_.Word(bit_)), total_ - bit_));
      }
      std::fill(digits_ + count_, digits_ + kRecordDigits, std::uint8_t{0});
      if (!DigitsFromAGame(digits_)) {
        found_.damaged = to_.whole;
        found_.damage = DamageAt(digits_, to_.whole - to_.guard + 1);
      }
    }
    return found_;
  }

 private:
  static constexpr std::size_t kBatch = 64;

  // The whole records among the digits to `to_`; false once the damage is
  // met or the records are all cut.
  [[gnu::noinline]] bool Cut() {
    std::size_t at = std::min<std::uint64_t>(skip_, count_);
    skip_ -= at;
    std::size_t held = 0;
    std::uint64_t first = 0;
    auto hand_over = [&] {
      if (held > 0) to_.records->Add(run_, std::span(batch_, held), static_cast<std::uint32_t>(first - to_.guard));
    };
    for (; at + kRecordDigits <= count_ && r_ < last_; at += kRecordDigits, ++r_) {
      const std::uint8_t* d = digits_ + at;
      if (r_ == 0 && to_.guard == 1) continue;
      if (!DigitsFromAGame(d)) [[unlikely]] {
        hand_over();
        found_.damaged = r_;
        found_.damage = DamageAt(d, r_ - to_.guard + 1);
        return false;
      }
      if (held == 0) first = r_;
      batch_[held++] = LoadedFromDigits(d);
    }
    hand_over();
    std::memmove(digits_, digits_ + at, count_ - at);
    count_ -= at;
    return r_ < last_ || holds_end_;
  }

  const BitStream& in_;
  std::size_t run_;
  const Staging& to_;
  std::uint64_t total_, bit_;
  std::uint64_t r_ = 0, skip_ = 0, last_ = 0;
  bool holds_end_ = false, over_ = false;
  StretchFinding found_;
  std::uint8_t digits_[kRecordDigits * kBatch + 64 + 64];
  std::size_t count_ = 0;
  // The records cut, handed over at the end of each cut.
  PositionMemory::LoadedRecord batch_[sizeof(digits_) / kRecordDigits];
};

// Stretches `e` to `e + N - 1` on one thread, their steps taking turns.
template <std::size_t N>
void ReadTogether(const BitStream& in, std::span<const Stretch> stretches, std::size_t e, const Staging& to,
                  std::vector<StretchFinding>& found) {
  std::array<std::optional<StretchReader>, N> readers;
  for (std::size_t k = 0; k < N; ++k) readers[k].emplace(in, e + k, stretches[e + k], to);
  for (bool all = true; all;) {
    for (std::optional<StretchReader>& r : readers) all = r->Step() && all;
  }
  for (std::size_t k = 0; k < N; ++k) {
    while (readers[k]->Step()) {
    }
    found[e + k] = readers[k]->Finish();
  }
}

// The most stretches a thread reads at once.
constexpr std::size_t kTogether = 4;
// The bytes of a file whose records are staged at once, by default: their
// staging room (about three times as much) stays small beside the memory.
constexpr std::size_t kWindowBytes = std::size_t{8} << 20;

// `together` stretches from `e` on (fewer at the end) on one thread.
void ReadGroup(const BitStream& in, std::span<const Stretch> stretches, std::size_t e, std::size_t together,
               const Staging& to, std::vector<StretchFinding>& found) {
  switch (std::min(together, stretches.size() - e)) {
    case 4:
      return ReadTogether<4>(in, stretches, e, to, found);
    case 3:
      return ReadTogether<3>(in, stretches, e, to, found);
    case 2:
      return ReadTogether<2>(in, stretches, e, to, found);
    default:
      return ReadTogether<1>(in, stretches, e, to, found);
  }
}

// The parallel reader of a whole packed file (`bytes` followed by kPad zero
// bytes) into the empty `brain`; nullopt when the file is not one for it,
// and the reader in pieces is to read it.
std::optional<DecodeOutcome> DecodeShared(const std::uint8_t* bytes, std::size_t size, PositionMemory& brain,
                                          const DecodeSharing& sharing, unsigned threads,
                                          const std::function<void()>& read) {
  if (size == 0 || bytes[0] == '0') return std::nullopt;  // empty, or the text form
  // Each thread reads up to kTogether stretches at once, a window of about
  // kWindowBytes at a time.
  const std::size_t most =
      sharing.parts != 0 ? sharing.parts : kTogether * threads * std::max<std::size_t>(1, size / kWindowBytes);
  const std::size_t parts = std::min(size / std::max<std::size_t>(sharing.part_bytes, 1), most);
  if (parts < 2) return std::nullopt;
  const BitStream in(bytes, size);
  std::vector<std::uint64_t> start(parts + 1);
  for (std::size_t k = 0; k < parts; ++k) start[k] = std::uint64_t{size / parts * k + size % parts * k / parts} * 8;
  start[parts] = in.total();
  // Within its own part, so that the parts' meeting bits come in order.
  const std::uint64_t bound = std::clamp<std::uint64_t>(sharing.meet_bits, 1, std::uint64_t{size / parts} * 8);

  std::vector<PartReach> reach(parts);
  // Two parts at a time on each thread, each read to the next part's start
  // first, where that leaves no thread idle.
  const std::size_t parts_together = parts >= 2 * std::size_t{threads} ? 2 : 1;
  RunParts((parts + parts_together - 1) / parts_together, threads, [&](std::size_t group) {
    const std::size_t k = parts_together * group;
    std::uint64_t a = start[k], a_codes = 0;
    if (parts_together == 1 || k + 1 == parts) {
      reach[k] = ReachOf(in, start, k, bound, a, a_codes);
      return;
    }
    std::uint64_t b = start[k + 1], b_codes = 0;
    in.CountTwo(a, start[k + 1], a_codes, b, start[k + 2], b_codes);
    reach[k] = ReachOf(in, start, k, bound, a, a_codes);
    reach[k + 1] = ReachOf(in, start, k + 1, bound, b, b_codes);
  });

  // The parts' readers joined into the stream's: each stretch begins where
  // the one before met it.
  std::vector<Stretch> stretches;
  std::uint64_t codes = 0, bit = 0, lead = 0;
  for (std::size_t k = 0;;) {
    const PartReach& r = reach[k];
    if (r.codes < lead) return std::nullopt;  // not in order: cannot be with the bound above
    stretches.push_back({bit, codes, r.codes - lead});
    codes += r.codes - lead;
    if (r.next == parts) break;
    bit = r.meet;
    lead = r.lead;
    k = r.next;
  }

  // Sixty "0" codes at the head are sixty 0 bits: the writer's guard.
  const std::uint64_t guard =
      in.total() >= kRecordDigits && (Load64(bytes) & ((std::uint64_t{1} << kRecordDigits) - 1)) == 0 ? 1 : 0;
  // The stretches are read a window at a time, as many at once as leave no
  // thread idle, and the window's records placed before the next is read:
  // the same staging room, already faulted in, takes every window.
  const std::size_t window = std::min(kTogether * threads, stretches.size());
  PositionMemory::BulkLoader records(
      window, threads,
      [threads](std::size_t parts, const std::function<void(std::size_t)>& part) { RunParts(parts, threads, part); });
  const Staging to{&records, guard, codes / kRecordDigits};
  const auto whole = static_cast<std::size_t>(to.whole - guard);
  brain.BeginLoad(records, whole);
  DecodeOutcome outcome;
  std::size_t taken = whole;
  std::vector<StretchFinding> found(window);
  for (std::size_t w = 0; w < stretches.size() && taken == whole; w += window) {
    const std::span<const Stretch> these = std::span(stretches).subspan(w, std::min(window, stretches.size() - w));
    // The room is taken here: a process under a limit of address space may
    // not have it for each thread's own heap.
    for (std::size_t e = 0; e < these.size(); ++e) {
      const std::uint64_t first = these[e].FirstRecord();
      const std::uint64_t past = std::min(these[e].PastRecord(), to.whole);
      if (past > first) records.Reserve(e, static_cast<std::size_t>(past - first));
    }
    std::fill(found.begin(), found.end(), StretchFinding{});
    const std::size_t together = std::clamp<std::size_t>(these.size() / threads, 1, kTogether);
    RunParts((these.size() + together - 1) / together, threads,
             [&](std::size_t g) { ReadGroup(in, these, g * together, together, to, found); });
    for (std::size_t e = 0; e < these.size(); ++e) {
      StretchFinding& f = found[e];
      if (!f.damaged) continue;
      taken = static_cast<std::size_t>(*f.damaged - guard);
      outcome.Damaged(std::move(f.damage));
      break;
    }
    brain.LoadWindow(records, taken);
  }
  // The file is read; its room can go before the last records are placed.
  if (read) read();
  brain.FinishLoad(taken);
  return outcome;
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
  if (seeds > kSeedsInGame || seeds == 0) return false;
  for (int j = 1; j <= 6; ++j) {
    if (rec.Won[j] > rec.Played[j] || rec.Won[j] < 0) return false;
    if (rec.Played[j] > 0 && rec.Cells[j] == 0) return false;
  }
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

PackedFileEncoder::PackedFileEncoder(std::size_t records_hint) : writer_(out_) {
  out_.reserve(records_hint * 16 + 64);  // about what a trained memory takes
}

void PackedFileEncoder::Add(const BrainRec& rec) {
  if (!PassesSaveFilter(rec)) return;
  if (first_) {
    first_ = false;
    // A file that began with the byte "0" would be taken for the legacy
    // text form. Such a file gets a record of sixty "0" digits in front:
    // sixty zero bits, so its first byte is 0. That record holds no seeds,
    // so it is no position and fails the save filter; this reader drops it
    // at the head of a packed file, and a reader that does not know it
    // gets a record no game can ever meet. Only memories read from a
    // legacy file can begin so (one of play begins with the start position).
    std::vector<std::uint8_t> probe;
    PackedWriter head(probe);
    head.WriteRecord(rec);
    head.Finish();
    if (probe[0] == '0') {
      for (std::size_t k = 0; k < kRecordDigits; ++k) writer_.WriteBATE(0);
    }
  }
  writer_.WriteRecord(rec);
}

std::vector<std::uint8_t> PackedFileEncoder::Finish() {
  writer_.Finish();
  return std::move(out_);
}

std::vector<std::uint8_t> EncodeBrain(const PositionMemory& brain) {
  PackedFileEncoder encoder(brain.size());
  brain.ForEach([&](const BrainRec& rec) { encoder.Add(rec); });
  return encoder.Finish();
}

DecodeOutcome DecodeRecords(ByteSource& source, const RecordSink& sink) {
  return Decode(
      source, [&](const std::uint8_t* d) { sink(RecordFromDigits(d)); }, [&](const BrainRec& rec) { sink(rec); });
}

DecodeOutcome DecodeRecords(std::span<const std::uint8_t> bytes, const RecordSink& sink) {
  SpanSource source(bytes);
  return DecodeRecords(source, sink);
}

DecodeOutcome DecodeRecordStrings(ByteSource& source, const RecordStringSink& sink) {
  char text[kRecordDigits];
  return Decode(
      source,
      [&](const std::uint8_t* d) {
        // A packed record's digits are its record string as they stand.
        for (std::size_t k = 0; k < kRecordDigits; ++k) text[k] = static_cast<char>('0' + d[k]);
        sink(std::string_view(text, kRecordDigits));
      },
      [&](const BrainRec& rec) { sink(CreaStFrom(rec)); });
}

DecodeOutcome DecodeBrain(ByteSource& source, PositionMemory& brain, std::size_t size_hint,
                          const DecodeSharing& sharing) {
  brain.Clear();
  // With one processor, the file is read in pieces as it comes.
  const unsigned threads = sharing.threads != 0 ? sharing.threads : WorkerThreads(8);
  if (size_hint >= 2 * std::max<std::size_t>(sharing.part_bytes, 1) && (threads > 1 || sharing.threads != 0)) {
    WholeFile file;
    ReadWhole(source, size_hint, file, threads);
    if (file.error != 0) {
      // What the reader in pieces gives: the bytes before the failure, then the failure.
      ReplaySource replay(std::span(file.bytes(), file.size), file.error);
      return DecodeBrainInPieces(replay, brain, file.size);
    }
    try {
      if (std::optional<DecodeOutcome> outcome =
              DecodeShared(file.bytes(), file.size, brain, sharing, threads, [&file] { file.Release(); }))
        return *outcome;
    } catch (const std::bad_alloc&) {
      // Reading in parts takes more room than reading in pieces: the file
      // and a window of its records besides the memory, and the threads'
      // own. Once the file is gone, what fails after that (hardly anything
      // is taken then) is a failure.
      if (file.released()) throw;
    }
    brain.Clear();
    SpanSource bytes(std::span(file.bytes(), file.size));
    return DecodeBrainInPieces(bytes, brain, file.size);
  }
  return DecodeBrainInPieces(source, brain, size_hint);
}

DecodeOutcome DecodeHeldBrain(std::span<const std::uint8_t> bytes, PositionMemory& brain,
                              const DecodeSharing& sharing) {
  brain.Clear();
  const unsigned threads = sharing.threads != 0 ? sharing.threads : WorkerThreads(8);
  if (bytes.size() >= 2 * std::max<std::size_t>(sharing.part_bytes, 1) && (threads > 1 || sharing.threads != 0)) {
    try {
      if (std::optional<DecodeOutcome> outcome = DecodeShared(bytes.data(), bytes.size(), brain, sharing, threads, {}))
        return *outcome;
    } catch (const std::bad_alloc&) {
      // As DecodeBrain: the reader in pieces takes less room besides.
    }
    brain.Clear();
  }
  SpanSource source(bytes);
  return DecodeBrainInPieces(source, brain, bytes.size());
}

DecodeOutcome DecodeBrain(std::span<const std::uint8_t> bytes, PositionMemory& brain, const DecodeSharing& sharing) {
  SpanSource source(bytes);
  return DecodeBrain(source, brain, bytes.size(), sharing);
}

}  // namespace quorin
