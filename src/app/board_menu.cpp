// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "quorin/engine/buttons.h"
#include "tform1.h"

namespace quorin::app {
namespace {

using ui::MenuEntry;

// Builds the context menu once, in the constructor, and wires its entries to calls on the form;
// after that only checks, greying and tips change. Two tables drive both the building and the
// refreshing: one pairs entries with levels, the other with board regions. Refresh reads the game
// afresh from the form, so no game state is kept here. It finds its actions in an array indexed by
// entry, so an entry has to be added before Refresh asks for it.
struct LevelEntry {
  MenuEntry entry;
  ComputerLevel level;
};
constexpr LevelEntry kLevels[] = {{MenuEntry::kEasy, ComputerLevel::kEasy},
                                  {MenuEntry::kLearning, ComputerLevel::kLearning},
                                  {MenuEntry::kStrong, ComputerLevel::kStrong}};

// The entries that are a button's command, and the button.
struct ButtonEntry {
  MenuEntry entry;
  int region;
};
// The order is that of the menu, and the constructor hangs further entries on two rows: undo and
// redo follow kSecondCopy, and hint to rules precede kMinimise. Without either row its group is
// not added, and Refresh would dereference null actions.
constexpr ButtonEntry kButtons[] = {{MenuEntry::kTwoPeople, kButtonTwoPeople},
                                    {MenuEntry::kSecondCopy, kButtonSecondCopy},
                                    {MenuEntry::kMinimise, kButtonMinimise},
                                    {MenuEntry::kClose, kButtonClose}};

}  // namespace

BoardMenu::BoardMenu(TForm1& form) : QObject(&form), form_(form), menu_(new QMenu(&form)) {
  // A QMenu shows no tooltips on its entries by default, and the reasons for greyed ones are
  // there.
  menu_->setToolTipsVisible(true);
  QMenu* levels = menu_->addMenu(ui::MenuText(MenuEntry::kAgainstComputer));
  // The submenu's action comes from addMenu and not from Add, so it is entered by hand.
  actions_[static_cast<int>(MenuEntry::kAgainstComputer)] = levels->menuAction();
  // The group is exclusive by default: checking one level unchecks the others.
  auto* group = new QActionGroup(levels);
  for (const LevelEntry& l : kLevels) {
    QAction* a = Add(*levels, l.entry);
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, level = l.level] { form_.StartAgainstComputer(level); });
  }
  for (const ButtonEntry& b : kButtons) {
    if (b.entry == MenuEntry::kMinimise) {
      menu_->addSeparator();
      connect(Add(*menu_, MenuEntry::kHint), &QAction::triggered, this, [this] { form_.AskHint(); });
      connect(Add(*menu_, MenuEntry::kReview), &QAction::triggered, this, [this] { form_.OpenReview(); });
      connect(Add(*menu_, MenuEntry::kStatistics), &QAction::triggered, this, [this] { form_.OpenStatistics(); });
      connect(Add(*menu_, MenuEntry::kHowToPlay), &QAction::triggered, this, [this] { form_.OpenRules(); });
    }
    connect(Add(*menu_, b.entry), &QAction::triggered, this, [this, region = b.region] { form_.PressRegion(region); });
    if (b.entry == MenuEntry::kSecondCopy) {
      menu_->addSeparator();
      connect(Add(*menu_, MenuEntry::kUndo), &QAction::triggered, this, [this] { form_.UndoMove(); });
      connect(Add(*menu_, MenuEntry::kRedo), &QAction::triggered, this, [this] { form_.RedoMove(); });
    }
  }
  connect(menu_, &QMenu::aboutToShow, this, &BoardMenu::Refresh);
}

QAction* BoardMenu::Add(QMenu& into, MenuEntry entry) {
  QAction* a = into.addAction(ui::MenuText(entry));
  actions_[static_cast<int>(entry)] = a;
  return a;
}

// An empty reason means allowed. The status tip then stays empty while the tooltip falls back to
// the entry's text, so Refresh reads the bare reason back from the status tip.
void BoardMenu::Allow(QAction& action, const QString& why) {
  action.setEnabled(why.isEmpty());
  action.setToolTip(why.isEmpty() ? action.text() : why);
  action.setStatusTip(why);
}

void BoardMenu::Refresh() {
  const DescribeContext context{.memory_loading = form_.MemoryLoading()};
  const QString why_not_computer = ui::ButtonReason(form_.State(), kButtonComputer, context);
  for (const LevelEntry& l : kLevels) {
    QAction& a = *Action(l.entry);
    // A click checks an entry by itself; this puts the mark back on the form's level.
    a.setChecked(l.level == form_.Level());
    Allow(a, why_not_computer);
  }
  // How far the strong level's tables have come, where the level is chosen.
  if (const QString building = TablesBuildText(form_.Levels().Tables()); !building.isEmpty()) {
    // This has to follow Allow, which has just reset both tips; otherwise a progress line would be
    // added to the last one at each refresh.
    QAction& strong = *Action(MenuEntry::kStrong);
    const QString why = strong.statusTip();
    strong.setToolTip(why.isEmpty() ? building : why + QLatin1Char('\n') + building);
    strong.setStatusTip(strong.toolTip());
  }
  for (const ButtonEntry& b : kButtons) Allow(*Action(b.entry), ui::ButtonReason(form_.State(), b.region, context));
  Allow(*Action(MenuEntry::kUndo), ui::UndoReason(form_.State()));
  Allow(*Action(MenuEntry::kRedo), ui::RedoReason(form_.State()));
  Allow(*Action(MenuEntry::kHint), form_.WhyNoHintNow());
  Allow(*Action(MenuEntry::kReview), form_.Played().Empty() ? ui::NoReviewReason() : QString());
  Allow(*Action(MenuEntry::kStatistics), {});
}

void BoardMenu::Open(const QPoint& global) {
  Refresh();
  // popup returns at once, so the event loop goes on while the menu is open.
  menu_->popup(global);
}

bool BoardMenu::IsOpen() const { return menu_->isVisible(); }

}  // namespace quorin::app
