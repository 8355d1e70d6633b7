// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One input through the memory file's reader: shared by the fuzzer and by
// the test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorin {

// Reads `data` as a memory file and checks what must hold for any input:
// every record read is one a game can make, and what was read, saved again, reads back
// as the records the save keeps. Aborts when it does not.
void FuzzMemoryFile(const std::uint8_t* data, std::size_t size);

}  // namespace quorin
