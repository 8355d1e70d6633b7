// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file failures as the window words them: in English word for word what
// the companion prints, and in German when the window shows one.
#include "quorin/ui/problem_texts.h"

#include <cerrno>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "quorin/engine/error_report.h"
#include "tform1.h"

namespace {

using quorin::Cause;
using quorin::FileFailure;
using quorin::Problem;
using quorin::Then;

// Every failure with every reason and every ending, whether the lower
// layers make it or not, with counts of one and of more.
TEST(ProblemTexts, InEnglishTheWindowSaysWordForWordWhatTheCompanionSays) {
  for (int f = 0; f <= static_cast<int>(FileFailure::kStatisticsFolderNotFlushed); ++f) {
    for (int c = 0; c <= static_cast<int>(Cause::kCountsDisagree); ++c) {
      for (int t = 0; t <= static_cast<int>(Then::kKeptAtNextGame); ++t) {
        for (const int one : {0, 1}) {
          Problem p;
          p.failure = static_cast<FileFailure>(f);
          p.why.cause = static_cast<Cause>(c);
          p.then = static_cast<Then>(t);
          p.file = "/home/someone/dataqrn.dat";
          p.other = "/home/someone/dataqrn.dat.damaged-20260101-120000";
          p.text = "a message of its own";
          p.why.error = ENOENT;
          p.why.size = std::uint64_t{3} << 30;
          p.why.record = 17;
          p.why.move = 4;
          p.why.first = one ? 1 : 12;
          p.why.second = one ? 0 : 9;
          p.why.text = "0x1?";
          p.records = one ? 1 : 16;
          EXPECT_EQ(quorin::ui::ProblemText(p).toStdString(), quorin::EnglishText(p))
              << "failure " << f << ", cause " << c << ", then " << t;
        }
      }
    }
  }
}

// The game started on a damaged memory file with the German translation
// installed: the message box over the board says it all in German.
TEST(ProblemTexts, TheWindowSaysADamagedMemoryInGerman) {
  QTranslator german;
  ASSERT_TRUE(german.load(QLocale(QLocale::German), "quorin", "_", ":/i18n"));
  QCoreApplication::installTranslator(&german);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string file = (dir.path() + "/dataqrn.dat").toStdString();
  std::ofstream(file) << "hello world\n";

  // The box runs its own event loop; this closes it once it is up.
  QString said;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      said = box->text();
      box->done(QMessageBox::Ok);
    }
  });
  closer.start(10);
  {
    TForm1::Options o;
    o.memory_file = file;
    o.start_timer = false;
    TForm1 form(o);
    form.show();
    QDeadlineTimer deadline(60000);
    while (said.isEmpty() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  }
  QCoreApplication::removeTranslator(&german);
  const QString quoted = QString::fromUtf8("„") + QString::fromStdString(file) + QString::fromUtf8("“");
  EXPECT_TRUE(said.startsWith("Die Gedächtnisdatei " + quoted +
                              " ist beschädigt: Eintrag 1 kann aus keinem Spiel "
                              "stammen: "))
      << said.toStdString();
  EXPECT_TRUE(
      said.contains(". 0 Einträge wurden aus ihr gelesen. Bevor das Gedächtnis beim Beenden gespeichert wird, "
                    "wird die beschädigte Datei unverändert als „"))
      << said.toStdString();
}

// The statistics' failures in German, with the kept copy's name where the
// sentence after the failure says it.
TEST(ProblemTexts, TheStatisticsFilesFailuresInGerman) {
  QTranslator german;
  ASSERT_TRUE(german.load(QLocale(QLocale::German), "quorin", "_", ":/i18n"));
  QCoreApplication::installTranslator(&german);
  Problem damaged;
  damaged.failure = FileFailure::kStatisticsDamaged;
  damaged.why.cause = Cause::kBadLine;
  damaged.why.record = 4;
  damaged.then = Then::kKeptStartsAgain;
  damaged.file = "quorin.stats";
  damaged.other = "quorin.stats.damaged-20261226-101500";
  Problem not_kept;
  not_kept.failure = FileFailure::kStatisticsDamagedNotKept;
  not_kept.why.cause = Cause::kStepCreate;
  not_kept.why.error = ENOSPC;
  not_kept.file = "quorin.stats";
  not_kept.other = "quorin.stats.damaged-20261226-101500";
  const QString said_damaged = quorin::ui::ProblemText(damaged);
  const QString said_not_kept = quorin::ui::ProblemText(not_kept);
  QCoreApplication::removeTranslator(&german);
  EXPECT_EQ(
      said_damaged.toStdString(),
      "Die Statistikdatei „quorin.stats“ ist beschädigt: Zeile 4 ist nicht das, was das Format dort vorsieht. Sie "
      "wurde unverändert als „quorin.stats.damaged-20261226-101500“ aufbewahrt, und die Statistik beginnt mit dem "
      "eben beendeten Spiel neu.");
  EXPECT_TRUE(said_not_kept.startsWith(
      "Die beschädigte Statistikdatei „quorin.stats“ konnte nicht als „quorin.stats.damaged-20261226-101500“ "
      "aufbewahrt werden: beim Anlegen einer temporären Datei daneben: "))
      << said_not_kept.toStdString();
  EXPECT_TRUE(said_not_kept.endsWith(". Sie blieb, wie sie war, und das Spiel wurde nicht aufgenommen."));
}

}  // namespace
