// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's context menu, opened by the right button anywhere on the
// board, the Menu key and Shift+F10: a new game against the computer at one
// of its levels (the chosen one checked), the other two games, undo and
// redo, a hint, the review of the game, the statistics, the rules, minimise
// and close. Each entry does what its button does, through the same press
// and release; one that cannot act now is greyed, and its tooltip and status
// tip say why, in the words of the button's tooltip.
#pragma once

#include <array>

#include <QObject>
#include <QPoint>

#include "computer_levels.h"
#include "quorin/ui/texts.h"

class QAction;
class QMenu;
class TForm1;

namespace quorin::app {

class BoardMenu : public QObject {
  Q_OBJECT

 public:
  explicit BoardMenu(TForm1& form);

  // Opens the menu at `global`, its entries as the game stands now.
  void Open(const QPoint& global);
  // The entries follow the game while the menu is open.
  void Refresh();
  bool IsOpen() const;

  QMenu& Menu() const { return *menu_; }
  QAction* Action(ui::MenuEntry entry) const { return actions_[static_cast<int>(entry)]; }

 private:
  QAction* Add(QMenu& into, ui::MenuEntry entry);
  // Greyed with `why` as its tips, or enabled with none.
  static void Allow(QAction& action, const QString& why);

  TForm1& form_;
  QMenu* menu_;
  std::array<QAction*, static_cast<int>(ui::MenuEntry::kClose) + 1> actions_{};
};

}  // namespace quorin::app
