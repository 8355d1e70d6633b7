// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A large packed file is decoded in parts on several threads. Whatever the
// file holds, whole, cut short, damaged or no memory at all, that must read
// exactly as the reader in pieces reads it: the same records in the same
// order, the same first match among equal positions, the same damage. The
// parts are made small here so that small files are shared out too.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "memory_test_util.h"
#include "quorin/memory_file/record_codec.h"

namespace quorin {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr DecodeSharing kInPieces{.part_bytes = std::size_t{1} << 40};

// Many parts on few threads; parts of one byte; bounds so small that the
// parts' readers seldom meet and the part before reads on through the next;
// the machine's threads on parts of a realistic bound.
const DecodeSharing kSharings[] = {
    {.part_bytes = 16, .threads = 3},
    {.part_bytes = 8, .threads = 4, .parts = 1000, .meet_bits = 64},
    {.part_bytes = 1, .threads = 5, .parts = 1000, .meet_bits = 8},
    {.part_bytes = 8, .threads = 2, .parts = 1000, .meet_bits = 1},
    {.part_bytes = 24, .threads = 1, .parts = 1000},
    {.part_bytes = 256, .parts = 8},
};

std::string Describe(const DecodeSharing& s) {
  return "parts of " + std::to_string(s.part_bytes) + " bytes, " + std::to_string(s.threads) + " threads, " +
         std::to_string(s.parts) + " parts at most, meeting within " + std::to_string(s.meet_bits) + " bits";
}

// The two memories hold the same list and find the same record for each
// position in it.
void ExpectSameMemory(const PositionMemory& got, const PositionMemory& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const BrainRec rec = want[i];
    ASSERT_EQ(got[i], rec) << "record " << i;
    ASSERT_EQ(got.Find(rec.Cells, 1), want.Find(rec.Cells, 1)) << "the position of record " << i;
  }
  EXPECT_EQ(EncodeBrain(got), EncodeBrain(want));
}

// `bytes` read in parts every way above reads as it reads in pieces.
void ExpectReadAsInPieces(std::span<const std::uint8_t> bytes, const std::string& what) {
  SCOPED_TRACE(what + " (" + std::to_string(bytes.size()) + " bytes)");
  PositionMemory want;
  const DecodeOutcome expected = DecodeBrain(bytes, want, kInPieces);
  for (const DecodeSharing& sharing : kSharings) {
    SCOPED_TRACE(Describe(sharing));
    PositionMemory got;
    got.Append(WorkedExampleRecord());  // whatever was held before is dropped
    const DecodeOutcome outcome = DecodeBrain(bytes, got, sharing);
    ASSERT_EQ(outcome.text_brain, expected.text_brain);
    ASSERT_EQ(outcome.damage, expected.damage);
    ASSERT_EQ(outcome.read_error, expected.read_error);
    ASSERT_NO_FATAL_FAILURE(ExpectSameMemory(got, want));
  }
}

// Records like a trained memory's, every fourth position met again with
// other counters (the file keeps both; only the first is found).
std::vector<BrainRec> TrainedRecords(std::mt19937& random, std::size_t n) {
  std::uniform_int_distribution<int> seeds(0, 9), move(1, 6);
  std::vector<BrainRec> out;
  while (out.size() < n) {
    BrainRec rec;
    if (out.size() % 4 == 3) {
      rec = out[random() % out.size()];
      rec.Played.fill(0);
      rec.Won.fill(0);
    } else {
      for (int c : kStored) rec.Cells[c] = static_cast<std::uint8_t>(seeds(random));
      rec.Cells[1] = static_cast<std::uint8_t>(7 + seeds(random));
    }
    const int j = move(random);
    rec.Played[j] = 1 + (random() % 8 == 0 ? static_cast<int>(random() % 900) : 0);
    rec.Won[j] = random() % 2 == 0 ? rec.Played[j] : 0;
    if (PassesSaveFilter(rec)) out.push_back(rec);
  }
  return out;
}

Bytes Encode(const std::vector<BrainRec>& records) {
  PositionMemory brain;
  for (const BrainRec& rec : records) brain.Append(rec);
  return EncodeBrain(brain);
}

// Record strings straight into a stream, the writer's filter bypassed.
Bytes Stream(const std::vector<std::string>& strings) {
  Bytes out;
  PackedWriter writer(out);
  for (const std::string& s : strings) writer.WriteSt(s);
  writer.Finish();
  return out;
}

TEST(DecodeInParts, TrainedMemoryReadsAsInPieces) {
  std::mt19937 random(3);
  for (std::size_t n : {1, 2, 5, 40, 700, 3000}) {
    const Bytes bytes = Encode(TrainedRecords(random, n));
    ExpectReadAsInPieces(bytes, std::to_string(n) + " records");
  }
  // A realistic bound on a memory large enough for it.
  const Bytes bytes = Encode(TrainedRecords(random, 40'000));
  PositionMemory want, got;
  DecodeBrain(bytes, want, kInPieces);
  const DecodeOutcome outcome = DecodeBrain(bytes, got, {.part_bytes = 16 << 10, .threads = 4});
  EXPECT_FALSE(outcome.damage);
  ExpectSameMemory(got, want);
}

TEST(DecodeInParts, PositionMetInEveryPartIsFoundAtItsFirstRecord) {
  // A few positions over and over, each time with other counters: every
  // part, and every share of the memory, holds copies of each, and the
  // first in the file is the one found wherever the others are read.
  std::mt19937 random(19);
  const std::vector<BrainRec> positions = TrainedRecords(random, 5);
  std::vector<BrainRec> records;
  for (int k = 0; k < 2000; ++k) {
    BrainRec rec = positions[random() % positions.size()];
    rec.Played.fill(0);
    rec.Won.fill(0);
    const int j = 1 + k % 6;
    if (rec.Cells[j] > 0) {
      rec.Played[j] = 1 + k % 900;
      rec.Won[j] = k % 2 == 0 ? rec.Played[j] : 0;
    }
    records.push_back(rec);
  }
  ExpectReadAsInPieces(Encode(records), "five positions in 2000 records");
}

TEST(DecodeInParts, FileCutAtEveryByteReadsAsInPieces) {
  std::mt19937 random(5);
  std::vector<BrainRec> records = TrainedRecords(random, 24);
  // Large counters and full pits too, so that the cut falls in long codes.
  records.push_back(RecordOf({9, 9, 9, 9, 9, 9, 8, 0, 0, 0, 0, 0}, {999, 998, 987}, {999, 0, 986}));
  records.push_back(RecordOf({10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1}, {0}));
  const Bytes bytes = Encode(records);
  for (std::size_t size = 0; size <= bytes.size(); ++size) {
    ExpectReadAsInPieces(std::span(bytes.data(), size), "cut after " + std::to_string(size) + " bytes");
  }
}

TEST(DecodeInParts, DamagedRecordAnywhereIsTheSameDamage) {
  std::mt19937 random(7);
  std::vector<std::string> strings;
  for (const BrainRec& rec : TrainedRecords(random, 30)) strings.push_back(CreaStFrom(rec));
  const std::string bad_pits = CreaStFrom(RecordOf({9, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 0}, {1}, {1}));
  const std::string bad_counters = CreaStFrom(RecordOf({8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3}, {4}));
  const std::string no_seeds = CreaStFrom(RecordOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, {}));
  const std::string empty_pit_played = CreaStFrom(RecordOf({8, 1, 0, 0, 0, 0, 4, 4, 0, 0, 0, 0}, {2, 1, 1}, {1}));
  for (std::size_t at = 0; at <= strings.size(); ++at) {
    for (const std::string& bad : {bad_pits, bad_counters, no_seeds, empty_pit_played}) {
      std::vector<std::string> damaged = strings;
      damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(at), bad);
      const Bytes bytes = Stream(damaged);
      ExpectReadAsInPieces(bytes, "damage at record " + std::to_string(at + 1));
      // Cut inside the bad record, where the end's own check decides.
      ExpectReadAsInPieces(std::span(bytes.data(), bytes.size() - 3), "cut in the damage at " + std::to_string(at + 1));
    }
  }
}

TEST(DecodeInParts, GuardRecordAtTheHeadIsDroppedOnlyThere) {
  // Record strings beginning "0000100" start the stream with the byte "0",
  // so the writer puts sixty "0" digits in front.
  const BrainRec first = RecordOf({0, 0, 10, 5, 0, 0, 1, 2, 3, 4, 5, 6}, {0, 0, 1, 2}, {0, 0, 1, 0});
  std::mt19937 random(9);
  std::vector<BrainRec> records{first};
  for (const BrainRec& rec : TrainedRecords(random, 50)) records.push_back(rec);
  const Bytes guarded = Encode(records);
  ASSERT_EQ(guarded[0], 0);
  ExpectReadAsInPieces(guarded, "a guarded file");
  const std::string zeros(kRecordDigits, '0');
  ExpectReadAsInPieces(Stream({zeros}), "the guard alone");
  // Later records of sixty "0" digits hold no seeds: damage, wherever they are.
  ExpectReadAsInPieces(Stream({zeros, zeros, zeros, CreaStFrom(first), zeros}), "guards further on");
  ExpectReadAsInPieces(Stream({zeros, CreaStFrom(first), zeros}), "no seeds after a record");
  ExpectReadAsInPieces(Bytes(200, 0), "zeros only");
  ExpectReadAsInPieces(Bytes(4000, 0), "zeros in many parts");
}

TEST(DecodeInParts, CodesThatNeverMeetFallBackToThePartBefore) {
  // All 1 bits are "1" digits whose codes begin at every other bit; after
  // a "0" digit the stream's begin at odd bits and every part's reader at
  // an even one, so no part meets the stream within the run. The same runs
  // of "9" digits (1 0 1 1 1), whose readers from most bits never meet
  // them.
  std::mt19937 random(13);
  std::vector<std::string> strings;
  for (const BrainRec& rec : TrainedRecords(random, 12)) strings.push_back(CreaStFrom(rec));
  for (int odd = 0; odd < 2; ++odd) {
    for (std::size_t run : {40, 300, 3000}) {
      for (int pattern = 0; pattern < 2; ++pattern) {
        Bytes bytes;
        PackedWriter writer(bytes);
        for (std::size_t k = 0; k < strings.size() / 2; ++k) writer.WriteSt(strings[k]);
        if (odd == 1) writer.WriteBATE(0);
        for (std::size_t k = 0; k < run; ++k) writer.WriteSt(pattern == 0 ? "1" : "9");
        for (std::size_t k = strings.size() / 2; k < strings.size(); ++k) writer.WriteSt(strings[k]);
        writer.Finish();
        ExpectReadAsInPieces(bytes, std::string(pattern == 0 ? "ones" : "nines") + ", a run of " + std::to_string(run) +
                                        (odd == 1 ? ", at odd bits" : ""));
      }
    }
  }
  ExpectReadAsInPieces(Bytes(600, 0xff), "ones only");
}

TEST(DecodeInParts, AnyBytesReadAsInPieces) {
  std::mt19937 random(17);
  for (int trial = 0; trial < 150; ++trial) {
    Bytes bytes(std::uniform_int_distribution<std::size_t>(1, 400)(random));
    // Mostly sparse bits, as a memory's are; now and then any bits at all.
    const int density = trial % 3 == 0 ? 2 : 6;
    for (std::uint8_t& b : bytes) {
      for (int bit = 0; bit < 8; ++bit)
        if (random() % density == 0) b = static_cast<std::uint8_t>(b | 1 << bit);
    }
    if (trial % 10 == 0) bytes[0] = '0';  // the text form: never in parts
    ExpectReadAsInPieces(bytes, "random bytes " + std::to_string(trial));
  }
}

// The bytes, then a failed read.
class FailingSource final : public ByteSource {
 public:
  FailingSource(std::span<const std::uint8_t> bytes, std::size_t fail_at) : bytes_(bytes), left_(fail_at) {}
  std::ptrdiff_t Read(std::uint8_t* into, std::size_t max) override {
    if (left_ == 0) {
      errno = EIO;
      return -1;
    }
    const std::size_t n = std::min({max, left_, std::size_t{100}});
    std::memcpy(into, bytes_.data(), n);
    bytes_ = bytes_.subspan(n);
    left_ -= n;
    return static_cast<std::ptrdiff_t>(n);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t left_;
};

TEST(DecodeInParts, FailedReadIsReportedAsInPieces) {
  std::mt19937 random(19);
  const Bytes bytes = Encode(TrainedRecords(random, 300));
  for (std::size_t fail_at : {std::size_t{0}, std::size_t{1}, bytes.size() / 3, bytes.size() - 1}) {
    SCOPED_TRACE("failing after " + std::to_string(fail_at) + " bytes");
    FailingSource in_pieces(bytes, fail_at);
    PositionMemory want;
    const DecodeOutcome expected = DecodeBrain(in_pieces, want);
    FailingSource whole(bytes, fail_at);
    PositionMemory got;
    const DecodeOutcome outcome = DecodeBrain(whole, got, bytes.size(), kSharings[0]);
    EXPECT_EQ(outcome.read_error, EIO);
    EXPECT_EQ(outcome.read_error, expected.read_error);
    EXPECT_EQ(outcome.damage, expected.damage);
    ExpectSameMemory(got, want);
  }
}

// The bytes a game keeps for its saves are read where they lie, padded as
// the reader needs, with the result of reading a copy.
TEST(DecodeInParts, HeldBytesReadAsACopyReads) {
  std::mt19937 random(23);
  const Bytes sound = Encode(TrainedRecords(random, 3000));
  Bytes damaged = sound;
  damaged[damaged.size() / 2] ^= 0xff;
  const Bytes legacy(kLegacyRecordBytes * 2, '0');
  struct Case {
    std::string what;
    std::span<const std::uint8_t> bytes;
  };
  for (const Case& c : {Case{"a sound memory", sound}, Case{"a damaged one", damaged},
                        Case{"one cut short", std::span(sound.data(), sound.size() - 5)}, Case{"the text form", legacy},
                        Case{"no bytes", {}}}) {
    SCOPED_TRACE(c.what);
    PositionMemory want;
    const DecodeOutcome expected = DecodeBrain(c.bytes, want, kInPieces);
    for (const DecodeSharing& sharing : kSharings) {
      SCOPED_TRACE(Describe(sharing));
      Bytes held(c.bytes.begin(), c.bytes.end());
      held.resize(c.bytes.size() + kHeldPad);
      PositionMemory got;
      got.Append(WorkedExampleRecord());  // whatever was held before is dropped
      const DecodeOutcome outcome = DecodeHeldBrain(std::span(held.data(), c.bytes.size()), got, sharing);
      ASSERT_EQ(outcome.text_brain, expected.text_brain);
      ASSERT_EQ(outcome.damage, expected.damage);
      ASSERT_NO_FATAL_FAILURE(ExpectSameMemory(got, want));
    }
  }
}

}  // namespace
}  // namespace quorin
