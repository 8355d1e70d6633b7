// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work shared out among threads, and the memory's table filled by one
// thread for each share of the hash range: whatever the threads, the
// result is the one of doing it all in order.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "quorin/engine/position_memory.h"
#include "quorin/parallel/parallel.h"

namespace quorin {
namespace {

TEST(RunParts, EveryPartRunsOnceWhateverTheThreads) {
  struct Case {
    std::size_t parts;
    unsigned threads;
  };
  for (const Case c : {Case{0, 4}, Case{1, 4}, Case{7, 3}, Case{100, 8}, Case{5, 1}, Case{3, 0}}) {
    std::vector<std::atomic<int>> ran(c.parts);
    RunParts(c.parts, c.threads, [&](std::size_t p) { ++ran[p]; });
    for (std::size_t p = 0; p < c.parts; ++p) EXPECT_EQ(ran[p], 1) << p << " of " << c.parts << " parts";
  }
}

TEST(RunParts, APartsExceptionIsThrownOnceEveryThreadHasEnded) {
  std::atomic<int> started{0}, ended{0};
  EXPECT_THROW(RunParts(12, 4,
                        [&](std::size_t p) {
                          ++started;
                          if (p == 5) throw std::runtime_error("part 5");
                          std::mt19937 busy(static_cast<unsigned>(p));
                          for (int k = 0; k < 100'000; ++k) busy();
                          ++ended;
                        }),
               std::runtime_error);
  // Nothing is still running: every part begun but the failed one has ended.
  EXPECT_EQ(ended, started - 1);
}

bool Same(const BrainRec& a, const BrainRec& b) {
  return a.Cells == b.Cells && a.Played == b.Played && a.Won == b.Won && a.Mark == b.Mark;
}

// Positions from a small set, so that many are met again, and from a large one.
BrainRec RandomRecord(std::mt19937& random) {
  BrainRec rec;
  const bool common = random() % 2 == 0;
  for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13})
    rec.Cells[c] = static_cast<std::uint8_t>(common ? (c < 7 ? random() % 3 : 1) : random() % 12);
  rec.Cells[1] = static_cast<std::uint8_t>(rec.Cells[1] + 7);
  for (int j = 1; j <= 6; ++j) {
    rec.Played[j] = static_cast<std::int32_t>(random() % 1000);
    rec.Won[j] = static_cast<std::int32_t>(random() % (rec.Played[j] + 1));
  }
  return rec;
}

void ExpectSame(const PositionMemory& got, const PositionMemory& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    ASSERT_TRUE(Same(got[i], want[i])) << "record " << i;
    const std::optional<BrainRec> found = got.Find(want[i].Cells, 1), wanted = want.Find(want[i].Cells, 1);
    ASSERT_TRUE(found && wanted && Same(*found, *wanted)) << "the position of record " << i;
  }
}

PositionMemory::LoadedRecord Loaded(const BrainRec& rec) {
  PositionMemory::LoadedRecord loaded;
  int k = 0;
  for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) loaded.key[k++] = rec.Cells[c];
  for (int j = 1; j <= 6; ++j) {
    loaded.counters[j - 1] = static_cast<std::uint16_t>(rec.Played[j]);
    loaded.counters[j + 5] = static_cast<std::uint16_t>(rec.Won[j]);
  }
  return loaded;
}

TEST(BulkLoad, MakesTheMemoryAppendingMakes) {
  std::mt19937 random(5);
  for (unsigned threads : {1u, 2u, 3u}) {
    for (std::size_t n : {0, 1, 60, 4000}) {
      for (bool held_before : {false, true}) {
        SCOPED_TRACE(std::to_string(threads) + " threads, " + std::to_string(n) + " records" +
                     (held_before ? ", some held before" : ""));
        PositionMemory want, got, batched;
        if (held_before) {
          for (int k = 0; k < 5; ++k) {
            const BrainRec rec = RandomRecord(random);
            for (PositionMemory* m : {&want, &got, &batched}) m->Append(rec);
          }
        }
        // The list in runs of any length, handed over in batches of any
        // length, and records past the n taken.
        const std::size_t runs = 1 + random() % 6, listed = n + random() % 30;
        PositionMemory::BulkLoader loader(runs, threads,
                                          [threads](std::size_t parts, const std::function<void(std::size_t)>& part) {
                                            RunParts(parts, threads, part);
                                          });
        std::vector<PositionMemory::LoadedRecord> all;
        std::size_t run = 0;
        for (std::size_t place = 0; place < listed;) {
          if (run + 1 < runs && random() % (listed / runs + 1) == 0) ++run;
          std::vector<PositionMemory::LoadedRecord> batch(std::min<std::size_t>(1 + random() % 70, listed - place));
          for (PositionMemory::LoadedRecord& rec : batch) {
            const BrainRec made = RandomRecord(random);
            rec = Loaded(made);
            if (all.size() < n) want.Append(made);
            all.push_back(rec);
          }
          loader.Add(run, batch, static_cast<std::uint32_t>(place));
          place += batch.size();
        }
        got.Load(loader, n);
        batched.Append(std::span(all.data(), n));
        ASSERT_NO_FATAL_FAILURE(ExpectSame(got, want));
        ASSERT_NO_FATAL_FAILURE(ExpectSame(batched, want));
        ASSERT_NO_FATAL_FAILURE(ExpectSame(got, want));
        // Play goes on from there alike, through the table's growing.
        for (int game = 0; game < 300; ++game) {
          const BrainRec rec = RandomRecord(random);
          Cells board = rec.Cells;
          board[0] = static_cast<std::uint8_t>(random() % 40);
          board[7] = static_cast<std::uint8_t>(random() % 40);
          for (PositionMemory* m : {&want, &got, &batched}) {
            m->Record(board, 1, 1);
            m->Credit(board);
          }
        }
        ASSERT_NO_FATAL_FAILURE(ExpectSame(got, want));
        ASSERT_NO_FATAL_FAILURE(ExpectSame(batched, want));
      }
    }
  }
}

// The reader of a large file stages a window of records at a time, the
// same loader taking every window; a position met again in a later window
// is a shadow of the first, and damage ends the list in some window.
TEST(BulkLoad, LoadedInWindowsMakesTheMemoryAppendingMakes) {
  std::mt19937 random(11);
  struct Case {
    const char* what;
    std::size_t listed, n;
    bool held_before;
  };
  for (const Case c : {Case{"every record", 3000, 3000, false}, Case{"damaged in the first window", 3000, 7, false},
                       Case{"damaged in a later window", 3000, 2100, false}, Case{"no record", 0, 0, false},
                       Case{"some held before", 1500, 1500, true}}) {
    for (unsigned threads : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(threads) + " threads");
      PositionMemory want, got;
      if (c.held_before) {
        for (int k = 0; k < 5; ++k) {
          const BrainRec rec = RandomRecord(random);
          want.Append(rec);
          got.Append(rec);
        }
      }
      const std::size_t runs = 1 + random() % 4;
      PositionMemory::BulkLoader loader(runs, threads,
                                        [threads](std::size_t parts, const std::function<void(std::size_t)>& part) {
                                          RunParts(parts, threads, part);
                                        });
      got.BeginLoad(loader, c.listed);
      // Windows of any length, each cut into runs in list order; the
      // windows end with the one the damage is in, as the reader's do.
      for (std::size_t place = 0; place < c.listed && place < std::max<std::size_t>(c.n, 1);) {
        const std::size_t window = std::min<std::size_t>(1 + random() % 900, c.listed - place);
        const std::size_t end = place + window;
        for (std::size_t run = 0; place < end; ++run) {
          const std::size_t in_run = run + 1 == runs ? end - place : std::min<std::size_t>(random() % 300, end - place);
          std::vector<PositionMemory::LoadedRecord> batch(in_run);
          for (PositionMemory::LoadedRecord& rec : batch) {
            const BrainRec made = RandomRecord(random);
            rec = Loaded(made);
            if (want.size() < c.n + (c.held_before ? 5 : 0)) want.Append(made);
          }
          loader.Add(run, batch, static_cast<std::uint32_t>(place));
          place += in_run;
        }
        got.LoadWindow(loader, c.n);
      }
      got.FinishLoad(c.n);
      ASSERT_NO_FATAL_FAILURE(ExpectSame(got, want));
      // Play goes on from there alike, and taking back the list's tail
      // (shadows among it) leaves what it leaves of the appended one.
      for (int game = 0; game < 200; ++game) {
        const BrainRec rec = RandomRecord(random);
        Cells board = rec.Cells;
        board[0] = static_cast<std::uint8_t>(random() % 40);
        for (PositionMemory* m : {&want, &got}) {
          m->Record(board, 1, 1);
          m->Credit(board);
        }
      }
      ASSERT_NO_FATAL_FAILURE(ExpectSame(got, want));
      for (PositionMemory* m : {&want, &got}) m->Rewind(m->size() / 2);
      ASSERT_NO_FATAL_FAILURE(ExpectSame(got, want));
    }
  }
}

}  // namespace
}  // namespace quorin
