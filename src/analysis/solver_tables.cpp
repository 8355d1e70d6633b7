// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The endgame tables: their perfect index, their building layer by layer,
// and their file. A layer is every arrangement of one seed count. A move
// either drops a seed into a store, leading to a layer below that is
// complete already, or keeps its seeds in the mover's row, moving them
// nearer the store; that can only happen finitely often, so within a layer
// the values are found by recursion without a cycle.
#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>

#include "quorin/analysis/solver.h"
#include "quorin/files/atomic_file.h"
#include "quorin/parallel/parallel.h"

namespace quorin {
namespace {

constexpr int kParts = 12;
constexpr int kMaxCount = kSeedsInGame;

// Choose[k][r] = C(r + k, k): arrangements of r seeds in k + 1 pits, or of
// up to r seeds in k pits.
using ChooseTable = std::array<std::array<std::uint64_t, kMaxCount + 2>, kParts + 1>;

constexpr ChooseTable MakeChoose() {
  ChooseTable t{};
  for (int r = 0; r <= kMaxCount + 1; ++r) t[0][r] = 1;
  for (int k = 1; k <= kParts; ++k) {
    t[k][0] = 1;
    for (int r = 1; r <= kMaxCount + 1; ++r) t[k][r] = t[k][r - 1] + t[k - 1][r];
  }
  return t;
}

constexpr ChooseTable kChoose = MakeChoose();

// Index of the first arrangement of `s` seeds: all those with fewer come first.
constexpr std::uint64_t LayerStart(int s) { return s == 0 ? 0 : kChoose[kParts][s - 1]; }

// Rank among the arrangements of the same seed count, in lexicographic
// order with pit 0 most significant.
std::uint64_t RankInLayer(const Pits& p, int s) {
  std::uint64_t rank = 0;
  int r = s;
  for (int i = 0; i < kParts - 1; ++i) {
    const int k = kParts - 1 - i;
    rank += kChoose[k][r] - kChoose[k][r - p[i]];
    r -= p[i];
  }
  return rank;
}

// The next arrangement of the same seed count in rank order.
void NextInLayer(Pits& p) {
  int tail = p[kParts - 1];
  int i = kParts - 2;
  while (i >= 0 && tail == 0) tail += p[i--];
  if (i < 0) return;  // the last one
  ++p[i];
  for (int k = i + 1; k < kParts - 1; ++k) p[k] = 0;
  p[kParts - 1] = static_cast<std::uint8_t>(tail - 1);
}

constexpr std::int8_t kUnknown = -128;

constexpr char kMagic[8] = {'Q', 'R', 'N', 'E', 'N', 'D', 'G', '1'};

// The file's header; the values follow it, one signed byte each.
struct Header {
  char magic[8];
  std::uint32_t max_seeds;
  std::uint32_t reserved;
  std::uint64_t count;
  std::uint64_t checksum;
};
static_assert(sizeof(Header) == 32);

// Four independent lanes of multiply-and-rotate over 8-byte words: fast
// enough that checking a few hundred MB on every load is no burden.
std::uint64_t Checksum(const std::int8_t* data, std::size_t n, std::uint64_t seed) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ULL;
  std::uint64_t h[4] = {seed ^ 0x243F6A8885A308D3ULL, seed ^ 0x13198A2E03707344ULL, seed ^ 0xA4093822299F31D0ULL,
                        seed ^ 0x082EFA98EC4E6C89ULL};
  auto mix = [](std::uint64_t x, std::uint64_t w) {
    x = (x ^ w) * kMul;
    return (x << 31) | (x >> 33);
  };
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    std::uint64_t w[4];
    std::memcpy(w, data + i, 32);
    for (int l = 0; l < 4; ++l) h[l] = mix(h[l], w[l]);
  }
  for (; i < n; ++i) h[i % 4] = mix(h[i % 4], static_cast<std::uint8_t>(data[i]));
  std::uint64_t out = n;
  for (int l = 0; l < 4; ++l) out = mix(out, h[l]);
  return out ^ (out >> 29);
}

std::uint64_t ChecksumOf(const std::int8_t* values, std::size_t n, int max_seeds) {
  return Checksum(values, n, static_cast<std::uint64_t>(max_seeds) * 0x100000001B3ULL);
}

class Builder {
 public:
  Builder(std::vector<std::int8_t>& values) : values_(values) {}

  std::int8_t Value(std::uint64_t index, const Pits& p, int s) {
    std::atomic_ref<std::int8_t> slot(values_[index]);
    std::int8_t v = slot.load(std::memory_order_relaxed);
    if (v != kUnknown) return v;
    int mover = 0;
    for (int k = 0; k < kPitsPerSide; ++k) mover += p[k];
    if (mover == 0 || mover == s) {
      // A side without seeds: the game ended before anyone was to move here.
      v = 0;
    } else {
      int best = -kSeedsInGame - 1;
      for (int j = 0; j < kPitsPerSide; ++j) {
        if (p[j] == 0) continue;
        const Step step = Sow(p, j);
        int value = step.gain;
        if (step.kind != StepKind::kEnd) {
          const int below = SeedsIn(step.next);
          const std::uint64_t next = EndgameTables::IndexOf(step.next);
          // A lower layer is complete; the same layer may still need this value.
          const int rest = below < s ? values_[next] : Value(next, step.next, s);
          value += step.kind == StepKind::kAgain ? rest : -rest;
        }
        best = std::max(best, value);
      }
      v = static_cast<std::int8_t>(best);
    }
    slot.store(v, std::memory_order_relaxed);
    return v;
  }

 private:
  std::vector<std::int8_t>& values_;
};

}  // namespace

std::uint64_t EndgameTables::CountUpTo(int max_seeds) { return kChoose[kParts][max_seeds]; }

std::uint64_t EndgameTables::IndexOf(const Pits& pits) {
  const int s = SeedsIn(pits);
  return LayerStart(s) + RankInLayer(pits, s);
}

Pits EndgameTables::PitsAt(std::uint64_t index) {
  int s = 0;
  while (LayerStart(s + 1) <= index) ++s;
  std::uint64_t rank = index - LayerStart(s);
  Pits p{};
  int r = s;
  for (int i = 0; i < kParts - 1; ++i) {
    const int k = kParts - 1 - i;
    // The largest x whose arrangements below it do not pass `rank`.
    int x = 0;
    while (x < r && kChoose[k][r] - kChoose[k][r - (x + 1)] <= rank) ++x;
    rank -= kChoose[k][r] - kChoose[k][r - x];
    p[i] = static_cast<std::uint8_t>(x);
    r -= x;
  }
  p[kParts - 1] = static_cast<std::uint8_t>(r);
  return p;
}

EndgameTables::EndgameTables(EndgameTables&& o) noexcept { *this = std::move(o); }

EndgameTables& EndgameTables::operator=(EndgameTables&& o) noexcept {
  if (this == &o) return *this;
  if (mapped_ != nullptr) ::munmap(mapped_, mapped_bytes_);
  max_seeds_ = o.max_seeds_;
  size_ = o.size_;
  owned_ = std::move(o.owned_);
  mapped_ = o.mapped_;
  mapped_bytes_ = o.mapped_bytes_;
  values_ = mapped_ != nullptr ? o.values_ : owned_.data();
  o.mapped_ = nullptr;
  o.values_ = nullptr;
  o.size_ = 0;
  o.max_seeds_ = 0;
  return *this;
}

EndgameTables::~EndgameTables() {
  if (mapped_ != nullptr) ::munmap(mapped_, mapped_bytes_);
}

EndgameTables EndgameTables::Build(int max_seeds, int threads, const std::function<void(int)>& progress) {
  max_seeds = std::clamp(max_seeds, 2, kLimit);
  BuildControl control;
  control.threads = threads;
  // Each layer's end is where its last position is done.
  int layer = 0;
  if (progress) {
    control.progress = [&](std::uint64_t done, std::uint64_t) {
      while (layer <= max_seeds && LayerStart(layer + 1) <= done) progress(layer++);
    };
  }
  return *Build(max_seeds, control);
}

std::optional<EndgameTables> EndgameTables::Build(int max_seeds, const BuildControl& control) {
  max_seeds = std::clamp(max_seeds, 2, kLimit);
  const int threads = std::max(1, control.threads);
  const std::atomic<bool>* stop = control.stop;
  auto stopped = [stop] { return stop != nullptr && stop->load(std::memory_order_relaxed); };
  if (stopped()) return std::nullopt;
  EndgameTables t;
  t.max_seeds_ = max_seeds;
  const std::uint64_t total = CountUpTo(max_seeds);
  t.owned_.assign(total, kUnknown);
  Builder builder(t.owned_);
  for (int s = 0; s <= max_seeds; ++s) {
    const std::uint64_t first = LayerStart(s);
    const std::uint64_t end = LayerStart(s + 1);
    constexpr std::uint64_t kChunk = 1 << 14;
    std::atomic<std::uint64_t> next{first};
    std::atomic<std::uint64_t> finished{0};
    // `calling` says how far the layer has come after each of its chunks;
    // the other threads only count theirs.
    auto work = [&](bool calling) {
      while (!stopped()) {
        const std::uint64_t start = next.fetch_add(kChunk);
        if (start >= end) return;
        const std::uint64_t stop_at = std::min(end, start + kChunk);
        Pits p = PitsAt(start);
        for (std::uint64_t i = start; i < stop_at; ++i, NextInLayer(p)) builder.Value(i, p, s);
        const std::uint64_t done = finished.fetch_add(stop_at - start, std::memory_order_relaxed) + stop_at - start;
        // The layer's end is said once, after every thread has finished it.
        if (calling && control.progress && first + done < end) control.progress(first + done, total);
      }
    };
    const int n = end - first < 4 * kChunk ? 1 : threads;
    std::vector<std::thread> pool;
    for (int i = 1; i < n; ++i) pool.emplace_back(work, false);
    work(true);
    for (std::thread& th : pool) th.join();
    // A layer left half done leaves the ones above without their ground.
    if (stopped()) return std::nullopt;
    if (control.progress) control.progress(end, total);
  }
  t.values_ = t.owned_.data();
  t.size_ = t.owned_.size();
  return t;
}

std::uint64_t EndgameTables::Checksum() const { return ChecksumOf(values_, size_, max_seeds_); }

std::optional<int> EndgameTables::Value(const Pits& pits) const {
  if (values_ == nullptr || SeedsIn(pits) > max_seeds_) return std::nullopt;
  return values_[IndexOf(pits)];
}

bool EndgameTables::Save(const std::string& path, std::string& error, FileCalls& calls, int* error_number) const {
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.max_seeds = static_cast<std::uint32_t>(max_seeds_);
  h.count = size_;
  h.checksum = Checksum();
  // Only a regular file is replaced: a pipe or a device under the name stays.
  std::error_code ec;
  const std::filesystem::file_status old = std::filesystem::status(path, ec);
  if (!ec && !std::filesystem::is_regular_file(old)) {
    error = "cannot be written: it is not a regular file";
    if (error_number != nullptr) *error_number = 0;
    return false;
  }
  const std::string_view parts[] = {{reinterpret_cast<const char*>(&h), sizeof h},
                                    {reinterpret_cast<const char*>(values_), size_}};
  const AtomicWrite w = WriteWhole(calls, path, parts, Placing::kReplace);
  // Once in place the tables are there to be read, whether or not their
  // folder reached the disk.
  if (w.Placed()) return true;
  error = std::string(w.failed == AtomicWrite::Step::kCreate ? "cannot be created: " : "cannot be written: ") +
          std::strerror(w.error);
  if (error_number != nullptr) *error_number = w.error;
  return false;
}

std::optional<EndgameTables> EndgameTables::Load(const std::string& path, std::string& error, FileCalls& calls) {
  // Without blocking, so that a named pipe under the name cannot hang the
  // caller; only a regular file is read.
  const int fd = calls.OpenRead(path.c_str());
  if (fd < 0) {
    error = "cannot be read: " + std::string(std::strerror(errno));
    return std::nullopt;
  }
  struct stat st {};
  if (calls.Fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = S_ISFIFO(st.st_mode)  ? "is a named pipe, not a regular file"
            : S_ISDIR(st.st_mode) ? "is a folder, not a regular file"
            : st.st_mode != 0     ? "is not a regular file"
                                  : "cannot be read: " + std::string(std::strerror(errno));
    calls.Close(fd);
    return std::nullopt;
  }
  Header h{};
  const bool header_read = calls.ReadAt(fd, reinterpret_cast<char*>(&h), sizeof h, 0) == static_cast<long>(sizeof h);
  if (!header_read || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) {
    calls.Close(fd);
    error = "is not a file of endgame tables";
    return std::nullopt;
  }
  if (h.max_seeds < 2 || h.max_seeds > static_cast<std::uint32_t>(kLimit) || h.count != CountUpTo(h.max_seeds) ||
      static_cast<std::uint64_t>(st.st_size) != sizeof h + h.count) {
    calls.Close(fd);
    error = "is cut short or has the wrong size";
    return std::nullopt;
  }
  // Read into anonymous memory on huge pages rather than mapping the file:
  // look-ups land all over the tables, and with small pages nearly each one
  // would miss the address cache too.
  const std::size_t bytes = static_cast<std::size_t>(st.st_size);
  void* map = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) {
    calls.Close(fd);
    error = "cannot be read: " + std::string(std::strerror(ENOMEM));
    return std::nullopt;
  }
  ::madvise(map, bytes, MADV_HUGEPAGE);
  // In parts on a few threads: much of a load is the system zeroing pages,
  // which goes no faster on one.
  constexpr std::size_t kParts = 16;
  std::atomic<int> failure{0};  // an errno, or -1 for a file cut short
  RunParts(kParts, WorkerThreads(8), [&](std::size_t part) {
    std::size_t done = bytes / kParts * part;
    const std::size_t end = part + 1 == kParts ? bytes : bytes / kParts * (part + 1);
    while (done < end && failure.load(std::memory_order_relaxed) == 0) {
      const long n = calls.ReadAt(fd, static_cast<char*>(map) + done, end - done, static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        failure = n < 0 ? errno : -1;
        return;
      }
      done += static_cast<std::size_t>(n);
    }
  });
  if (const int why = failure.load(); why != 0) {
    error = why > 0 ? "cannot be read: " + std::string(std::strerror(why)) : "is cut short or has the wrong size";
    calls.Close(fd);
    ::munmap(map, bytes);
    return std::nullopt;
  }
  calls.Close(fd);
  EndgameTables t;
  t.mapped_ = map;
  t.mapped_bytes_ = bytes;
  t.max_seeds_ = static_cast<int>(h.max_seeds);
  t.values_ = static_cast<const std::int8_t*>(map) + sizeof h;
  t.size_ = h.count;
  if (t.Checksum() != h.checksum) {
    error = "is damaged: its checksum does not match";
    return std::nullopt;
  }
  return t;
}

}  // namespace quorin
