// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "review_window.h"

#include <sched.h>

#include <algorithm>
#include <exception>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "quorin/analysis/hint.h"

namespace quorin::app {
namespace {

QString Tr(const char* source) { return QCoreApplication::translate("Review", source); }

// About half a minute for a whole game, but never more than a second a
// position: beyond that the opening's positions stay open anyway.
constexpr std::chrono::milliseconds kWholeReview{30'000};
constexpr std::chrono::milliseconds kMostPerPosition{1'000};
constexpr std::chrono::milliseconds kLeastPerPosition{150};
constexpr int kMostThreads = 4;
// Room beside a cell's text, and for bold, in pixels.
constexpr int kCellMargin = 16;

constexpr const char* kHeaders[] = {
    QT_TRANSLATE_NOOP("Review", "Move"), QT_TRANSLATE_NOOP("Review", "Who"),
    QT_TRANSLATE_NOOP("Review", "Pit"),  QT_TRANSLATE_NOOP("Review", "Played"),
    QT_TRANSLATE_NOOP("Review", "Best"), QT_TRANSLATE_NOOP("Review", "Best pit"),
    QT_TRANSLATE_NOOP("Review", "Lost"), QT_TRANSLATE_NOOP("Review", "Mistake"),
};
constexpr const char* kHeaderTips[] = {
    QT_TRANSLATE_NOOP("Review", "The move's number in the game"),
    QT_TRANSLATE_NOOP("Review", "Who played it"),
    QT_TRANSLATE_NOOP("Review", "The pit it was played from, as its player counts them, 1 to 6"),
    QT_TRANSLATE_NOOP("Review",
                      "How many seeds ahead (+) or behind (-) its player ends the game, with best play after it"),
    QT_TRANSLATE_NOOP("Review", "The same after the best move there"),
    QT_TRANSLATE_NOOP("Review", "The best move there, as its player counts the pits; a dash where none is proven best"),
    QT_TRANSLATE_NOOP("Review", "The seeds the move gave away: best less played"),
    QT_TRANSLATE_NOOP("Review", "Proven worse than the best move, and whether it turned the result"),
};

int Column(ReviewColumn c) { return static_cast<int>(c); }

int Threads() {
  cpu_set_t set;
  CPU_ZERO(&set);
  const int processors = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  return std::clamp(processors / 2, 1, kMostThreads);
}

// A value as shown: exact, or the proven range.
QString Shown(Bounds b, bool sign) {
  const auto one = [sign](int v) { return sign && v > 0 ? QStringLiteral("+%1").arg(v) : QString::number(v); };
  //: A value the search's time did not settle: the proven lowest and highest ("-2 to +6").
  return b.Exact() ? one(b.lo) : Tr(QT_TRANSLATE_NOOP("Review", "%1 to %2")).arg(one(b.lo), one(b.hi));
}

// The result under best play a turning mistake gave away, whole sentences
// for the ways it can be proven.
QString Turned(const ReviewedMove& m) {
  const Bounds before = m.FinalBest(), after = m.FinalPlayed();
  if (before.lo > 0) {
    if (after.Exact() && after.lo == 0) return Tr(QT_TRANSLATE_NOOP("Review", "a win became a draw"));
    if (after.hi < 0) return Tr(QT_TRANSLATE_NOOP("Review", "a win became a loss"));
    return Tr(QT_TRANSLATE_NOOP("Review", "a win became a draw or a loss"));
  }
  if (before.Exact()) return Tr(QT_TRANSLATE_NOOP("Review", "a draw became a loss"));
  return Tr(QT_TRANSLATE_NOOP("Review", "a draw or a win became a loss"));
}

QString Seeds(Bounds b) {
  if (b.Exact()) return QCoreApplication::translate("Review", "%n seed(s)", nullptr, b.lo);
  //: The seeds a side gave away, where part of it is proven and the rest open.
  return QCoreApplication::translate("Review", "at least %n seed(s)", nullptr, b.lo);
}

QTableWidgetItem* Cell(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(align);
  return item;
}

}  // namespace

std::chrono::milliseconds ReviewTimePerPosition(std::size_t moves) {
  if (moves == 0) return kMostPerPosition;
  return std::clamp(kWholeReview / static_cast<int>(std::min<std::size_t>(moves, 10'000)), kLeastPerPosition,
                    kMostPerPosition);
}

ReviewWindow::ReviewWindow(QWidget* board, Options options)
    : QWidget(board, Qt::Window), board_(board), options_(std::move(options)) {
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("Review", "Review of the game")));
  // The board's own close button ends the program; this window never does.
  setAttribute(Qt::WA_QuitOnClose, false);

  heading_ = new QLabel(this);
  heading_->setWordWrap(true);
  heading_->setTextFormat(Qt::PlainText);

  table_ = new QTableWidget(0, Column(ReviewColumn::kCount), this);
  table_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Review", "Moves of the game")));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  for (int c = 0; c < Column(ReviewColumn::kCount); ++c) {
    auto* header = new QTableWidgetItem(Tr(kHeaders[c]));
    header->setToolTip(Tr(kHeaderTips[c]));
    table_->setHorizontalHeaderItem(c, header);
  }

  // The rows fill from the last move up, and the view follows them until
  // the reader scrolls or picks a row.
  connect(table_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { follow_ = false; });
  connect(table_, &QTableWidget::cellPressed, this, [this] { follow_ = false; });

  progress_ = new QProgressBar(this);
  progress_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Review", "Progress of the review")));
  //: The review's progress bar: positions searched of all the game's positions.
  progress_->setFormat(Tr(QT_TRANSLATE_NOOP("Review", "%v of %m positions")));

  summary_ = new QLabel(this);
  summary_->setWordWrap(true);
  summary_->setTextFormat(Qt::PlainText);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  auto* close = new QPushButton(Tr(QT_TRANSLATE_NOOP("Review", "Close")), this);
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading_);
  layout->addWidget(table_, 1);
  layout->addWidget(progress_);
  layout->addWidget(summary_);
  layout->addWidget(close, 0, Qt::AlignRight);
  resize(640, 480);
}

ReviewWindow::~ReviewWindow() {
  if (stop_) stop_->store(true);
  if (worker_.joinable()) worker_.join();
}

void ReviewWindow::StopAndWait() {
  Stop();
  if (worker_.joinable()) worker_.join();
}

void ReviewWindow::Stop() {
  if (stop_) stop_->store(true);
  if (working_) {
    working_ = false;
    emit Ended();
  }
}

QString ReviewWindow::WhoPlayed(int side) const {
  switch (mode_) {
    case GameMode::kTwoPeople:
      return side == 1 ? Tr(QT_TRANSLATE_NOOP("Review", "Front player"))
                       : Tr(QT_TRANSLATE_NOOP("Review", "Back player"));
    case GameMode::kSecondCopy:
      return side == 1 ? Tr(QT_TRANSLATE_NOOP("Review", "You")) : Tr(QT_TRANSLATE_NOOP("Review", "The other copy"));
    case GameMode::kComputer:
    case GameMode::kNone:
      break;
  }
  return side == 1 ? Tr(QT_TRANSLATE_NOOP("Review", "You")) : Tr(QT_TRANSLATE_NOOP("Review", "The computer"));
}

void ReviewWindow::Review(const Cells& start, const std::vector<Move>& moves, GameMode mode) {
  // The same game again is brought up as it stands, finished or still at work.
  const bool same = !moves_.empty() && start == start_ && moves == moves_ && mode == mode_ && (working_ || complete_);
  if (!same) {
    start_ = start;
    moves_ = moves;
    mode_ = mode;
    Start();
  }
  if (!placed_) PlaceBesideBoard();
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void ReviewWindow::Start() {
  Stop();
  if (worker_.joinable()) worker_.join();
  const int generation = ++generation_;
  stop_ = std::make_shared<std::atomic<bool>>(false);
  complete_ = false;
  working_ = true;

  table_->setRowCount(static_cast<int>(moves_.size()));
  for (std::size_t i = 0; i < moves_.size(); ++i) {
    const int row = static_cast<int>(i);
    table_->setItem(row, Column(ReviewColumn::kMove), Cell(QString::number(i + 1)));
    table_->setItem(row, Column(ReviewColumn::kWho), Cell(WhoPlayed(moves_[i].side), Qt::AlignLeft | Qt::AlignVCenter));
    table_->setItem(row, Column(ReviewColumn::kPit), Cell(QString::number(PitAsCounted(moves_[i].pit))));
    for (const ReviewColumn c : {ReviewColumn::kPlayed, ReviewColumn::kBest, ReviewColumn::kBestPit,
                                 ReviewColumn::kLost, ReviewColumn::kMistake})
      table_->setItem(
          row, Column(c),
          Cell({}, c == ReviewColumn::kMistake ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter));
  }
  table_->resizeColumnsToContents();
  follow_ = true;
  table_->scrollToBottom();
  progress_->setRange(0, static_cast<int>(moves_.size()));
  progress_->setValue(0);
  progress_->show();
  const std::chrono::milliseconds per_position = options_.per_position.value_or(ReviewTimePerPosition(moves_.size()));
  heading_->setText(Tr(QT_TRANSLATE_NOOP("Review",
                                         "Each move beside the best move there. Values are the seeds its player "
                                         "ends ahead (+) or behind (-) with best play; the solver takes up to %1 s "
                                         "a position, and a range is what it proved where the time ran out."))
                        .arg(QString::number(per_position.count() / 1000.0, 'g', 2)));
  working_text_ = Tr(QT_TRANSLATE_NOOP("Review", "Working from the last move back…"));
  summary_->setText(working_text_);

  ReviewOptions options;
  options.per_position = per_position;
  options.threads = options_.threads > 0 ? options_.threads : Threads();
  worker_ = std::thread([this, generation, options, start = start_, moves = moves_, stop = stop_,
                         tables = options_.tables]() mutable {
    std::optional<quorin::Review> review;
    std::string fault;
    try {
      // Read here when no search has read them yet: the window never waits.
      options.tables = tables ? tables->Get() : nullptr;
      review = ReviewGame(
          start, moves, options, fault, stop.get(),
          [this, generation](std::size_t done, std::size_t total) {
            QMetaObject::invokeMethod(
                this, [this, generation, done, total] { Progressed(generation, done, total); }, Qt::QueuedConnection);
          },
          [this, generation](std::size_t index, const ReviewedMove& move) {
            QMetaObject::invokeMethod(
                this, [this, generation, index, move] { Heard(generation, index, move); }, Qt::QueuedConnection);
          });
    } catch (const std::exception& e) {
      // Nothing may leave the thread; the review then says what stopped it.
      review.reset();
      fault = e.what();
    }
    QMetaObject::invokeMethod(
        this, [this, generation, review = std::move(review), fault] { Done(generation, review, fault); },
        Qt::QueuedConnection);
  });
}

void ReviewWindow::Heard(int generation, std::size_t index, const ReviewedMove& m) {
  if (generation != generation_ || !working_ || index >= moves_.size()) return;
  if (summary_->text() != working_text_) summary_->setText(working_text_);
  const int row = static_cast<int>(index);
  table_->item(row, Column(ReviewColumn::kPlayed))->setText(Shown(m.FinalPlayed(), true));
  table_->item(row, Column(ReviewColumn::kBest))->setText(Shown(m.FinalBest(), true));
  // Which move is best is known only where its value is: an open range
  // would name the lowest pit of many.
  table_->item(row, Column(ReviewColumn::kBestPit))
      ->setText(m.best.Exact() ? QString::number(PitAsCounted(m.best_cell)) : QStringLiteral("\u2013"));
  table_->item(row, Column(ReviewColumn::kLost))->setText(Shown(m.lost, false));
  QString mark;
  if (m.Mistake()) mark = Tr(QT_TRANSLATE_NOOP("Review", "mistake"));
  //: A mistake that turned the result: "mistake: a win became a draw".
  if (m.turned) mark = Tr(QT_TRANSLATE_NOOP("Review", "mistake: %1")).arg(Turned(m));
  table_->item(row, Column(ReviewColumn::kMistake))->setText(mark);
  // Wider values than the column has room for widen it; a review of many
  // rows is not measured whole at every one.
  for (const ReviewColumn c :
       {ReviewColumn::kPlayed, ReviewColumn::kBest, ReviewColumn::kLost, ReviewColumn::kMistake}) {
    const int room = table_->columnWidth(Column(c));
    if (table_->fontMetrics().horizontalAdvance(table_->item(row, Column(c))->text()) + kCellMargin > room)
      table_->resizeColumnToContents(Column(c));
  }
  if (follow_) table_->scrollToItem(table_->item(row, 0));
  if (m.Mistake()) {
    for (int c = 0; c < Column(ReviewColumn::kCount); ++c) {
      QFont bold = table_->item(row, c)->font();
      bold.setBold(true);
      table_->item(row, c)->setFont(bold);
    }
  }
}

void ReviewWindow::Progressed(int generation, std::size_t done, std::size_t total) {
  if (generation != generation_ || !working_) return;
  progress_->setRange(0, static_cast<int>(total));
  progress_->setValue(static_cast<int>(done));
}

void ReviewWindow::Done(int generation, const std::optional<quorin::Review>& review, const std::string& fault) {
  if (generation != generation_ || !working_) return;
  working_ = false;
  if (!review) {
    //: The moves could not be replayed as a game; %1 says why, in the words of the game's companion.
    summary_->setText(
        Tr(QT_TRANSLATE_NOOP("Review", "This game cannot be reviewed: %1")).arg(QString::fromStdString(fault)));
    emit Ended();
    return;
  }
  complete_ = review->complete;
  progress_->setValue(progress_->maximum());
  table_->resizeColumnsToContents();
  QStringList lines;
  for (const int side : {1, 2}) {
    //: The seeds one player gave away in the whole game: "You: 4 seeds given away".
    lines << Tr(QT_TRANSLATE_NOOP("Review", "%1: %2 given away"))
                 .arg(WhoPlayed(side), Seeds(review->given_away[static_cast<std::size_t>(side)]));
  }
  if (review->first_turning) {
    const std::size_t i = *review->first_turning;
    const ReviewedMove& m = review->moves[i];
    //: %1 the move's number, %2 who played it, %3 the pit, %4 what it turned ("a win became a draw").
    lines << Tr(QT_TRANSLATE_NOOP("Review", "The mistake that turned the result: move %1, %2, pit %3: %4."))
                 .arg(i + 1)
                 .arg(WhoPlayed(m.side))
                 .arg(m.pit)
                 .arg(Turned(m));
  } else {
    lines << Tr(QT_TRANSLATE_NOOP("Review", "No mistake is proven to have turned the result."));
  }
  lines << (review->Exact() ? Tr(QT_TRANSLATE_NOOP("Review", "Every value is exact."))
                            : Tr(QT_TRANSLATE_NOOP("Review",
                                                   "Where a value is a range, the time ran out before it was "
                                                   "settled; the range is proven.")));
  summary_->setText(lines.join(QLatin1Char('\n')));
  emit Ended();
}

void ReviewWindow::closeEvent(QCloseEvent* e) {
  // A closed review is a stopped one; opening it again starts it anew.
  Stop();
  QWidget::closeEvent(e);
}

void ReviewWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void ReviewWindow::PlaceBesideBoard() {
  placed_ = true;
  const QScreen* screen = board_ ? board_->screen() : nullptr;
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QRect board = board_->frameGeometry();
  QRect place(QPoint(), size());
  // Right of the board where there is room, else left of it, else over it.
  if (board.right() + place.width() <= room.right())
    place.moveTopLeft(QPoint(board.right() + 1, board.top()));
  else if (board.left() - place.width() >= room.left())
    place.moveTopLeft(QPoint(board.left() - place.width(), board.top()));
  else
    place.moveCenter(room.center());
  place.moveTop(std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() - place.height())));
  // Where windows may not place themselves, the compositor does.
  if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) move(place.topLeft());
}

}  // namespace quorin::app
