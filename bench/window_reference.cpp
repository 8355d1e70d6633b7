// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The references bench/window.sh measures the game's window against:
//   window-reference timer     a bare 50 ms Qt timer, no window
//   window-reference repaint   a plain (unshaped) window of the board's size
//                              whose whole picture is painted every 50 ms
//   window-reference window    a plain window of the board's size, shown
#include <cstring>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Repainted final : public QWidget {
 public:
  Repainted() : frame_(466, 318, QImage::Format_RGB32) {
    setWindowTitle(QStringLiteral("window-reference"));
    setFixedSize(frame_.size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    frame_.fill(Qt::gray);
  }
  void Next() {
    // A new picture each time, as a game's frames are.
    frame_.setPixel(count_ % frame_.width(), 0, qRgb(count_ & 255, 0, 0));
    ++count_;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, frame_);
  }

 private:
  QImage frame_;
  int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const char* mode = argc > 1 ? argv[1] : "";
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(50);
  Repainted window;
  if (std::strcmp(mode, "timer") == 0) {
    timer.start();
  } else if (std::strcmp(mode, "repaint") == 0) {
    QObject::connect(&timer, &QTimer::timeout, &window, &Repainted::Next);
    window.show();
    timer.start();
  } else if (std::strcmp(mode, "window") == 0) {
    window.show();
  } else {
    return 2;
  }
  return QApplication::exec();
}
