// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work shared out among a few threads and waited for: the memory file's
// reader takes a large file in parts. Threads are started for the call and
// joined before it returns, so nothing outlives it.
#pragma once

#include <cstddef>
#include <functional>

namespace quorin {

// Runs part(0) .. part(parts - 1) on up to `threads` threads, the calling one
// among them, and returns once all have ended. A thread that cannot be
// started leaves its parts to the calling thread, so the work is done either
// way. The first exception a part throws is thrown again here, after every
// thread has ended.
void RunParts(std::size_t parts, unsigned threads, const std::function<void(std::size_t)>& part);

// Threads worth starting for work shared out: one for each processor this
// process may use, at most `cap`.
unsigned WorkerThreads(unsigned cap);

// Has the system map the whole pages of the fresh block [begin, begin +
// bytes) for writing on `threads` threads at once, each a stretch: written
// into one after another, they would each take a fault in turn. Contents do
// not change. A block under 2 MiB, one thread or a system that cannot: left
// to fault as it is used.
void MapPagesInParallel(void* begin, std::size_t bytes, unsigned threads);

}  // namespace quorin
