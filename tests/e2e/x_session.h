// A private X display for one test: Xvfb on a display number of its own,
// openbox as window manager, and the game started in a folder of its own.
// Everything started here is stopped when the session ends.
#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class XSession {
 public:
  XSession();
  ~XSession();

  bool ok() const { return ok_; }
  const QString& error() const { return error_; }
  QString WorkDir() const { return work_.path() + "/work"; }

  // Runs a tool on this display; its standard output, or empty on failure.
  QString Run(const QString& program, const QStringList& args, int timeout_ms = 10000);
  QImage Shot();

  // Starts the game and waits for its window; false when it never showed.
  bool StartGame();
  QProcess& Game() { return *game_; }
  QString GameWindow() const { return window_; }
  // The window's top-left corner on the screen, as the X server sees it now.
  QPoint WindowPos();
  bool WindowViewable();

  // Polls `ready` until it holds or `timeout_ms` passes.
  static bool WaitFor(const std::function<bool()>& ready, int timeout_ms);

 private:
  void Fail(const QString& why);
  QProcessEnvironment Env() const;
  static void Stop(QProcess* p);

  QTemporaryDir work_;
  QString display_;
  std::unique_ptr<QProcess> xvfb_, wm_, game_;
  QString window_;
  bool ok_ = false;
  QString error_;
};
