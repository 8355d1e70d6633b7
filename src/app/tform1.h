// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window: a frameless board-shaped widget that forwards its
// timer, mouse and key events to the engine and shows the views the tick
// fills. Rules, what a click means, tick order and memory are the engine's
// (Session, Timer1Timer); drawing is BoardRenderer's. The window shows the
// board at once and reads the memory file on a thread of its own, handing
// the memory to the game when it is read; the engine never sees the thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include "board_hint.h"
#include "computer_levels.h"
#include "keyboard_focus.h"
#include "memory_reading.h"
#include "played_moves.h"
#include "quorin/engine/describe.h"
#include "quorin/engine/error_report.h"
#include "quorin/engine/game_state.h"
#include "quorin/engine/position_memory.h"
#include "quorin/engine/session.h"
#include "quorin/engine/tick.h"
#include "quorin/files/folder_slot.h"
#include "quorin/link/move_file.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/memory_on_disk.h"
#include "quorin/ui/artwork.h"
#include "quorin/ui/board_renderer.h"
#include "quorin/ui/rules_window.h"
#include "quorin/ui/see_through.h"

namespace quorin::app {
class BoardMenu;
class ReviewWindow;
class StatisticsWindow;
}  // namespace quorin::app

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  struct Options {
    std::filesystem::path memory_file = "dataqrn.dat";
    // The folder of "quorin.snd", shared with a second copy of the game.
    std::filesystem::path move_file_folder = ".";
    // Where failures are shown; nullptr for message boxes.
    quorin::ErrorReport* report = nullptr;
    // Tests drive the ticks themselves.
    bool start_timer = true;
    // The cursor's screen position, asked at every tick; nullopt when it
    // cannot be read. Without it the window follows the pointer from its
    // own mouse events.
    std::function<std::optional<QPoint>()> cursor;
    // The scale asked for beside the screen's density (QT_SCALE_FACTOR).
    qreal asked_scale = 1;
    // The whole factor the board is shown enlarged by; 0: the one the
    // primary screen and asked_scale call for.
    int scale = 0;
    // Whether the window shows the outline by its own transparency; nullopt:
    // where the platform cannot cut it to the shape.
    std::optional<bool> see_through;
    // The small file through which the copies running in one folder learn
    // which of them opened first: it opens centred, the others clear of it.
    // Empty: the board always opens centred.
    std::filesystem::path copies_file;
    // The settings file that keeps the computer's level; empty: the user's
    // standard configuration folder.
    std::filesystem::path settings_file;
    // The endgame tables of the strong level; nullopt: where
    // `quorin-cli tables build` leaves them.
    std::optional<std::filesystem::path> tables_file;
    // The strong level's thinking per move.
    std::chrono::milliseconds strong_move_time = quorin::kStrongMoveTime;
    // The seeds of the tables built in the background when a strong game
    // finds none; 0: never built.
    int tables_build_seeds = quorin::app::kBackgroundTablesSeeds;
    // How long a hint may take from the asking.
    std::chrono::milliseconds hint_time = quorin::kHintTime;
    // The reading of memory_file, begun before the window was made; null:
    // the window begins it.
    std::shared_ptr<quorin::app::MemoryReading> memory_reading;
  };

  TForm1();
  explicit TForm1(Options options);
  ~TForm1() override;

  // The game's state and memory, which tests set up directly; the running
  // game changes them only through Game().
  quorin::GameState& State() { return state_; }
  quorin::PositionMemory& Brain() { return brain_; }
  quorin::Session& Game() { return *session_; }
  // The frame last composed, which is also the one on the window.
  const QImage& Frame() const { return renderer_.Frame(); }
  const quorin::ui::BoardRenderer& Renderer() const { return renderer_; }
  // The window's outline in picture pixels; on the screen each is a block
  // of Scale() x Scale().
  const QRegion& Shape() const { return shape_; }
  int Scale() const { return scale_; }
  // Translucent, transparent outside the outline, as the platform needs.
  bool SeeThrough() const { return see_through_.has_value(); }
  bool TimerActive() const { return Timer1.isActive(); }
  // How many ticks drew a new frame; the others changed nothing on screen.
  int FramesShown() const { return frames_shown_; }
  // The memory file is still being read; the game buttons wait for it.
  bool MemoryLoading() const { return session_->MemoryLoading(); }

  // "How to play Quorin", once the book or F1 opened it; nullptr before.
  quorin::ui::RulesWindow* Rules() const { return rules_; }
  void OpenRules();

  // The computer's level: the one button 14 and Ctrl+N start a game at.
  quorin::app::ComputerLevel Level() const { return level_; }
  // The menu's entries of the levels: the level is kept, then the game
  // starts as button 14 starts it.
  void StartAgainstComputer(quorin::app::ComputerLevel level);
  // The moves of the game on the board, or of the last one until the next
  // starts; "Review this game" reviews them in a window of its own, made on
  // first use (nullptr before), as is "Statistics".
  quorin::app::PlayedMoves Played() const { return quorin::app::PlayedMoves::Of(state_); }
  void OpenReview();
  quorin::app::ReviewWindow* Review() const { return review_; }
  void OpenStatistics();
  quorin::app::StatisticsWindow* StatisticsShown() const { return statistics_; }

  // The computer's levels, the strong one's endgame tables among them.
  const quorin::app::ComputerLevels& Levels() const { return *levels_; }
  // The board's context menu, opened at `global` (screen coordinates).
  quorin::app::BoardMenu& Menu() const { return *menu_; }
  void OpenMenu(const QPoint& global);

  // Ctrl+Z and Ctrl+Y, and the menu's Undo and Redo: at once, or, pressed
  // while seeds move or the computer is to move, once they have settled.
  void UndoMove();
  void RedoMove();
  // H and the menu's entry: the best move for the person to move, worked
  // out off the tick and shown, once it comes, as the pointer lights a pit.
  void AskHint();
  // The hint on view (nullptr none), what it says, and why none can be
  // given now (empty when one can).
  const quorin::Hint* ShownHint() const { return hint_->Shown(); }
  QString HintSaid() const;
  QString WhyNoHintNow() const;
  bool HintThinking() const { return hint_->Thinking(); }

  // The event handlers, callable with picture coordinates.
  void Image1MouseDown(int x, int y);
  void Image1MouseUp(int x, int y);
  void FormKeyPress(char key);
  // A press and release at the middle of a region, as a screen reader's
  // "press" on a pit or button does.
  void PressRegion(int region);
  // The pit or button the keyboard stands on, -1 for none.
  int FocusedRegion() const { return focus_.Region(); }

  // The ways the game ends besides its window closing, each saving as the
  // close button does. A signal: the memory is saved (failures on standard
  // error, as no one may be there to see a box) and the window closes.
  void EndBySignal();
  // The display server went away and the process is ending where it stands:
  // the save at exit, with failures on standard error.
  void SaveBeforeTheDisplayGoes();
  // The desktop's session manager asks for the game's data to be saved; the
  // game plays on, and a later save adds what was learnt after this one.
  void SaveMemoryNow();

 public slots:
  void Timer1Timer();

 protected:
  bool event(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void FormCreate();
  // What the tick needs of the window, and what it does with the view.
  // False while the window itself is minimised or maximised.
  bool WindowStateNormal() const;
  // The cursor in board-picture coordinates; nullopt when it cannot be read.
  std::optional<QPoint> CursorPos() const;
  // The tick's last step. A view not composed leaves the last frame.
  void ShowFrame(const quorin::BoardView& view);
  void FormDestroy();
  void FormDestroy(quorin::ErrorReport& report);

  quorin::ErrorReport& Report();
  // A reader hears of every change once the game is at rest again.
  void AnnounceIfSettled();

  void StartReadingMemory();
  void MemoryRead(quorin::app::MemoryReading::Read& read);
  void ReportWhenShown(std::vector<quorin::Problem> problems);

  // Qt's own tooltip for the region under a resting pointer, kept up to date
  // while it shows.
  void ShowTip(const QPoint& local, const QPoint& global);
  void RefreshTip();
  QString TipText(int region) const;
  // Ctrl+N, Ctrl+Q, the Menu key and Shift+F10; false for any other key.
  bool CommandKey(const QKeyEvent& e);
  // Tab, the arrows, Space and Enter, Shift+F1; false for any other key.
  bool KeyboardKey(const QKeyEvent& e);
  void FocusMoved();
  void ShowFocusTip();
  // The rules window's status line, kept up to date while it shows.
  void RefreshRulesStatus();
  // The pointer's shape for what a click under it would do now; set on the
  // window only when it changes.
  void UpdatePointer();

  Options options_;
  quorin::ui::Artwork art_;
  quorin::ui::BoardRenderer renderer_;
  quorin::GameState state_;
  quorin::PositionMemory brain_;
  QRegion shape_;
  int scale_ = 1;
  std::optional<quorin::ui::SeeThroughFrame> see_through_;
  QTimer Timer1{this};
  std::unique_ptr<quorin::ErrorReport> own_report_;
  std::optional<quorin::MoveFile> move_file_;
  std::optional<quorin::Session> session_;
  // Which of the copies in the folder this is, held while it runs.
  std::optional<quorin::FolderSlot> copy_slot_;

  quorin::BoardView shown_;  // of the frame on the window
  int frames_shown_ = 0;
  // The frame enlarged for a high-density screen, and which frame it is.
  QImage scaled_frame_;
  int scaled_for_ = -1;

  // The memory file's reading; MemoryRead takes what it read on this thread.
  std::shared_ptr<quorin::app::MemoryReading> reading_;
  // Adds each game played to its end to the record beside the memory, off
  // the tick: the folder's lock may be held by another copy's save.
  void RecordFinishedGame();
  std::thread stats_writer_;
  bool stats_trouble_said_ = false;  // a record that cannot be kept is said once a run
  // Where the pointer is on the board picture, from the window's own
  // events; nullopt until the first one says.
  std::optional<QPoint> pointer_;

  // What reading the memory file found: decides what the save at exit may
  // do, and whether another copy saved meanwhile. Until the reader is done,
  // nothing may be written over the file.
  quorin::MemoryOnDisk memory_on_disk_;
  std::filesystem::path damaged_copy_;
  // Minimised by button 18 and not restored since.
  bool minimised_by_button_ = false;

  // What the game looked like when a reader last heard of it.
  struct Settled {
    quorin::Cells board{};
    int turn = 0, mode = 0;
    bool operator==(const Settled&) const = default;
  };
  Settled SettledNow() const;
  Settled announced_;

  std::vector<quorin::Problem> startup_messages_;  // shown once the window is up
  bool shown_once_ = false;
  bool destroyed_ = false;

  quorin::ui::RulesWindow* rules_ = nullptr;       // a child window, made on first use
  std::optional<quorin::GameResult> last_result_;  // of the last game that finished
  bool result_kept_ = false;                       // last_result_ is the one on view
  int tip_region_ = -1;                            // whose tooltip shows, -1 none
  QPoint tip_global_;

  // The pointer's shape on the window.
  Qt::CursorShape pointer_shape_ = Qt::ArrowCursor;
  quorin::app::KeyboardFocus focus_;
  std::filesystem::path settings_file_;
  // Read once for the strong level and the hint: made before both, gone after.
  std::unique_ptr<quorin::app::SharedTables> tables_;
  std::unique_ptr<quorin::app::ComputerLevels> levels_;
  std::unique_ptr<quorin::app::BoardHint> hint_;
  void HintChanged();
  quorin::app::ComputerLevel level_ = quorin::app::kDefaultLevel;
  quorin::app::BoardMenu* menu_ = nullptr;       // a child, made with the window
  quorin::app::ReviewWindow* review_ = nullptr;  // child windows, made on first use
  quorin::app::StatisticsWindow* statistics_ = nullptr;
  // A focused region kept a while shows its tooltip, as a resting pointer.
  QTimer focus_tip_{this};

  // Undos (true) and redos (false) asked for and waiting for the seeds to
  // settle, in the order asked.
  std::vector<bool> waiting_undos_;
  void DoWaitingUndos();

  // A strong game asks for the endgame tables; a build of them that failed
  // is told once.
  void WatchTables();

  // A press outside every region moves the window and reaches no handler.
  bool press_moves_window_ = false;
  bool following_mouse_ = false;
  QPoint drag_offset_;
};
