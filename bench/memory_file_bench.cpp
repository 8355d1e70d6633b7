// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Load and save of the memory file, in MB/s of file and records/s: the codec
// alone, and through a real file (the save's fsync included). Beside the
// load: reading the same file and nothing else, as `cat` does, and the
// process memory each loaded record takes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/memory_on_disk.h"
#include "quorin/memory_file/record_codec.h"

namespace quorin {
namespace {

// Records like those a trained memory holds (about 11 bytes each packed):
// positions of a game that pass the save filter, and mostly one move made
// from each, a few times at most.
PositionMemory MakeMemory(std::size_t n) {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> seeds(0, 9), move(1, 6);
  PositionMemory brain;
  while (brain.size() < n) {
    BrainRec rec;
    for (int c : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13}) rec.Cells[c] = static_cast<std::uint8_t>(seeds(random));
    rec.Cells[1] = static_cast<std::uint8_t>(7 + seeds(random));
    const int j = move(random);
    rec.Played[j] = 1 + (random() % 8 == 0 ? static_cast<int>(random() % 30) : 0);
    rec.Won[j] = random() % 2 == 0 ? rec.Played[j] : 0;
    if (PassesSaveFilter(rec)) brain.Append(rec);
  }
  return brain;
}

// Built once per size: a memory of ten million records takes a while.
const PositionMemory& SharedMemory(std::size_t n) {
  static std::map<std::size_t, std::unique_ptr<PositionMemory>> made;
  auto& m = made[n];
  if (!m) m = std::make_unique<PositionMemory>(MakeMemory(n));
  return *m;
}

// Resident bytes of this process.
std::size_t Resident() {
  std::ifstream statm("/proc/self/statm");
  std::size_t size = 0, resident = 0;
  statm >> size >> resident;
  return resident * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

void Count(benchmark::State& state, std::size_t bytes, std::size_t records) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * records));
  state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_EncodeBrain(benchmark::State& state) {
  const PositionMemory& brain = SharedMemory(static_cast<std::size_t>(state.range(0)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto out = EncodeBrain(brain);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  Count(state, bytes, brain.size());
}

void BM_DecodeBrain(benchmark::State& state) {
  const PositionMemory& brain = SharedMemory(static_cast<std::size_t>(state.range(0)));
  const auto bytes = EncodeBrain(brain);
  PositionMemory back;
  for (auto _ : state) {
    DecodeBrain(bytes, back);
    benchmark::DoNotOptimize(back.size());
  }
  Count(state, bytes.size(), brain.size());
}

// The reader alone, without building the memory's index.
void BM_DecodeRecords(benchmark::State& state) {
  const PositionMemory& brain = SharedMemory(static_cast<std::size_t>(state.range(0)));
  const auto bytes = EncodeBrain(brain);
  for (auto _ : state) {
    std::size_t cells = 0;
    DecodeRecords(bytes, [&cells](const BrainRec& rec) { cells += rec.Cells[1]; });
    benchmark::DoNotOptimize(cells);
  }
  Count(state, bytes.size(), brain.size());
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorin-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::filesystem::path File() const { return path_ / kMemoryFileName; }

 private:
  std::filesystem::path path_;
};

class SilentReport final : public ErrorReport {
 public:
  void Report(std::string_view) override { std::abort(); }
};

void BM_SaveBrain(benchmark::State& state) {
  const PositionMemory& brain = SharedMemory(static_cast<std::size_t>(state.range(0)));
  TempFolder folder;
  SilentReport report;
  for (auto _ : state) SaveBrain(brain, folder.File(), report);
  Count(state, std::filesystem::file_size(folder.File()), brain.size());
}

// The save of a copy that finds another copy's file in place of the one it
// read: the file read again, the memory read at start-up decoded, both
// merged with this copy's and the result written. Beside BM_SaveBrain, what
// a save costs when it must keep another copy's learning.
void BM_SaveMerging(benchmark::State& state) {
  const PositionMemory& brain = SharedMemory(static_cast<std::size_t>(state.range(0)));
  TempFolder folder;
  SilentReport report;
  SaveBrain(brain, folder.File(), report);
  PositionMemory read;
  MemoryOnDisk disk;
  LoadMemoryFile(read, folder.File(), report, &disk);
  for (auto _ : state) {
    state.PauseTiming();
    SaveBrain(brain, folder.File(), report);  // the other copy's save
    MemoryOnDisk seen = disk;
    state.ResumeTiming();
    SaveLearnt(brain, folder.File(), report, seen, false);
  }
  Count(state, std::filesystem::file_size(folder.File()), brain.size());
  // What the copy keeps for it while it plays: the file's bytes as read.
  state.counters["kept_bytes"] = static_cast<double>(disk.bytes.size());
}

// One memory file per size, written once.
const std::filesystem::path& SharedFile(std::size_t n) {
  static TempFolder folder;
  static std::map<std::size_t, std::filesystem::path> files;
  auto& f = files[n];
  if (f.empty()) {
    f = folder.File().string() + "." + std::to_string(n);
    SilentReport report;
    SaveBrain(SharedMemory(n), f, report);
  }
  return f;
}

void BM_LoadBrain(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::filesystem::path& file = SharedFile(n);
  SilentReport report;
  for (auto _ : state) {
    PositionMemory back;
    LoadBrain(back, file, report);
    benchmark::DoNotOptimize(back.size());
  }
  // What a loaded memory keeps: process memory before and after one more load.
  ::malloc_trim(0);
  const std::size_t before = Resident();
  PositionMemory kept;
  LoadBrain(kept, file, report);
  ::malloc_trim(0);
  state.counters["bytes_per_record"] = static_cast<double>(Resident() - before) / static_cast<double>(kept.size());
  state.counters["held_per_record"] = static_cast<double>(kept.BytesHeld()) / static_cast<double>(kept.size());
  Count(state, std::filesystem::file_size(file), n);
}

// The reference: the same file read and thrown away, in pieces as `cat`
// reads it.
void BM_ReadFile(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::filesystem::path& file = SharedFile(n);
  std::vector<char> piece(128 << 10);
  for (auto _ : state) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    while (::read(fd, piece.data(), piece.size()) > 0) {
    }
    ::close(fd);
  }
  Count(state, std::filesystem::file_size(file), n);
}

BENCHMARK(BM_EncodeBrain)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBrain)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeRecords)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBrain)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveMerging)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadBrain)->Arg(10'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadFile)->Arg(10'000)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace quorin

BENCHMARK_MAIN();
