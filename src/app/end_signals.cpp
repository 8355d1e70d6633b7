// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Written by the handlers; set before they are installed and never closed
// while they are (see ~EndSignals).
volatile std::sig_atomic_t write_end = -1;

extern "C" void OnEndSignal(int signal) {
  const int saved_errno = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  // A full pipe already holds an ending; this one adds nothing.
  [[maybe_unused]] const ssize_t n = ::write(write_end, &byte, 1);
  errno = saved_errno;
}

}  // namespace

EndSignals::EndSignals(std::function<void(int)> ended) : ended_(std::move(ended)) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  read_end_ = fds[0];
  write_end = fds[1];
  notifier_ = new QSocketNotifier(read_end_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
  struct sigaction on {};
  on.sa_handler = OnEndSignal;
  sigemptyset(&on.sa_mask);
  // Interrupted system calls go on: the event loop hears of the signal
  // through the pipe.
  on.sa_flags = SA_RESTART;
  for (const int s : kEndSignals) sigaction(s, &on, nullptr);
}

EndSignals::~EndSignals() {
  // Once the game has saved and is ending, a late signal changes nothing;
  // the write end stays open until then, so no handler writes elsewhere.
  for (const int s : kEndSignals) std::signal(s, SIG_IGN);
  if (notifier_) notifier_->setEnabled(false);
  if (write_end >= 0) ::close(write_end);
  write_end = -1;
  if (read_end_ >= 0) ::close(read_end_);
}

void EndSignals::Drain() {
  unsigned char bytes[64];
  int first = 0;
  for (;;) {
    const ssize_t n = ::read(read_end_, bytes, sizeof bytes);
    if (n > 0) {
      if (first == 0) first = bytes[0];
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  // However many came, the game ends once.
  if (first != 0 && ended_) {
    notifier_->setEnabled(false);
    ended_(first);
  }
}
