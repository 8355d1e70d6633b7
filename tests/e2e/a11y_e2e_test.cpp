// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game as a screen reader meets it: a desktop session with its own
// session bus, the accessibility bus and a screen reader said to be on; in
// this process an AT-SPI client (libatspi, what screen readers build on)
// finds the board, presses pits through their actions, hears each move's
// end and reads every cell. Beside it runs a twin of the form, offscreen,
// given the same presses: what it says of itself is what the client must
// read from the real game.

// GLib's headers use words that Qt's headers make macros: these come first.
#include <atspi/atspi.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QTemporaryDir>

#include "quorin/analysis/hint.h"
#include "quorin/engine/error_report.h"
#include "quorin/engine/rules.h"
#include "tform1.h"
#include "x_session.h"

namespace {

constexpr int kTimeoutMs = 30000;

QString Take(gchar* s) {
  QString q = QString::fromUtf8(s ? s : "");
  g_free(s);
  return q;
}

void Drop(GError*& e) {
  if (e) g_error_free(e);
  e = nullptr;
}

// Runs what the accessibility bus has delivered: replies and events.
void Pump() {
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

bool SameObject(AtspiAccessible* a, AtspiAccessible* b) {
  return a && b && std::strcmp(ATSPI_OBJECT(a)->path, ATSPI_OBJECT(b)->path) == 0 &&
         std::strcmp(ATSPI_OBJECT(a)->app->bus_name, ATSPI_OBJECT(b)->app->bus_name) == 0;
}

XSession::Setup Desktop(const QStringList& game_env = {}) {
  XSession::Setup s;
  s.accessibility = true;
  s.game_env = game_env;
  return s;
}

// A process that is gone, or dead and waiting to be reaped.
bool Gone(qint64 pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray line = stat.readAll();
  const int end = line.lastIndexOf(')');
  return end > 0 && line.mid(end + 2, 1) == "Z";
}

// What the session started for the screen reader ends with it.
TEST(AccessibilitySession, ItsBusesEndWithIt) {
  std::vector<qint64> started;
  {
    XSession x(Desktop());
    ASSERT_TRUE(x.ok()) << x.error().toStdString();
    started = x.AccessibilityProcesses();
    ASSERT_GE(started.size(), 3u) << "the session bus, the launcher and the accessibility bus";
  }
  for (const qint64 pid : started) EXPECT_TRUE(XSession::WaitFor([&] { return Gone(pid); }, 10000)) << pid;
}

class ScreenReaderE2eTest : public testing::Test {
 protected:
  ScreenReaderE2eTest() : x_(Desktop()) {}
  explicit ScreenReaderE2eTest(const XSession::Setup& setup) : x_(setup) {}

  void SetUp() override {
    ASSERT_TRUE(x_.ok()) << x_.error().toStdString();
    // libatspi reads the bus once, at its start; one session per process.
    qputenv("AT_SPI_BUS_ADDRESS", x_.AccessibilityBus().toUtf8());
    ASSERT_EQ(atspi_init(), 0) << "the AT-SPI client started twice in one process";
    listener_ = atspi_event_listener_new(&ScreenReaderE2eTest::OnEvent, this, nullptr);
    GError* e = nullptr;
    ASSERT_TRUE(atspi_event_listener_register(listener_, "object:property-change:accessible-name", &e))
        << (e ? e->message : "");
    Drop(e);

    ASSERT_TRUE(x_.StartGame()) << x_.error().toStdString();
    TForm1::Options o;
    o.memory_file = (twin_dir_.path() + "/dataqrn.dat").toStdString();
    o.report = &twin_report_;
    o.start_timer = false;
    o.cursor = [] { return std::optional<QPoint>(); };
    twin_ = std::make_unique<TForm1>(o);
    twin_board_ = QAccessible::queryAccessibleInterface(twin_.get())->child(0);
    ASSERT_NE(twin_board_, nullptr);
  }

  void TearDown() override {
    Forget();
    if (listener_) {
      atspi_event_listener_deregister(listener_, "object:property-change:accessible-name", nullptr);
      g_object_unref(listener_);
    }
    if (board_) g_object_unref(board_);
    for (AtspiAccessible* r : regions_)
      if (r) g_object_unref(r);
    atspi_exit();
  }

  static void OnEvent(AtspiEvent* event, void* self) {
    auto* t = static_cast<ScreenReaderE2eTest*>(self);
    // Qt's bridge sends no name along; a reader asks for it, as here.
    t->heard_.push_back(static_cast<AtspiAccessible*>(g_object_ref(event->source)));
    g_boxed_free(ATSPI_TYPE_EVENT, event);
  }

  // The game's board: the first child of the window "Quorin v1.0" of an
  // application on the desktop. nullptr until it is there.
  AtspiAccessible* FindBoard() {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    AtspiAccessible* found = nullptr;
    const int apps = Count(desktop);
    for (int a = 0; a < apps && !found; ++a) {
      AtspiAccessible* app = ChildAt(desktop, a);
      if (!app) continue;
      // Every read asks the game: names change as it plays.
      atspi_accessible_set_cache_mask(app, ATSPI_CACHE_NONE);
      const int windows = Count(app);
      for (int w = 0; w < windows && !found; ++w) {
        AtspiAccessible* window = ChildAt(app, w);
        if (!window) continue;
        if (Name(window) == "Quorin v1.0" && Count(window) >= 1) found = ChildAt(window, 0);
        g_object_unref(window);
      }
      g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
  }

  // A top-level object of the game's, found by its role and what its name
  // starts with; a reference of the caller's own, or nullptr.
  AtspiAccessible* FindTopLevel(AtspiRole role, const QString& name_start) {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    AtspiAccessible* found = nullptr;
    const int apps = Count(desktop);
    for (int a = 0; a < apps && !found; ++a) {
      AtspiAccessible* app = ChildAt(desktop, a);
      if (!app) continue;
      atspi_accessible_set_cache_mask(app, ATSPI_CACHE_NONE);
      const int windows = Count(app);
      for (int w = 0; w < windows && !found; ++w) {
        AtspiAccessible* window = ChildAt(app, w);
        if (!window) continue;
        if (Role(window) == role && Name(window).startsWith(name_start))
          found = window;
        else
          g_object_unref(window);
      }
      g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
  }
  static AtspiRole Role(AtspiAccessible* a) {
    GError* e = nullptr;
    const AtspiRole role = atspi_accessible_get_role(a, &e);
    Drop(e);
    return role;
  }
  // The names of `a` and everything below it, and the text of what holds
  // text, one after the other.
  static QString AllText(AtspiAccessible* a) {
    QString all = Name(a) + '\n';
    if (AtspiText* text = atspi_accessible_get_text_iface(a)) {
      GError* e = nullptr;
      all += Take(atspi_text_get_text(text, 0, -1, &e)) + '\n';
      Drop(e);
      g_object_unref(text);
    }
    const int n = Count(a);
    for (int i = 0; i < n; ++i) {
      if (AtspiAccessible* child = ChildAt(a, i)) {
        all += AllText(child);
        g_object_unref(child);
      }
    }
    return all;
  }
  static int Count(AtspiAccessible* a) {
    GError* e = nullptr;
    const int n = atspi_accessible_get_child_count(a, &e);
    Drop(e);
    return n;
  }
  // A reference of the caller's own, or nullptr.
  static AtspiAccessible* ChildAt(AtspiAccessible* a, int i) {
    GError* e = nullptr;
    AtspiAccessible* child = atspi_accessible_get_child_at_index(a, i, &e);
    Drop(e);
    return child;
  }
  static QString Name(AtspiAccessible* a) {
    GError* e = nullptr;
    QString n = Take(atspi_accessible_get_name(a, &e));
    Drop(e);
    return n;
  }
  static bool Enabled(AtspiAccessible* a) {
    AtspiStateSet* set = atspi_accessible_get_state_set(a);
    const bool on = set && atspi_state_set_contains(set, ATSPI_STATE_ENABLED);
    if (set) g_object_unref(set);
    return on;
  }
  static QRect Extents(AtspiAccessible* a) {
    GError* e = nullptr;
    AtspiComponent* c = atspi_accessible_get_component_iface(a);
    if (!c) return {};
    AtspiRect* r = atspi_component_get_extents(c, ATSPI_COORD_TYPE_SCREEN, &e);
    Drop(e);
    g_object_unref(c);
    if (!r) return {};
    const QRect rect(r->x, r->y, r->width, r->height);
    g_free(r);
    return rect;
  }
  static bool Press(AtspiAccessible* a) {
    GError* e = nullptr;
    AtspiAction* action = atspi_accessible_get_action_iface(a);
    if (!action) return false;
    const bool done = atspi_action_do_action(action, 0, &e);
    Drop(e);
    g_object_unref(action);
    return done;
  }

  bool WaitFor(const std::function<bool()>& ready, int timeout_ms = kTimeoutMs) {
    return XSession::WaitFor(
        [&] {
          Pump();
          return ready();
        },
        timeout_ms);
  }
  // How often the board's name was announced since the last Forget.
  int BoardSaid() const {
    int n = 0;
    for (AtspiAccessible* source : heard_) n += SameObject(source, board_);
    return n;
  }
  void Forget() {
    Pump();
    for (AtspiAccessible* source : heard_) g_object_unref(source);
    heard_.clear();
  }

  QString TwinName(int region) const {
    return region < 0 ? twin_board_->text(QAccessible::Name) : twin_board_->child(region)->text(QAccessible::Name);
  }
  void RunTwinUntilQuiet() {
    for (int i = 0; i < 5000; ++i) {
      const quorin::GameState& s = twin_->State();
      if (s.SowStep == 0 && s.CompMove == 0) return;
      twin_->Timer1Timer();
    }
    FAIL() << "the twin never came to rest";
  }

  // Every cell as the client reads it from the real game, against the twin.
  void ExpectTheReaderReadsTheTwinsBoard(const char* when) {
    EXPECT_EQ(Name(board_), TwinName(-1)) << when;
    for (int c = 0; c < 14; ++c) {
      const QString read = Name(regions_[c]);
      EXPECT_EQ(read, TwinName(c)) << when << ", cell " << c;
      EXPECT_TRUE(read.contains(QString::number(twin_->State().Board[c]))) << when << ": " << read.toStdString();
    }
  }

  XSession x_;
  AtspiEventListener* listener_ = nullptr;
  std::vector<AtspiAccessible*> heard_;  // the sources of name changes, a reference each
  AtspiAccessible* board_ = nullptr;
  std::vector<AtspiAccessible*> regions_;
  QTemporaryDir twin_dir_;
  quorin::CollectingErrorReport twin_report_;
  std::unique_ptr<TForm1> twin_;
  QAccessibleInterface* twin_board_ = nullptr;
};

TEST_F(ScreenReaderE2eTest, AReaderFollowsAWholeGameOfTwoPeople) {
  ASSERT_TRUE(WaitFor([&] { return (board_ = FindBoard()) != nullptr; })) << "the game's board never reached the bus";
  ASSERT_EQ(Count(board_), 20);
  for (int r = 0; r < 20; ++r) {
    regions_.push_back(ChildAt(board_, r));
    ASSERT_NE(regions_.back(), nullptr) << r;
  }
  for (int r = 0; r < 20; ++r) EXPECT_EQ(Name(regions_[r]), TwinName(r)) << "idle, region " << r;
  EXPECT_EQ(Name(board_), TwinName(-1));

  // A click where the reader says button 15 is starts a game of two people,
  // and the board says so.
  Forget();
  const QPoint button = Extents(regions_[15]).center();
  x_.Run("xdotool", {"mousemove", "--sync", QString::number(button.x()), QString::number(button.y())});
  x_.Run("xdotool", {"click", "1"});
  twin_->PressRegion(15);
  ASSERT_TRUE(WaitFor([&] { return BoardSaid() > 0; })) << "the new game was never announced";
  ASSERT_TRUE(Enabled(regions_[1]) || Enabled(regions_[8])) << "neither player may move";
  twin_->State().Turn = Enabled(regions_[1]) ? 1 : 2;
  ExpectTheReaderReadsTheTwinsBoard("at the start");

  // Each move through the pit's own action; its end is announced once, and
  // the board's name then tells the new state.
  for (int moves = 0; twin_->State().Turn != 3; ++moves) {
    ASSERT_LT(moves, 300);
    int pit = -1;
    for (int c = 1; c <= 13 && pit < 0; ++c)
      if (quorin::CanXodFrom(twin_->State(), c)) pit = c;
    ASSERT_GE(pit, 0);
    EXPECT_TRUE(Enabled(regions_[pit])) << "pit " << pit;
    Forget();
    ASSERT_TRUE(Press(regions_[pit])) << "pit " << pit << " has no press";
    twin_->PressRegion(pit);
    RunTwinUntilQuiet();
    ASSERT_TRUE(WaitFor([&] { return BoardSaid() > 0; }))
        << "move " << moves << " from pit " << pit << " was never announced";
    EXPECT_EQ(BoardSaid(), 1) << "move " << moves << ": announced while the seeds moved";
    ExpectTheReaderReadsTheTwinsBoard(moves == 0 ? "after the first move" : "after a move");
    if (HasFailure()) return;
  }
  // The result, with both stores.
  const QString result = Name(board_);
  const quorin::GameState& s = twin_->State();
  EXPECT_EQ(s.Board[0] + s.Board[7], 72);
  EXPECT_TRUE(result.contains(QString::number(s.Board[0])) && result.contains(QString::number(s.Board[7])))
      << result.toStdString();
}

// H in the real game: the reader finds the hint in the names of its pit
// and of the board, the pit the one its words name, until it goes by itself.
TEST_F(ScreenReaderE2eTest, TheHintIsInTheNamesOfItsPitAndOfTheBoardWhileItShows) {
  ASSERT_TRUE(WaitFor([&] { return (board_ = FindBoard()) != nullptr; })) << "the game's board never reached the bus";
  ASSERT_EQ(Count(board_), 20);
  for (int r = 0; r < 20; ++r) regions_.push_back(ChildAt(board_, r));
  Forget();
  ASSERT_TRUE(Press(regions_[15]));
  twin_->PressRegion(15);
  ASSERT_TRUE(WaitFor([&] { return BoardSaid() > 0; })) << "the new game was never announced";
  ASSERT_TRUE(Enabled(regions_[1]) || Enabled(regions_[8])) << "neither player may move";
  twin_->State().Turn = Enabled(regions_[1]) ? 1 : 2;

  ASSERT_TRUE(x_.Focus()) << "the board never had the keyboard focus";
  x_.Run("xdotool", {"key", "h"});
  int cell = -1;
  QString said;
  ASSERT_TRUE(WaitFor([&] {
    for (int c = 1; c <= 13; ++c) {
      const QString name = c == quorin::kStore1 ? QString() : Name(regions_[c]);
      if (const qsizetype at = name.indexOf("Hint: pit "); at >= 0) {
        cell = c;
        said = name.mid(at);
        return true;
      }
    }
    return false;
  })) << "no pit's name ever told a hint";
  EXPECT_TRUE(quorin::CanXodFrom(twin_->State(), cell)) << "cell " << cell;
  EXPECT_TRUE(said.startsWith(QString("Hint: pit %1, ").arg(quorin::PitAsCounted(cell)))) << said.toStdString();
  EXPECT_EQ(Name(regions_[cell]), TwinName(cell) + ". " + said);
  EXPECT_EQ(Name(board_), TwinName(-1) + " " + said);

  EXPECT_TRUE(WaitFor([&] { return Name(board_) == TwinName(-1); }))
      << "the hint stayed: " << Name(board_).toStdString();
  EXPECT_EQ(Name(regions_[cell]), TwinName(cell));
}

// The game in German, as a German desktop starts it: the board's names,
// a tooltip and the rules window, read from the real program.
class GermanScreenReaderE2eTest : public ScreenReaderE2eTest {
 protected:
  GermanScreenReaderE2eTest() : ScreenReaderE2eTest(Desktop({"LANG=de_DE.UTF-8"})) {}
};

TEST_F(GermanScreenReaderE2eTest, TheGameSpeaksTheDesktopsLanguage) {
  ASSERT_TRUE(WaitFor([&] { return (board_ = FindBoard()) != nullptr; })) << "the game's board never reached the bus";
  ASSERT_EQ(Count(board_), 20);
  for (int r = 0; r < 20; ++r) regions_.push_back(ChildAt(board_, r));
  EXPECT_EQ(Name(board_), "Kein Spiel läuft: Ein Spielknopf startet eines.");
  EXPECT_EQ(Name(regions_[3]), "Deine Mulde 3");
  EXPECT_EQ(Name(regions_[14]), "Neues Spiel gegen den Computer");

  // A game of two people, where nothing moves by itself, and a pit's tooltip.
  ASSERT_TRUE(Press(regions_[15]));
  const QString pit3 = QString::fromUtf8("Mulde 3 des vorderen Spielers: 6 Samen");
  ASSERT_TRUE(WaitFor([&] { return Name(regions_[3]) == pit3; })) << Name(regions_[3]).toStdString();
  const QPoint pit = Extents(regions_[3]).center();
  AtspiAccessible* tip = nullptr;
  for (int attempt = 0; attempt < 3 && !tip; ++attempt) {
    // From the desktop beside the board, so that the rest on the pit is new.
    x_.Run("xdotool", {"mousemove", "--sync", "5", "5"});
    x_.Run("xdotool", {"mousemove", "--sync", QString::number(pit.x()), QString::number(pit.y())});
    WaitFor([&] { return (tip = FindTopLevel(ATSPI_ROLE_TOOL_TIP, pit3)) != nullptr; }, 10000);
  }
  ASSERT_NE(tip, nullptr) << "no tooltip in German";
  const QString tip_text = Name(tip);
  g_object_unref(tip);
  // Whoever was drawn to move first.
  EXPECT_TRUE(tip_text == pit3 + QString::fromUtf8("\nKlicke darauf oder drücke 3, um ihre Samen auszusäen\n"
                                                   "Der vordere Spieler ist am Zug. Vorn 0, hinten 0.") ||
              tip_text == pit3 + "\nDer hintere Spieler ist am Zug. Vorn 0, hinten 0.")
      << tip_text.toStdString();

  // The book opens the rules, in German, with the status above them.
  ASSERT_TRUE(Press(regions_[17]));
  AtspiAccessible* rules = nullptr;
  // An ordinary window of Qt's: a filler to AT-SPI.
  ASSERT_TRUE(WaitFor([&] { return (rules = FindTopLevel(ATSPI_ROLE_FILLER, "So spielt man Quorin")) != nullptr; }))
      << "no window \"So spielt man Quorin\"";
  const QString text = AllText(rules);
  g_object_unref(rules);
  for (const char* german : {"Die vollere Gewinnmulde gewinnt; 36 zu 36 ist unentschieden.", "Das Brett",
                             "Neues Spiel gegen den Computer.", "Öffnet dieses Fenster.", "Schließen"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(german))) << german << " not in:\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Spieler ist am Zug. Vorn 0, hinten 0.")))
      << "the status line: " << text.toStdString();
  EXPECT_FALSE(text.contains("seeds")) << text.toStdString();
}

}  // namespace
