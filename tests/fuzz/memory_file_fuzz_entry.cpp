// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory_file_fuzz_entry.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "quorin/memory_file/record_codec.h"

namespace quorin {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "memory file fuzz: %s\n", what);
  std::abort();
}

}  // namespace

void FuzzMemoryFile(const std::uint8_t* data, std::size_t size) {
  PositionMemory brain;
  const DecodeOutcome outcome = DecodeBrain(std::span(data, size), brain);
  if (outcome.text_brain != (size > 0 && data[0] == '0')) Fail("form told wrongly");
  if (size == 0 && !outcome.damage) Fail("an empty file was not damage");
  // What is read is always a memory a game could have made.
  for (const BrainRec& rec : brain)
    if (!FromAGame(rec)) Fail("a record no game makes was read");

  std::vector<std::string> kept;
  for (const BrainRec& rec : brain) {
    const std::string s = CreaStFrom(rec);
    if (s.size() != kRecordDigits) Fail("a record string is not 60 digits");
    if (PassesSaveFilter(rec)) kept.push_back(s);
  }
  const std::vector<std::uint8_t> saved = EncodeBrain(brain);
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
