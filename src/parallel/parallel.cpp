// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/parallel/parallel.h"

#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

namespace quorin {
namespace {

// Room enough for any part: the parts keep their large data on the heap.
constexpr std::size_t kStackBytes = std::size_t{512} << 10;

// One thread's share of the parts: `first`, first + `step`, ...
struct Worker {
  const std::function<void(std::size_t)>* part = nullptr;
  std::size_t first = 0, step = 1, parts = 0;
  std::exception_ptr failed;

  void Run() noexcept {
    try {
      for (std::size_t p = first; p < parts; p += step) (*part)(p);
    } catch (...) {
      failed = std::current_exception();
    }
  }
};

extern "C" void* RunWorker(void* worker) {
  static_cast<Worker*>(worker)->Run();
  return nullptr;
}

}  // namespace

// Threads of our own rather than std::thread: the state of a std::thread is
// freed on the new thread, whose first free gives it a heap of its own
// (64 MB of address space each, kept after it ends), and under a limit of
// address space the room a large memory needs would be gone. Our threads
// touch the heap only when a part does.
void RunParts(std::size_t parts, unsigned threads, const std::function<void(std::size_t)>& part) {
  const std::size_t n = std::max<std::size_t>(1, std::min<std::size_t>(threads, parts));
  std::vector<Worker> workers(n);
  for (std::size_t t = 0; t < n; ++t) workers[t] = {&part, t, n, parts, nullptr};
  std::vector<pthread_t> ids(n);
  std::size_t started = 1;
  pthread_attr_t attr;
  if (n > 1 && ::pthread_attr_init(&attr) == 0) {
    ::pthread_attr_setstacksize(&attr, kStackBytes);
    // A thread that cannot be started leaves its parts to this one.
    while (started < n && ::pthread_create(&ids[started], &attr, RunWorker, &workers[started]) == 0) ++started;
    ::pthread_attr_destroy(&attr);
  }
  workers[0].Run();
  for (std::size_t t = started; t < n; ++t) workers[t].Run();
  for (std::size_t t = 1; t < started; ++t) ::pthread_join(ids[t], nullptr);
  for (const Worker& w : workers)
    if (w.failed) std::rethrow_exception(w.failed);
}

unsigned WorkerThreads(unsigned cap) {
  // The processors this process may run on (taskset, a container's share),
  // which can be fewer than the machine has.
  unsigned usable = std::thread::hardware_concurrency();
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) usable = static_cast<unsigned>(CPU_COUNT(&set));
  return std::clamp(usable, 1u, std::max(cap, 1u));
}

void MapPagesInParallel(void* begin, std::size_t bytes, unsigned threads) {
#ifdef MADV_POPULATE_WRITE
  constexpr std::uintptr_t kPage = 4096;
  const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(begin) + kPage - 1) & ~(kPage - 1);
  const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(begin) + bytes) & ~(kPage - 1);
  if (threads < 2 || to < from + (std::uintptr_t{2} << 20)) return;
  const std::size_t pages = (to - from) / kPage;
  RunParts(threads, threads, [&](std::size_t t) {
    const std::size_t first = pages * t / threads, past = pages * (t + 1) / threads;
    if (past > first)
      ::madvise(reinterpret_cast<void*>(from + first * kPage), (past - first) * kPage, MADV_POPULATE_WRITE);
  });
#else
  (void)begin;
  (void)bytes;
  (void)threads;
#endif
}

}  // namespace quorin
