// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <exception>
#include <new>

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>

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

}  // namespace

int main(int argc, char** argv) {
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
    // Beside the move file: the copies that could play each other.
    options.copies_file = options.move_file_folder / ".quorin-window";
    TForm1 Form1(options);
    Form1.show();
    return QApplication::exec();
  } catch (...) {
    ShowFailure(Describe(std::current_exception(), When::kStartingOrClosing));
    return 1;
  }
}
