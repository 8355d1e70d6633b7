// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real game heard through the desktop's real screen reader: Orca on the
// session's accessibility bus, speaking through a speech server of the
// test's own whose one voice writes every text it is given to a file. The
// test plays with the keyboard alone and waits for what Orca says.

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "x_session.h"

namespace {

constexpr int kTimeoutMs = 60000;

// A program of the desktop's, in a process group of its own so that what
// it starts ends with it.
std::unique_ptr<QProcess> Helper() {
  auto p = std::make_unique<QProcess>();
  p->setChildProcessModifier([] {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
  });
  p->setProcessChannelMode(QProcess::MergedChannels);
  return p;
}

// Orca ignores SIGTERM while it idles: every helper ends by SIGKILL, with
// everything in its group.
void End(QProcess* p) {
  if (!p || p->state() == QProcess::NotRunning) return;
  killpg(static_cast<pid_t>(p->processId()), SIGKILL);
  p->waitForFinished(10000);
}

bool WriteFile(const QString& path, const QByteArray& text) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

class OrcaE2eTest : public testing::Test {
 protected:
  static XSession::Setup Desktop() {
    XSession::Setup s;
    s.accessibility = true;
    return s;
  }
  OrcaE2eTest() : x_(Desktop()) {}

  void SetUp() override {
    ASSERT_TRUE(x_.ok()) << x_.error().toStdString();
    const QString home = x_.Home();
    const QString config = home + "/speech";
    ASSERT_TRUE(QDir().mkpath(config + "/modules"));
    spoken_ = home + "/spoken.txt";
    ASSERT_TRUE(WriteFile(spoken_, {}));
    socket_ = home + "/runtime/speechd.sock";
    // The speech server's one module runs a command for each text; libao's
    // null device stands in for the sound card it opens first.
    ASSERT_TRUE(WriteFile(config + "/speechd.conf",
                          "AddModule \"file\" \"sd_generic\" \"file.conf\"\n"
                          "DefaultModule file\n"
                          "LanguageDefaultModule \"en\" \"file\"\n"
                          "AudioOutputMethod \"libao\"\n"));
    ASSERT_TRUE(WriteFile(config + "/modules/file.conf", "GenericExecuteSynth \"printf '%s\\\\n' \\'$DATA\\' >> " +
                                                             spoken_.toUtf8() +
                                                             "\"\n"
                                                             "AddVoice \"en\" \"male1\" \"file\"\n"
                                                             "GenericLanguage \"en\" \"en\" \"utf-8\"\n"));
    ASSERT_TRUE(WriteFile(home + "/.libao", "default_driver=null\n"));

    QProcessEnvironment env = x_.Environment();
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("GSETTINGS_BACKEND", "memory");
    env.insert("SPEECHD_ADDRESS", "unix_socket:" + socket_);

    speech_ = Helper();
    speech_->setProcessEnvironment(env);
    speech_->start("speech-dispatcher", {"--run-single", "--timeout", "0", "--config-dir", config, "--socket-path",
                                         socket_, "--log-dir", home, "--communication-method", "unix_socket"});
    ASSERT_TRUE(speech_->waitForStarted(10000))
        << "speech-dispatcher did not start: " << speech_->errorString().toStdString();
    ASSERT_TRUE(XSession::WaitFor([&] { return QFile::exists(socket_) || speech_->state() != QProcess::Running; },
                                  kTimeoutMs) &&
                speech_->state() == QProcess::Running)
        << "the speech server never listened: " << speech_->readAll().toStdString();
    // The whole way from a client to the file works before Orca comes.
    QProcess say;
    say.setProcessEnvironment(env);
    say.start("spd-say", {"--wait", "Speech is ready."});
    ASSERT_TRUE(say.waitForFinished(kTimeoutMs)) << "spd-say never finished";
    ASSERT_TRUE(WaitToHear("Speech is ready.")) << "the speech server wrote nothing to " << spoken_.toStdString();

    // An Orca that comes up on a busy machine before the buses answer it
    // may never speak: start it again until it says it is on.
    bool on = false;
    for (int i = 0; i < 3 && !on; ++i) {
      End(orca_.get());
      orca_ = Helper();
      orca_->setProcessEnvironment(env);
      orca_->start("orca", {"--replace"});
      ASSERT_TRUE(orca_->waitForStarted(10000)) << "Orca did not start: " << orca_->errorString().toStdString();
      on = XSession::WaitFor([&] { return Heard().contains("Screen reader on."); }, kTimeoutMs / 2);
    }
    ASSERT_TRUE(on) << "Orca never spoke; it is " << (orca_->state() == QProcess::Running ? "running" : "gone") << ": "
                    << orca_->readAll().toStdString() << Tail();

    ASSERT_TRUE(x_.StartGame()) << x_.error().toStdString();
    // The game joins the accessibility bus in its own time, and a window
    // activated before it has is never told of to Orca: on a busy machine,
    // activate it again until Orca names it.
    bool named = false;
    for (int i = 0; i < 6 && !named; ++i) {
      if (i > 0) x_.Run("xdotool", {"windowminimize", "--sync", x_.GameWindow()});
      ASSERT_TRUE(x_.Focus());
      named = XSession::WaitFor([&] { return Heard().contains("Quorin v1.0"); }, kTimeoutMs / 6);
    }
    ASSERT_TRUE(named) << "the window's name was never spoken" << Tail();
  }

  void TearDown() override {
    End(orca_.get());
    End(speech_.get());
  }

  // Everything Orca said since the test began, one space between words.
  QString Heard() const {
    QFile f(spoken_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).simplified();
  }
  // The end of what was heard, for a failure's message.
  std::string Tail() const { return Heard().right(1500).toStdString(); }
  // What was said after the first `from` characters.
  QString HeardSince(int from) const { return Heard().mid(from); }

  bool WaitToHear(const QString& text, int from = 0) {
    return XSession::WaitFor([&] { return HeardSince(from).contains(text); }, kTimeoutMs);
  }
  bool WaitToHear(const QRegularExpression& text, int from, QString* match = nullptr) {
    return XSession::WaitFor(
        [&] {
          const QRegularExpressionMatch m = text.match(HeardSince(from));
          if (m.hasMatch() && match) *match = m.captured(0);
          return m.hasMatch();
        },
        kTimeoutMs);
  }

  void Keys(const QStringList& keys) { x_.Run("xdotool", QStringList{"key"} + keys); }

  XSession x_;
  QString spoken_, socket_;
  std::unique_ptr<QProcess> speech_, orca_;
};

TEST_F(OrcaE2eTest, ItSpeaksEachMovesStateAndTheResult) {
  // Tab reaches the first button, which Orca names; Space presses it.
  int mark = Heard().size();
  Keys({"Tab"});
  ASSERT_TRUE(WaitToHear("New game against the computer push button.", mark)) << HeardSince(mark).toStdString();
  mark = Heard().size();
  Keys({"space"});
  const QRegularExpression your_move("Your move\\. You \\d+, computer \\d+\\.");
  QString said;
  ASSERT_TRUE(WaitToHear(your_move, mark, &said)) << "the start was not spoken: " << HeardSince(mark).toStdString();
  const bool person_began = said == "Your move. You 0, computer 0.";

  // On from the buttons, which do nothing during a game, to the pits.
  for (const char* next : {"New game of two people at this screen; the second plays the back row push button grayed.",
                           "New game against a second copy of Quorin started in the same folder push button grayed.",
                           "How to play Quorin", "Minimise Quorin push button.", "Close Quorin push button."}) {
    mark = Heard().size();
    Keys({"Tab"});
    ASSERT_TRUE(WaitToHear(next, mark)) << next << " was not spoken: " << HeardSince(mark).toStdString();
  }
  mark = Heard().size();
  Keys({"Tab"});
  ASSERT_TRUE(WaitToHear(QRegularExpression("Your pit 1: \\d+ seeds push button\\."), mark))
      << HeardSince(mark).toStdString();
  mark = Heard().size();
  Keys({"space"});
  const QRegularExpression computers_move("The computer's move\\. You \\d+, computer \\d+\\.");
  const QRegularExpression result("(You won|The computer won) \\d+ to \\d+\\.|A draw, 36 to 36\\.");
  // What play rests on after a key's move: the computer's turn, the
  // person's, or the end. Of two states that follow closely (the computer's
  // move, then yours) a busy reader may leave one unsaid, but never both.
  const QRegularExpression rest(computers_move.pattern() + "|" + your_move.pattern() + "|" + result.pattern());
  if (person_began) {
    // Six seeds from pit 1 end in the store: the person moves again.
    ASSERT_TRUE(WaitToHear("Your move. You 1, computer 0.", mark)) << HeardSince(mark).toStdString();
  } else {
    ASSERT_TRUE(WaitToHear(rest, mark)) << HeardSince(mark).toStdString();
  }

  // A key's move and then the computer's, each spoken once play rests.
  bool heard_computer = false;
  // The rest of the game by Tab and Space, one key at a time: Tab goes over
  // the playable pits alone, and a key pressed while Orca speaks would cut
  // it short.
  const QRegularExpression named("Your pit (\\d+): \\d+ seeds? push button\\.|push button( grayed)?\\.");
  for (int turns = 0; turns < 300; ++turns) {
    if (result.match(HeardSince(mark)).hasMatch()) break;
    // While the computer still moves Tab goes over the buttons alone.
    bool on = false;
    for (int tabs = 0; tabs < 60 && !on; ++tabs) {
      mark = Heard().size();
      Keys({"Tab"});
      QString name;
      ASSERT_TRUE(WaitToHear(named, mark, &name)) << "turn " << turns << ", tab " << tabs << ": " << Tail();
      on = name.startsWith("Your pit");
    }
    ASSERT_TRUE(on) << "turn " << turns << ": Tab found no pit to play: " << Tail();
    mark = Heard().size();
    Keys({"space"});
    ASSERT_TRUE(WaitToHear(rest, mark)) << "turn " << turns << ", nothing after " << mark << " of: " << Tail();
    heard_computer = heard_computer || computers_move.match(HeardSince(mark)).hasMatch();
  }
  EXPECT_TRUE(heard_computer) << "the computer's turn was never spoken";
  ASSERT_TRUE(WaitToHear(result, 0, &said)) << Heard().toStdString();
  EXPECT_TRUE(WaitToHear(said + " Esc clears the board.")) << Heard().toStdString();
}

// H on the board: Orca speaks the hint once it has been worked out.
TEST_F(OrcaE2eTest, ItSpeaksTheHint) {
  int mark = Heard().size();
  Keys({"Tab"});
  ASSERT_TRUE(WaitToHear("New game against the computer push button.", mark)) << HeardSince(mark).toStdString();
  mark = Heard().size();
  Keys({"Tab"});
  ASSERT_TRUE(WaitToHear("New game of two people at this screen", mark)) << HeardSince(mark).toStdString();
  mark = Heard().size();
  Keys({"space"});
  ASSERT_TRUE(WaitToHear(QRegularExpression("The (front|back) player's move\\."), mark))
      << "the start was not spoken: " << HeardSince(mark).toStdString();
  mark = Heard().size();
  Keys({"h"});
  EXPECT_TRUE(WaitToHear(QRegularExpression("Hint: pit [1-6], the best move found, not proven\\."), mark))
      << HeardSince(mark).toStdString();
}

}  // namespace
