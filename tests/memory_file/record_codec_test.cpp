// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/memory_file/record_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "memory_test_util.h"

namespace quorin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The packed bytes that WorkedExampleRecord must give; several tests below compare against them.
// Its 60 digits are 42 zeros of one bit, two ones of two bits and sixteen larger digits of five,
// so 42 + 4 + 80 = 126 bits: fifteen whole bytes and six bits of the sixteenth.
const Bytes kWorkedExample = {0xA2, 0x28, 0x8A, 0xA2, 0x28, 0x8A, 0xA2, 0x28,
                              0x8A, 0x24, 0x30, 0xE0, 0x40, 0x01, 0x00, 0x1A};

// Bit `i` of the stream, counted from the lowest bit of each byte: i = 9 is bit 1 of byte 1. There
// is no bounds check, so `i` must stay below eight times the size.
int BitAt(const Bytes& b, std::size_t i) { return (b[i / 8] >> (i % 8)) & 1; }

// Twelve cells of two digits, then six Played and six Won of three each: 24 + 18 + 18 = 60
// characters, with nothing between the fields.
TEST(RecordString, WorkedExampleLaysOutFieldsInOrder) {
  EXPECT_EQ(CreaStFrom(WorkedExampleRecord()),
            "060606060606060606060606"
            "004000001000000012"
            "003000000000000005");
}

// A number too wide for its field comes out whole and would shift every digit after it, so values
// must be brought within their width before they are padded.
TEST(RecordString, PadlFillsOnTheLeftAndNeverCuts) {
  EXPECT_EQ(PADL("5", 2, '0'), "05");
  EXPECT_EQ(PADL("", 3, 'x'), "xxx");
  EXPECT_EQ(PADL("12", 2, '0'), "12");
  EXPECT_EQ(PADL("1234", 3, '0'), "1234");
}

TEST(RecordString, SetListFromReadsBothLayouts) {
  // The values differ within each group, so two swapped fields would show, and 70, 999 and 998 use
  // the full width. The pits add up to 146 seeds, which no game has: SetListFrom checks the digits
  // of the fields, not whether a game could make the record.
  const BrainRec want = RecordOf({1, 2, 3, 4, 5, 6, 70, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 999}, {0, 1, 2, 3, 4, 998});
  BrainRec packed;
  ASSERT_TRUE(SetListFrom(packed, CreaStFrom(want), false));
  EXPECT_EQ(packed, want);

  // The "zz" in the place of cell 7 shows that those two characters are skipped and not read as a
  // number.
  BrainRec legacy;
  ASSERT_TRUE(SetListFrom(legacy, LegacyText(want, "zz"), true));
  EXPECT_EQ(legacy, want);

  std::string broken = CreaStFrom(want);
  // Index 30 lies past 24 cell digits and two counters of three, so it is the first digit of
  // Played[3]: "003" becomes " 03". A blank does not pass for a leading zero, and the whole field
  // is handed back, not only the wrong character.
  broken[30] = ' ';
  std::string_view bad;
  BrainRec rec;
  EXPECT_FALSE(SetListFrom(rec, broken, false, &bad));
  EXPECT_EQ(bad, " 03");  // Played[3], characters 31 to 33
}

TEST(PackedForm, WorkedExampleIsItsSixteenBytes) {
  PositionMemory brain;
  brain.Append(WorkedExampleRecord());
  const Bytes bytes = EncodeBrain(brain);
  EXPECT_EQ(bytes, kWorkedExample);
}

// There are two ways into the stream, from a record string and straight from a record, and they
// must agree bit for bit. Every fifth random record may have counters above 999, so both ways must
// also fit those to three digits alike.
TEST(PackedForm, DigitsByWriteStMatchTheRecordWriter) {
  // The worked example's digits one by one give the same 126 bits.
  Bytes by_digits;
  PackedWriter w(by_digits);
  w.WriteSt(CreaStFrom(WorkedExampleRecord()));
  EXPECT_EQ(w.BitCount(), 126u);
  w.Finish();
  EXPECT_EQ(by_digits, kWorkedExample);

  std::mt19937 random(7);
  for (int n = 0; n < 500; ++n) {
    const BrainRec rec = RandomRecord(random, n % 5 == 0);
    Bytes a, b;
    PackedWriter wa(a), wb(b);
    wa.WriteRecord(rec);
    wb.WriteSt(CreaStFrom(rec));
    wa.Finish();
    wb.Finish();
    ASSERT_EQ(a, b) << CreaStFrom(rec);
  }
}

TEST(PackedForm, BitsGoLowestFirstAndTheLastByteIsAlwaysWritten) {
  // The eight bits set values 1, 4, 8 and 128, which make 0x8D. Finish adds a byte even though
  // none is begun, while the three bits further down share their one byte with the padding.
  Bytes out;
  PackedWriter w(out);
  for (int bit : {1, 0, 1, 1, 0, 0, 0, 1}) w.WriteBATE(bit);
  w.Finish();
  EXPECT_EQ(out, (Bytes{0x8D, 0x00}));  // a whole byte, then the zero byte

  out.clear();
  PackedWriter three(out);
  for (int bit : {1, 1, 0}) three.WriteBATE(bit);
  three.Finish();
  EXPECT_EQ(out, Bytes{0x03});
}

// Records are not aligned to bytes: the second begins at bit 126, which is bit 6 of byte 15. The
// 252 bits fill 31 bytes and half of the last.
TEST(PackedForm, SecondRecordStartsRightAfterTheFirst) {
  PositionMemory brain;
  brain.Append(WorkedExampleRecord());
  brain.Append(WorkedExampleRecord());
  const Bytes bytes = EncodeBrain(brain);
  ASSERT_EQ(bytes.size(), 32u);  // 252 bits
  for (std::size_t i = 0; i < 126; ++i) {
    ASSERT_EQ(BitAt(bytes, i), BitAt(kWorkedExample, i)) << i;
    ASSERT_EQ(BitAt(bytes, 126 + i), BitAt(kWorkedExample, i)) << i;
  }
  // The mask leaves out the two upper bits, which already belong to the second record.
  EXPECT_EQ(bytes[15] & 0x3F, 0x1A);  // the first record's last six bits
  EXPECT_EQ(bytes[31] >> 4, 0);       // zeros above the stream's last bit
}

// The cases fit one rule: at least two of the own pits hold seeds, and some pit p holds more than
// 7 - p, enough to pass the store. {7, 1, 0, 0, 0, 0} is kept because pit 1 has 7 against 6; in
// {6, 5, 4, 3, 2, 1} every pit is exactly at its limit.
TEST(SaveFilter, KeepsOnlyPositionsWorthRemembering) {
  struct Case {
    std::array<int, 6> own;
    bool kept;
  };
  const Case cases[] = {
      {{6, 6, 6, 6, 6, 6}, true},                               // the start position
      {{6, 5, 4, 3, 2, 1}, false},                              // every pit within its reach of the store
      {{7, 0, 0, 0, 0, 0}, false},                              // only one pit holds seeds
      {{7, 1, 0, 0, 0, 0}, true},  {{1, 0, 0, 0, 0, 2}, true},  // pit 6 with two seeds passes the store
      {{0, 0, 0, 0, 0, 0}, false}, {{0, 0, 5, 4, 0, 0}, true},
  };
  for (const Case& c : cases) {
    BrainRec rec = RecordOf({c.own[0], c.own[1], c.own[2], c.own[3], c.own[4], c.own[5], 3, 3, 3, 3, 3, 3}, {}, {});
    EXPECT_EQ(PassesSaveFilter(rec), c.kept) << c.own[0] << c.own[1] << c.own[2] << c.own[3] << c.own[4] << c.own[5];
  }
  BrainRec oversized = WorkedExampleRecord();
  // 100 needs three digits and a cell has two, so the record is refused and not cut or scaled as a
  // counter would be.
  oversized.Cells[9] = 100;
  EXPECT_FALSE(PassesSaveFilter(oversized));
}

// Even a save with no records writes a byte, which keeps it apart from a file of no bytes; that
// one is read as damage.
TEST(SaveFilter, MemoryWithNothingToKeepIsOneZeroByte) {
  PositionMemory brain;
  brain.Append(RecordOf({6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1}, {1}, {1}));
  brain.Append(RecordOf({7, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {1}, {1}));
  const Bytes bytes = EncodeBrain(brain);
  EXPECT_EQ(bytes, Bytes{0x00});
  PositionMemory back;
  // Filled beforehand, so that the check below shows the decoder clearing what the memory held.
  back.Append(WorkedExampleRecord());
  EXPECT_FALSE(DecodeBrain(bytes, back).damage);
  EXPECT_TRUE(back.empty());
}

// A record takes at least 60 bits, so one byte cannot hold one. The digit "0" is left out because
// it marks the legacy text form, where a lone "0" is a record cut short and so damage.
TEST(PackedForm, AnyOneByteFileOtherThanZeroDigitIsEmpty) {
  for (int b = 0; b < 256; ++b) {
    if (b == '0') continue;
    PositionMemory brain;
    const DecodeOutcome out = DecodeBrain(Bytes{static_cast<std::uint8_t>(b)}, brain);
    EXPECT_FALSE(out.damage) << b;
    EXPECT_TRUE(brain.empty()) << b;
  }
}

TEST(PackedForm, CutShortLosesOnlyTheIncompleteLastRecord) {
  PositionMemory brain;
  brain.Append(WorkedExampleRecord());
  BrainRec second = WorkedExampleRecord();
  // "017" takes five bits more than "000", so the second record has 131 bits and the whole 257, in
  // 33 bytes. The longest cut, 32 bytes, lacks a single bit and must still drop that record.
  second.Played[2] = 17;
  brain.Append(second);
  const Bytes whole = EncodeBrain(brain);
  for (std::size_t size = 1; size < whole.size(); ++size) {
    PositionMemory back;
    const DecodeOutcome out = DecodeBrain(std::span(whole).first(size), back);
    EXPECT_FALSE(out.damage);
    // The first record ends at bit 126, inside byte 16.
    EXPECT_EQ(back.size(), size >= 16 ? 1u : 0u) << size;
    if (!back.empty()) {
      EXPECT_EQ(back[0], WorkedExampleRecord());
    }
  }
}

// Won equals Played in `ones`, which leaves no slack: if the cut first digit of Won[3] = 111 were
// taken for a 2, it would mean at least 200 won of 111 played and be reported as damage.
TEST(PackedForm, CutInsideAOneDigitIsNoDamage) {
  // A "1" is 1 1: cut after its first bit it is not yet told from 2 to 9,
  // and only the smallest digit it can be keeps a record from a game one.
  const BrainRec ones = RecordOf({11, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 10}, {1, 11, 111, 1, 1, 1}, {1, 11, 111, 1, 1, 1});
  std::mt19937 random(23);
  // First records of differing lengths move the start of `ones` within its byte, so that the cuts
  // fall inside different digits.
  for (int lead = 0; lead < 24; ++lead) {
    BrainRec first;
    // A record the filter drops would not be written, and back[k] would no longer stand for
    // brain[k].
    do {
      first = RandomRecord(random, false);
    } while (!PassesSaveFilter(first));
    PositionMemory brain;
    brain.Append(first);
    brain.Append(ones);
    const Bytes whole = EncodeBrain(brain);
    for (std::size_t size = 1; size <= whole.size(); ++size) {
      SCOPED_TRACE("lead " + std::to_string(lead) + ", cut after " + std::to_string(size) + " bytes");
      PositionMemory back;
      const DecodeOutcome out = DecodeBrain(std::span(whole).first(size), back);
      // The message is built only when the check fails, so `damage` is dereferenced only when it
      // is set.
      EXPECT_FALSE(out.damage) << *out.damage;
      ASSERT_LE(back.size(), 2u);
      for (std::size_t k = 0; k < back.size(); ++k) EXPECT_EQ(back[k], brain[k]);
    }
  }
}

// Text, or anything else, taken for the packed form decodes into records no
// game can make: the first such record is where the damage starts.
TEST(PackedForm, ARecordNoGameMakesIsWhereTheDamageStarts) {
  const BrainRec crowded = RecordOf({9, 9, 9, 9, 9, 9, 9, 9, 9, 0, 0, 0}, {1}, {1});  // 81 seeds
  const BrainRec overwon = RecordOf({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {4, 2}, {3, 5});
  const BrainRec seedless = RecordOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, {});
  const BrainRec from_empty = RecordOf({6, 6, 0, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {4, 0, 7}, {3, 0, 7});
  // Writes the records directly, past the filter that EncodeBrain applies; otherwise the
  // impossible ones would never reach the stream.
  auto packed = [](std::vector<BrainRec> recs) {
    Bytes out;
    PackedWriter w(out);
    for (const BrainRec& r : recs) w.WriteRecord(r);
    w.Finish();
    return out;
  };
  // Damage well past the first piece the reader takes at a time.
  std::vector<BrainRec> long_run(500, WorkedExampleRecord());
  // The 500 records before this one take 63,000 bits, or 7,875 bytes. The 100 good ones after it
  // must not be taken, since reading does not resume after damage.
  long_run.push_back(crowded);
  long_run.insert(long_run.end(), 100, WorkedExampleRecord());
  const std::string readme = "# Quorin\n\nA small mancala board game with a computer that learns.\n";
  struct Case {
    const char* name;
    Bytes bytes;
    std::size_t kept;
    const char* says;
  };
  const Case cases[] = {
      {"text", Bytes(readme.begin(), readme.end()), 0, "record 1 cannot come from a game"},
      // Too short for one whole record: what there is of it already fails.
      {"hello world", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '\n'}, 0, "record 1 cannot come"},
      {"crowded second", packed({WorkedExampleRecord(), crowded}), 1,
       "record 2 cannot come from a game: its pits hold 81"},
      {"won above played", packed({WorkedExampleRecord(), WorkedExampleRecord(), overwon}), 2,
       "record 3 cannot come from a game: move 2 was not lost in 5 of 2 games"},
      {"crowded far in", packed(long_run), 500, "record 501 cannot come from a game: its pits hold 81"},
      {"no seeds", packed({WorkedExampleRecord(), seedless}), 1,
       "record 2 cannot come from a game: its pits are all empty"},
      {"played from an empty pit", packed({WorkedExampleRecord(), from_empty}), 1,
       "record 2 cannot come from a game: move 3 was played in 7 games from an empty pit"},
      // The first record of zeros is the guard, the next no memory.
      {"zero bytes", Bytes(100'000, 0), 0, "record 1 cannot come from a game: its pits are all empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PositionMemory brain;
    const DecodeOutcome out = DecodeBrain(c.bytes, brain);
    EXPECT_FALSE(out.text_brain);
    // This must stop the test on failure, because the next line dereferences `damage`.
    ASSERT_TRUE(out.damage);
    EXPECT_NE(out.damage->find(c.says), std::string::npos) << *out.damage;
    EXPECT_EQ(brain.size(), c.kept);
    // Every reader stops there.
    std::size_t taken = 0;
    // DecodeRecords hands over records one at a time and must stop at the same record, with the
    // same message, as the reader that fills a memory.
    const DecodeOutcome records = DecodeRecords(c.bytes, [&taken](const BrainRec&) { ++taken; });
    EXPECT_EQ(records.damage, out.damage);
    EXPECT_EQ(taken, c.kept);
  }
  // Such records are never written, so what is written reads back whole.
  PositionMemory brain;
  brain.Append(crowded);
  brain.Append(overwon);
  brain.Append(from_empty);
  // The own pits of all three would pass the rule on reach, so it is the impossible seeds or
  // counters that keep them out. What remains is the one byte of an empty memory.
  EXPECT_EQ(EncodeBrain(brain), Bytes{0x00});
}

TEST(PackedForm, StreamEndingOnAByteBoundaryGetsAZeroByte) {
  // 60 digits of which n are "1": 60 + n bits. n = 4 gives 64 bits exactly.
  PositionMemory brain;
  // The two 11s supply the four ones. They also put seeds in two pits, one of them beyond its
  // reach, so the record gets through the save filter.
  brain.Append(RecordOf({11, 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, {}));
  const Bytes bytes = EncodeBrain(brain);
  // Eight bytes of data and the closing one. Its eight zero bits look like the start of another
  // record, which the reader must drop as incomplete.
  ASSERT_EQ(bytes.size(), 9u);
  EXPECT_EQ(bytes[8], 0);
  PositionMemory back;
  DecodeBrain(bytes, back);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0], brain[0]);
}

// A legacy record is 62 characters and a line end of two. The text form is recognised by its first
// byte being the digit "0", which the "06" of the first record provides. The third record holds 9
// + 63 = 72 seeds, exactly the most a game has.
TEST(LegacyForm, ReadsRecordsOfSixtyFourBytesIgnoringCellSevenAndLineEnds) {
  const std::vector<BrainRec> recs = {
      RecordOf({6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6}, {4, 0, 1, 0, 0, 12}, {3, 0, 0, 0, 0, 5}),
      RecordOf({0, 1, 0, 0, 0, 3, 9, 8, 7, 6, 5, 4}, {0, 999, 0, 0, 0, 1}, {0, 998, 0, 0, 0, 0}),
      RecordOf({9, 0, 0, 0, 63, 0, 0, 0, 0, 0, 0, 0}, {}, {}),
  };
  const char* filler[][2] = {{"00", "\r\n"}, {"??", "zz"}, {"\xff\x00", "\x00\x00"}};
  for (auto& f : filler) {
    std::string text;
    // The length 2 is given because one filler contains zero bytes; building the string from the
    // pointer alone would stop at the first of them.
    for (const BrainRec& r : recs) text += LegacyText(r, std::string(f[0], 2)) + std::string(f[1], 2);
    ASSERT_EQ(text.size(), 64 * recs.size());
    PositionMemory brain;
    const DecodeOutcome out = DecodeBrain(AsBytes(text), brain);
    EXPECT_TRUE(out.text_brain);
    EXPECT_FALSE(out.damage) << *out.damage;
    ASSERT_EQ(brain.size(), recs.size());
    for (std::size_t i = 0; i < recs.size(); ++i) EXPECT_EQ(brain[i], recs[i]);
  }
}

// Cell 7 puts the counters two characters later than in the packed layout: Played[1] starts at 26
// and Played[2] at 29. A record is kept once its 62 characters are there, even if its line end is
// missing, but the missing line end is still reported.
TEST(LegacyForm, DamageKeepsTheRecordsBeforeIt) {
  const BrainRec a = RecordOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}, {1, 2, 3}, {1, 1, 1});
  const BrainRec b = RecordOf({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {5}, {4});
  const std::string two = LegacyText(a, "00") + "\r\n" + LegacyText(b, "00") + "\r\n";
  std::string bad_field = two;
  bad_field[64 + 30] = 'x';  // record 2, Played[2]
  std::string bad_sign = two;
  bad_sign[64 + 26] = '-';  // record 2, Played[1]
  // Record 2 with its pit 1 emptied: its five games were played from nothing.
  std::string from_empty = two;
  from_empty[64] = from_empty[64 + 1] = '0';
  // These are digit characters, not zero bytes, so they are read as text. No guard is skipped
  // here, and the very first record is the one refused.
  const std::string zeros(64 * 3, '0');
  struct Case {
    std::string text;
    std::size_t kept;
    std::string says;
  };
  const Case cases[] = {
      {"0", 0, "inside record 1"},
      {two.substr(0, 40), 0, "inside record 1"},
      {two.substr(0, 64 + 61), 1, "inside record 2"},
      {two.substr(0, 62), 1, "line end after record 1"},  // its text is whole: kept
      {two.substr(0, 64 + 63), 2, "line end after record 2"},
      {bad_field, 1, "record 2 holds \"0x0\""},
      {bad_sign, 1, "record 2 holds \"-05\""},
      {from_empty, 1, "record 2 cannot come from a game: move 1 was played in 5 games from an empty pit"},
      {zeros, 0, "record 1 cannot come from a game: its pits are all empty"},
  };
  for (const Case& c : cases) {
    PositionMemory brain;
    const DecodeOutcome out = DecodeBrain(AsBytes(c.text), brain);
    ASSERT_TRUE(out.damage) << c.text.size();
    EXPECT_NE(out.damage->find(c.says), std::string::npos) << *out.damage;
    ASSERT_EQ(brain.size(), c.kept) << *out.damage;
    if (c.kept > 0) {
      EXPECT_EQ(brain[0], a);
    }
    if (c.kept > 1) {
      EXPECT_EQ(brain[1], b);
    }
  }
  PositionMemory brain;
  const DecodeOutcome empty = DecodeBrain({}, brain);
  ASSERT_TRUE(empty.damage);
  EXPECT_EQ(*empty.damage, "it is empty");
}

// Both counters shrink together so that won / played stays as close as three digits allow. For
// 2000 and 1000 the 999 games cannot be halved, so 998 and 499 are chosen.
TEST(Counters, AboveNineHundredNinetyNineKeepTheirRatio) {
  struct Case {
    std::int32_t played, won, want_played, want_won;
  };
  const Case cases[] = {
      {999, 998, 999, 998},    // fits as it is
      {1000, 1000, 999, 999},  // every game not lost
      {1001, 0, 999, 0},       // every game lost
      {2000, 1000, 998, 499},  // one half exactly, with as many games as fit
      {3000, 1000, 999, 333},  // one third
      {1500, 1, 999, 1},       // nearer than none won
  };
  for (const Case& c : cases) {
    const CounterPair got = FitCounters(c.played, c.won);
    EXPECT_EQ(got.played, c.want_played) << c.played << "/" << c.won;
    EXPECT_EQ(got.won, c.want_won) << c.played << "/" << c.won;
  }
  std::mt19937 random(3);
  for (int n = 0; n < 2000; ++n) {
    const std::int32_t played = std::uniform_int_distribution<std::int32_t>(1000, 5'000'000)(random);
    const std::int32_t won = std::uniform_int_distribution<std::int32_t>(0, played)(random);
    const CounterPair got = FitCounters(played, won);
    ASSERT_LE(got.played, 999);
    // Any ratio that fits in 499 games or fewer also fits in twice as many, so a result with as
    // many games as possible cannot fall below 500.
    ASSERT_GE(got.played, 500);
    // More won than played would make the reader refuse the record as one no game can make.
    ASSERT_LE(got.won, got.played);
    // No worse than the plain scaling to 999 games.
    const double ratio = double(won) / played;
    const double plain = std::round(ratio * 999) / 999;
    // The small margin only absorbs the rounding of the double arithmetic.
    ASSERT_LE(std::abs(double(got.won) / got.played - ratio), std::abs(plain - ratio) + 1e-12);
  }
}

TEST(RoundTrip, WrittenMemoryReadsBackAsWritten) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 50; ++trial) {
    PositionMemory brain;
    const int n = std::uniform_int_distribution<int>(0, 300)(random);
    for (int i = 0; i < n; ++i) brain.Append(RandomRecord(random, i % 7 == 0));
    PositionMemory back;
    const DecodeOutcome out = DecodeBrain(EncodeBrain(brain), back);
    EXPECT_FALSE(out.text_brain);
    EXPECT_FALSE(out.damage);
    // Strings are compared and not records, because counters above 999 come back fitted and would
    // differ from those in `brain`.
    EXPECT_EQ(RecordStrings(back), SavedRecordStrings(brain));
  }
}

// The digits 0000100 give the bits 0 0 0 0 1 1 0 0, lowest first, which is 0x30, the character
// "0". Without a guard the reader would take such a file for legacy text.
TEST(RoundTrip, PackedFileThatWouldBeginWithZeroDigitStillReadsBack) {
  // Record strings beginning "0000100" start the stream with the byte "0".
  const BrainRec first = RecordOf({0, 0, 10, 5, 0, 0, 1, 2, 3, 4, 5, 6}, {0, 0, 1, 2}, {0, 0, 1, 0});
  const BrainRec second = RecordOf({0, 0, 12, 0, 0, 0, 6, 6, 6, 6, 6, 6}, {0, 0, 3}, {0, 0, 3});  // one pit: dropped
  Bytes alone;
  PackedWriter probe(alone);
  probe.WriteRecord(first);
  probe.Finish();
  ASSERT_EQ(alone[0], '0');

  PositionMemory brain;
  // This record comes first in memory but is dropped, so the need for a guard must be judged by
  // the first record actually written.
  brain.Append(second);
  brain.Append(first);
  brain.Append(WorkedExampleRecord());
  const Bytes bytes = EncodeBrain(brain);
  // The guard is a record of zeros put in front, 60 zero bits, so the first byte can no longer be
  // "0".
  EXPECT_EQ(bytes[0], 0x00);
  PositionMemory back;
  const DecodeOutcome out = DecodeBrain(bytes, back);
  EXPECT_FALSE(out.text_brain);
  EXPECT_FALSE(out.damage);
  // Neither the guard nor the dropped record is counted. As the guard is not kept in memory, the
  // next save has to add it again to give the same bytes.
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0], first);
  EXPECT_EQ(back[1], WorkedExampleRecord());
  // Saved again, the same bytes.
  EXPECT_EQ(EncodeBrain(back), bytes);
}

}  // namespace
}  // namespace quorin
