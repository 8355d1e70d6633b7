// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memory_reading.h"

#include <exception>
#include <system_error>
#include <utility>

#include "quorin/memory_file/memory_file.h"

namespace quorin::app {

MemoryReading::MemoryReading(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code error;
  if (!std::filesystem::exists(file_, error) && !error) return;
  started_ = true;
  thread_ = std::thread([this] {
    auto read = std::make_shared<Read>();
    try {
      // The buttons wait for the memory, which plays a move at a time.
      read->brain.SetQuickLoad(true);
      LoadMemoryFile(read->brain, file_, read->report, &read->disk);
    } catch (const std::exception& e) {
      // Nothing may leave the thread; the file is then one not read.
      read->brain.Clear();
      read->disk = Unread();
      Problem p;
      p.failure = FileFailure::kMemoryNotRead;
      p.file = file_.string();
      p.why.cause = Cause::kException;
      p.why.text = e.what();
      read->report.Report(p);
    }
    std::lock_guard lock(mutex_);
    read_ = std::move(read);
    HandOver();
  });
}

void MemoryReading::WhenRead(QObject* receiver, std::function<void(Read&)> done) {
  std::lock_guard lock(mutex_);
  receiver_ = receiver;
  done_ = std::move(done);
  HandOver();
}

void MemoryReading::Forget(const QObject* receiver) {
  std::lock_guard lock(mutex_);
  if (receiver_ != receiver) return;
  receiver_ = nullptr;
  done_ = nullptr;
}

void MemoryReading::HandOver() {
  if (!read_ || !done_ || !receiver_) return;
  // The memory goes to the receiver's thread, where the game lives.
  QMetaObject::invokeMethod(
      receiver_, [done = std::move(done_), read = read_] { done(*read); }, Qt::QueuedConnection);
  done_ = nullptr;
}

void MemoryReading::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace quorin::app
