// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "How to play Quorin": an ordinary window beside the board with the rules,
// what each button and key does, and a status line the board keeps up to
// date. It never stops the game; Esc or closing it only hides it.
#pragma once

#include <optional>

#include <QLabel>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

namespace quorin::ui {

class RulesWindow : public QWidget {
 public:
  // `board` is the game's window, which this one stays with; `scale` the
  // whole factor it is enlarged by, which the window grows with; `shape`
  // its outline in picture pixels.
  explicit RulesWindow(QWidget* board, int scale = 1, const QRegion& shape = {});

  // Brings the window up, back from minimised and to the front. It opens
  // beside the board, clear of its pits where the screen leaves room and
  // of side `mover_side`'s pits above all; once the board has moved, it
  // opens beside it again.
  void Open(int mover_side = 1);

  // The line above the rules: whose move, both stores, the last result.
  void SetStatus(const QString& status);
  QString Status() const { return status_->text(); }
  // The rules as shown, in plain text.
  QString RulesText() const { return rules_->toPlainText(); }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void PlaceBesideBoard(int mover_side);

  QWidget* board_;
  int scale_;
  QRegion shape_;
  QLabel* status_;
  QTextBrowser* rules_;
  // Where the board was when this window was last placed beside it.
  std::optional<QRect> placed_beside_;
};

// The rules and the controls, as the window shows them (HTML).
QString RulesHtml();

}  // namespace quorin::ui
