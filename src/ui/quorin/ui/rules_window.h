// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "How to play Quorin": an ordinary window beside the board with the rules,
// what each button and key does, and a status line the board keeps up to
// date. It never stops the game; Esc or closing it only hides it.
#pragma once

#include <QLabel>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

namespace quorin::ui {

class RulesWindow : public QWidget {
 public:
  // `board` is the game's window, which this one stays with.
  explicit RulesWindow(QWidget* board);

  // Brings the window up (beside the board the first time) and to the front.
  void Open();

  // The line above the rules: whose move, both stores, the last result.
  void SetStatus(const QString& status);
  QString Status() const { return status_->text(); }
  // The rules as shown, in plain text.
  QString RulesText() const { return rules_->toPlainText(); }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PlaceBesideBoard();

  QWidget* board_;
  QLabel* status_;
  QTextBrowser* rules_;
  bool placed_ = false;
};

// The rules and the controls, as the window shows them (HTML).
QString RulesHtml();

}  // namespace quorin::ui
