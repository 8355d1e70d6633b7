// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The translations as a translator leaves them and the game loads them:
// every sentence translated in each language, with every number and name
// it is given still in it, and none of the sources' sentences missing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const char* const kLanguages[] = {"de", "fr", "es"};

struct Message {
  QString context;
  QString source;
  bool numerus = false;
  QString state;             // the translation's type: unfinished, vanished, obsolete or none
  QStringList translations;  // one, or each plural form
};

struct TsFile {
  QString language;
  std::vector<Message> messages;
  QString error;
};

TsFile Read(const QString& path) {
  TsFile ts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ts.error = "cannot open " + path;
    return ts;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Message m;
  bool in_forms = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == u"translation" && in_forms) {
      in_forms = false;
      ts.messages.push_back(m);
    }
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == u"TS") {
      ts.language = xml.attributes().value("language").toString();
    } else if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      m = Message{context, {}, xml.attributes().value("numerus") == u"yes", {}, {}};
    } else if (name == u"source") {
      m.source = xml.readElementText();
    } else if (name == u"translation") {
      m.state = xml.attributes().value("type").toString();
      if (m.numerus) {
        in_forms = true;
      } else {
        m.translations << xml.readElementText();
        ts.messages.push_back(m);
      }
    } else if (name == u"numerusform" && in_forms) {
      m.translations << xml.readElementText();
    }
  }
  if (xml.hasError()) ts.error = path + ": " + xml.errorString();
  return ts;
}

// "%1", "%2" ... and "%n", each as often as it comes.
std::multiset<QString> Markers(const QString& text) {
  static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
  std::multiset<QString> found;
  for (auto it = marker.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
  return found;
}

std::string Where(const QString& language, const Message& m) {
  return (language + " [" + m.context + "] \"" + m.source.left(60) + "\"").toStdString();
}

TEST(Translations, EverySentenceIsTranslatedWithItsNumbersAndNamesInPlace) {
  std::set<std::pair<QString, QString>> sources_of_first;
  for (const char* language : kLanguages) {
    const TsFile ts = Read(QStringLiteral(QUORIN_TRANSLATIONS_DIR "/quorin_%1.ts").arg(language));
    ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
    EXPECT_EQ(ts.language, language);
    ASSERT_FALSE(ts.messages.empty()) << language;
    std::set<std::pair<QString, QString>> sources;
    for (const Message& m : ts.messages) {
      sources.insert({m.context, m.source});
      EXPECT_TRUE(m.state.isEmpty()) << Where(ts.language, m) << " is " << m.state.toStdString();
      // German, French and Spanish each have a singular and a plural.
      ASSERT_EQ(m.translations.size(), m.numerus ? 2 : 1) << Where(ts.language, m);
      for (const QString& t : m.translations) {
        EXPECT_FALSE(t.trimmed().isEmpty()) << Where(ts.language, m);
        std::multiset<QString> wanted = Markers(m.source);
        std::multiset<QString> got = Markers(t);
        // A singular may spell its one out; its other markers stay.
        if (m.numerus && t == m.translations.first() && !got.count("%n")) wanted.erase("%n");
        EXPECT_EQ(got, wanted) << Where(ts.language, m) << " -> \"" << t.toStdString() << "\"";
      }
      if (m.numerus) {
        EXPECT_TRUE(m.translations.last().contains("%n")) << Where(ts.language, m);
      }
    }
    if (sources_of_first.empty())
      sources_of_first = sources;
    else
      EXPECT_EQ(sources, sources_of_first) << language << " translates other sentences than " << kLanguages[0];
  }
}

// What lupdate would find in the sources now: a sentence added without
// `make translations`, or one whose translation is gone, fails here.
TEST(Translations, TheFilesHoldEverySentenceOfTheSources) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* language : {"de", "en"}) {
    const QString ts = dir.filePath(QStringLiteral("quorin_%1.ts").arg(language));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORIN_TRANSLATIONS_DIR "/quorin_%1.ts").arg(language), ts));
    QStringList args = {
        "-locations", "none", "-no-obsolete", "-silent", QUORIN_SOURCE_DIR "/src/ui", QUORIN_SOURCE_DIR "/src/app",
        "-ts",        ts};
    if (QString(language) == "en") args.prepend("-pluralonly");
    QProcess lupdate;
    lupdate.start(QUORIN_LUPDATE, args);
    ASSERT_TRUE(lupdate.waitForFinished(60000)) << "lupdate did not finish";
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const TsFile before = Read(QStringLiteral(QUORIN_TRANSLATIONS_DIR "/quorin_%1.ts").arg(language));
    const TsFile after = Read(ts);
    ASSERT_TRUE(before.error.isEmpty() && after.error.isEmpty());
    std::set<std::string> had, has;
    for (const Message& m : before.messages) had.insert(Where(language, m));
    for (const Message& m : after.messages) has.insert(Where(language, m));
    for (const std::string& m : has)
      EXPECT_TRUE(had.count(m)) << m << " is new: run make translations, then translate it";
    for (const std::string& m : had) EXPECT_TRUE(has.count(m)) << m << " is no longer in the sources";
  }
}

// The translations built into the game load for each language.
TEST(Translations, EachLanguageLoadsFromTheProgram) {
  for (const char* language : kLanguages) {
    QTranslator t;
    ASSERT_TRUE(t.load(QLocale(QString(language)), "quorin", "_", ":/i18n")) << language;
    EXPECT_NE(t.translate("Board", "Your store"), "") << language;
    EXPECT_NE(t.translate("Rules", "How to play Quorin"), "How to play Quorin") << language;
  }
  QTranslator english;
  ASSERT_TRUE(english.load(":/i18n/quorin_en.qm"));
  EXPECT_EQ(english.translate("Board", "%1: %n seed(s)", nullptr, 1), "%1: %n seed");
}

}  // namespace
