// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "end_signals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace quorin::cli {
namespace {

// Lets a command hear of the ending signals instead of being killed by them. EndSignalFlag
// installs a handler that notes the signal in `raised` for the command to poll; EndSignalWatch
// blocks the signals and takes them on a thread through a signalfd, with an eventfd to stop that
// thread. Each destructor puts back the handlers or the mask its constructor found. All
// EndSignalFlag objects share `raised`, so making a second one clears what the first had noted.
constexpr int kEndSignals[3] = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t raised = 0;

extern "C" void OnEndSignal(int signal) {
  if (raised == 0) raised = signal;
}

sigset_t EndSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : kEndSignals) sigaddset(&set, s);
  return set;
}

}  // namespace

std::string SignalName(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    case SIGINT:
      return "SIGINT";
    default:
      return "signal " + std::to_string(signal);
  }
}

EndSignalFlag::EndSignalFlag() {
  // Cleared before the handlers go in; afterwards, it could wipe out a signal that had just come.
  raised = 0;
  struct sigaction on {};
  on.sa_handler = OnEndSignal;
  sigemptyset(&on.sa_mask);
  for (int k = 0; k < 3; ++k) sigaction(kEndSignals[k], &on, &old_[k]);
}

EndSignalFlag::~EndSignalFlag() {
  for (int k = 0; k < 3; ++k) sigaction(kEndSignals[k], &old_[k], nullptr);
}

int EndSignalFlag::Raised() const { return raised; }

EndSignalWatch::EndSignalWatch(std::function<void(int)> ended) : ended_(std::move(ended)) {
  const sigset_t set = EndSet();
  // Blocked before the thread starts, so that it inherits the mask; an unblocked signal would take
  // its usual effect instead of waiting for the signalfd.
  pthread_sigmask(SIG_BLOCK, &set, &old_mask_);
  signal_fd_ = ::signalfd(-1, &set, SFD_CLOEXEC);
  stop_fd_ = ::eventfd(0, EFD_CLOEXEC);
  // Without them the signals keep their usual effect.
  if (signal_fd_ < 0 || stop_fd_ < 0) {
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
    return;
  }
  thread_ = std::thread([this] { Watch(); });
}

void EndSignalWatch::Watch() {
  pollfd fds[2] = {{signal_fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // The stop is looked at first, so `ended` is not run when both are ready.
    if (fds[1].revents != 0) return;
    signalfd_siginfo info{};
    if (fds[0].revents != 0 && ::read(signal_fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
      ended_(static_cast<int>(info.ssi_signo));
      return;
    }
  }
}

EndSignalWatch::~EndSignalWatch() {
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    // An eventfd takes an 8-byte count, which wakes the poll in Watch. The join must come before
    // the descriptors are closed, as the thread still uses them.
    [[maybe_unused]] const ssize_t n = ::write(stop_fd_, &one, sizeof one);
    thread_.join();
  }
  if (signal_fd_ >= 0) {
    // A signal that came as the command ended is taken here: the command's
    // work is done and saved, and it ends as it would have.
    signalfd_siginfo info{};
    pollfd fd{signal_fd_, POLLIN, 0};
    while (::poll(&fd, 1, 0) > 0 && ::read(signal_fd_, &info, sizeof info) > 0) {
    }
    ::close(signal_fd_);
    // Unblocking comes after the draining; a signal still pending would be delivered at this
    // point.
    pthread_sigmask(SIG_SETMASK, &old_mask_, nullptr);
  }
  if (stop_fd_ >= 0) ::close(stop_fd_);
}

}  // namespace quorin::cli
