// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A private Wayland desktop for one test: weston with its desktop shell, in
// a runtime folder of its own, and the game started on it natively. Weston
// runs headless, or with `input` as a window in a private Xvfb, whose
// pointer and keyboard it takes as its own seat's. Screenshots come from
// weston's screenshooter, so they are the compositor's own picture.
// Everything started here is stopped when the session ends.
#pragma once

#include <memory>
#include <optional>

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class WaylandSession {
 public:
  struct Setup {
    QSize screen{800, 600};
    // Nested in Xvfb, with a pointer and a keyboard.
    bool input = false;
  };

  explicit WaylandSession(const Setup& setup);
  ~WaylandSession();

  bool ok() const { return ok_; }
  const QString& error() const { return error_; }
  QString WorkDir() const { return work_.path() + "/work"; }

  // The whole output as weston composes it; null when it could not be taken.
  QImage Shot();
  // The desktop as it was before the game started.
  const QImage& Desktop() const { return desktop_; }

  // Starts the game natively on this compositor; false when it did not start.
  bool StartGame();
  QProcess& Game() { return *game_; }

  // Runs an X tool on the Xvfb under weston (with `input`); false on failure.
  bool RunX(const QString& program, const QStringList& args);

 private:
  void Fail(const QString& why);
  QProcessEnvironment Env() const;

  Setup setup_;
  QTemporaryDir work_;
  QString runtime_, x_display_;
  std::unique_ptr<QProcess> xvfb_, weston_, game_;
  QImage desktop_;
  int shots_ = 0;
  bool ok_ = false;
  QString error_;
};

// Where the game's window lies in `shot`: the top-left corner from which
// `frame`, cut to `shape`, covers exactly the pixels that differ from
// `desktop`. Pixels in `ignore` (the pointer) do not count. Nothing when no
// such place is found.
std::optional<QPoint> FindWindow(const QImage& shot, const QImage& desktop, const QImage& frame, const QRegion& shape,
                                 const QRegion& ignore = {});

// Pixels of `shot` that differ from `desktop` with `frame` shown through
// `shape` at `origin` on top of it; pixels in `ignore` do not count.
// -1 when either picture is missing or they differ in size.
int SeeThroughMismatches(const QImage& shot, const QImage& desktop, QPoint origin, const QImage& frame,
                         const QRegion& shape, const QRegion& ignore = {});
