// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A private X display for one test: Xvfb on a display number of its own,
// openbox as window manager, and the game started in a folder of its own
// (twice, for two copies that play each other).
// Everything started here is stopped when the session ends.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class XSession {
 public:
  // What the desktop is like.
  struct Setup {
    QSize screen{800, 600};
    // Run on the display before anything else starts, each a program and its
    // arguments: X resources (xprop), monitors (xrandr).
    std::vector<QStringList> prepare;
    // Added to the game's environment.
    QStringList game_env;  // NAME=value
    // The whole factor the game is expected to enlarge its window by.
    int scale = 1;
    // A session bus of its own with the accessibility bus on it and a
    // screen reader said to be running, as on a desktop with one.
    bool accessibility = false;
  };

  explicit XSession(QSize screen = QSize(800, 600));
  explicit XSession(const Setup& setup);
  ~XSession();

  bool ok() const { return ok_; }
  // The display's name, for a client of the test's own.
  const QString& Display() const { return display_; }
  // The accessibility bus's address, with Setup::accessibility.
  const QString& AccessibilityBus() const { return a11y_bus_; }
  // The processes behind it: the session bus, the launcher and what the
  // launcher started (the accessibility bus).
  std::vector<qint64> AccessibilityProcesses() const;
  const QString& error() const { return error_; }
  QString WorkDir() const { return work_.path() + "/work"; }
  // The session's own home folder, and the environment its programs get:
  // for a client of the test's own that belongs to the desktop (a screen
  // reader, its speech server).
  QString Home() const { return work_.path(); }
  QProcessEnvironment Environment() const { return Env(); }

  // Runs a tool on this display; its standard output, or empty on failure.
  QString Run(const QString& program, const QStringList& args, int timeout_ms = 10000);
  // Whether it ran and exited with status 0.
  bool RunOk(const QString& program, const QStringList& args, QString* out = nullptr, int timeout_ms = 10000);
  QImage Shot();

  // Starts a copy of the game and waits for its window; false when it never
  // showed. Every copy runs in the same folder; they are numbered from 0.
  bool StartGame();
  QProcess& Game(int copy = 0) { return *games_[copy]; }
  QString GameWindow(int copy = 0) const { return windows_[copy]; }
  // The window's top-left corner on the screen, as the X server sees it now.
  QPoint WindowPos(int copy = 0);
  bool WindowViewable(int copy = 0);
  // Activates the window and waits until it has the keyboard focus; false
  // when the focus never came.
  bool Focus(int copy = 0);

  // Presses button 1 where the pointer is, over a part of the window that
  // drags it, and waits until the window manager has taken the pointer over
  // to move the window. Moving the pointer before that would be lost to the
  // move, and the window would lag behind it.
  bool PressToDrag(int copy, int timeout_ms);

  // Ends the X server (and so the window manager's and the games'
  // connections to it) as a crash of the display would.
  void StopServer();
  // The pointer as the X server shows it now: its picture, with the hot spot
  // as the picture's offset; a null picture when it cannot be read.
  QImage PointerImage();

  // Polls `ready` until it holds or `timeout_ms` passes.
  static bool WaitFor(const std::function<bool()>& ready, int timeout_ms);

 private:
  bool WindowManagerTakesWindows(int timeout_ms);
  void Fail(const QString& why);
  bool StartAccessibility();
  QProcessEnvironment Env() const;
  static void Stop(QProcess* p);

  Setup setup_;
  QTemporaryDir work_;
  QString display_;
  std::unique_ptr<QProcess> xvfb_, wm_, session_bus_, a11y_launcher_;
  QString session_bus_address_, a11y_bus_;
  std::vector<std::unique_ptr<QProcess>> games_;
  QStringList windows_;
  bool ok_ = false;
  QString error_;
};

// Pixels of `frame`, shown at `origin` on the screen `shot`, that differ
// inside the window's outline `shape`; with `check_outside`, pixels around
// it that are not the white desktop count too. -1 when the screen could not
// be read. At a `scale` of 2 or more each pixel of the frame is a block of
// scale x scale on the screen, and every pixel of the block counts.
int FrameMismatches(const QImage& shot, QPoint origin, const QImage& frame, const QRegion& shape, bool check_outside,
                    int scale = 1);
