// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The signals that end a command early as a desktop or a terminal sends
// them: SIGTERM (logout, shutdown, kill), SIGHUP (the terminal went away)
// and SIGINT (Ctrl-C). A command that must save first hears of them through
// one of the two classes here; each lasts for the command's run only.
#pragma once

#include <csignal>
#include <functional>
#include <string>
#include <thread>

namespace quorin::cli {

// "SIGTERM", "SIGHUP" or "SIGINT".
std::string SignalName(int signal);

// For a command that never waits: a handler notes the signal, and the
// command looks between its steps.
class EndSignalFlag {
 public:
  EndSignalFlag();
  EndSignalFlag(const EndSignalFlag&) = delete;
  EndSignalFlag& operator=(const EndSignalFlag&) = delete;
  ~EndSignalFlag();
  // The first signal that came, 0 for none.
  int Raised() const;

 private:
  struct sigaction old_[3]{};
};

// For a command that may wait for input: the signals are held back from
// this thread (and the threads it starts) and taken on a thread of their
// own, which runs `ended` with the first of them; `ended` may end the
// process. The thread stops with this object.
class EndSignalWatch {
 public:
  explicit EndSignalWatch(std::function<void(int)> ended);
  EndSignalWatch(const EndSignalWatch&) = delete;
  EndSignalWatch& operator=(const EndSignalWatch&) = delete;
  ~EndSignalWatch();

 private:
  void Watch();
  std::function<void(int)> ended_;
  int signal_fd_ = -1;
  int stop_fd_ = -1;
  sigset_t old_mask_{};
  std::thread thread_;
};

}  // namespace quorin::cli
