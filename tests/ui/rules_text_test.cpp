// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules are written once, in the rules window; the README tells them
// too, and is held to the window's words here.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "quorin/ui/rules_window.h"

namespace quorin::ui {
namespace {

// Remarks in brackets are the README's own additions for its readers (cell
// numbers, the pace of sowing); spacing and line breaks do not count.
QString Plain(QString text) {
  text.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)")));
  return text.simplified();
}

// The README as running text: list marks, emphasis and code marks gone,
// a link's text kept.
QString ReadmeText() {
  QFile file(QStringLiteral(QUORIN_SOURCE_DIR "/README.md"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  for (QString line : QString::fromUtf8(file.readAll()).split('\n')) {
    line.remove(QRegularExpression(QStringLiteral("^\\s*[-*] ")));
    lines << line;
  }
  QString text = lines.join(' ');
  text.remove(QRegularExpression(QStringLiteral("\\*\\*|`")));
  text.replace(QRegularExpression(QStringLiteral("\\[([^\\]]*)\\]\\([^()]*\\)")), QStringLiteral("\\1"));
  return Plain(text);
}

// The window's rules of play: its paragraphs and list items up to the end
// of the list of moves; the buttons, keys and the rest are its own.
QStringList WindowRules() {
  const QString html = RulesHtml();
  const QString rules = html.left(html.indexOf(QStringLiteral("</ul>")));
  QStringList pieces;
  const QRegularExpression piece(QStringLiteral("<(p|li)>(.*?)</\\1>"));
  for (const QRegularExpressionMatch& m : piece.globalMatch(rules)) {
    QString text = m.captured(2);
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&#39;"), QStringLiteral("'"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    pieces << Plain(text);
  }
  return pieces;
}

TEST(RulesText, TheReadmeTellsTheRulesInTheWindowsWords) {
  const QString readme = ReadmeText();
  ASSERT_FALSE(readme.isEmpty());
  const QStringList rules = WindowRules();
  // The summary, the board and the four points of a move.
  ASSERT_EQ(rules.size(), 6) << RulesHtml().toStdString();
  for (const QString& rule : rules) EXPECT_TRUE(readme.contains(rule)) << rule.toStdString();
}

// The comparison itself: it finds a sentence changed in either place.
TEST(RulesText, AChangedWordIsADisagreement) {
  const QString readme = ReadmeText();
  const QStringList rules = WindowRules();
  ASSERT_FALSE(rules.isEmpty());
  QString changed = rules.front();
  changed.replace(QStringLiteral("six seeds"), QStringLiteral("five seeds"));
  ASSERT_NE(changed, rules.front());
  EXPECT_FALSE(readme.contains(changed));
  EXPECT_EQ(Plain(QStringLiteral("the right end (cell 7).\n  The")), QStringLiteral("the right end. The"));
}

}  // namespace
}  // namespace quorin::ui
