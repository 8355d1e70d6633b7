// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/rules_window.h"

#include <algorithm>

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "quorin/engine/describe.h"

namespace quorin::ui {

namespace {

// The six buttons on the board's front, left to right: how each looks.
constexpr const char* kGlyphs[] = {
    "A desktop computer",     "Two heads", "Two computers joined by a cable", "A book with a question mark",
    "An arrow pointing down", "A red X",
};

QString ButtonRows() {
  QString rows;
  for (int b = 14; b <= 19; ++b)
    rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2.</td></tr>")
                .arg(QString::fromUtf8(kGlyphs[b - 14]), QString::fromStdString(ButtonName(b)).toHtmlEscaped());
  return rows;
}

}  // namespace

QString RulesHtml() {
  return QStringLiteral(
             "<p>Two sides each own six pits and a store; every pit starts with six seeds. A move lifts all "
             "seeds of one of your pits and sows them one by one into the following cells, both stores "
             "included. There is no capture. When your last seed falls into your own store you move again. "
             "The game ends as soon as one side's pits are all empty; the seeds left on the other side go to "
             "that side's store, and the fuller store wins.</p>"
             "<h3>The board</h3>"
             "<p>Your six pits are the front row, numbered 1 to 6 from left to right, and your store is the "
             "big cell at the right end. The other side's pits are the back row and its store is at the left "
             "end. Seeds travel anticlockwise: from your pits into your store, then along the back row, into "
             "the other store and back to your pit 1.</p>"
             "<ul>"
             "<li>Click one of your pits that holds seeds while it is your turn, or press its number. All its "
             "seeds are lifted and sown one by one into the following cells, both stores included; a move of "
             "14 seeds or more drops seeds into the pit it came from as well.</li>"
             "<li>If your last seed falls into your own store and you still have seeds in your pits, you move "
             "again. Otherwise the turn passes. A seed landing in an empty pit captures nothing.</li>"
             "<li>As soon as one side's six pits are empty the game ends: the seeds left in the other side's "
             "pits go into that side's store. The fuller store wins; 36 to 36 is a draw.</li>"
             "<li>Who moves first is drawn at random for each game; against a second copy, whoever moves "
             "first begins.</li>"
             "</ul>"
             "<p>Rest the pointer on a pit or a store to read whose it is, how many seeds it holds, whose move "
             "it is and the score; on a button, to read what it does, or why it does nothing now.</p>"
             "<h3>The buttons on the board's front</h3>"
             "<table cellspacing=\"4\">%1</table>"
             "<p>The three game buttons only work while no game is on: Esc ends the game, or clears a finished "
             "one, first. No button works while seeds are moving.</p>"
             "<h3>Keys</h3>"
             "<table cellspacing=\"4\">"
             "<tr><td><b>1</b> to <b>6</b></td><td>Play your pit of that number, as a click on it would. In a "
             "game of two people at one screen, the back row's player uses the same keys on their turn, in "
             "their own sowing order: 1 is their pit farthest from their store (the back row's right end), 6 "
             "the one next to it.</td></tr>"
             "<tr><td><b>Esc</b></td><td>End the game, or clear a finished one. Here, in this window, it "
             "hides the window.</td></tr>"
             "<tr><td><b>F1</b></td><td>Open this window.</td></tr>"
             "</table>"
             "<h3>Two people, two copies</h3>"
             "<p>Against a second person at the same screen, the second person plays the back row. To play a "
             "person at another copy of Quorin, start both copies in the same folder and press the "
             "two-computers button in each; each copy shows its own person's pits in the front row.</p>"
             "<p>The computer learns from every game: it remembers each position in which a move was made, by "
             "either side, and how the game ended.</p>")
      .arg(ButtonRows());
}

RulesWindow::RulesWindow(QWidget* board) : QWidget(board, Qt::Window), board_(board) {
  setWindowTitle(QStringLiteral("How to play Quorin"));
  // The board's own close button ends the program; this window never does.
  setAttribute(Qt::WA_QuitOnClose, false);

  status_ = new QLabel(this);
  status_->setWordWrap(true);
  status_->setTextFormat(Qt::PlainText);
  QFont bold = status_->font();
  bold.setBold(true);
  status_->setFont(bold);

  rules_ = new QTextBrowser(this);
  rules_->setOpenLinks(false);
  rules_->setHtml(RulesHtml());

  auto* close = new QPushButton(QStringLiteral("Close"), this);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addWidget(rules_, 1);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(440, 520);
}

void RulesWindow::Open() {
  if (!placed_) PlaceBesideBoard();
  show();
  raise();
  activateWindow();
}

void RulesWindow::SetStatus(const QString& status) {
  if (status_->text() != status) status_->setText(status);
}

void RulesWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(e);
}

void RulesWindow::PlaceBesideBoard() {
  placed_ = true;
  const QScreen* screen = board_->screen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  const QRect b = board_->frameGeometry();
  const int gap = 12;
  // The frame the window manager adds is not known before the first show;
  // leave room for a title bar and borders.
  const QSize outer = size() + QSize(16, 40);
  const int y = std::clamp(b.top(), free.top(), std::max(free.top(), free.bottom() - outer.height()));
  if (b.right() + gap + outer.width() <= free.right())
    move(b.right() + gap, y);
  else if (b.left() - gap - outer.width() >= free.left())
    move(b.left() - gap - outer.width(), y);
}

}  // namespace quorin::ui
