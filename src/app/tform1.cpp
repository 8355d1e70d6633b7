// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <system_error>

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>
#include <QWindow>

#include "board_accessible.h"
#include "board_menu.h"
#include "quorin/engine/describe.h"
#include "quorin/engine/rules.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/statistics.h"
#include "quorin/ui/message_box_report.h"
#include "quorin/ui/pixel_scale.h"
#include "quorin/ui/pointer_shape.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/texts.h"
#include "quorin/ui/window_place.h"
#include "quorin/ui/window_shape.h"
#include "review_window.h"
#include "statistics_window.h"

namespace {

// Failures met while the game ends with no one to answer a box.
class StandardErrorReport final : public quorin::ErrorReport {
 public:
  using quorin::ErrorReport::Report;
  void Report(std::string_view message) override {
    const std::string line = "quorin: " + std::string(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
};

// A rectangle of picture pixels where it lies on the window.
QRect OnWindow(const QRect& r, int scale) { return QRect(r.topLeft() * scale, r.size() * scale); }

}  // namespace

TForm1::TForm1() : TForm1(Options{}) {}

TForm1::TForm1(Options options)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      options_(std::move(options)),
      art_(quorin::ui::LoadArtwork()),
      renderer_(art_.board, art_.beads, art_.menu) {
  quorin::app::InstallBoardAccessibility();
  try {
    FormCreate();
  } catch (...) {
    if (reading_) reading_->Forget(this);
    throw;
  }
}

TForm1::~TForm1() {
  FormDestroy();
  // The review's search reads the shared tables, which go before the
  // child windows do.
  if (review_) review_->StopAndWait();
  // What the reader has not handed over yet is dropped with the window;
  // what it has queued, Qt discards with this object.
  if (reading_) reading_->Forget(this);
  if (stats_writer_.joinable()) stats_writer_.join();
}

quorin::ErrorReport& TForm1::Report() {
  if (options_.report) return *options_.report;
  if (!own_report_) own_report_ = std::make_unique<quorin::ui::MessageBoxReport>(this);
  return *own_report_;
}

void TForm1::FormCreate() {
  setWindowTitle(QStringLiteral("Quorin v1.0"));
  QIcon icon;
  for (const QImage& size : art_.icons) icon.addPixmap(QPixmap::fromImage(size));
  setWindowIcon(icon);
  // Every pixel comes from the frame; nothing needs clearing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);

  // On a high-density screen every picture pixel is a block of scale x
  // scale: the window, its outline and the mouse's coordinates with it.
  const QScreen* screen = QGuiApplication::primaryScreen();
  scale_ = options_.scale > 0 ? options_.scale
           : screen           ? quorin::ui::DesktopScale(screen->logicalDotsPerInch(), options_.asked_scale)
                              : 1;
  const QSize board(renderer_.BoardW() * scale_, renderer_.BoardH() * scale_);
  setFixedSize(board);
  shape_ = quorin::ui::WindowShape(renderer_.Backdrop());
  // Where the outline cannot cut the window, it is drawn in: translucent
  // from the window's creation on, the frame's pixels outside it clear.
  if (options_.see_through.value_or(!quorin::ui::PlatformCutsWindowShapes())) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    see_through_.emplace(shape_, renderer_.Backdrop().size());
  }
  // A second copy in the same folder opens where both boards can be seen.
  if (!options_.copies_file.empty()) copy_slot_ = quorin::FolderSlot::Take(options_.copies_file);
  if (screen)
    move(quorin::ui::CopyOrigin(screen->geometry(), screen->availableGeometry(), board,
                                quorin::ui::ScaledUp(shape_, scale_), copy_slot_ ? copy_slot_->Number() : 0));

  // The shape goes to the native window alone. As the widget's own mask it
  // would also clip every paint to its hundreds of rectangles, and Qt draws
  // a picture through a clip like that in pieces on its thread pool, waking
  // the pool's threads at every frame; unclipped, the frame is one copy.
  create();
  windowHandle()->setMask(quorin::ui::ScaledUp(shape_, scale_));

  setMouseTracking(true);
  // The ordinary arrow from the start, not whatever the desktop shows.
  setCursor(pointer_shape_);
  // The board takes Tab itself: its pits and buttons are what it moves over.
  setFocusPolicy(Qt::StrongFocus);
  focus_tip_.setSingleShot(true);
  connect(&focus_tip_, &QTimer::timeout, this, &TForm1::ShowFocusTip);

  move_file_.emplace(options_.move_file_folder, Report());
  session_.emplace(state_, brain_, &*move_file_);
  settings_file_ = options_.settings_file.empty() ? quorin::app::DefaultSettingsFile() : options_.settings_file;
  tables_ =
      std::make_unique<quorin::app::SharedTables>(options_.tables_file.value_or(quorin::app::DefaultTablesFile()),
                                                  options_.tables_build_seeds, quorin::app::BackgroundTablesThreads());
  levels_ = std::make_unique<quorin::app::ComputerLevels>(*tables_, options_.strong_move_time);
  hint_ = std::make_unique<quorin::app::BoardHint>(*tables_, options_.hint_time, [this] { HintChanged(); });
  level_ = quorin::app::ReadLevel(settings_file_);
  session_->SetComputer(levels_->PlayerOf(level_));
  menu_ = new quorin::app::BoardMenu(*this);

  const auto now = std::chrono::system_clock::now().time_since_epoch();
  session_->StartUp(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  announced_ = SettledNow();
  StartReadingMemory();
  // The idle board is on the window from its first paint, before any tick.
  ShowFrame(quorin::ViewOf(state_));

  Timer1.setTimerType(Qt::PreciseTimer);
  Timer1.setInterval(50);
  connect(&Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  if (options_.start_timer) Timer1.start();
}

void TForm1::StartReadingMemory() {
  reading_ = options_.memory_reading ? std::move(options_.memory_reading)
                                     : std::make_shared<quorin::app::MemoryReading>(options_.memory_file);
  // No file, no memory to wait for.
  if (!reading_->Started()) return;
  session_->SetMemoryLoading(true);
  // Until the reader is done the file is nobody's to write over.
  memory_on_disk_.state = quorin::MemoryFileState::kUnread;
  reading_->WhenRead(this, [this](quorin::app::MemoryReading::Read& read) { MemoryRead(read); });
}

void TForm1::MemoryRead(quorin::app::MemoryReading::Read& read) {
  // No game could start meanwhile, so the game's memory is still the empty
  // one it began with.
  brain_ = std::move(read.brain);
  memory_on_disk_ = std::move(read.disk);
  session_->SetMemoryLoading(false);
  // What is wrong with the file is said now that reading has ended, with
  // what becomes of it; the game goes on.
  std::vector<quorin::Problem>& problems = read.report.problems;
  if (!problems.empty()) {
    quorin::Problem& said = problems.back();
    if (memory_on_disk_.state == quorin::MemoryFileState::kDamaged) {
      damaged_copy_ = quorin::DamagedCopyName(options_.memory_file, std::time(nullptr));
      said.then = quorin::Then::kKeptAtExit;
      said.other = damaged_copy_.string();
    } else if (memory_on_disk_.state == quorin::MemoryFileState::kUnread) {
      said.then = quorin::Then::kStartsEmpty;
    }
  }
  ReportWhenShown(std::move(problems));
}

void TForm1::ReportWhenShown(std::vector<quorin::Problem> problems) {
  if (problems.empty()) return;
  if (!shown_once_) {
    startup_messages_.insert(startup_messages_.end(), problems.begin(), problems.end());
    return;
  }
  for (const quorin::Problem& p : problems) Report().Report(p);
}

void TForm1::FormDestroy() { FormDestroy(Report()); }

void TForm1::FormDestroy(quorin::ErrorReport& report) {
  if (destroyed_) return;
  destroyed_ = true;
  Timer1.stop();
  // The tables are for a later game: a build under way ends here, writing
  // nothing, rather than keep the game from ending.
  levels_->Tables().Stop();
  quorin::SaveBrainAtExit(state_, brain_, options_.memory_file, report, memory_on_disk_, damaged_copy_);
}

void TForm1::EndBySignal() {
  StandardErrorReport report;
  FormDestroy(report);
  close();
}

void TForm1::SaveBeforeTheDisplayGoes() {
  // Nothing is unwound: the review's search must not outlive what it reads.
  if (review_) review_->StopAndWait();
  StandardErrorReport report;
  FormDestroy(report);
}

void TForm1::SaveMemoryNow() {
  if (destroyed_) return;
  quorin::SaveBrainAtExit(state_, brain_, options_.memory_file, Report(), memory_on_disk_, damaged_copy_, true);
}

void TForm1::Timer1Timer() {
  quorin::TickInput input;
  input.normal = WindowStateNormal();
  if (input.normal) {
    const std::optional<QPoint> at = CursorPos();
    input.region = at ? std::optional<int>(quorin::ui::GetInd(at->x(), at->y())) : std::nullopt;
  }
  hint_->Follow(state_);
  std::optional<quorin::BoardView> view = quorin::Timer1Timer(*session_, input);
  // The hint's pit in the light beads of a pit under the pointer.
  if (const quorin::Hint* hint = hint_->Shown(); hint && view && view->seeds)
    view->highlighted = static_cast<std::uint16_t>(view->highlighted | (1u << hint->cell));
  if (input.normal) {
    move_file_->PollMoveFile(*session_);
    ShowFrame(view.value_or(quorin::BoardView{}));
  }
  // The seeds of the tick have fallen: an undo asked meanwhile acts now, and
  // the next frame shows its board.
  if (!waiting_undos_.empty()) DoWaitingUndos();
  hint_->Tick();
  // Every game ends through the finished state: its result is kept once.
  const bool finished = state_.Turn == quorin::kTurnFinished;
  if (finished && !result_kept_) {
    last_result_ = quorin::FinishedResult(state_);
    RecordFinishedGame();
  }
  result_kept_ = finished;
  WatchTables();
  RefreshTip();
  RefreshRulesStatus();
  if (menu_->IsOpen()) menu_->Refresh();
  UpdatePointer();
  AnnounceIfSettled();
  quorin::app::TellStates(*this);
}

void TForm1::RecordFinishedGame() {
  // A game left with Esc, or by the other copy, ends with seeds still in
  // the pits; only one played out counts.
  for (int cell = 1; cell < quorin::kCellCount; ++cell) {
    if (cell != quorin::kStore1 && state_.Board[cell] != 0) return;
  }
  quorin::FinishedGame game;
  switch (state_.Mode) {
    case quorin::GameMode::kComputer:
      game.mode = quorin::PlayMode::kComputer;
      break;
    case quorin::GameMode::kTwoPeople:
      game.mode = quorin::PlayMode::kTwoPeople;
      break;
    case quorin::GameMode::kSecondCopy:
      // Both copies see the game end; the one that opened it counts it.
      if (state_.OwnNo != 1) return;
      game.mode = quorin::PlayMode::kSecondCopy;
      break;
    case quorin::GameMode::kNone:
      return;
  }
  switch (level_) {
    case quorin::app::ComputerLevel::kEasy:
      game.level = quorin::ComputerLevel::kEasy;
      break;
    case quorin::app::ComputerLevel::kLearning:
      game.level = quorin::ComputerLevel::kLearning;
      break;
    case quorin::app::ComputerLevel::kStrong:
      game.level = quorin::ComputerLevel::kStrong;
      break;
  }
  const int side1 = state_.Board[quorin::kStore1];
  const int side2 = state_.Board[quorin::kStore2];
  game.result = side1 > side2   ? quorin::Side1Result::kWon
                : side1 < side2 ? quorin::Side1Result::kLost
                                : quorin::Side1Result::kDrawn;
  game.margin = side1 > side2 ? side1 - side2 : side2 - side1;
  // Games are seconds apart, so the last one's writer is long done.
  if (stats_writer_.joinable()) stats_writer_.join();
  stats_writer_ = std::thread([this, game, file = quorin::StatisticsFileBeside(options_.memory_file)] {
    auto report = std::make_shared<quorin::CollectingErrorReport>();
    try {
      quorin::RecordGame(file, game, *report);
    } catch (const std::exception&) {
      // Nothing may leave the thread; a record not kept loses one game.
    }
    // A statistics window on view shows the game just added.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (statistics_ && statistics_->isVisible()) statistics_->Reread();
        },
        Qt::QueuedConnection);
    if (report->problems.empty()) return;
    QMetaObject::invokeMethod(
        this,
        [this, report] {
          if (stats_trouble_said_) return;
          stats_trouble_said_ = true;
          ReportWhenShown(std::move(report->problems));
        },
        Qt::QueuedConnection);
  });
}

void TForm1::WatchTables() {
  const bool on = state_.Turn == quorin::kTurnSide1 || state_.Turn == quorin::kTurnSide2;
  if (on && state_.Mode == quorin::GameMode::kComputer && level_ == quorin::app::ComputerLevel::kStrong)
    levels_->StrongGameOn();
  const std::optional<quorin::TablesBuildFailure> failure = levels_->Tables().TakeFailure();
  if (!failure) return;
  quorin::Problem told;
  told.text = quorin::app::TablesFailureText(*failure).toStdString();
  // Said outside the tick, which a message box would hold up.
  QMetaObject::invokeMethod(
      this, [this, told] { ReportWhenShown({told}); }, Qt::QueuedConnection);
}

void TForm1::UpdatePointer() {
  const std::optional<QPoint> at = CursorPos();
  const int region = at ? quorin::ui::GetInd(at->x(), at->y()) : -1;
  const bool computer_thinking = levels_->Thinking() || hint_->Thinking();
  const Qt::CursorShape shape = quorin::ui::PointerShape(*session_, region, computer_thinking);
  if (shape == pointer_shape_) return;
  pointer_shape_ = shape;
  setCursor(shape);
}

void TForm1::StartAgainstComputer(quorin::app::ComputerLevel level) {
  if (level != level_) {
    level_ = level;
    quorin::app::KeepLevel(settings_file_, level);
    session_->SetComputer(levels_->PlayerOf(level));
  }
  PressRegion(quorin::kButtonComputer);
}

void TForm1::AskHint() {
  hint_->Ask(state_);
  UpdatePointer();
  if (menu_->IsOpen()) menu_->Refresh();
}

QString TForm1::HintSaid() const {
  const quorin::Hint* hint = hint_->Shown();
  if (!hint) return {};
  return quorin::ui::HintText(hint->pit, hint->Exact() ? std::optional<int>(hint->margin.lo) : std::nullopt,
                              hint->proven_best);
}

QString TForm1::WhyNoHintNow() const { return quorin::ui::HintReason(state_, hint_->Thinking()); }

void TForm1::HintChanged() {
  RefreshTip();
  UpdatePointer();
  if (menu_->IsOpen()) menu_->Refresh();
  quorin::app::AnnounceHint(*this);
}

void TForm1::OpenMenu(const QPoint& global) {
  QToolTip::hideText();
  tip_region_ = -1;
  menu_->Open(global);
}

void TForm1::contextMenuEvent(QContextMenuEvent* e) {
  // The right button opens it from its press; the Menu key and Shift+F10
  // from keyPressEvent.
  if (e->reason() != QContextMenuEvent::Mouse) OpenMenu(e->globalPos());
  e->accept();
}

bool TForm1::CommandKey(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (e.key() == Qt::Key_Menu || (e.key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
    // At the pit or button the keyboard stands on, else mid-board.
    const QPoint at = focus_.Region() >= 0 ? quorin::ui::RegionMiddle(focus_.Region())
                                           : QPoint(renderer_.BoardW() / 2, renderer_.BoardH() / 2);
    OpenMenu(mapToGlobal(at * scale_));
    return true;
  }
  if (e.key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    RedoMove();
    return true;
  }
  if (mods != Qt::ControlModifier) return false;
  if (e.key() == Qt::Key_Z || e.key() == Qt::Key_Y) {
    if (e.key() == Qt::Key_Z) {
      UndoMove();
    } else {
      RedoMove();
    }
    return true;
  }
  if (e.key() == Qt::Key_N) {
    PressRegion(quorin::kButtonComputer);
    return true;
  }
  if (e.key() == Qt::Key_Q) {
    PressRegion(quorin::kButtonClose);
    return true;
  }
  return false;
}

void TForm1::UndoMove() {
  waiting_undos_.push_back(true);
  DoWaitingUndos();
}

void TForm1::RedoMove() {
  waiting_undos_.push_back(false);
  DoWaitingUndos();
}

void TForm1::DoWaitingUndos() {
  bool acted = false;
  while (!waiting_undos_.empty()) {
    const bool undo = waiting_undos_.front();
    const quorin::UndoBlock why = undo ? session_->WhyNoUndo() : session_->WhyNoRedo();
    if (why == quorin::UndoBlock::kMovesUnderWay) break;
    waiting_undos_.erase(waiting_undos_.begin());
    // One that cannot act now is dropped, as a click on a resting button is.
    if (why == quorin::UndoBlock::kNone) acted = (undo ? session_->Undo() : session_->Redo()) || acted;
  }
  if (!acted) return;
  hint_->Follow(state_);
  UpdatePointer();
  AnnounceIfSettled();
}

void TForm1::OpenRules() {
  if (!rules_) rules_ = new quorin::ui::RulesWindow(this, scale_, shape_);
  // The pits that must stay in view: the row the person to move here plays,
  // as the keys 1 to 6 find it.
  rules_->Open(quorin::PitForKey(state_, 1) > quorin::kStore1 ? 2 : 1);
  RefreshRulesStatus();
}

void TForm1::OpenReview() {
  const quorin::app::PlayedMoves played = Played();
  if (played.Empty()) return;
  if (!review_) {
    quorin::app::ReviewWindow::Options o;
    o.tables = tables_.get();
    review_ = new quorin::app::ReviewWindow(this, o);
  }
  review_->Review(played.Start(), played.Moves(), played.Mode());
}

void TForm1::OpenStatistics() {
  if (!statistics_)
    statistics_ = new quorin::app::StatisticsWindow(this, quorin::StatisticsFileBeside(options_.memory_file));
  statistics_->Open();
}

void TForm1::RefreshRulesStatus() {
  if (rules_ && rules_->isVisible()) rules_->SetStatus(quorin::ui::StatusWithLastResult(state_, last_result_));
}

QString TForm1::TipText(int region) const {
  QString tip = quorin::ui::RegionTip(state_, region, {.memory_loading = MemoryLoading()});
  const quorin::Hint* hint = hint_->Shown();
  if (hint && hint->cell == region) tip += QLatin1Char('\n') + HintSaid();
  // A build under way shows with whatever the pointer rests on.
  if (const QString building = quorin::app::TablesBuildText(levels_->Tables()); !tip.isEmpty() && !building.isEmpty())
    tip += QLatin1Char('\n') + building;
  return tip;
}

void TForm1::ShowTip(const QPoint& local, const QPoint& global) {
  const QPoint p = quorin::ui::PicturePixel(local, scale_);
  tip_region_ = quorin::ui::GetInd(p.x(), p.y());
  tip_global_ = global;
  const QString text = TipText(tip_region_);
  if (text.isEmpty()) {
    tip_region_ = -1;
    QToolTip::hideText();
    return;
  }
  QToolTip::showText(global, text, this, OnWindow(quorin::ui::RegionRect(tip_region_), scale_));
}

void TForm1::RefreshTip() {
  // Seeds fall and turns pass under a resting pointer; the tip follows
  // without asking where the pointer is.
  if (tip_region_ < 0) return;
  if (!QToolTip::isVisible()) {
    tip_region_ = -1;
    return;
  }
  const QString text = TipText(tip_region_);
  if (text != QToolTip::text())
    QToolTip::showText(tip_global_, text, this, OnWindow(quorin::ui::RegionRect(tip_region_), scale_));
}

TForm1::Settled TForm1::SettledNow() const {
  return Settled{state_.Board, state_.Turn, static_cast<int>(quorin::ModeOf(state_))};
}

void TForm1::AnnounceIfSettled() {
  if (state_.SowStep != 0 || state_.CompMove != 0) return;
  const Settled now = SettledNow();
  if (now == announced_) return;
  announced_ = now;
  quorin::app::AnnounceBoard(*this);
}

void TForm1::PressRegion(int region) {
  if (region < 0 || region >= quorin::ui::kRegionCount) return;
  const QPoint middle = quorin::ui::RegionMiddle(region);
  Image1MouseDown(middle.x(), middle.y());
  Image1MouseUp(middle.x(), middle.y());
}

bool TForm1::focusNextPrevChild(bool) {
  // Tab stays on the board, for keyPressEvent.
  return false;
}

bool TForm1::KeyboardKey(const QKeyEvent& e) {
  const bool shift = e.modifiers() & Qt::ShiftModifier;
  switch (e.key()) {
    case Qt::Key_Tab:
      focus_.Next(*session_, !shift);
      break;
    case Qt::Key_Backtab:
      focus_.Next(*session_, false);
      break;
    case Qt::Key_Left:
      focus_.Along(*session_, -1);
      break;
    case Qt::Key_Right:
      focus_.Along(*session_, 1);
      break;
    case Qt::Key_Up:
      focus_.Across(*session_, false);
      break;
    case Qt::Key_Down:
      focus_.Across(*session_, true);
      break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (focus_.Region() < 0) return false;
      PressRegion(focus_.Region());
      return true;
    case Qt::Key_F1:
      if (!shift || focus_.Region() < 0) return false;
      ShowFocusTip();
      return true;
    default:
      return false;
  }
  FocusMoved();
  return true;
}

void TForm1::FocusMoved() {
  QToolTip::hideText();
  tip_region_ = -1;
  focus_tip_.start(style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, this));
  quorin::app::AnnounceFocus(*this, focus_.Region());
}

void TForm1::ShowFocusTip() {
  if (focus_.Region() < 0) return;
  const QPoint local = quorin::ui::RegionMiddle(focus_.Region()) * scale_;
  ShowTip(local, mapToGlobal(local));
}

bool TForm1::WindowStateNormal() const {
  Qt::WindowStates state = windowState();
  // Button 18 minimises the game as a whole, not the window's own state:
  // the game goes on. A minimise by the window manager still pauses it.
  if (minimised_by_button_) state &= ~Qt::WindowMinimized;
  return (state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
}

void TForm1::changeEvent(QEvent* e) {
  if (e->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized)) minimised_by_button_ = false;
  QWidget::changeEvent(e);
}

std::optional<QPoint> TForm1::CursorPos() const {
  // The keyboard moved last: its region is lit as the pointer would light it.
  if (focus_.Lit()) {
    const QPoint middle = quorin::ui::RegionMiddle(focus_.Region());
    return middle;
  }
  if (options_.cursor) {
    const std::optional<QPoint> global = options_.cursor();
    if (!global) return std::nullopt;
    // The window has no frame: its origin is the picture's.
    return quorin::ui::PicturePixel(*global - geometry().topLeft(), scale_);
  }
  // Asking the display server every tick would cost a round trip each time;
  // the window's own events say all that matters. Until the first of them
  // the pointer is unknown, which the tick takes as a failed read.
  return pointer_;
}

void TForm1::ShowFrame(const quorin::BoardView& view) {
  // A tick that drew nothing, or drew what is on the window already, leaves
  // the window as it is: the same pixels would only be copied again.
  if (!view.composed || view.SamePicture(shown_)) return;
  renderer_.Compose(view);
  if (see_through_) see_through_->Cut(renderer_.Frame());
  shown_ = view;
  ++frames_shown_;
  update();
}

void TForm1::Image1MouseDown(int x, int y) { session_->Press(quorin::ui::GetInd(x, y)); }

void TForm1::Image1MouseUp(int x, int y) {
  switch (session_->Release(quorin::ui::GetInd(x, y))) {
    case quorin::WindowCommand::kMinimise:
      minimised_by_button_ = true;
      showMinimized();
      break;
    case quorin::WindowCommand::kClose:
      Timer1.stop();
      close();
      break;
    case quorin::WindowCommand::kShowRules:
      OpenRules();
      break;
    case quorin::WindowCommand::kNone:
      break;
  }
  hint_->Follow(state_);
  UpdatePointer();
  AnnounceIfSettled();
}

void TForm1::FormKeyPress(char key) {
  session_->Key(key);
  hint_->Follow(state_);
  UpdatePointer();
  AnnounceIfSettled();
}

bool TForm1::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(e);
    ShowTip(help->pos(), help->globalPos());
    return true;
  }
  return QWidget::event(e);
}

void TForm1::mousePressEvent(QMouseEvent* e) {
  const QPoint p = quorin::ui::PicturePixel(e->position(), scale_);
  pointer_ = p;
  // The right button neither plays nor commands nor drags: it opens the
  // menu, wherever it goes down on the board.
  if (e->button() == Qt::RightButton) {
    OpenMenu(e->globalPosition().toPoint());
    return;
  }
  following_mouse_ = false;
  press_moves_window_ = quorin::ui::GetInd(p.x(), p.y()) == -1;
  if (!press_moves_window_) {
    Image1MouseDown(p.x(), p.y());
    return;
  }
  // The window manager moves the window where it can; elsewhere it follows
  // the mouse by hand.
  QWindow* window = windowHandle();
  if (!window || !window->startSystemMove()) {
    following_mouse_ = true;
    drag_offset_ = e->globalPosition().toPoint() - geometry().topLeft();
  }
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

void TForm1::mouseMoveEvent(QMouseEvent* e) {
  const QPoint p = quorin::ui::PicturePixel(e->position(), scale_);
  if (pointer_ != p) focus_.PointerMoved();
  pointer_ = p;
  if (following_mouse_) move(e->globalPosition().toPoint() - drag_offset_);
  UpdatePointer();
}

void TForm1::enterEvent(QEnterEvent* e) {
  pointer_ = quorin::ui::PicturePixel(e->position(), scale_);
  QWidget::enterEvent(e);
}

void TForm1::leaveEvent(QEvent* e) {
  // Off the window nothing is under the pointer, wherever it is.
  pointer_ = QPoint(-1, -1);
  QWidget::leaveEvent(e);
}

void TForm1::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) return;
  if (press_moves_window_) {
    press_moves_window_ = false;
    following_mouse_ = false;
    return;
  }
  const QPoint p = quorin::ui::PicturePixel(e->position(), scale_);
  pointer_ = p;
  Image1MouseUp(p.x(), p.y());
}

void TForm1::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape || e->text() == QStringLiteral("\x1b")) {
    FormKeyPress(quorin::kEscKey);
    return;
  }
  if (CommandKey(*e) || KeyboardKey(*e)) return;
  if (e->key() == Qt::Key_H && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
    AskHint();
    return;
  }
  if (e->key() == Qt::Key_F1) {
    OpenRules();
    return;
  }
  const QByteArray text = e->text().toLatin1();
  if (text.size() == 1) FormKeyPress(text[0]);
}

void TForm1::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QImage& frame = see_through_ ? see_through_->Last() : renderer_.Frame();
  // Transparent pixels replace what was there; drawn over, they would keep it.
  if (see_through_) painter.setCompositionMode(QPainter::CompositionMode_Source);
  // A toolkit that scales by itself as well (a ratio above 1) gets the
  // blocks in its own device pixels.
  const qreal ratio = devicePixelRatioF();
  const qreal device = scale_ * ratio;
  if (device == 1) {
    painter.drawImage(0, 0, frame);
  } else if (device == static_cast<int>(device)) {
    // Enlarged once per new frame, not once per paint.
    if (scaled_for_ != frames_shown_ || scaled_frame_.devicePixelRatio() != ratio) {
      quorin::ui::ScaleUpInto(frame, static_cast<int>(device), scaled_frame_);
      scaled_frame_.setDevicePixelRatio(ratio);
      scaled_for_ = frames_shown_;
    }
    painter.drawImage(0, 0, scaled_frame_);
  } else {
    // Between whole factors the blocks come in two sizes; the nearest
    // picture pixel still fills each device pixel.
    painter.drawImage(rect(), frame);
  }
}

void TForm1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (shown_once_) return;
  shown_once_ = true;
  if (startup_messages_.empty()) return;
  QTimer::singleShot(0, this, [this] {
    const std::vector<quorin::Problem> problems = std::move(startup_messages_);
    startup_messages_.clear();
    for (const quorin::Problem& p : problems) Report().Report(p);
  });
}

void TForm1::closeEvent(QCloseEvent* e) {
  // However the window is closed, the tick stops with it, and the rules
  // window goes with the board.
  Timer1.stop();
  if (rules_) rules_->hide();
  if (review_) review_->close();
  if (statistics_) statistics_->hide();
  e->accept();
}
