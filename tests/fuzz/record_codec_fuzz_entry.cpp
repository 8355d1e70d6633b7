// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_codec_fuzz_entry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "quorin/memory_file/record_codec.h"

namespace quorin {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "record codec fuzz: %s\n", what);
  std::abort();
}

// The input, taken a few bytes at a time; zeros once it runs out.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Left() const { return at_ < size_; }
  std::uint32_t Take(int n) {
    std::uint32_t v = 0;
    for (int k = 0; k < n; ++k) v |= std::uint32_t{at_ < size_ ? data_[at_++] : std::uint8_t{0}} << (8 * k);
    return v;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Whether p1/q1 lies strictly nearer to w/p than p2/q2.
bool Nearer(std::int64_t p1, std::int64_t q1, std::int64_t p2, std::int64_t q2, std::int64_t w, std::int64_t p) {
  const std::int64_t e1 = p1 * p - w * q1, e2 = p2 * p - w * q2;
  return (e1 < 0 ? -e1 : e1) * q2 < (e2 < 0 ? -e2 : e2) * q1;
}

// The fraction (won, played) with both at most `limit` nearest to won /
// played, equal ones settled for the larger played, then the larger won:
// with `every_numerator`, by trying every fraction; otherwise by trying, for
// each denominator, the two numerators around the ratio, which is the same
// search since the distance only grows away from them.
CounterPair Nearest(std::int64_t played, std::int64_t won, std::int64_t limit, bool every_numerator) {
  std::int64_t best_p = 0, best_q = 0;
  for (std::int64_t q = 1; q <= limit; ++q) {
    const std::int64_t low = every_numerator ? 0 : won * q / played;
    const std::int64_t high = every_numerator ? q : std::min(q, low + 1);
    for (std::int64_t p = low; p <= high; ++p) {
      const bool nearer = best_q == 0 || Nearer(p, q, best_p, best_q, won, played);
      const bool equal = !nearer && !Nearer(best_p, best_q, p, q, won, played);
      if (nearer || equal) {
        best_p = p;
        best_q = q;
      }
    }
  }
  return {static_cast<std::int32_t>(best_q), static_cast<std::int32_t>(best_p)};
}

bool Same(CounterPair a, CounterPair b) { return a.played == b.played && a.won == b.won; }

bool SameRecord(const BrainRec& a, const BrainRec& b) {
  for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13})
    if (a.Cells[c] != b.Cells[c]) return false;
  return a.Played == b.Played && a.Won == b.Won;
}

// Read -> write -> read gives what the save keeps; a second write the same bytes.
void ReadWriteRead(std::span<const std::uint8_t> file) {
  PositionMemory first;
  DecodeBrain(file, first);
  const std::vector<std::uint8_t> written = EncodeBrain(first);
  PositionMemory second;
  const DecodeOutcome again = DecodeBrain(written, second);
  if (again.damage || again.text_brain) Fail("a written file did not read back cleanly");
  std::size_t i = 0;
  for (const BrainRec& rec : first) {
    if (!PassesSaveFilter(rec)) continue;
    if (i == second.size() || !SameRecord(second[i++], rec)) Fail("records changed on their way through a file");
  }
  if (i != second.size()) Fail("a record came back that was not written");
  if (EncodeBrain(second) != written) Fail("writing the records read back gave other bytes");
}

// Records straight from the input, counters of any size, through the codec.
void RecordsThroughTheCodec(Bytes& in) {
  PositionMemory brain;
  while (in.Left() && brain.size() < 16) {
    BrainRec rec;
    for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) rec.Cells[c] = static_cast<std::uint8_t>(in.Take(1) % 14);
    for (int j = 1; j <= 6; ++j) {
      const std::uint32_t v = in.Take(4);
      rec.Played[j] = static_cast<std::int32_t>((v >> 5) >> (v & 31) % 28);
      const std::uint32_t w = in.Take(4);
      // Now and then more games not lost than played: no game's record.
      rec.Won[j] = static_cast<std::int32_t>(w % 61 == 0 ? (w >> 1) : w % (std::uint32_t(rec.Played[j]) + 1));
    }
    brain.Append(rec);
  }
  const std::vector<std::uint8_t> written = EncodeBrain(brain);
  PositionMemory back;
  const DecodeOutcome outcome = DecodeBrain(written, back);
  if (outcome.damage || outcome.text_brain) Fail("a written memory did not read back cleanly");
  std::size_t i = 0;
  int searches = 0;  // each a search over every denominator: a few an input
  for (const BrainRec& rec : brain) {
    if (!PassesSaveFilter(rec)) continue;
    if (i == back.size()) Fail("a kept record did not come back");
    const BrainRec& got = back[i++];
    for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13})
      if (got.Cells[c] != rec.Cells[c]) Fail("a seed count changed");
    for (int j = 1; j <= 6; ++j) {
      const CounterPair read{got.Played[j], got.Won[j]};
      if (rec.Played[j] <= kMaxCounter) {
        if (!Same(read, {rec.Played[j], rec.Won[j]})) Fail("counters that fit changed");
      } else if (!Same(read, FitCounters(rec.Played[j], rec.Won[j]))) {
        Fail("counters above 999 were not fitted as the writer fits them");
      } else if (searches++ < 4 && !Same(read, Nearest(rec.Played[j], rec.Won[j], kMaxCounter, false))) {
        Fail("counters above 999 did not keep the nearest ratio");
      }
    }
  }
  if (i != back.size()) Fail("a record came back that was not kept");
  if (EncodeBrain(back) != written) Fail("writing the records read back gave other bytes");
}

// Small limits, where every fraction can be tried.
void SmallLimitAgainstEveryFraction(Bytes& in) {
  const std::int32_t limit = 1 + static_cast<std::int32_t>(in.Take(1) % 40);
  const std::int32_t played = limit + 1 + static_cast<std::int32_t>(in.Take(2) % 3000);
  const std::int32_t won = static_cast<std::int32_t>(in.Take(2) % (played + 1));
  if (!Same(FitCounters(played, won, limit), Nearest(played, won, limit, true))) {
    Fail("fitting to a small limit missed the nearest fraction");
  }
}

}  // namespace

void FuzzRecordCodec(const std::uint8_t* data, std::size_t size) {
  ReadWriteRead(std::span(data, size));
  Bytes small(data, size);
  SmallLimitAgainstEveryFraction(small);
  Bytes records(data, size);
  RecordsThroughTheCodec(records);
}

}  // namespace quorin
