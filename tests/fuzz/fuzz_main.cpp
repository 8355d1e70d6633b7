// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's entry point for the memory file's reader.
#include "memory_file_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorin::FuzzMemoryFile(data, size);
  return 0;
}
