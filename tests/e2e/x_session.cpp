// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x_session.h"

#include <poll.h>
#include <sys/prctl.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {

using XConnection = std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)>;

XConnection Connect(const QString& display) {
  return {xcb_connect(display.toLatin1().constData(), nullptr), xcb_disconnect};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  xcb_atom_t atom = XCB_ATOM_NONE;
  if (reply) atom = reply->atom;
  std::free(reply);
  return atom;
}

// Whatever becomes of the test, what it started goes with it.
std::unique_ptr<QProcess> Child() {
  auto p = std::make_unique<QProcess>();
  p->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  return p;
}

}  // namespace

namespace {

XSession::Setup ScreenOnly(QSize screen) {
  XSession::Setup s;
  s.screen = screen;
  return s;
}

}  // namespace

XSession::XSession(QSize screen) : XSession(ScreenOnly(screen)) {}

XSession::XSession(const Setup& setup) : setup_(setup) {
  const QSize screen = setup.screen;
  if (!work_.isValid()) {
    Fail("no temporary folder");
    return;
  }
  QDir(work_.path()).mkpath("work");
  QDir(work_.path()).mkpath("config");
  QDir(work_.path()).mkpath("runtime");
  QFile::setPermissions(work_.path() + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  // Xvfb picks a free display itself and says which on standard output. A
  // white root tells the window's outline from the black around the board.
  xvfb_ = Child();
  xvfb_->setProcessChannelMode(QProcess::SeparateChannels);
  xvfb_->start("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(screen.width()).arg(screen.height()),
                        "-nolisten", "tcp", "-wr", "-noreset"});
  if (!xvfb_->waitForStarted(10000)) {
    Fail("Xvfb did not start");
    return;
  }
  QByteArray out;
  if (!WaitFor(
          [&] {
            out += xvfb_->readAllStandardOutput();
            if (out.contains('\n')) return true;
            xvfb_->waitForReadyRead(100);
            return false;
          },
          30000)) {
    Fail("Xvfb named no display: " + QString::fromLocal8Bit(xvfb_->readAllStandardError()));
    return;
  }
  display_ = ":" + QString::fromLatin1(out).trimmed();
  // The server keeps what these set as no client is left (-noreset).
  for (const QStringList& command : setup.prepare)
    if (!RunOk(command.first(), command.mid(1))) {
      Fail("could not prepare the display: " + command.join(' '));
      return;
    }

  if (setup.accessibility && !StartAccessibility()) return;

  wm_ = Child();
  wm_->setProcessEnvironment(Env());
  wm_->start("openbox", {"--sm-disable"});
  if (!wm_->waitForStarted(10000)) {
    Fail("openbox did not start");
    return;
  }
  if (!WaitFor([&] { return Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); }, 30000)) {
    Fail("openbox never took over the display");
    return;
  }
  if (!WindowManagerTakesWindows(30000)) {
    Fail("openbox never took a window in");
    return;
  }
  ok_ = true;
}

XSession::~XSession() {
  for (auto& game : games_) Stop(game.get());
  // The launcher takes its accessibility bus with it, and the bus the
  // registry it started.
  Stop(a11y_launcher_.get());
  Stop(session_bus_.get());
  Stop(wm_.get());
  Stop(xvfb_.get());
}

void XSession::StopServer() {
  if (!xvfb_ || xvfb_->state() == QProcess::NotRunning) return;
  xvfb_->kill();
  xvfb_->waitForFinished(10000);
}

std::vector<qint64> XSession::AccessibilityProcesses() const {
  std::vector<qint64> pids;
  for (const auto* p : {session_bus_.get(), a11y_launcher_.get()})
    if (p && p->state() != QProcess::NotRunning) pids.push_back(p->processId());
  if (a11y_launcher_) {
    QFile children(QString("/proc/%1/task/%1/children").arg(a11y_launcher_->processId()));
    if (children.open(QIODevice::ReadOnly))
      for (const QByteArray& pid : children.readAll().split(' '))
        if (!pid.trimmed().isEmpty()) pids.push_back(pid.trimmed().toLongLong());
  }
  return pids;
}

bool XSession::StartAccessibility() {
  session_bus_ = Child();
  session_bus_->setProcessEnvironment(Env());
  session_bus_->start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1"});
  QByteArray out;
  if (!session_bus_->waitForStarted(10000) ||
      !WaitFor(
          [&] {
            out += session_bus_->readAllStandardOutput();
            if (out.contains('\n') || session_bus_->state() == QProcess::NotRunning) return true;
            session_bus_->waitForReadyRead(100);
            return false;
          },
          30000) ||
      !out.contains('\n')) {
    Fail("no session bus: " + QString::fromLocal8Bit(session_bus_->readAllStandardError()));
    return false;
  }
  session_bus_address_ = QString::fromLatin1(out).trimmed();

  a11y_launcher_ = Child();
  a11y_launcher_->setProcessEnvironment(Env());
  a11y_launcher_->start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
  if (!a11y_launcher_->waitForStarted(10000)) {
    Fail("at-spi-bus-launcher did not start");
    return false;
  }
  // A call to the bus's name before the launcher holds it would have the
  // session bus start a launcher of its own, which this session would not
  // know to end; so first wait for the name, asking the session bus itself.
  const QStringList has_owner = {"--session",
                                 "--print-reply=literal",
                                 "--dest=org.freedesktop.DBus",
                                 "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus.NameHasOwner",
                                 "string:org.a11y.Bus"};
  if (!WaitFor(
          [&] {
            return Run("dbus-send", has_owner).contains("true") || a11y_launcher_->state() == QProcess::NotRunning;
          },
          30000) ||
      a11y_launcher_->state() == QProcess::NotRunning) {
    Fail("at-spi-bus-launcher never took its name on the session bus");
    return false;
  }
  const QStringList get_address = {"--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
                                   "org.a11y.Bus.GetAddress"};
  if (!WaitFor(
          [&] {
            a11y_bus_ = Run("dbus-send", get_address).trimmed();
            return a11y_bus_.startsWith("unix:") || a11y_launcher_->state() == QProcess::NotRunning;
          },
          30000) ||
      !a11y_bus_.startsWith("unix:")) {
    Fail("the accessibility bus never came up");
    return false;
  }
  // What a screen reader says when it starts; the toolkit listens for it.
  if (!RunOk("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                           "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                           "string:ScreenReaderEnabled", "variant:boolean:true"})) {
    Fail("the screen reader could not be turned on");
    return false;
  }
  return true;
}

void XSession::Stop(QProcess* p) {
  if (!p || p->state() == QProcess::NotRunning) return;
  p->terminate();
  if (!p->waitForFinished(5000)) {
    p->kill();
    p->waitForFinished(5000);
  }
}

void XSession::Fail(const QString& why) {
  ok_ = false;
  error_ = why;
}

QProcessEnvironment XSession::Env() const {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display_);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("HOME", work_.path());
  env.insert("XDG_CONFIG_HOME", work_.path() + "/config");
  env.insert("XDG_RUNTIME_DIR", work_.path() + "/runtime");
  env.remove("XAUTHORITY");
  // The game speaks the language of its environment; the tests read it in
  // English unless they ask for another (Setup::game_env).
  env.insert("LANG", "C.UTF-8");
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
  // With a session bus of this display's own, the game finds the
  // accessibility bus through it, as on a desktop, and through nothing else.
  env.remove("AT_SPI_BUS_ADDRESS");
  env.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
  if (!session_bus_address_.isEmpty()) env.insert("DBUS_SESSION_BUS_ADDRESS", session_bus_address_);
  // Under the sanitizers, a library's own leftovers must not fail the game.
  env.insert("LSAN_OPTIONS", "suppressions=" QUORIN_LSAN_SUPPRESSIONS);
  return env;
}

QString XSession::Run(const QString& program, const QStringList& args, int timeout_ms) {
  QString out;
  return RunOk(program, args, &out, timeout_ms) ? out : QString();
}

bool XSession::RunOk(const QString& program, const QStringList& args, QString* out, int timeout_ms) {
  QProcess p;
  p.setProcessEnvironment(Env());
  p.start(program, args);
  if (!p.waitForFinished(timeout_ms)) {
    p.kill();
    p.waitForFinished();
    return false;
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return false;
  if (out) *out = QString::fromLocal8Bit(p.readAllStandardOutput());
  return true;
}

QImage XSession::Shot() {
  QProcess p;
  p.setProcessEnvironment(Env());
  p.start("import", {"-window", "root", "png:-"});
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished();
    return {};
  }
  return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

bool XSession::StartGame() {
  games_.push_back(Child());
  QProcess& game = *games_.back();
  QProcessEnvironment env = Env();
  for (const QString& kv : setup_.game_env) env.insert(kv.section('=', 0, 0), kv.section('=', 1));
  game.setProcessEnvironment(env);
  game.setWorkingDirectory(WorkDir());
  game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  game.start(QUORIN_EXE, {});
  if (!game.waitForStarted(10000)) {
    Fail("the game did not start: " + game.errorString());
    return false;
  }
  QString seen;
  const bool found = WaitFor(
      [&] {
        if (game.state() == QProcess::NotRunning) return true;
        // Qt keeps a few helper windows of its own; the game's is the one of
        // the board's size on screen.
        seen = Run("xdotool", {"search", "--onlyvisible", "--name", "^Quorin v1\\.0$"});
        for (const QString& id : seen.split('\n', Qt::SkipEmptyParts)) {
          if (windows_.contains(id.trimmed())) continue;  // an earlier copy's
          const QString info = Run("xwininfo", {"-id", id.trimmed()});
          // Only once openbox manages the window (and says so in WM_STATE) do
          // its moves, minimising and Alt-F4 reach it.
          const QString width = QString("Width: %1\n").arg(466 * setup_.scale);
          const QString height = QString("Height: %1\n").arg(318 * setup_.scale);
          if (info.contains("IsViewable") && info.contains(width) && info.contains(height) &&
              Run("xprop", {"-id", id.trimmed(), "WM_STATE"}).contains("Normal")) {
            windows_.push_back(id.trimmed());
            return true;
          }
        }
        return false;
      },
      60000);
  if (game.state() == QProcess::NotRunning) {
    Fail(QString("the game ended at start, exit code %1").arg(game.exitCode()));
    return false;
  }
  if (!found) {
    // What became of its windows, shown or not, for the failure's message.
    QString windows;
    for (const QString& id : Run("xdotool", {"search", "--name", "Quorin"}).split('\n', Qt::SkipEmptyParts)) {
      const QString info = Run("xwininfo", {"-id", id.trimmed()});
      const QRegularExpression field("(Map State|Width|Height|Absolute upper-left X|Absolute upper-left Y): *(\\S+)");
      windows += "\n  " + id.trimmed() + ":";
      for (auto m = field.globalMatch(info); m.hasNext();) {
        const auto f = m.next();
        windows += " " + f.captured(1) + "=" + f.captured(2);
      }
      windows += " " + Run("xprop", {"-id", id.trimmed(), "WM_STATE", "WM_NAME"}).simplified();
    }
    Fail("no window of the game showed; visible: " + seen.simplified() + "; openbox " +
         (wm_->state() == QProcess::Running ? "running" : "gone") +
         "; named Quorin:" + (windows.isEmpty() ? QString(" none") : windows));
  }
  return found;
}

QPoint XSession::WindowPos(int copy) {
  const QString info = Run("xwininfo", {"-id", windows_[copy]});
  const QRegularExpression x("Absolute upper-left X:\\s+(-?\\d+)"), y("Absolute upper-left Y:\\s+(-?\\d+)");
  const auto mx = x.match(info), my = y.match(info);
  if (!mx.hasMatch() || !my.hasMatch()) return {INT_MIN, INT_MIN};
  return {mx.captured(1).toInt(), my.captured(1).toInt()};
}

bool XSession::WindowViewable(int copy) { return Run("xwininfo", {"-id", windows_[copy]}).contains("IsViewable"); }

bool XSession::Focus(int copy) {
  Run("xdotool", {"windowactivate", "--sync", windows_[copy]});
  return WaitFor([&] { return Run("xdotool", {"getwindowfocus"}).trimmed() == windows_[copy]; }, 30000);
}

// openbox names itself on the root before it is ready, and a window mapped
// in between may never be taken in. A window of our own, mapped again until
// openbox gives it a WM_STATE, shows that the windows to come will be.
bool XSession::WindowManagerTakesWindows(int timeout_ms) {
  const XConnection connection = Connect(display_);
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c)) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_atom_t wm_state = Atom(c, "WM_STATE");
  const xcb_window_t probe = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 16, 16, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                    screen->root_visual, 0, nullptr);
  bool taken = false;
  for (int i = 0; !taken && !xcb_connection_has_error(c); ++i) {
    if (i % 10 == 0) xcb_map_window(c, probe);
    xcb_get_property_reply_t* state =
        xcb_get_property_reply(c, xcb_get_property(c, 0, probe, wm_state, XCB_GET_PROPERTY_TYPE_ANY, 0, 2), nullptr);
    taken = state && state->type != XCB_ATOM_NONE;
    std::free(state);
    if (!taken && i * 100 > timeout_ms) break;
    if (!taken) QThread::msleep(100);
  }
  xcb_destroy_window(c, probe);
  xcb_flush(c);
  return taken;
}

bool XSession::PressToDrag(int copy, int timeout_ms) {
  const XConnection connection = Connect(display_);
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c)) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const xcb_window_t window = windows_[copy].toUInt();
  const xcb_atom_t move_resize = Atom(c, "_NET_WM_MOVERESIZE");
  if (move_resize == XCB_ATOM_NONE) return false;
  // The game asks the window manager to move it with a message to the root
  // window, which every client watching the root's children also gets; the
  // window manager then grabs the pointer, which leaves the game's window.
  // Both are watched from before the press on.
  const std::uint32_t on_root = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  const std::uint32_t on_window = XCB_EVENT_MASK_LEAVE_WINDOW;
  for (auto [w, mask] : {std::pair{root, &on_root}, std::pair{window, &on_window}}) {
    if (xcb_generic_error_t* e =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, w, XCB_CW_EVENT_MASK, mask))) {
      std::free(e);
      return false;
    }
  }
  Run("xdotool", {"mousedown", "1"});
  bool asked = false, grabbed = false;
  QElapsedTimer t;
  t.start();
  while (!grabbed && t.elapsed() < timeout_ms) {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const int type = e->response_type & 0x7f;
      if (type == XCB_CLIENT_MESSAGE && reinterpret_cast<xcb_client_message_event_t*>(e)->type == move_resize)
        asked = true;
      if (type == XCB_LEAVE_NOTIFY && asked &&
          reinterpret_cast<xcb_leave_notify_event_t*>(e)->mode == XCB_NOTIFY_MODE_GRAB)
        grabbed = true;
      std::free(e);
    }
    if (xcb_connection_has_error(c)) return false;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    if (!grabbed) poll(&fd, 1, 50);
  }
  return grabbed;
}

QImage XSession::PointerImage() {
  const XConnection connection = Connect(display_);
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c)) return {};
  // The server answers only a client that said which version it speaks.
  std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
  std::unique_ptr<xcb_xfixes_get_cursor_image_reply_t, void (*)(void*)> reply(
      xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr), std::free);
  if (!reply) return {};
  QImage image(reply->width, reply->height, QImage::Format_ARGB32);
  const std::uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(reply.get());
  for (int y = 0; y < reply->height; ++y)
    for (int x = 0; x < reply->width; ++x) image.setPixel(x, y, pixels[y * reply->width + x]);
  image.setOffset(QPoint(reply->xhot, reply->yhot));
  return image;
}

bool XSession::WaitFor(const std::function<bool()>& ready, int timeout_ms) {
  QElapsedTimer t;
  t.start();
  while (true) {
    if (ready()) return true;
    if (t.elapsed() > timeout_ms) return false;
    QThread::msleep(50);
  }
}

int FrameMismatches(const QImage& shot, QPoint origin, const QImage& frame, const QRegion& shape, bool check_outside,
                    int scale) {
  if (shot.isNull()) return -1;
  QImage inside(frame.size(), QImage::Format_Mono);
  inside.fill(0);
  for (const QRect& r : shape)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) inside.setPixel(x, y, 1);
  int bad = 0;
  for (int y = 0; y < frame.height() * scale; ++y)
    for (int x = 0; x < frame.width() * scale; ++x) {
      const QPoint at = origin + QPoint(x, y);
      if (!shot.rect().contains(at)) continue;
      const QRgb seen = shot.pixel(at);
      if (inside.pixelIndex(x / scale, y / scale) == 1)
        bad += (seen & 0xFFFFFF) != (frame.pixel(x / scale, y / scale) & 0xFFFFFF);
      else if (check_outside)
        bad += seen != 0xFFFFFFFF;
    }
  return bad;
}
