// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// One input through the codec's round trip: shared by its fuzzer and by the
// test that replays the corpus.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorin {

// Takes `data` both as a memory file and as records with counters of any
// size, and checks that read -> write -> read keeps what the save keeps, a
// second write gives the same bytes, and counters above 999 keep the
// nearest ratio. Aborts when it does not.
void FuzzRecordCodec(const std::uint8_t* data, std::size_t size);

}  // namespace quorin
