// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory_file_fuzz_entry.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quorin/memory_file/record_codec.h"

namespace quorin {
namespace {

// Ends the process through abort, so a broken check shows up as a crash and nothing after it runs.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "memory file fuzz: %s\n", what);
  std::abort();
}

}  // namespace

void FuzzMemoryFile(const std::uint8_t* data, std::size_t size) {
  PositionMemory brain;
  const DecodeOutcome outcome = DecodeBrain(std::span(data, size), brain);
  // The size test comes first, so data[0] is not read for an empty input.
  if (outcome.text_brain != (size > 0 && data[0] == '0')) Fail("form told wrongly");
  if (size == 0 && !outcome.damage) Fail("an empty file was not damage");
  // What is read is always a memory a game could have made.
  for (const BrainRec& rec : brain)
    if (!FromAGame(rec)) Fail("a record no game makes was read");

  // Shared out in small parts, the file reads as it reads in pieces.
  if (size > 1) {
    // The last byte of the input picks the sharing, so a replayed input is split the same way
    // again. For 0x25 (37) that gives part_bytes 6, threads 1, parts 11 and meet_bits 14; from 128
    // up meet_bits is 4096.
    const std::uint8_t knob = data[size - 1];
    const DecodeSharing sharing{.part_bytes = 1u + knob % 16u,
                                .threads = 1u + (knob >> 4 & 1u),
                                .parts = 2u + (knob >> 5) * 9u,
                                .meet_bits = knob >> 7 ? 4096u : 1u + knob % 24u};
    PositionMemory shared;
    const DecodeOutcome in_parts = DecodeBrain(std::span(data, size), shared, sharing);
    if (in_parts.text_brain != outcome.text_brain || in_parts.damage != outcome.damage)
      Fail("read in parts, a file told another damage");
    // Checked before the loop, which indexes both memories by the same i.
    if (shared.size() != brain.size()) Fail("read in parts, a file gave another number of records");
    for (std::size_t i = 0; i < brain.size(); ++i) {
      const BrainRec want = brain[i], got = shared[i];
      if (CreaStFrom(got) != CreaStFrom(want)) Fail("read in parts, a record changed");
      // The lookups are compared with each other, not with `want`, so nothing here assumes that
      // Find returns record i itself.
      const std::optional<BrainRec> a = brain.Find(want.Cells, 1), b = shared.Find(want.Cells, 1);
      if (!a || !b || CreaStFrom(*a) != CreaStFrom(*b)) Fail("read in parts, a position found another record");
    }
  }

  // The records the save filter passes, in memory order: the reread file must match them in
  // number, content and order.
  std::vector<std::string> kept;
  for (const BrainRec& rec : brain) {
    const std::string s = CreaStFrom(rec);
    if (s.size() != kRecordDigits) Fail("a record string is not 60 digits");
    if (PassesSaveFilter(rec)) kept.push_back(s);
  }
  const std::vector<std::uint8_t> saved = EncodeBrain(brain);
  // A leading '0' is what marks the text form, and an empty file counts as damage, so a save may
  // be neither.
  if (saved.empty() || saved[0] == '0') Fail("a saved file would be read as the legacy form");
  PositionMemory back;
  const DecodeOutcome again = DecodeBrain(saved, back);
  if (again.damage || again.text_brain) Fail("a saved file did not read back cleanly");
  if (back.size() != kept.size()) Fail("a saved file read back with another number of records");
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (CreaStFrom(back[i]) != kept[i]) Fail("a saved record read back changed");
  }
}

}  // namespace quorin
