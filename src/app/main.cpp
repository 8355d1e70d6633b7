// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <utility>

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QSemaphore>
#include <QSessionManager>
#include <QThread>

#include "end_signals.h"
#include "memory_reading.h"
#include "quorin/ui/translations.h"
#include "tform1.h"

namespace {

// One message box for what no handler expected, then the game ends; a
// second failure while the box is up adds nothing.
void ShowFailure(const QString& what) {
  static bool showing = false;
  if (showing) return;
  showing = true;
  QMessageBox::critical(nullptr, QStringLiteral("Quorin v1.0"), what);
  showing = false;
}

// When the failure came: each sentence is whole, for its translation.
enum class When { kRunning, kStartingOrClosing };

QString Describe(const std::exception_ptr& failure, When when) {
  const bool running = when == When::kRunning;
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return running ? QCoreApplication::translate("Game", "The game ran out of memory while it ran. It has to close.")
                   : QCoreApplication::translate("Game", "The game ran out of memory while starting or closing.");
  } catch (const std::exception& e) {
    //: %1 is the failure in the words of the program's parts, which speak English.
    return (running ? QCoreApplication::translate("Game", "The game failed while it ran: %1 It has to close.")
                    : QCoreApplication::translate("Game", "The game failed while starting or closing: %1"))
        .arg(QString::fromUtf8(e.what()));
  } catch (...) {
    return running ? QCoreApplication::translate("Game", "The game failed while it ran. It has to close.")
                   : QCoreApplication::translate("Game", "The game failed while starting or closing.");
  }
}

// Exceptions must not cross Qt's event loop: each event's handling is
// where one stops.
class GameApplication final : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      ShowFailure(Describe(std::current_exception(), When::kRunning));
      QCoreApplication::exit(1);
      return false;
    }
  }
};

// The window while the event loop runs. Qt ends the process with exit()
// when the connection to the X server breaks, unwinding nothing; what exit()
// still runs saves the memory as closing the window would have.
// Looked at from Qt's own threads too.
std::atomic<TForm1*> running_form = nullptr;

extern "C" void SaveIfEndingUnclosed() {
  if (TForm1* form = running_form.load()) form->SaveBeforeTheDisplayGoes();
}

// On a Wayland compositor going away Qt says so on its event thread and
// ends the process there with _exit(), which runs nothing; its message is
// the last word the game hears. The save is made on the game's own thread,
// which is waited for a while: if it is stuck waiting for the compositor
// too, the process ends unsaved as Qt means it to.
QtMessageHandler qt_handler = nullptr;

void HearQt(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  QCoreApplication* app = QCoreApplication::instance();
  if (type == QtWarningMsg && message.startsWith(QLatin1String("The Wayland connection")) && app && running_form) {
    if (QThread::currentThread() == app->thread()) {
      SaveIfEndingUnclosed();
    } else {
      const auto saved = std::make_shared<QSemaphore>();
      QMetaObject::invokeMethod(
          app,
          [saved] {
            SaveIfEndingUnclosed();
            saved->release();
          },
          Qt::QueuedConnection);
      saved->tryAcquire(1, 10000);
    }
  }
  if (qt_handler) qt_handler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  // A large memory takes longer to read than the toolkit and the window take
  // to start, and the buttons wait for it: it is read from the first moment.
  // Should that fail here, the window begins it and says what went wrong.
  std::shared_ptr<quorin::app::MemoryReading> reading;
  try {
    reading = std::make_shared<quorin::app::MemoryReading>(TForm1::Options{}.memory_file);
  } catch (...) {
  }
  // The board is drawn pixel for pixel. On a high-density screen the window
  // shows each picture pixel as a block of whole device pixels by itself
  // (TForm1), and reads the mouse in device pixels, which the toolkit's own
  // scaling would round to its coordinates. So the toolkit stays unscaled,
  // unless asked to scale, and the asked factor goes to the window instead.
  qreal asked_scale = 1;
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    bool ok = false;
    const qreal f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (ok && f > 0) asked_scale = f;
    qunsetenv("QT_SCALE_FACTOR");
  }
  GameApplication app(argc, argv);
  quorin::ui::InstallTranslations(app, QLocale::system());
  // The display name follows the name. Set on its own, Qt would add it to
  // every other window's title ("How to play Quorin — Quorin v1.0").
  QApplication::setApplicationName(QStringLiteral("Quorin v1.0"));
  // Lets taskbars tie the window to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quorin.quorin"));
  try {
    TForm1::Options options;
    options.asked_scale = asked_scale;
    options.memory_reading = std::move(reading);
    // Made before the window and gone after it: a signal during the save at
    // the end finds its handler still in place.
    EndSignals ending([](int) {
      TForm1* form = running_form.load();
      if (!form) return;
      form->EndBySignal();
      QCoreApplication::exit(0);
    });
    // Beside the move file: the copies that could play each other.
    options.copies_file = options.move_file_folder / ".quorin-window";
    TForm1 Form1(options);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &Form1,
                     [&Form1](QSessionManager&) { Form1.SaveMemoryNow(); });
    running_form = &Form1;
    std::atexit(SaveIfEndingUnclosed);
    // A write to a display server that went away must fail, so that Qt
    // sees the broken connection and ends through exit(), not kill the game
    // before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    qt_handler = qInstallMessageHandler(HearQt);
    Form1.show();
    const int status = QApplication::exec();
    running_form = nullptr;
    return status;
  } catch (...) {
    running_form = nullptr;
    ShowFailure(Describe(std::current_exception(), When::kStartingOrClosing));
    return 1;
  }
}
