// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics_window.h"

#include <algorithm>
#include <cstdint>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "quorin/ui/problem_texts.h"

namespace quorin::app {
namespace {

// Shows the tallies of finished games in a table, one row for each mode or level, with notes on
// streak and margin below it. Open is the way in: it rereads the file each time, then places the
// window if it has not been placed yet and brings it to the front. Reread loads the figures, has
// Show fill the table and the notes, and only then puts reported problems over the notes and
// empties the table if the file was not read. That order matters, since Show writes both parts
// without regard to the load's outcome.
QString Tr(const char* source) { return QCoreApplication::translate("Statistics", source); }

// The rows: each level of the computer, then the other two modes.
constexpr const char* kRows[] = {
    QT_TRANSLATE_NOOP("Statistics", "Against the computer, easy"),
    QT_TRANSLATE_NOOP("Statistics", "Against the computer, learning"),
    QT_TRANSLATE_NOOP("Statistics", "Against the computer, strong"),
    QT_TRANSLATE_NOOP("Statistics", "Two people at this screen"),
    QT_TRANSLATE_NOOP("Statistics", "Against a second copy"),
};
// Must equal the number of entries in kRows, whose size is deduced: the constructor indexes the
// labels up to this count, so a larger one would read past the array.
constexpr int kRowCount = 5;
constexpr const char* kColumns[] = {
    QT_TRANSLATE_NOOP("Statistics", "Games"),
    QT_TRANSLATE_NOOP("Statistics", "Won"),
    QT_TRANSLATE_NOOP("Statistics", "Lost"),
    QT_TRANSLATE_NOOP("Statistics", "Drawn"),
};
constexpr int kColumnCount = 4;
constexpr const char* kColumnTips[] = {
    QT_TRANSLATE_NOOP("Statistics", "Games played to their end"),
    QT_TRANSLATE_NOOP("Statistics",
                      "Won by you; between two people here by the front player; against a second copy by the copy "
                      "that opened the game"),
    QT_TRANSLATE_NOOP("Statistics",
                      "Lost by you; between two people here won by the back player; against a second copy won by "
                      "the copy that joined it"),
    QT_TRANSLATE_NOOP("Statistics", "Games that ended with both stores equal"),
};

// The learning level leaves the switch and shares the final return, so the function returns a text
// whatever value it is given.
QString LevelName(ComputerLevel level) {
  switch (level) {
    case ComputerLevel::kEasy:
      return Tr(QT_TRANSLATE_NOOP("Statistics", "easy"));
    case ComputerLevel::kStrong:
      return Tr(QT_TRANSLATE_NOOP("Statistics", "strong"));
    case ComputerLevel::kLearning:
      break;
  }
  return Tr(QT_TRANSLATE_NOOP("Statistics", "learning"));
}

}  // namespace

StatisticsWindow::StatisticsWindow(QWidget* board, std::filesystem::path file)
    : QWidget(board, Qt::Window), board_(board), file_(std::move(file)) {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("Statistics", "Statistics")));
  // Qt does not count this window when it decides whether the last one has closed, so leaving it
  // open does not keep the program running.
  setAttribute(Qt::WA_QuitOnClose, false);

  table_ = new QTableWidget(kRowCount, kColumnCount, this);
  table_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Statistics", "Games by mode and level")));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 0; r < kRowCount; ++r) table_->setVerticalHeaderItem(r, new QTableWidgetItem(Tr(kRows[r])));
  for (int c = 0; c < kColumnCount; ++c) {
    auto* header = new QTableWidgetItem(Tr(kColumns[c]));
    header->setToolTip(Tr(kColumnTips[c]));
    table_->setHorizontalHeaderItem(c, header);
  }
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

  notes_ = new QLabel(this);
  notes_->setWordWrap(true);
  notes_->setTextFormat(Qt::PlainText);
  notes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  auto* close = new QPushButton(Tr(QT_TRANSLATE_NOOP("Statistics", "Close")), this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addWidget(notes_);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(560, 280);
}

void StatisticsWindow::Reread() {
  CollectingErrorReport report;
  Statistics stats;
  state_ = LoadStatistics(file_, stats, report);
  Show(stats);
  if (!report.problems.empty()) {
    // What is wrong, as the game says it at the end of a game; no figure of
    // a file that was not read whole is shown.
    QStringList said;
    for (const Problem& p : report.problems) said << ui::ProblemText(p);
    notes_->setText(said.join(QLatin1Char('\n')));
  }
  // An absent file counts as read, so its figures stay on view and the table stays enabled. Any
  // other state but a whole file clears the cells; the headers remain, and the next Show creates
  // new items.
  const bool read = state_ == StatisticsFileState::kWhole || state_ == StatisticsFileState::kAbsent;
  if (!read) table_->clearContents();
  table_->setEnabled(read);
}

void StatisticsWindow::Open() {
  Reread();
  // Placed on the first opening only, so a position the user chose later is kept.
  if (!placed_) {
    placed_ = true;
    const QScreen* screen = board_->screen();
    const QRect board = board_->frameGeometry();
    if (screen && !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
      const QRect room = screen->availableGeometry();
      // Below the board, else above it, else in the middle of the screen. With a board from 100 to
      // 499 and a height of 280, the window spans 500 to 779; if the room ends at 767 it moves up
      // to end at 99, and as its top is then -180, above a room starting at 0, it is centred.
      QRect place(QPoint(board.center().x() - width() / 2, board.bottom() + 1), size());
      if (place.bottom() > room.bottom()) place.moveBottom(board.top() - 1);
      if (place.top() < room.top()) place.moveCenter(room.center());
      move(place.topLeft());
    }
  }
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void StatisticsWindow::Show(const Statistics& s) {
  // The order must follow kRows, since a row's label and its figures are matched by index alone.
  const Tally* tallies[kRowCount] = {&s.computer[0], &s.computer[1], &s.computer[2], &s.two_people, &s.second_copy};
  for (int r = 0; r < kRowCount; ++r) {
    const std::uint64_t figures[kColumnCount] = {tallies[r]->Games(), tallies[r]->won, tallies[r]->lost,
                                                 tallies[r]->drawn};
    for (int c = 0; c < kColumnCount; ++c) {
      auto* item = new QTableWidgetItem(QString::number(figures[c]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      // The table owns the item and deletes the one it replaces, so repeated openings do not pile
      // up cells.
      table_->setItem(r, c, item);
    }
  }
  // The plural form takes an int, so the 64-bit count is capped at 1073741824 before the cast; a
  // larger one would not survive it.
  const int longest = static_cast<int>(std::min<std::uint64_t>(s.longest_streak, 1u << 30));
  //: %n is the longest run of games won against the computer, %1 the run now.
  const QString streak = QCoreApplication::translate(
      "Statistics", "Longest winning streak against the computer: %n game(s) (now %1).", nullptr, longest);
  QStringList lines{streak.arg(s.streak)};
  // A win is by at least one seed, so a margin of 0 can stand for no win yet.
  if (s.best_margin == 0) {
    lines << Tr(QT_TRANSLATE_NOOP("Statistics", "Best margin against the computer: no game won yet."));
  } else {
    //: %n seeds, %1 the computer's level ("learning").
    const QString margin = QCoreApplication::translate(
        "Statistics", "Best margin against the computer: %n seed(s) (%1).", nullptr, s.best_margin);
    lines << margin.arg(LevelName(s.best_margin_level));
  }
  notes_->setText(lines.join(QLatin1Char('\n')));
}

void StatisticsWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

}  // namespace quorin::app
