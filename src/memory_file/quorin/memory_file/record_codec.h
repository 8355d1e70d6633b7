// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two forms of the memory file, in memory: a record as its 60-digit
// string, the prefix code that packs the digits, and the reader of both the
// packed and the legacy text form. No file access here, so the reader can be
// fuzzed and benchmarked on plain bytes.
//
// Record string: view cells 1-6 and 8-13 in two digits each, then Played[1..6]
// and Won[1..6] in three. Digit code, first bit first: "0" = 0, "1" = 1 1,
// d in "2".."9" = 1 0 then the three bits of d - 2, lowest first. The bits of
// all records run on, lowest bit of each byte first; the last byte is always
// written, so a stream of B bits takes B / 8 + 1 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quorin/engine/error_report.h"
#include "quorin/engine/position_memory.h"

namespace quorin {

inline constexpr std::size_t kRecordDigits = 60;       // a record string
inline constexpr std::size_t kLegacyRecordText = 62;   // a legacy record, cell 7 included
inline constexpr std::size_t kLegacyRecordBytes = 64;  // ... and the line end after it
inline constexpr std::int32_t kMaxCounter = 999;       // what three digits hold

// `s` with `fill` put in front until it is `width` long; never cuts.
std::string PADL(std::string_view s, std::size_t width, char fill);

// How many of cells[last - 5 .. last] hold seeds.
int OnlyOne(const Cells& cells, int last);

// Whether a record can come from a game: its twelve pits hold some seeds
// but no more than the 72 there are, no move was played from an empty pit
// of the mover, and no move was not lost more often than it was played. A
// file whose records break this is not a memory, or is one no longer (a
// file of zero bytes, say); the reader stops at the first such record.
bool FromAGame(const BrainRec& rec);

// Whether the writer keeps the record: some pit of the mover holds more
// seeds than it has steps to the store, and at least two pits hold seeds.
// A record no game can make (see FromAGame) is not kept either, so that
// whatever is written reads back whole.
bool PassesSaveFilter(const BrainRec& rec);

// Played and Won of one move as three-digit fields. Above 999 games both
// are scaled down together to the fraction with at most three digits that
// is nearest to Won / Played (the larger of equal ones, so as much of the
// weight of experience as fits is kept); Won never ends above Played.
struct CounterPair {
  std::int32_t played;
  std::int32_t won;
};
// `limit` is what the field holds; smaller limits serve tests that check
// the search against trying every fraction.
CounterPair FitCounters(std::int32_t played, std::int32_t won, std::int32_t limit = kMaxCounter);

// The 60-digit record string (counters fitted as above).
std::string CreaStFrom(const BrainRec& rec);

// Fills the stored cells and counters of `rec` from a record string: the
// 62-character legacy layout when `text_brain`, else the 60-digit one. A
// field that is not a decimal number leaves `rec` partly filled, sets
// `bad_field` to it and returns false.
bool SetListFrom(BrainRec& rec, std::string_view digits, bool text_brain, std::string_view* bad_field = nullptr);

// Assembles the packed bit stream, appended to `out`; `out` holds it whole
// once Finish has been called.
class PackedWriter {
 public:
  explicit PackedWriter(std::vector<std::uint8_t>& out) : out_(out), used_(out.size()) {}

  // One bit (0 or 1).
  void WriteBATE(int bit);
  // The code of every digit of `digits`, in order.
  void WriteSt(std::string_view digits);
  // The code of the record string of `rec`, straight from its numbers.
  void WriteRecord(const BrainRec& rec);
  // The last byte: the bits still held, zeros above them; a zero byte when
  // none are held. Call once, at the end.
  void Finish();

  std::uint64_t BitCount() const { return bits_written_; }

 private:
  void Put(std::uint32_t code, int length);
  // Room for `bytes` more after the bytes in use.
  void Reserve(std::size_t bytes);
  std::vector<std::uint8_t>& out_;
  std::size_t used_;           // bytes of `out_` written; the rest is room
  std::uint64_t pending_ = 0;  // bits not yet in `out_`, first bit lowest; fewer than 32
  int pending_count_ = 0;
  std::uint64_t bits_written_ = 0;
};

// A packed file built record by record: the records that pass the save
// filter, in the order added.
class PackedFileEncoder {
 public:
  explicit PackedFileEncoder(std::size_t records_hint = 0);
  void Add(const BrainRec& rec);
  // The file's bytes; call once, at the end.
  std::vector<std::uint8_t> Finish();

 private:
  std::vector<std::uint8_t> out_;
  PackedWriter writer_;
  bool first_ = true;
};

// The whole packed file for `brain`: the records that pass the save filter,
// in list order.
std::vector<std::uint8_t> EncodeBrain(const PositionMemory& brain);

// What the reader met, beside the records.
struct DecodeOutcome {
  bool text_brain = false;  // the legacy text form
  // Set when the file is damaged: what was wrong, in English, and as facts
  // for the error report.
  std::optional<std::string> damage;
  Why why;
  void Damaged(Why what) {
    damage = EnglishWhy(what);
    why = std::move(what);
  }
  // The errno of a failed read, 0 when none failed; the records before it
  // were taken.
  int read_error = 0;
};

// Where the bytes of a memory file come from. The reader takes them piece
// by piece, so that a file of any size is read in little memory.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to `max` bytes into `into`: how many were read, 0 at the end, -1 on a
  // failure (with errno set).
  virtual std::ptrdiff_t Read(std::uint8_t* into, std::size_t max) = 0;
};

// Hands every record of a memory file of either form to `sink`, in file
// order, up to the first damage. A packed file cut short loses only its
// incomplete last record; one whose record no game can make is damaged
// from that record on.
using RecordSink = std::function<void(const BrainRec&)>;
DecodeOutcome DecodeRecords(ByteSource& source, const RecordSink& sink);
DecodeOutcome DecodeRecords(std::span<const std::uint8_t> bytes, const RecordSink& sink);

// The same, as record strings (what CreaStFrom gives for each record).
using RecordStringSink = std::function<void(std::string_view)>;
DecodeOutcome DecodeRecordStrings(ByteSource& source, const RecordStringSink& sink);

// How DecodeBrain shares a large packed file out among threads. The file is
// cut into parts of `part_bytes` at least, each read by one thread; the
// digit codes have no markers, so each part's reader starts at its first
// bit and meets the stream's own codes within `meet_bits` (at most its
// part's length) or leaves the part to the reader before it. The result is
// the same whatever these are; tests make them small.
struct DecodeSharing {
  std::size_t part_bytes = std::size_t{1} << 16;
  unsigned threads = 0;   // 0: one for each processor the process may use, at most 8
  std::size_t parts = 0;  // the most parts; 0: four a thread in each window of the file
  std::size_t meet_bits = 4096;
};

// Empties `brain` and fills it from the bytes of a memory file, indexed and
// ready for play. `size_hint`, the file's size when known, lets the memory
// take its room at once; a packed file of two parts or more (see
// DecodeSharing) is then read whole and decoded on several threads.
DecodeOutcome DecodeBrain(ByteSource& source, PositionMemory& brain, std::size_t size_hint = 0,
                          const DecodeSharing& sharing = {});
DecodeOutcome DecodeBrain(std::span<const std::uint8_t> bytes, PositionMemory& brain,
                          const DecodeSharing& sharing = {});

// DecodeBrain of a file's bytes held whole already, read where they lie
// rather than copied: `bytes` must be followed by kHeldPad zero bytes.
inline constexpr std::size_t kHeldPad = 16;
DecodeOutcome DecodeHeldBrain(std::span<const std::uint8_t> bytes, PositionMemory& brain,
                              const DecodeSharing& sharing = {});

}  // namespace quorin
