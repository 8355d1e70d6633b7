// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The memory file read on a thread of its own. A large memory takes longer
// to read than the toolkit and the window take to start, and the game's
// buttons wait for it, so the game begins reading before anything else.
#pragma once

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "quorin/engine/error_report.h"
#include "quorin/engine/position_memory.h"
#include "quorin/memory_file/memory_on_disk.h"

namespace quorin::app {

class MemoryReading {
 public:
  struct Read {
    PositionMemory brain;
    CollectingErrorReport report;
    MemoryOnDisk disk = Unread();
  };
  static MemoryOnDisk Unread() {
    MemoryOnDisk d;
    d.state = MemoryFileState::kUnread;
    return d;
  }

  // Begins reading `file`; where there is none there is nothing to read
  // and Started() is false. Anything else, even what cannot be looked at,
  // goes to the reader, which says why it is no memory.
  explicit MemoryReading(std::filesystem::path file);
  MemoryReading(const MemoryReading&) = delete;
  MemoryReading& operator=(const MemoryReading&) = delete;
  ~MemoryReading() { Wait(); }

  const std::filesystem::path& File() const { return file_; }
  bool Started() const { return started_; }

  // `done` gets what was read, on `receiver`'s thread, always later than
  // this call: queued there by the reader as it ends, or at once when it
  // has ended already. Called once, unless forgotten first.
  void WhenRead(QObject* receiver, std::function<void(Read&)> done);
  // Nothing more goes to `receiver`, which may go now; what was queued for
  // it already goes with it.
  void Forget(const QObject* receiver);
  // Waits for the reader, which cannot be stopped half-way, to end.
  void Wait();

 private:
  void HandOver();  // with mutex_ held

  std::filesystem::path file_;
  bool started_ = false;
  std::mutex mutex_;
  std::shared_ptr<Read> read_;  // once read
  QObject* receiver_ = nullptr;
  std::function<void(Read&)> done_;
  std::thread thread_;
};

}  // namespace quorin::app
