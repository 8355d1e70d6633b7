// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wayland_session.h"

#include <sys/prctl.h>

#include <algorithm>
#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "x_session.h"

namespace {

// This is a bare name, so clients look for the socket in XDG_RUNTIME_DIR. Weston gets it as
// --socket, and Shot() and StartGame() pass the same name as WAYLAND_DISPLAY.
constexpr char kSocket[] = "quorin-wayland";
// A desktop colour that the board never has, so the window stands out.
constexpr QRgb kDesktop = 0xFF20A040;
// Extra pixels to the right of and below weston's window on the X screen. The pointer is sent half
// of this, 32, past the window's corner, which is outside the window but still on the X screen.
constexpr int kBeside = 64;

// The modifier runs in the child before the program is executed. The kernel then sends SIGTERM
// when the parent goes, so a test that crashes, and never reaches the destructor, still leaves no
// process behind.
std::unique_ptr<QProcess> Child() {
  auto p = std::make_unique<QProcess>();
  p->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  return p;
}

// Null is allowed, because the constructor can return before it has made every process. The wait
// is at most ten seconds: five after SIGTERM, five after SIGKILL.
void Stop(QProcess* p) {
  if (!p || p->state() == QProcess::NotRunning) return;
  p->terminate();
  if (!p->waitForFinished(5000)) {
    p->kill();
    p->waitForFinished(5000);
  }
}

}  // namespace

// Each failing step records its reason and returns, so ok_ turns true only at the very end. The
// folders and x_display_ must be set before weston starts, since Env() hands them on.
WaylandSession::WaylandSession(const Setup& setup) : setup_(setup) {
  if (!work_.isValid()) {
    Fail("no temporary folder");
    return;
  }
  QDir(work_.path()).mkpath("work");
  QDir(work_.path()).mkpath("config");
  // The compositor's socket lives here, as in a user's own runtime folder.
  runtime_ = work_.path() + "/runtime";
  QDir(work_.path()).mkpath("runtime");
  // The XDG base directory specification wants a runtime folder that only its owner can use.
  QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  const QString ini = work_.path() + "/weston.ini";
  {
    // The enclosing block closes the file, and so flushes it, before weston reads it. The colour
    // is written as eight hex digits: 0xff20a040.
    QFile f(ini);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
      Fail("could not write weston.ini");
      return;
    }
    // A plain desktop of one colour: no panel, no lock screen, no fading in
    // or out, and never idle.
    f.write(QString("[core]\nidle-time=0\n"
                    "[shell]\nbackground-color=0x%1\npanel-position=none\nlocking=false\nanimation=none\n"
                    "startup-animation=none\nclose-animation=none\nfocus-animation=none\n")
                .arg(kDesktop, 8, 16, QChar('0'))
                .toLatin1());
  }

  if (setup.input) {
    xvfb_ = Child();
    // Room beside weston's window, for the pointer to leave it and come back.
    const QSize x_screen = setup.screen + QSize(kBeside, kBeside);
    // With -displayfd 1 Xvfb picks a free display and writes its number to standard output. An
    // 800x600 setup gives an 864x664 X screen.
    xvfb_->start("Xvfb",
                 {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(x_screen.width()).arg(x_screen.height()),
                  "-nolisten", "tcp", "-noreset"});
    QByteArray out;
    if (!xvfb_->waitForStarted(10000) || !XSession::WaitFor(
                                             [&] {
                                               out += xvfb_->readAllStandardOutput();
                                               // Output can come in pieces, so the number counts as
                                               // complete only with its newline; before that, "1"
                                               // might be the start of "12".
                                               if (out.contains('\n')) return true;
                                               xvfb_->waitForReadyRead(100);
                                               return false;
                                             },
                                             30000)) {
      Fail("Xvfb named no display: " + QString::fromLocal8Bit(xvfb_->readAllStandardError()));
      return;
    }
    // An output of "99" and a newline becomes ":99". From here on Env() sets DISPLAY, which the
    // x11 backend and RunX() need.
    x_display_ = ":" + QString::fromLatin1(out).trimmed();
  }

  weston_ = Child();
  weston_->setProcessEnvironment(Env());
  weston_->setWorkingDirectory(work_.path());
  weston_->setProcessChannelMode(QProcess::MergedChannels);
  // Only the debug protocol lets a client take screenshots in weston 10.
  const QString backend = setup.input ? "x11-backend.so" : "headless-backend.so";
  weston_->start("weston", {"--backend=" + backend, "--use-pixman", QString("--width=%1").arg(setup.screen.width()),
                            QString("--height=%1").arg(setup.screen.height()), QString("--socket=") + kSocket,
                            "--config=" + ini, "--debug", "--log=" + work_.path() + "/weston.log"});
  if (!weston_->waitForStarted(10000)) {
    Fail("weston did not start: " + weston_->errorString());
    return;
  }
  // The desktop is up once its background covers the output and stays.
  // Weston's pointer rests in the bottom right corner once it has seen it
  // come into its window there; a pointer that was in the window before
  // weston watched it moves nothing.
  QImage last;
  if (!XSession::WaitFor(
          [&] {
            // A weston that has ended also stops the wait, instead of using up the full minute;
            // the state is checked again after the loop to make this a failure.
            if (weston_->state() == QProcess::NotRunning) return true;
            // For 800x600 the pointer goes to 831,631, outside the window, and then to 799,599,
            // its last pixel. This is repeated on each try until weston has noticed the entry.
            const int right = setup.screen.width() - 1, bottom = setup.screen.height() - 1;
            if (setup.input)
              RunX("xdotool", {"mousemove", QString::number(right + kBeside / 2), QString::number(bottom + kBeside / 2),
                               "mousemove", QString::number(right), QString::number(bottom)});
            const QImage shot = Shot();
            // Two equal shots in a row are needed. The first never settles, as last is still null,
            // and a failed shot makes the comparison start over.
            const bool settled = !shot.isNull() && shot.pixel(0, 0) == kDesktop && shot == last;
            last = shot;
            return settled;
          },
          60000) ||
      weston_->state() == QProcess::NotRunning) {
    QFile log(work_.path() + "/weston.log");
    log.open(QIODevice::ReadOnly);
    const QString ended = weston_->state() == QProcess::NotRunning
                              ? QString("weston ended, status %1 (%2)")
                                    .arg(weston_->exitCode())
                                    .arg(weston_->exitStatus() == QProcess::CrashExit ? "crashed" : "exited")
                              : QString("weston runs");
    QString seen = "no screenshot";
    if (!last.isNull()) {
      // This is relative to the test's own working directory, so the picture outlives the
      // temporary folder.
      QDir().mkpath("e2e-failures");
      last.save("e2e-failures/wayland-desktop-seen.png");
      seen = QString("a screenshot with %1 at 0,0").arg(last.pixel(0, 0), 8, 16);
    }
    Fail("weston's desktop never showed (" + seen + "); " + ended + ": " + QString::fromLocal8Bit(weston_->readAll()) +
         "\n" + QString::fromLocal8Bit(log.readAll()));
    return;
  }
  desktop_ = last;
  ok_ = true;
}

// Clients stop before the servers they draw on: the game, then weston, then Xvfb.
WaylandSession::~WaylandSession() {
  Stop(game_.get());
  Stop(weston_.get());
  Stop(xvfb_.get());
}

void WaylandSession::Fail(const QString& why) {
  ok_ = false;
  error_ = why;
}

QProcessEnvironment WaylandSession::Env() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Nothing of the desktop this test runs in.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS",
                           "AT_SPI_BUS_ADDRESS", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"})
    env.remove(name);
  if (!x_display_.isEmpty()) env.insert("DISPLAY", x_display_);
  env.insert("HOME", work_.path());
  env.insert("XDG_CONFIG_HOME", work_.path() + "/config");
  env.insert("XDG_RUNTIME_DIR", runtime_);
  env.insert("LSAN_OPTIONS", "suppressions=" QUORIN_LSAN_SUPPRESSIONS);
  return env;
}

QImage WaylandSession::Shot() {
  // The screenshooter names its file by the second; each shot gets a folder.
  const QString dir = work_.path() + QString("/shot-%1").arg(shots_++);
  QDir().mkpath(dir);
  QProcess p;
  QProcessEnvironment env = Env();
  env.insert("WAYLAND_DISPLAY", kSocket);
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(dir);
  p.start("weston-screenshooter", {});
  QImage shot;
  if (p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
    const QStringList files = QDir(dir).entryList({"*.png"}, QDir::Files);
    // Anything but exactly one picture leaves the shot null. One common format lets shots be
    // compared directly with each other and with kDesktop.
    if (files.size() == 1) shot = QImage(dir + "/" + files.first()).convertToFormat(QImage::Format_RGB32);
  } else {
    p.kill();
    p.waitForFinished();
  }
  QDir(dir).removeRecursively();
  return shot;
}

// True means only that the process runs, not that its window is on screen yet; a caller has to
// look for that in later shots.
bool WaylandSession::StartGame() {
  game_ = Child();
  QProcessEnvironment env = Env();
  // The game goes native, as Qt does by itself on a Wayland desktop.
  env.remove("DISPLAY");
  env.insert("WAYLAND_DISPLAY", kSocket);
  env.insert("QT_QPA_PLATFORM", "wayland");
  game_->setProcessEnvironment(env);
  game_->setWorkingDirectory(WorkDir());
  // The game's errors go straight to the test's own standard error, while its standard output
  // stays readable through Game().
  game_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  game_->start(QUORIN_EXE, {});
  if (!game_->waitForStarted(10000)) {
    Fail("the game did not start: " + game_->errorString());
    return false;
  }
  return true;
}

// Without `input` the environment has no DISPLAY, so an X tool finds no server. A tool that runs
// longer than ten seconds is killed and counts as failed.
bool WaylandSession::RunX(const QString& program, const QStringList& args) {
  QProcess p;
  p.setProcessEnvironment(Env());
  p.start(program, args);
  if (!p.waitForFinished(10000)) {
    p.kill();
    p.waitForFinished();
    return false;
  }
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Only the bounding box of the changed pixels is matched against that of `shape`, by size; the
// colours inside are left to SeeThroughMismatches().
std::optional<QPoint> FindWindow(const QImage& shot, const QImage& desktop, const QImage& frame, const QRegion& shape,
                                 const QRegion& ignore) {
  if (shot.isNull() || shot.size() != desktop.size()) return std::nullopt;
  // The limits start inside out, so the first changed pixel sets all four. If nothing differs,
  // right stays -1.
  int left = shot.width(), top = shot.height(), right = -1, bottom = -1;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixel(x, y) != desktop.pixel(x, y) && !ignore.contains(QPoint(x, y))) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  const QRect seen(QPoint(left, top), QPoint(right, bottom));
  const QRect outline = shape.boundingRect();
  if (right < 0 || seen.size() != outline.size()) return std::nullopt;
  // `shape` need not begin at the frame's corner. If its outline starts at 3,2 and the changes at
  // 103,52, the frame's origin is 100,50.
  const QPoint origin = seen.topLeft() - outline.topLeft();
  if (!QRect(QPoint(0, 0), frame.size()).contains(outline)) return std::nullopt;
  return origin;
}

int SeeThroughMismatches(const QImage& shot, const QImage& desktop, QPoint origin, const QImage& frame,
                         const QRegion& shape, const QRegion& ignore) {
  if (shot.isNull() || desktop.isNull() || shot.size() != desktop.size()) return -1;
  // Which pixels of the screen show the frame, and which are not looked at.
  QImage inside(shot.size(), QImage::Format_Grayscale8);
  inside.fill(0);
  // Clipping to the screen keeps the writes below inside the mask when the window lies partly off
  // it; the part outside is not counted.
  const QRect screen = inside.rect();
  for (const QRect& r : shape.translated(origin).intersected(screen))
    for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(inside.scanLine(y) + r.left(), r.width(), 1);
  // Written after the shape, so an ignored pixel stays ignored even where the window covers it.
  for (const QRect& r : ignore.intersected(screen))
    for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(inside.scanLine(y) + r.left(), r.width(), 2);
  int bad = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const int what = inside.constScanLine(y)[x];
      if (what == 2) continue;
      // With the origin at 100,50, screen pixel 103,52 is compared with frame pixel 3,2; outside
      // the shape the desktop must show unchanged.
      const QRgb expected = what == 1 ? frame.pixel(x - origin.x(), y - origin.y()) : desktop.pixel(x, y);
      // Alpha is masked off, so only the colour decides; each differing pixel adds one.
      bad += (shot.pixel(x, y) & 0xFFFFFF) != (expected & 0xFFFFFF);
    }
  return bad;
}
