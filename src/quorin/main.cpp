/*
 * Shows a TForm1 and runs Qt's event loop; a standard exception that reaches main becomes an error
 * box and exit code 1.
 */
#include <exception>

#include <QApplication>
#include <QMessageBox>

#include "tform1.h"

int main(int argc, char** argv) {
  // Built outside the try, so the handler's message box still has an application.
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorin v1.0"));
  QApplication::setApplicationDisplayName(QStringLiteral("Quorin v1.0"));
  try {
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
  } catch (const std::exception& e) {
    QMessageBox::critical(nullptr, QStringLiteral("Quorin v1.0"), QString::fromUtf8(e.what()));
    return 1;
  }
}
