// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ways a desktop ends a program without closing its window: SIGTERM
// (logout, shutdown, kill), SIGHUP (the terminal it was started from went
// away) and SIGINT (Ctrl-C there). Each is turned into a byte on a pipe,
// the only thing done in the handler, and so into a call on the event
// loop, where the game can end as its close button ends it. The handlers
// stay for the rest of the run, so a second signal during the save at the
// end cannot cut it short.
#pragma once

#include <functional>

#include <QObject>
#include <QSocketNotifier>

class EndSignals final : public QObject {
 public:
  // `ended` runs on this thread's event loop with the signal's number.
  explicit EndSignals(std::function<void(int)> ended);
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;
  ~EndSignals() override;

  bool ok() const { return notifier_ != nullptr; }

 private:
  void Drain();
  std::function<void(int)> ended_;
  int read_end_ = -1;
  QSocketNotifier* notifier_ = nullptr;
};
