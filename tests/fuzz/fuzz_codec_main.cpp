// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// libFuzzer's entry point for the codec's round trip.
#include "record_codec_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorin::FuzzRecordCodec(data, size);
  return 0;
}
