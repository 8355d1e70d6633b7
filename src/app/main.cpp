// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <exception>
#include <new>
#include <string>

#include <QApplication>
#include <QMessageBox>

#include "tform1.h"

namespace {

// One message box for what no handler expected, then the game ends; a
// second failure while the box is up adds nothing.
void ShowFailure(const std::string& what) {
  static bool showing = false;
  if (showing) return;
  showing = true;
  QMessageBox::critical(nullptr, QStringLiteral("Quorin v1.0"), QString::fromStdString(what));
  showing = false;
}

std::string Describe(const std::exception_ptr& failure, const char* doing) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::bad_alloc&) {
    return std::string("The game ran out of memory ") + doing + ".";
  } catch (const std::exception& e) {
    return std::string("The game failed ") + doing + ": " + e.what();
  } catch (...) {
    return std::string("The game failed ") + doing + ".";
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
      ShowFailure(Describe(std::current_exception(), "while it ran") + " It has to close.");
      QCoreApplication::exit(1);
      return false;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The board is drawn pixel for pixel; a high-density screen must not
  // scale the window, its outline or its hit regions.
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  GameApplication app(argc, argv);
  // The display name follows the name. Set on its own, Qt would add it to
  // every other window's title ("How to play Quorin — Quorin v1.0").
  QApplication::setApplicationName(QStringLiteral("Quorin v1.0"));
  // Lets taskbars tie the window to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quorin.quorin"));
  try {
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
  } catch (...) {
    ShowFailure(Describe(std::current_exception(), "while starting or closing"));
    return 1;
  }
}
