#include <exception>

#include <QApplication>
#include <QMessageBox>

#include "tform1.h"

int main(int argc, char** argv) {
  // The board is drawn pixel for pixel; a high-density screen must not
  // scale the window, its outline or its hit regions.
  if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorin v1.0"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quorin v1.0"));
  // Lets taskbars tie the window to the installed menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quorin.Quorin"));
  try {
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("Quorin v1.0"), QString::fromUtf8(e.what()));
    return 1;
  }
}
