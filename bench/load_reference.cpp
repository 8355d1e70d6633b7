// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor a load of the memory file is measured against (bench/load.sh):
// a fresh table of N 32-byte slots, mapped as the memory maps its table, and
// one record written into each of N slots picked by a hash, so in scattered
// order. That is the page faults and one cache miss a record, and nothing
// else. Run as a process of its own, like `quorin-cli check`, so that both
// meet the system's memory alike.
//   load-reference N [THREADS]   THREADS 0 (the default): one for each
//                                processor the process may use, at most 8
#include <cstdio>
#include <cstdlib>

#include "quorin/parallel/parallel.h"
#include "record_table.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: load-reference N [THREADS]\n", stderr);
    return 2;
  }
  const auto n = static_cast<std::size_t>(std::atoll(argv[1]));
  const unsigned asked = argc == 3 ? static_cast<unsigned>(std::atoi(argv[2])) : 0;
  const unsigned threads = asked != 0 ? asked : quorin::WorkerThreads(8);
  using quorin::detail::Slot;
  __extension__ typedef unsigned __int128 Wide;
  auto* table = static_cast<Slot*>(quorin::detail::AllocateRecords(n * sizeof(Slot)));
  quorin::RunParts(threads, threads, [&](std::size_t t) {
    Slot rec{};
    rec.info = quorin::detail::kInline;
    for (std::size_t i = t; i < n; i += threads) {
      // splitmix64's finaliser, as the memory hashes its keys.
      std::uint64_t x = i + 0x9e3779b97f4a7c15ULL;
      x = (x ^ x >> 30) * 0xbf58476d1ce4e5b9ULL;
      x = (x ^ x >> 27) * 0x94d049bb133111ebULL;
      x ^= x >> 31;
      rec.key[0] = static_cast<std::uint8_t>(i);
      table[static_cast<std::size_t>((static_cast<Wide>(x) * n) >> 64)] = rec;
    }
  });
  std::size_t held = 0;
  for (std::size_t i = 0; i < n; i += 4096) held += table[i].info;
  std::printf("%zu\n", held);
  return 0;
}
