// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/engine/parallel.h"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace quorin {

void RunParts(std::size_t parts, unsigned threads, const std::function<void(std::size_t)>& part) {
  const std::size_t n = std::max<std::size_t>(1, std::min<std::size_t>(threads, parts));
  std::vector<std::exception_ptr> failed(n);
  // Thread t takes parts t, t + n, ...
  auto run = [&](std::size_t t) {
    try {
      for (std::size_t p = t; p < parts; p += n) part(p);
    } catch (...) {
      failed[t] = std::current_exception();
    }
  };
  std::vector<std::thread> pool;
  std::size_t started = 1;
  try {
    pool.reserve(n - 1);
    for (; started < n; ++started) pool.emplace_back(run, started);
  } catch (...) {
    // No more threads: what they would have done is done here.
  }
  run(0);
  for (std::size_t t = started; t < n; ++t) run(t);
  for (std::thread& th : pool) th.join();
  for (const std::exception_ptr& e : failed)
    if (e) std::rethrow_exception(e);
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

}  // namespace quorin
