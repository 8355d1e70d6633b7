// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game in a real X server, played with the mouse as a person would.
// Beside it runs a twin: the same form, offscreen in this process, given the
// same clicks. The twin says what the screen must show once the real game has
// caught up, pixel for pixel inside the window's outline.
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolTip>

#include "board_menu.h"
#include "quorin/engine/error_report.h"
#include "quorin/engine/rules.h"
#include "quorin/engine/session.h"
#include "quorin/memory_file/memory_file.h"
#include "quorin/memory_file/record_codec.h"
#include "quorin/ui/artwork.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/texts.h"
#include "quorin/ui/window_shape.h"
#include "tform1.h"
#include "x_session.h"

namespace {

using quorin::ui::Point;

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr int kScreenTimeoutMs = 30000;

Point Centre(int region) {
  const QPoint m = quorin::ui::RegionMiddle(region);
  return {m.x(), m.y()};
}

class E2eTest : public testing::Test {
 protected:
  E2eTest() = default;
  explicit E2eTest(const XSession::Setup& setup) : x_(setup), scale_(setup.scale) {}

  void SetUp() override {
    ASSERT_TRUE(x_.ok()) << x_.error().toStdString();
    ASSERT_TRUE(x_.StartGame()) << x_.error().toStdString();
    origin_ = x_.WindowPos();
    TForm1::Options o;
    o.memory_file = (twin_dir_.path() + "/dataqrn.dat").toStdString();
    o.report = &twin_report_;
    // The game's own computer, as the real program's first run has it.
    o.settings_file = (twin_dir_.path() + "/quorin.conf").toStdString();
    o.tables_file = (twin_dir_.path() + "/endgame.tables").toStdString();
    // A strong game of the twin's builds no tables, and a game with a second
    // copy waits in a folder of its own.
    o.tables_build_seeds = 0;
    o.move_file_folder = twin_dir_.path().toStdString();
    o.start_timer = false;
    o.cursor = [this]() -> std::optional<QPoint> { return twin_->geometry().topLeft() + QPoint(mouse_.x, mouse_.y); };
    twin_ = std::make_unique<TForm1>(o);
    MouseTo({-200, -100});
    ASSERT_TRUE(ScreenShows(TwinFrame())) << "the idle board never showed";
  }

  quorin::GameState& Twin() { return twin_->State(); }

  // On a high-density screen the pointer goes to the first device pixel of
  // picture pixel p, or with `last_device_pixel` to the last one, which lies
  // between picture pixels in the window's own coordinates.
  void MouseTo(Point p, bool last_device_pixel = false) {
    mouse_ = p;
    const int extra = last_device_pixel ? scale_ - 1 : 0;
    x_.Run("xdotool", {"mousemove", "--sync", QString::number(origin_.x() + scale_ * p.x + extra),
                       QString::number(origin_.y() + scale_ * p.y + extra)});
  }
  void Click(Point p, bool last_device_pixel = false) {
    MouseTo(p, last_device_pixel);
    x_.Run("xdotool", {"click", "1"});
    twin_->Image1MouseDown(p.x, p.y);
    twin_->Image1MouseUp(p.x, p.y);
  }

  // Runs the twin until it waits for a person (or the game is over).
  void RunTwinUntilQuiet() {
    for (int i = 0; i < 5000; ++i) {
      const quorin::GameState& s = Twin();
      const bool computer_to_move = s.ComputerSide > 0 && s.Turn == s.ComputerSide;
      if (s.SowStep == 0 && s.CompMove == 0 && !computer_to_move) return;
      twin_->Timer1Timer();
    }
    FAIL() << "the twin never came to rest";
  }
  QImage TwinFrame() {
    twin_->Timer1Timer();
    return twin_->Frame().copy();
  }

  // Pixels inside the outline that differ from `frame`; outside it the
  // white desktop must show. -1 when the screen could not be read.
  int Mismatches(const QImage& shot, const QImage& frame, bool check_outside) {
    return FrameMismatches(shot, origin_, frame, twin_->Shape(), check_outside, scale_);
  }

  bool ScreenShows(const QImage& frame, bool check_outside = false, int timeout_ms = kScreenTimeoutMs) {
    last_mismatches_ = -1;
    QImage shot;
    const bool shown = XSession::WaitFor(
        [&] {
          shot = x_.Shot();
          last_mismatches_ = Mismatches(shot, frame, check_outside);
          return last_mismatches_ == 0;
        },
        timeout_ms);
    if (!shown) KeepForInspection(shot, frame);
    return shown;
  }
  // What the screen showed and what it should have, beside the test binary.
  void KeepForInspection(const QImage& shot, const QImage& frame) {
    const QString name =
        QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()).replace('/', '-');
    QDir().mkpath("e2e-failures");
    if (!shot.isNull()) shot.copy(QRect(origin_, frame.size() * scale_)).save("e2e-failures/" + name + "-seen.png");
    frame.save("e2e-failures/" + name + "-expected.png");
  }

  // Starts a game with button `button` and finds out who moves first.
  void StartGame(int button, std::optional<Point> at = {}, bool last_device_pixel = false) {
    Click(at.value_or(Centre(button)), last_device_pixel);
    FindWhoMovesFirst();
  }
  // A game just started on both boards: a pit lights up under the mouse
  // only on its side's turn. Pit 1 is tried, and in a game of two people
  // also pit 13, until one of them lights.
  void FindWhoMovesFirst() {
    const quorin::GameState started = Twin();
    const bool two_people = started.ComputerSide == 0;
    int which = 0;
    quorin::GameState found[3];
    for (int attempt = 0; attempt < 20 && which == 0; ++attempt) {
      const bool try13 = two_people && attempt % 2 == 1;
      MouseTo(Centre(try13 ? 13 : 1));
      QImage lit[3];
      for (const int side : {1, 2}) {
        if (two_people && side == (try13 ? 1 : 2)) continue;  // that pit would stay dark
        Twin() = started;
        Twin().Turn = static_cast<std::uint8_t>(side);
        RunTwinUntilQuiet();
        lit[side] = TwinFrame();
        found[side] = Twin();
      }
      XSession::WaitFor(
          [&] {
            const QImage shot = x_.Shot();
            for (const int side : {1, 2})
              if (!lit[side].isNull() && Mismatches(shot, lit[side], false) == 0) which = side;
            return which != 0;
          },
          std::min(1500 * (attempt + 1), 10000));
    }
    ASSERT_NE(which, 0) << "neither side's first move showed";
    Twin() = found[which];
  }

  // Plays the first (or last) playable pit of the side at this screen, move
  // by move, until the game is over; every resting position must show on
  // screen. Which end is taken only changes how long the game lasts.
  void PlayToTheEnd(bool last_pit_first) {
    for (int moves = 0; Twin().Turn != 3; ++moves) {
      ASSERT_LT(moves, 300);
      int pit = -1;
      for (int i = 1; i <= 13 && pit < 0; ++i) {
        const int c = last_pit_first ? 14 - i : i;
        if (quorin::CanXodFrom(Twin(), c)) pit = c;
      }
      ASSERT_GE(pit, 0) << "no pit to play, turn " << int(Twin().Turn);
      Click(Centre(pit));
      RunTwinUntilQuiet();
      ASSERT_TRUE(ScreenShows(TwinFrame()))
          << "after move " << moves << " from pit " << pit << ", " << last_mismatches_ << " pixels differ";
    }
  }

  static int Gap(const QRect& r, QPoint p) {
    return std::max({r.left() - p.x(), 0, p.x() - r.right()}) + std::max({r.top() - p.y(), 0, p.y() - r.bottom()});
  }
  // The game's tooltips on screen: viewable windows of its own that the
  // window manager is told are tooltips.
  std::vector<QRect> Tooltips() {
    std::vector<QRect> tips;
    static const QRegularExpression line(R"(^\s+(0x[0-9a-f]+) .*\("quorin" .*\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))",
                                         QRegularExpression::MultilineOption);
    auto it = line.globalMatch(x_.Run("xwininfo", {"-root", "-children"}));
    while (it.hasNext()) {
      const auto m = it.next();
      if (!x_.Run("xprop", {"-id", m.captured(1), "_NET_WM_WINDOW_TYPE"}).contains("_NET_WM_WINDOW_TYPE_TOOLTIP"))
        continue;
      if (!x_.Run("xwininfo", {"-id", m.captured(1)}).contains("IsViewable")) continue;
      tips.emplace_back(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    }
    return tips;
  }
  // The tip the twin shows for a pointer resting at `p`: its text and size.
  std::pair<QString, QSize> TwinTip(Point p) {
    QHelpEvent e(QEvent::ToolTip, QPoint(p.x, p.y), twin_->geometry().topLeft() + QPoint(p.x, p.y));
    QApplication::sendEvent(twin_.get(), &e);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowType() == Qt::ToolTip && w->isVisible()) return {QToolTip::text(), w->size()};
    return {};
  }
  // Rests the pointer on `p` and waits for the game's tooltip just below it,
  // of the size of the twin's: the same text in the same font.
  bool TipShowsAt(Point p, QString* text) {
    // From the desktop beside the board, so that no earlier tip lies under
    // the pointer and takes its motion.
    MouseTo({-120, -120});
    if (!XSession::WaitFor([&] { return Tooltips().empty(); }, kScreenTimeoutMs)) {
      *text = "an earlier tip never went";
      return false;
    }
    MouseTo(p);
    const std::pair<QString, QSize> twin = TwinTip(p);
    *text = twin.first;
    const QSize size = twin.second;  // not a structured binding, which clang 14's lambdas cannot capture
    const QPoint pointer = origin_ + QPoint(p.x, p.y);
    std::vector<QRect> seen;
    const bool shown = XSession::WaitFor(
        [&] {
          seen = Tooltips();
          // Qt puts a tip below the pointer, or beside it where the screen ends.
          for (const QRect& tip : seen)
            if (tip.size() == size && Gap(tip, pointer) < 40) return true;
          return false;
        },
        kScreenTimeoutMs);
    if (!shown) {
      *text += QString("\n(expected %1x%2 near %3,%4; seen:")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(pointer.x())
                   .arg(pointer.y());
      for (const QRect& tip : seen)
        *text += QString(" %1x%2+%3+%4").arg(tip.width()).arg(tip.height()).arg(tip.x()).arg(tip.y());
      *text += ")\n" + x_.Run("xwininfo", {"-root", "-children"});
    }
    return shown;
  }
  QString RulesWindow() {
    return x_.Run("xdotool", {"search", "--onlyvisible", "--name", "^How to play Quorin$"}).trimmed();
  }
  // Presses `key` in `window` once it has the keyboard focus and waits
  // until `done` holds; false when either never came.
  bool PressIn(const QString& window, const QString& key, const std::function<bool()>& done) {
    x_.Run("xdotool", {"windowactivate", "--sync", window});
    if (!XSession::WaitFor([&] { return x_.Run("xdotool", {"getwindowfocus"}).trimmed() == window; }, kScreenTimeoutMs))
      return false;
    x_.Run("xdotool", {"key", key});
    return XSession::WaitFor(done, kScreenTimeoutMs);
  }

  qsizetype GameWindows() {
    const QString pid = QString::number(x_.Game().processId());
    return x_.Run("xdotool", {"search", "--onlyvisible", "--pid", pid}).split('\n', Qt::SkipEmptyParts).size();
  }
  // Opens the board's menu with the right button at `at` and goes to `entry`
  // with the keys: the Downs (and the Right into the levels) that the twin's
  // menu, in the same style and state, takes past the entries greyed now.
  // False when the entry cannot act now or no menu opened.
  bool ChooseFromMenu(quorin::ui::MenuEntry entry, Point at = {233, 100}) {
    quorin::app::BoardMenu& twin_menu = twin_->Menu();
    twin_->OpenMenu(twin_->mapToGlobal(QPoint(at.x, at.y)));
    QAction* wanted = twin_menu.Action(entry);
    QAction* levels = twin_menu.Action(quorin::ui::MenuEntry::kAgainstComputer);
    QMenu* menu = &twin_menu.Menu();
    QStringList keys{"key"};
    const auto press = [&](Qt::Key key, const char* name) {
      QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(menu, &e);
      keys << name;
    };
    const auto down_to = [&](const QAction* a) {
      for (int i = 0; i < 20 && menu->activeAction() != a; ++i) press(Qt::Key_Down, "Down");
      return menu->activeAction() == a;
    };
    bool found = wanted->isEnabled();
    if (found && levels->menu()->actions().contains(wanted)) {
      found = down_to(levels);
      press(Qt::Key_Right, "Right");
      menu = levels->menu();
    }
    found = found && down_to(wanted);
    levels->menu()->hide();
    twin_menu.Menu().hide();
    if (!found) return false;
    keys << "Return";
    const qsizetype before = GameWindows();
    // A move of the pointer to where it is already would wait for a motion
    // that never comes.
    if (at.x != mouse_.x || at.y != mouse_.y) MouseTo(at);
    x_.Run("xdotool", {"click", "3"});
    if (!XSession::WaitFor([&] { return GameWindows() > before; }, kScreenTimeoutMs)) return false;
    x_.Run("xdotool", keys);
    return true;
  }
  void TwinChooses(quorin::ui::MenuEntry entry) { twin_->Menu().Action(entry)->trigger(); }

  // Each pit the player to move may play, as the twin shows it lit under
  // its pointer alone.
  std::vector<std::pair<int, QImage>> LitPits() {
    std::vector<std::pair<int, QImage>> lit;
    const Point pointer = mouse_;
    for (int cell = 1; cell <= 13; ++cell) {
      if (!quorin::CanXodFrom(Twin(), cell)) continue;
      mouse_ = Centre(cell);
      lit.emplace_back(cell, TwinFrame());
    }
    mouse_ = pointer;
    return lit;
  }
  // The pit of `lit` the screen comes to show lit, -1 when none does.
  int ShownLitPit(const std::vector<std::pair<int, QImage>>& lit) {
    int which = -1;
    XSession::WaitFor(
        [&] {
          const QImage shot = x_.Shot();
          for (const auto& [cell, frame] : lit)
            if (Mismatches(shot, frame, false) == 0) which = cell;
          return which >= 0;
        },
        kScreenTimeoutMs);
    return which;
  }

  // The pointer the X server shows over `p`.
  QImage PointerAt(Point p) {
    MouseTo(p);
    return x_.PointerImage();
  }
  static bool SamePointer(const QImage& a, const QImage& b) { return a == b && a.offset() == b.offset(); }
  // The game sets the pointer as it hears of the motion; until it has, the
  // last one shows.
  bool PointerShows(Point p, const QImage& expected) {
    return XSession::WaitFor([&] { return SamePointer(PointerAt(p), expected); }, kScreenTimeoutMs);
  }
  // With no game on: the arrow over the bare board and the hand over a
  // button that would start a game; false when they never differed.
  bool IdlePointers(QImage* arrow, QImage* hand) {
    return XSession::WaitFor(
        [&] {
          *arrow = PointerAt({233, 100});
          *hand = PointerAt(Centre(15));
          return !arrow->isNull() && !hand->isNull() && !SamePointer(*arrow, *hand) &&
                 SamePointer(PointerAt({233, 100}), *arrow);
        },
        kScreenTimeoutMs);
  }

  bool WaitForExit() {
    if (x_.Game().state() != QProcess::NotRunning && !x_.Game().waitForFinished(60000)) return false;
    return x_.Game().exitStatus() == QProcess::NormalExit && x_.Game().exitCode() == 0;
  }
  QString MemoryFile() { return x_.WorkDir() + "/dataqrn.dat"; }

  XSession x_;
  int scale_ = 1;
  QPoint origin_;
  QTemporaryDir twin_dir_;
  quorin::CollectingErrorReport twin_report_;
  std::unique_ptr<TForm1> twin_;
  Point mouse_;
  int last_mismatches_ = -1;
};

TEST_F(E2eTest, TheWindowIsTheBoardsOutlineCentredOnTheScreen) {
  EXPECT_EQ(origin_, quorin::ui::CentredOrigin(QSize(800, 600), QSize(466, 318)));
  EXPECT_TRUE(ScreenShows(TwinFrame(), true)) << last_mismatches_ << " pixels differ";
  // The pointer is over the game only inside the outline; elsewhere it is
  // over the desktop, which gets the clicks.
  const QRegularExpression root_id("Window id: (0x[0-9a-f]+)");
  const QString root = QString::number(root_id.match(x_.Run("xwininfo", {"-root"})).captured(1).toUInt(nullptr, 16));
  ASSERT_NE(root, "0");
  const struct {
    Point at;
    bool inside;
  } points[] = {{{233, 100}, true}, {{1, 160}, true}, {{465, 68}, true}, {{0, 160}, false},
                {{200, 0}, false},  {{5, 5}, false},  {{18, 18}, false}, {{460, 300}, false}};
  for (const auto& p : points) {
    MouseTo(p.at);
    const QString under = x_.Run("xdotool", {"getmouselocation", "--shell"});
    EXPECT_EQ(under.contains("WINDOW=" + root + "\n"), !p.inside)
        << p.at.x << "," << p.at.y << ": " << under.toStdString();
  }
  // Hovering a button lights it up on screen as well.
  MouseTo(Centre(15));
  EXPECT_TRUE(ScreenShows(TwinFrame(), true)) << last_mismatches_ << " pixels differ";
}

TEST_F(E2eTest, DraggingTheBoardOutsideEveryRegionMovesTheWindow) {
  const QPoint start = origin_;
  MouseTo({233, 100});
  ASSERT_TRUE(x_.PressToDrag(0, kScreenTimeoutMs)) << "the window manager never took the drag over";
  // Each step waits for the window to follow, so the release cannot
  // overtake the last one.
  for (int step = 1; step <= 4; ++step) {
    const QPoint to = start + QPoint(15 * step, 10 * step);
    x_.Run("xdotool", {"mousemove", "--sync", QString::number(to.x() + 233), QString::number(to.y() + 100)});
    ASSERT_TRUE(XSession::WaitFor([&] { return x_.WindowPos() == to; }, kScreenTimeoutMs))
        << "step " << step << ": the window stayed at " << x_.WindowPos().x() << "," << x_.WindowPos().y() << ", not "
        << to.x() << "," << to.y();
  }
  x_.Run("xdotool", {"mouseup", "1"});
  origin_ = x_.WindowPos();
  EXPECT_EQ(origin_, start + QPoint(60, 40));
  // The cursor moved with the board, so it is still over the same point.
  EXPECT_TRUE(ScreenShows(TwinFrame(), true)) << last_mismatches_ << " pixels differ";
}

TEST_F(E2eTest, TwoPeoplePlayAGameToItsEnd) {
  StartGame(15);
  PlayToTheEnd(false);
  EXPECT_EQ(Twin().Board[0] + Twin().Board[7], 72);
}

TEST_F(E2eTest, AGameAgainstTheComputerAndClosingWritesTheMemory) {
  StartGame(14);
  PlayToTheEnd(true);
  EXPECT_FALSE(QFileInfo::exists(MemoryFile()));
  Click(Centre(19));
  ASSERT_TRUE(WaitForExit());
  EXPECT_GT(QFileInfo(MemoryFile()).size(), 0);
}

// The right button opens the board's menu, even on the close button, and
// the menu's last entry closes the game as that button would.
TEST_F(E2eTest, ARightClickOpensTheMenuAndItsCloseEntryEndsTheGame) {
  const QString pid = QString::number(x_.Game().processId());
  const auto windows = [&] {
    return x_.Run("xdotool", {"search", "--onlyvisible", "--pid", pid}).split('\n', Qt::SkipEmptyParts).size();
  };
  const qsizetype board_only = windows();
  ASSERT_GE(board_only, 1);
  MouseTo(Centre(19));
  x_.Run("xdotool", {"click", "3"});
  ASSERT_TRUE(XSession::WaitFor([&] { return windows() > board_only; }, kScreenTimeoutMs)) << "no menu opened";
  EXPECT_EQ(x_.Game().state(), QProcess::Running);
  // From no entry, Up goes to the last one: Close.
  x_.Run("xdotool", {"key", "Up", "Return"});
  EXPECT_TRUE(WaitForExit());
}

// A move against the computer and its reply, taken back from the menu a
// right click opens: the board shows the game as it was before the move;
// Ctrl+Y brings them back.
TEST_F(E2eTest, UndoFromTheMenuTakesBackTheMoveAndTheComputersReplyAndCtrlYPlaysThemAgain) {
  StartGame(14);
  RunTwinUntilQuiet();
  const quorin::Cells before = Twin().Board;
  int pit = 1;
  while (!quorin::CanXodFrom(Twin(), pit)) ++pit;
  // From elsewhere: a move of the pointer to where it is already would
  // wait for a motion that never comes.
  MouseTo({-120, -120});
  Click(Centre(pit));
  RunTwinUntilQuiet();
  ASSERT_TRUE(ScreenShows(TwinFrame())) << "the move and its reply never showed";
  ASSERT_NE(Twin().Board, before);
  const quorin::Cells played = Twin().Board;

  // On one of the computer's pits, which no hover lights.
  ASSERT_TRUE(ChooseFromMenu(quorin::ui::MenuEntry::kUndo, Centre(10))) << "no menu opened, or Undo greyed";
  twin_->UndoMove();
  EXPECT_EQ(Twin().Board, before);
  ASSERT_TRUE(ScreenShows(TwinFrame())) << "the board before the move never showed; " << last_mismatches_
                                        << " pixels differ";

  // Ctrl+Y plays them again.
  ASSERT_TRUE(x_.Focus()) << "the window never got the keyboard focus";
  x_.Run("xdotool", {"key", "ctrl+y"});
  twin_->RedoMove();
  EXPECT_EQ(Twin().Board, played);
  EXPECT_TRUE(ScreenShows(TwinFrame())) << "the move played again never showed; " << last_mismatches_
                                        << " pixels differ";
}

TEST_F(E2eTest, EscEndsTheGame) {
  StartGame(15);
  Click(Centre(Twin().Turn == 1 ? 3 : 10));
  RunTwinUntilQuiet();
  ASSERT_TRUE(ScreenShows(TwinFrame()));
  ASSERT_TRUE(x_.Focus()) << "the window never got the keyboard focus";
  x_.Run("xdotool", {"key", "Escape"});
  twin_->FormKeyPress(27);
  EXPECT_EQ(Twin().Turn, 0);
  EXPECT_TRUE(ScreenShows(TwinFrame())) << last_mismatches_ << " pixels differ";
}

TEST_F(E2eTest, MinimiseAndRestoreKeepTheGame) {
  StartGame(15);
  Click(Centre(Twin().Turn == 1 ? 2 : 12));
  RunTwinUntilQuiet();
  ASSERT_TRUE(ScreenShows(TwinFrame()));
  Click(Centre(18));
  ASSERT_TRUE(XSession::WaitFor([&] { return !x_.WindowViewable(); }, 30000))
      << "the window stayed on screen: " << x_.Run("xprop", {"-id", x_.GameWindow(), "WM_STATE"}).toStdString();
  EXPECT_TRUE(XSession::WaitFor(
      [&] {
        const QImage shot = x_.Shot();
        return !shot.isNull() && shot.pixel(origin_ + QPoint(233, 100)) == kWhite;
      },
      kScreenTimeoutMs))
      << "the board stayed on the screen";
  x_.Run("xdotool", {"windowactivate", x_.GameWindow()});
  twin_->setWindowState(Qt::WindowNoState);  // the twin was minimised by the same click
  twin_->hide();
  ASSERT_TRUE(XSession::WaitFor([&] { return x_.WindowViewable(); }, 30000)) << "the window never came back";
  origin_ = x_.WindowPos();
  EXPECT_TRUE(ScreenShows(TwinFrame())) << last_mismatches_ << " pixels differ";
}

TEST_F(E2eTest, TheWindowManagersCloseEndsTheGameAndSavesTheMemory) {
  StartGame(15);
  Click(Centre(Twin().Turn == 1 ? 4 : 9));
  RunTwinUntilQuiet();
  ASSERT_TRUE(ScreenShows(TwinFrame()));
  // The keys go to the window with the focus; openbox learns of the focus
  // a moment after the X server, so a key it saw too early is pressed
  // again, as a person would.
  for (int attempt = 0; attempt < 5 && x_.Game().state() != QProcess::NotRunning; ++attempt) {
    ASSERT_TRUE(x_.Focus()) << "the window never got the keyboard focus";
    x_.Run("xdotool", {"key", "alt+F4"});
    x_.Game().waitForFinished(10000);
  }
  ASSERT_TRUE(WaitForExit());
  EXPECT_GT(QFileInfo(MemoryFile()).size(), 0);
}

TEST_F(E2eTest, ARestingPointerShowsTheRegionsTooltip) {
  StartGame(15);
  QString text;
  EXPECT_TRUE(TipShowsAt(Centre(3), &text)) << text.toStdString();
  EXPECT_TRUE(text.startsWith("Front player's pit 3: 6 seeds\n")) << text.toStdString();
  EXPECT_TRUE(TipShowsAt(Centre(0), &text)) << text.toStdString();
  EXPECT_TRUE(text.startsWith("Back player's store: 0 seeds\n")) << text.toStdString();
  EXPECT_TRUE(TipShowsAt(Centre(16), &text)) << text.toStdString();
  EXPECT_EQ(text, "New game against a second copy of Quorin started in the same folder\nA game is on: Esc ends it");
  MouseTo({233, 100});  // the bare board has none
  EXPECT_TRUE(XSession::WaitFor([&] { return Tooltips().empty(); }, kScreenTimeoutMs));
}

TEST_F(E2eTest, TheBookAndF1OpenHowToPlayQuorinAndTheBoardPlaysOn) {
  Click(Centre(17));
  QString rules;
  ASSERT_TRUE(XSession::WaitFor([&] { return !(rules = RulesWindow()).isEmpty(); }, kScreenTimeoutMs))
      << "the book opened nothing";
  EXPECT_EQ(x_.Run("xprop", {"-id", rules, "_NET_WM_NAME"}).trimmed(),
            "_NET_WM_NAME(UTF8_STRING) = \"How to play Quorin\"");
  // An ordinary window: the window manager frames it.
  const QString extents = x_.Run("xprop", {"-id", rules, "_NET_FRAME_EXTENTS"});
  EXPECT_TRUE(extents.contains(QRegularExpression(R"(= \d+, \d+, [1-9]\d*,)"))) << extents.toStdString();
  EXPECT_TRUE(PressIn(rules, "Escape", [&] { return RulesWindow().isEmpty(); })) << "Esc left it open";
  ASSERT_TRUE(PressIn(x_.GameWindow(), "F1", [&] { return !(rules = RulesWindow()).isEmpty(); }))
      << "F1 opened nothing";
  EXPECT_TRUE(PressIn(rules, "alt+F4", [&] { return RulesWindow().isEmpty(); })) << "it would not close";
  ASSERT_EQ(x_.Game().state(), QProcess::Running);
  // The board went on all along.
  StartGame(15);
  Click(Centre(Twin().Turn == 1 ? 2 : 12));
  RunTwinUntilQuiet();
  EXPECT_TRUE(ScreenShows(TwinFrame())) << last_mismatches_ << " pixels differ";
}

TEST_F(E2eTest, KeysOneToSixPlayTheRowOfThePlayerToMove) {
  StartGame(15);
  MouseTo({-120, -120});
  RunTwinUntilQuiet();
  for (int moves = 0; moves < 6; ++moves) {
    // The highest key with seeds behind it, on the front row or, on the back
    // player's turn, the back row.
    int key = 6;
    while (key > 0 && !quorin::CanXodFrom(Twin(), quorin::PitForKey(Twin(), key))) --key;
    ASSERT_GT(key, 0) << "no key to play, turn " << int(Twin().Turn);
    const int turn = Twin().Turn;
    ASSERT_TRUE(x_.Focus()) << "the board never had the keyboard focus";
    x_.Run("xdotool", {"key", QString::number(key)});
    twin_->FormKeyPress(static_cast<char>('0' + key));
    ASSERT_EQ(Twin().SowFrom, turn == 1 ? key : key + 7);
    RunTwinUntilQuiet();
    ASSERT_TRUE(ScreenShows(TwinFrame()))
        << "after key " << key << " on side " << turn << "'s turn, " << last_mismatches_ << " pixels differ";
  }
}

// H lights the pit of the hint on the real board exactly as the pointer
// over it lights it (the twin hovering there shows what that is), until five
// seconds have passed; asked again and played, it goes with the move.
TEST_F(E2eTest, HLightsTheHintsPitUntilFiveSecondsOrTheMoveHavePassed) {
  StartGame(15);
  MouseTo({-120, -120});
  RunTwinUntilQuiet();
  const QImage unlit = TwinFrame();
  ASSERT_TRUE(ScreenShows(unlit)) << last_mismatches_ << " pixels differ";
  const std::vector<std::pair<int, QImage>> lit = LitPits();
  ASSERT_FALSE(lit.empty());
  const auto hinted = [&] { return ShownLitPit(lit); };

  ASSERT_TRUE(x_.Focus()) << "the board never had the keyboard focus";
  x_.Run("xdotool", {"key", "h"});
  const int first = hinted();
  ASSERT_GE(first, 0) << "no pit of the player to move lit up";
  EXPECT_TRUE(ScreenShows(unlit)) << "the hint stayed; " << last_mismatches_ << " pixels differ";

  x_.Run("xdotool", {"key", "h"});
  const int again = hinted();
  ASSERT_GE(again, 0) << "the second hint never lit";
  Click(Centre(again));
  RunTwinUntilQuiet();
  EXPECT_TRUE(ScreenShows(TwinFrame())) << "after the hinted move, " << last_mismatches_ << " pixels differ";
}

// Every entry of the board's menu that starts or changes something,
// chosen with the right button and the keys, acts in the real program: the
// game it was chosen in, then what shows that it acted.
struct MenuCase;
class MenuE2eTest : public E2eTest, public testing::WithParamInterface<MenuCase> {
 public:
  void NoGame() {}
  void OneMoveOfTwoPeople() {
    StartGame(15);
    Click(Centre(Twin().Turn == 1 ? 3 : 10));
    RunTwinUntilQuiet();
    MouseTo({233, 100});
    ASSERT_TRUE(ScreenShows(TwinFrame())) << last_mismatches_ << " pixels differ";
  }
  void OneMoveTakenBack() {
    ASSERT_NO_FATAL_FAILURE(OneMoveOfTwoPeople());
    ASSERT_TRUE(x_.Focus()) << "the board never had the keyboard focus";
    x_.Run("xdotool", {"key", "ctrl+z"});
    twin_->UndoMove();
    ASSERT_TRUE(ScreenShows(TwinFrame())) << "the move was never taken back; " << last_mismatches_ << " pixels differ";
  }

  // The board shows what the twin shows once it has chosen the same.
  void ShowsWhatTheTwinShows(quorin::ui::MenuEntry entry) {
    TwinChooses(entry);
    RunTwinUntilQuiet();
    EXPECT_TRUE(ScreenShows(TwinFrame())) << last_mismatches_ << " pixels differ";
  }
  void FindsWhoMovesFirst(quorin::ui::MenuEntry entry) {
    TwinChooses(entry);
    FindWhoMovesFirst();
  }
  // The level starts kept as another, and the pointers of an idle board
  // are known.
  void SetUp() override {
    if (Level())
      quorin::app::KeepLevel(SettingsFile().toStdString(), *Level() == quorin::app::ComputerLevel::kEasy
                                                               ? quorin::app::ComputerLevel::kStrong
                                                               : quorin::app::ComputerLevel::kEasy);
    ASSERT_NO_FATAL_FAILURE(E2eTest::SetUp());
  }
  void IdleBoard() {
    QImage hand;
    ASSERT_TRUE(IdlePointers(&arrow_, &hand)) << "the pointers of an idle board never differed";
  }
  // The level is kept for the next run, and a game is on: a button that
  // starts one shows the arrow.
  void KeepsTheLevelAndStartsAGame(quorin::ui::MenuEntry) {
    const QString kept = quorin::app::KeptName(*Level());
    EXPECT_TRUE(XSession::WaitFor(
        [&] { return QSettings(SettingsFile(), QSettings::IniFormat).value("computer/level").toString() == kept; },
        kScreenTimeoutMs))
        << kept.toStdString() << " never kept in " << SettingsFile().toStdString();
    EXPECT_TRUE(PointerShows(Centre(15), arrow_)) << "no game started";
  }
  void LightsTheHintsPit(quorin::ui::MenuEntry) {
    const std::vector<std::pair<int, QImage>> lit = LitPits();
    ASSERT_FALSE(lit.empty());
    EXPECT_GE(ShownLitPit(lit), 0) << "no pit of the player to move lit up";
  }
  void OpensTheRules(quorin::ui::MenuEntry) {
    EXPECT_TRUE(XSession::WaitFor([&] { return !RulesWindow().isEmpty(); }, kScreenTimeoutMs)) << "no rules opened";
  }
  void Minimises(quorin::ui::MenuEntry) {
    EXPECT_TRUE(XSession::WaitFor([&] { return !x_.WindowViewable(); }, kScreenTimeoutMs))
        << "the window stayed on screen";
  }

 private:
  // The level the case chooses, if it chooses one.
  static std::optional<quorin::app::ComputerLevel> Level();
  QString SettingsFile() const { return x_.Home() + "/config/quorin/quorin.conf"; }
  QImage arrow_;  // over the bare board of an idle board
};

struct MenuCase {
  const char* name;
  quorin::ui::MenuEntry entry;
  void (MenuE2eTest::*before)();
  void (MenuE2eTest::*acted)(quorin::ui::MenuEntry);
};

std::optional<quorin::app::ComputerLevel> MenuE2eTest::Level() {
  using L = quorin::app::ComputerLevel;
  switch (GetParam().entry) {
    case quorin::ui::MenuEntry::kEasy:
      return L::kEasy;
    case quorin::ui::MenuEntry::kLearning:
      return L::kLearning;
    case quorin::ui::MenuEntry::kStrong:
      return L::kStrong;
    default:
      return std::nullopt;
  }
}
void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

TEST_P(MenuE2eTest, TheEntryActs) {
  ASSERT_NO_FATAL_FAILURE((this->*GetParam().before)());
  ASSERT_TRUE(ChooseFromMenu(GetParam().entry)) << "no menu opened, or the entry was greyed";
  (this->*GetParam().acted)(GetParam().entry);
}

using quorin::ui::MenuEntry;
INSTANTIATE_TEST_SUITE_P(
    Board, MenuE2eTest,
    testing::Values(
        MenuCase{"Easy", MenuEntry::kEasy, &MenuE2eTest::IdleBoard, &MenuE2eTest::KeepsTheLevelAndStartsAGame},
        MenuCase{"Learning", MenuEntry::kLearning, &MenuE2eTest::IdleBoard, &MenuE2eTest::KeepsTheLevelAndStartsAGame},
        MenuCase{"Strong", MenuEntry::kStrong, &MenuE2eTest::IdleBoard, &MenuE2eTest::KeepsTheLevelAndStartsAGame},
        MenuCase{"TwoPeople", MenuEntry::kTwoPeople, &MenuE2eTest::NoGame, &MenuE2eTest::FindsWhoMovesFirst},
        MenuCase{"SecondCopy", MenuEntry::kSecondCopy, &MenuE2eTest::NoGame, &MenuE2eTest::ShowsWhatTheTwinShows},
        MenuCase{"Redo", MenuEntry::kRedo, &MenuE2eTest::OneMoveTakenBack, &MenuE2eTest::ShowsWhatTheTwinShows},
        MenuCase{"Hint", MenuEntry::kHint, &MenuE2eTest::OneMoveOfTwoPeople, &MenuE2eTest::LightsTheHintsPit},
        MenuCase{"HowToPlay", MenuEntry::kHowToPlay, &MenuE2eTest::NoGame, &MenuE2eTest::OpensTheRules},
        MenuCase{"Minimise", MenuEntry::kMinimise, &MenuE2eTest::NoGame, &MenuE2eTest::Minimises}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// The ways a desktop ends a program other than through its window: a
// signal from the session or the terminal, or the display going away.
struct EndingCase {
  const char* name;
  int signal;  // 0: the X server goes away
  // Ended as soon as the move shows, its seeds still falling and the board
  // being drawn anew; else once the move has come to rest.
  bool sowing = false;
};
void PrintTo(const EndingCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> RecordStrings(const quorin::PositionMemory& brain) {
  std::vector<std::string> out;
  for (const quorin::BrainRec& r : brain) out.push_back(quorin::CreaStFrom(r));
  return out;
}

class EndingE2eTest : public E2eTest, public testing::WithParamInterface<EndingCase> {
 protected:
  void SetUp() override {
    // A memory of earlier games, read at the start; none of it the start
    // position, so the first move adds a record.
    for (int r = 0; r < 3; ++r) {
      quorin::BrainRec rec;
      for (int c = 1; c <= 13; ++c)
        if (c != 7) rec.Cells[c] = static_cast<std::uint8_t>(c == 1 ? 8 + r : 5);
      rec.Played[1 + r] = 3 + r;
      rec.Won[1 + r] = 2;
      before_.Append(rec);
    }
    quorin::CollectingErrorReport report;
    ASSERT_TRUE(quorin::SaveBrain(before_, MemoryFile().toStdString(), report));
    E2eTest::SetUp();
  }
  quorin::PositionMemory before_;
};

TEST_P(EndingE2eTest, AfterOneMoveTheMemoryIsSavedAsTheCloseButtonSavesIt) {
  StartGame(15);
  const QImage before = TwinFrame();
  Click(Centre(Twin().Turn == 1 ? 3 : 10));
  if (GetParam().sowing) {
    ASSERT_TRUE(XSession::WaitFor([&] { return Mismatches(x_.Shot(), before, false) > 0; }, kScreenTimeoutMs))
        << "the move never showed";
  } else {
    RunTwinUntilQuiet();
    ASSERT_TRUE(ScreenShows(TwinFrame())) << last_mismatches_ << " pixels differ";
  }
  QProcess& game = x_.Game();
  if (GetParam().signal != 0) {
    // A second one, as an impatient session sends, cuts nothing short.
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), GetParam().signal), 0);
    ::kill(static_cast<pid_t>(game.processId()), GetParam().signal);
  } else {
    x_.StopServer();
  }
  ASSERT_TRUE(game.state() == QProcess::NotRunning || game.waitForFinished(60000)) << "the game did not end";
  ASSERT_EQ(game.exitStatus(), QProcess::NormalExit) << "the game was killed";
  // Qt itself ends the game with status 1 when the display goes.
  if (GetParam().signal != 0) {
    EXPECT_EQ(game.exitCode(), 0);
  }

  // What it read, and the position the move was made from, as the twin
  // (which started with no memory) has it.
  std::vector<std::string> expected = RecordStrings(before_);
  for (const std::string& r : RecordStrings(twin_->Brain())) expected.push_back(r);
  ASSERT_EQ(twin_->Brain().size(), 1u);
  quorin::PositionMemory after;
  quorin::CollectingErrorReport report;
  ASSERT_TRUE(quorin::LoadBrain(after, MemoryFile().toStdString(), report));
  EXPECT_EQ(RecordStrings(after), expected);
}

INSTANTIATE_TEST_SUITE_P(Desktop, EndingE2eTest,
                         testing::Values(EndingCase{"Sigterm", SIGTERM}, EndingCase{"Sighup", SIGHUP},
                                         EndingCase{"Sigint", SIGINT}, EndingCase{"XServerGone", 0},
                                         EndingCase{"XServerGoneWhileSowing", 0, true}),
                         [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// Docks and task bars tie a window to its menu entry by the class X gives
// the window; the entry names it in StartupWMClass.
TEST(E2eWindow, ItsClassIsTheOneTheMenuEntryNames) {
  QFile entry(QUORIN_DESKTOP_ENTRY);
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << QUORIN_DESKTOP_ENTRY;
  const QRegularExpression startup("^StartupWMClass=(.*)$", QRegularExpression::MultilineOption);
  const QString named = startup.match(QString::fromUtf8(entry.readAll())).captured(1);
  ASSERT_FALSE(named.isEmpty()) << "the menu entry has no StartupWMClass";

  XSession x;
  ASSERT_TRUE(x.ok()) << x.error().toStdString();
  ASSERT_TRUE(x.StartGame()) << x.error().toStdString();
  // WM_CLASS(STRING) = "instance", "class"
  const QString wm_class = x.Run("xprop", {"-id", x.GameWindow(), "WM_CLASS"});
  const QRegularExpression pair("= \"([^\"]*)\", \"([^\"]*)\"");
  const QRegularExpressionMatch m = pair.match(wm_class);
  ASSERT_TRUE(m.hasMatch()) << wm_class.toStdString();
  EXPECT_EQ(m.captured(2).toStdString(), named.toStdString());
}

// Task bars and window switchers take the size they show from the window's
// icon: every size of the icon theme is there, as drawn, so none is scaled.
TEST(E2eWindow, ItsIconHoldsEverySizeOfTheIconTheme) {
  std::map<int, QImage> drawn;
  for (const QFileInfo& dir : QDir(QUORIN_ICON_THEME).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QImage png(dir.filePath() + "/apps/quorin.png");
    if (!png.isNull()) drawn[png.width()] = png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  ASSERT_GE(drawn.size(), 2u) << QUORIN_ICON_THEME;

  XSession x;
  ASSERT_TRUE(x.ok()) << x.error().toStdString();
  ASSERT_TRUE(x.StartGame()) << x.error().toStdString();
  // As numbers: width, height and that many ARGB pixels, for each size in turn.
  const QString property =
      x.Run("xprop", {"-len", "100000000", "-id", x.GameWindow(), "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"});
  const QStringList words = property.section('=', 1).split(',', Qt::SkipEmptyParts);
  ASSERT_FALSE(words.isEmpty()) << property.left(200).toStdString();
  std::vector<quint32> values;
  for (const QString& w : words) values.push_back(w.trimmed().toUInt());
  std::map<int, QImage> shown;
  for (std::size_t i = 0; i + 2 <= values.size();) {
    const int width = static_cast<int>(values[i]), height = static_cast<int>(values[i + 1]);
    i += 2;
    ASSERT_LE(i + std::size_t(width) * height, values.size()) << "a " << width << " x " << height << " icon cut short";
    QImage icon(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) icon.setPixel(x, y, values[i++]);
    // Qt hands the icon over premultiplied, where a clear pixel has no colour.
    shown[width] = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  std::vector<int> drawn_sizes, shown_sizes;
  for (const auto& [size, icon] : drawn) drawn_sizes.push_back(size);
  for (const auto& [size, icon] : shown) shown_sizes.push_back(size);
  ASSERT_EQ(shown_sizes, drawn_sizes);
  for (const auto& [size, icon] : drawn)
    EXPECT_TRUE(shown[size] == icon) << size << " x " << size << " is not as drawn";
}

// A launcher with startup feedback (a busy pointer, a task bar entry) gives
// the program DESKTOP_STARTUP_ID and keeps the feedback up until the program
// says it has started; the menu entry asks for that with StartupNotify.
TEST(E2eWindow, ItEndsTheLaunchersStartupFeedbackAsTheMenuEntryPromises) {
  QFile entry(QUORIN_DESKTOP_ENTRY);
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << QUORIN_DESKTOP_ENTRY;
  EXPECT_TRUE(QString::fromUtf8(entry.readAll())
                  .contains(QRegularExpression("^StartupNotify=true$", QRegularExpression::MultilineOption)));

  const QString id = "quorin-e2e-launch_TIME0";
  XSession::Setup setup;
  setup.game_env = {"DESKTOP_STARTUP_ID=" + id};
  XSession x(setup);
  ASSERT_TRUE(x.ok()) << x.error().toStdString();
  // The messages go to the root window, to every client that watches its
  // properties; the watch starts before the game does.
  std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
      xcb_connect(x.Display().toLatin1().constData(), nullptr), xcb_disconnect);
  xcb_connection_t* c = connection.get();
  ASSERT_FALSE(xcb_connection_has_error(c));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const auto atom = [c](const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr), std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  };
  const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN"), more = atom("_NET_STARTUP_INFO");
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_generic_error_t* error =
      xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
  const bool watching = error == nullptr;
  std::free(error);
  ASSERT_TRUE(watching) << "cannot watch the root window";
  ASSERT_TRUE(x.StartGame()) << x.error().toStdString();

  // A message comes in pieces of 20 bytes from one window, up to a NUL.
  std::map<xcb_window_t, QByteArray> pieces;
  QStringList messages;
  const auto removed = [&] {
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
      if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->format == 8 && (m->type == begin || m->type == more)) {
        QByteArray& text = pieces[m->window];
        if (m->type == begin) text.clear();
        text.append(reinterpret_cast<const char*>(m->data.data8), 20);
        if (const qsizetype end = text.indexOf('\0'); end >= 0) {
          messages << QString::fromUtf8(text.left(end));
          text.clear();
        }
      }
      std::free(e);
    }
    return messages.contains("remove: ID=" + id);
  };
  EXPECT_TRUE(XSession::WaitFor(removed, kScreenTimeoutMs)) << messages.join(" | ").toStdString();
}

// The desktop asks for twice the density, in either of the ways it can.
struct DensityCase {
  const char* name;
  XSession::Setup setup;
};
void PrintTo(const DensityCase& c, std::ostream* os) { *os << c.name; }

class HighDensityE2eTest : public E2eTest, public testing::WithParamInterface<DensityCase> {
 protected:
  HighDensityE2eTest() : E2eTest(GetParam().setup) {}
};

TEST_P(HighDensityE2eTest, EveryPicturePixelIsASharpBlockAndClicksLandOnTheirPixel) {
  // The game found a window of 932 x 636; centred on a screen of 800 x 600
  // in its own coordinates.
  EXPECT_EQ(origin_, 2 * quorin::ui::CentredOrigin(QSize(800, 600), QSize(466, 318)));
  // Each block of 2 x 2 is one pixel of the frame composed at 466 x 318,
  // and the outline is the board's, doubled.
  EXPECT_TRUE(ScreenShows(TwinFrame(), true)) << last_mismatches_ << " pixels differ";
  // Button 15's right column, x 247, is inside it and x 248 outside: on the
  // last device pixel of that column the button lights up, and a press
  // there starts the game.
  MouseTo(Point{247, 227}, true);
  EXPECT_TRUE(ScreenShows(TwinFrame(), true)) << last_mismatches_ << " pixels differ";
  StartGame(15, Point{247, 227}, true);
  Click(Centre(Twin().Turn == 1 ? 3 : 10));
  RunTwinUntilQuiet();
  EXPECT_TRUE(ScreenShows(TwinFrame(), true)) << last_mismatches_ << " pixels differ";
}

XSession::Setup Doubled(std::vector<QStringList> prepare, QStringList env) {
  XSession::Setup s;
  s.screen = QSize(1600, 1200);
  s.prepare = std::move(prepare);
  s.game_env = std::move(env);
  s.scale = 2;
  return s;
}

INSTANTIATE_TEST_SUITE_P(Desktop, HighDensityE2eTest,
                         testing::Values(DensityCase{"XftDpi192",
                                                     Doubled({{"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                                                               "RESOURCE_MANAGER", "Xft.dpi:\t192\n"}},
                                                             {})},
                                         DensityCase{"QtScaleFactor2", Doubled({}, {"QT_SCALE_FACTOR=2"})}),
                         [](const testing::TestParamInfo<DensityCase>& info) { return std::string(info.param.name); });

// Two monitors side by side, the primary on the right: the board opens in
// the middle of the primary one.
class PrimaryMonitorE2eTest : public E2eTest {
 protected:
  static XSession::Setup TwoMonitors() {
    XSession::Setup s;
    s.screen = QSize(1600, 600);
    s.prepare = {{"xrandr", "--setmonitor", "left", "800/211x600/159+0+0", "none"},
                 {"xrandr", "--setmonitor", "*right", "800/211x600/159+800+0", "none"}};
    return s;
  }
  PrimaryMonitorE2eTest() : E2eTest(TwoMonitors()) {}
};

TEST_F(PrimaryMonitorE2eTest, TheBoardIsCentredOnThePrimaryMonitor) {
  EXPECT_EQ(origin_, quorin::ui::CentredOrigin(QRect(800, 0, 800, 600), QSize(466, 318)));
  EXPECT_TRUE(ScreenShows(TwinFrame(), true)) << last_mismatches_ << " pixels differ";
}

// The pointer the X server shows says what a click would do: a hand over a
// playable pit and a button that would act, the arrow elsewhere.
TEST_F(E2eTest, ThePointerShowsWhereAClickWouldAct) {
  QImage arrow, hand;
  ASSERT_TRUE(IdlePointers(&arrow, &hand))
      << "the pointer over a button that would start a game never differed from the one over the bare board";
  EXPECT_TRUE(PointerShows(Centre(3), arrow)) << "a pit with no game on";
  EXPECT_TRUE(PointerShows(Centre(19), hand)) << "the close button";
  StartGame(15);
  const int own = Twin().Turn == 1 ? 3 : 10, other = Twin().Turn == 1 ? 10 : 3;
  EXPECT_TRUE(PointerShows(Centre(own), hand)) << "a pit of the side to move";
  EXPECT_TRUE(PointerShows(Centre(other), arrow)) << "a pit of the other side";
  EXPECT_TRUE(PointerShows(Centre(7), arrow)) << "a store";
  EXPECT_TRUE(PointerShows(Centre(15), arrow)) << "a game button during a game";
  EXPECT_TRUE(PointerShows(Centre(17), hand)) << "the book";
}

// Two copies started in one folder: the second opens in a corner, wholly on
// the screen, where its board covers none of the first, which stays centred.
TEST(E2eWindow, ASecondCopyInTheSameFolderOpensWhereBothBoardsCanBeSeen) {
  const QRect screen(0, 0, 1024, 768);
  XSession x(screen.size());
  ASSERT_TRUE(x.ok()) << x.error().toStdString();
  ASSERT_TRUE(x.StartGame()) << x.error().toStdString();
  ASSERT_TRUE(x.StartGame()) << x.error().toStdString();
  const QSize board(466, 318);
  const QPoint first = x.WindowPos(0), second = x.WindowPos(1);
  EXPECT_EQ(first, quorin::ui::CentredOrigin(screen, board));
  EXPECT_TRUE(screen.contains(QRect(second, board))) << second.x() << "," << second.y();
  // The windows' rectangles meet over about an eighth of a board, in
  // corners where neither board has a pixel.
  const QRect common = QRect(first, board) & QRect(second, board);
  EXPECT_LE(qint64{common.width()} * common.height() * 8, qint64{board.width()} * board.height());
  const QRegion shape = quorin::ui::WindowShape(quorin::ui::LoadArtwork().board);
  EXPECT_TRUE((shape.translated(first) & shape.translated(second)).isEmpty());
  // What tells the copies apart is a small file of their own in the folder.
  EXPECT_TRUE(QFileInfo(x.WorkDir() + "/.quorin-window").isFile());
  EXPECT_TRUE(x.WindowViewable(0) && x.WindowViewable(1));
}

// On a screen of 1024 x 768 there is room beside the board for the rules.
class WideScreenE2eTest : public E2eTest {
 protected:
  static XSession::Setup Wide() {
    XSession::Setup s;
    s.screen = QSize(1024, 768);
    return s;
  }
  WideScreenE2eTest() : E2eTest(Wide()) {}

  // The window with its frame, as the window manager put it.
  QRect FramedGeometry(const QString& window) {
    const QString info = x_.Run("xwininfo", {"-id", window});
    const auto number = [&](const char* field) {
      const QRegularExpression re(QString(field) + ":\\s+(-?\\d+)");
      return re.match(info).captured(1).toInt();
    };
    const QRect inner(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                      number("Height"));
    // left, right, top, bottom
    const QStringList extents = x_.Run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
    if (extents.size() != 4) return inner;
    return inner.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
  }
  // The window manager's windows from the bottom up.
  QStringList Stacking() {
    QStringList ids;
    const QString list = x_.Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section('#', 1);
    for (const QString& id : list.split(',', Qt::SkipEmptyParts))
      ids << QString::number(id.trimmed().toUInt(nullptr, 16));
    return ids;
  }
};

TEST_F(WideScreenE2eTest, TheRulesOpenClearOfThePitsAndF1BringsThemBackFromMinimised) {
  QString rules;
  ASSERT_TRUE(PressIn(x_.GameWindow(), "F1", [&] { return !(rules = RulesWindow()).isEmpty(); }))
      << "F1 opened nothing";
  QRect framed;
  // The window manager frames the window a moment after it maps it.
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        framed = FramedGeometry(rules);
        return x_.Run("xprop", {"-id", rules, "_NET_FRAME_EXTENTS"}).contains("=");
      },
      kScreenTimeoutMs));
  EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(framed))
      << framed.x() << "," << framed.y() << " " << framed.width() << "x" << framed.height();
  for (int y = 0; y < 318; ++y)
    for (int x = 0; x < 466; ++x)
      if (const int region = quorin::ui::GetInd(x, y); region >= 0) {
        ASSERT_FALSE(framed.contains(origin_ + QPoint(x, y)))
            << "over region " << region << " at " << x << "," << y << "; the rules at " << framed.x() << ","
            << framed.y() << " " << framed.width() << "x" << framed.height();
      }

  x_.Run("xdotool", {"windowminimize", "--sync", rules});
  ASSERT_TRUE(XSession::WaitFor(
      [&] {
        return !x_.Run("xwininfo", {"-id", rules}).contains("IsViewable");
      },
      kScreenTimeoutMs))
      << "it never went";
  EXPECT_TRUE(PressIn(x_.GameWindow(), "F1", [&] {
    const QStringList stack = Stacking();
    return x_.Run("xwininfo", {"-id", rules}).contains("IsViewable") &&
           stack.indexOf(rules) > stack.indexOf(x_.GameWindow());
  })) << "F1 left it minimised or behind the board";
}

// The review of the game and the statistics, chosen from the board's menu
// with the right button and the keys, each in an ordinary window of its
// own; on a screen wide enough for the review beside the board.
class ReviewE2eTest : public E2eTest {
 protected:
  static XSession::Setup Large() {
    XSession::Setup s;
    s.screen = QSize(1920, 1080);
    return s;
  }
  ReviewE2eTest() : E2eTest(Large()) {}

  QString Visible(const QString& title) {
    return x_.Run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}).trimmed();
  }
};

TEST_F(ReviewE2eTest, TheMenuOpensTheReviewOfTheGameAndTheStatistics) {
  StartGame(15);
  Click(Centre(Twin().Turn == 1 ? 2 : 12));
  RunTwinUntilQuiet();
  ASSERT_TRUE(ScreenShows(TwinFrame())) << last_mismatches_ << " pixels differ";

  ASSERT_TRUE(ChooseFromMenu(quorin::ui::MenuEntry::kReview, Centre(17))) << "no menu opened";
  QString review;
  ASSERT_TRUE(XSession::WaitFor([&] { return !(review = Visible("Review of the game")).isEmpty(); }, kScreenTimeoutMs))
      << "no review opened";
  // An ordinary window, beside the board, which plays on unchanged.
  EXPECT_TRUE(x_.Run("xprop", {"-id", review, "_NET_FRAME_EXTENTS"}).contains("="));
  Click(Centre(Twin().Turn == 1 ? 3 : 11));
  RunTwinUntilQuiet();
  EXPECT_TRUE(ScreenShows(TwinFrame())) << last_mismatches_ << " pixels differ";

  ASSERT_TRUE(ChooseFromMenu(quorin::ui::MenuEntry::kStatistics, Centre(17))) << "no menu opened";
  QString stats;
  ASSERT_TRUE(XSession::WaitFor([&] { return !(stats = Visible("Statistics")).isEmpty(); }, kScreenTimeoutMs))
      << "no statistics opened";
  EXPECT_TRUE(PressIn(stats, "Escape", [&] { return Visible("Statistics").isEmpty(); })) << "Esc left it open";
  EXPECT_TRUE(PressIn(review, "Escape", [&] { return Visible("Review of the game").isEmpty(); })) << "Esc left it open";
  EXPECT_EQ(x_.Game().state(), QProcess::Running);
  // Closing the board while nothing is left to stop ends the game as always.
  Click(Centre(19));
  EXPECT_TRUE(WaitForExit());
}

}  // namespace
