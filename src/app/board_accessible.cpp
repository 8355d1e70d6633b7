// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_accessible.h"

#include <algorithm>
#include <array>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "quorin/engine/buttons.h"
#include "quorin/ui/board_geometry.h"
#include "quorin/ui/pixel_scale.h"
#include "quorin/ui/regions.h"
#include "quorin/ui/texts.h"
#include "tform1.h"

namespace quorin::app {

namespace {

// Gives screen readers a tree of objects for the drawn board, which has no widgets of its own for
// them to find. Qt calls Factory for a TForm1 and gets a FormAccessible, which owns a
// BoardAccessible with one RegionAccessible per region, and an AnnouncementAccessible. Names,
// states and rectangles are worked out from the form whenever a reader asks. The free functions at
// the end push the changes: they reach the tree through Of, and the board compares each region
// with what it last told. InstallBoardAccessibility has to run before the window is first queried,
// or Qt doesn't know of the factory.
bool IsPit(int region) { return region >= 1 && region <= 13 && region != kStore1; }

// The upright box around the four corners, in screen pixels. Corners are picture pixels and both
// ends belong to the region, hence the + 1: corners from x 10 to x 19 at scale 2 give a width of
// (19 - 10 + 1) * 2 = 20.
QRect ScreenRect(const TForm1& form, const ui::Quad& q) {
  int x0 = q[0].x, y0 = q[0].y, x1 = q[0].x, y1 = q[0].y;
  for (const ui::Point& p : q) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  const int s = form.Scale();
  return QRect(form.mapToGlobal(QPoint(x0 * s, y0 * s)), QSize((x1 - x0 + 1) * s, (y1 - y0 + 1) * s));
}

class BoardAccessible;

// One pit, store or button: its name and count, and a press that is a
// click at its middle.
class RegionAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  RegionAccessible(TForm1* form, BoardAccessible* board, int region) : form_(form), board_(board), region_(region) {}

  // The form is held by a QPointer, which turns null when the window is destroyed. A reader may
  // still hold this object then, so what needs the form checks it first and otherwise answers with
  // something empty.
  bool isValid() const override { return !form_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return form_ ? form_->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (!form_) return {};
    const GameState& s = form_->State();
    const bool button = IsButton(region_);
    // While a hint points at this cell its text is part of the name, so a hint coming or going
    // counts as a changed name in BoardAccessible::Announce.
    if (t == QAccessible::Name && !button) {
      const quorin::Hint* hint = form_->ShownHint();
      const QString cell = ui::CellText(s, region_);
      return hint && hint->cell == region_ ? cell + QStringLiteral(". ") + form_->HintSaid() : cell;
    }
    if (t == QAccessible::Name) return ui::ButtonName(region_);
    if (t == QAccessible::Description && button)
      return ui::ButtonReason(s, region_, {.memory_loading = form_->MemoryLoading()});
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return form_ ? ScreenRect(*form_, ui::RegionQuads[region_]) : QRect(); }
  QAccessible::Role role() const override {
    return IsPit(region_) || IsButton(region_) ? QAccessible::Button : QAccessible::StaticText;
  }
  // Worked out afresh at each call, so it can't lag behind the game. A region counts as focused
  // only while its window is the active one; stores are plain read-only text and take no focus.
  QAccessible::State state() const override {
    QAccessible::State st;
    if (!form_) return st;
    if (IsButton(region_) || IsPit(region_)) {
      st.disabled = !Acts();
      st.focusable = true;
      st.focused = form_->FocusedRegion() == region_ && form_->isActiveWindow();
    } else {
      st.readOnly = true;
    }
    return st;
  }
  // What a click here would do now: the same rules the click goes through.
  bool Acts() const {
    if (!form_) return false;
    return form_->Game().ClickActs(region_);
  }
  // The result is a bare void pointer that Qt casts back to the action interface. With two base
  // classes that part lies at another address than the object itself, so the static_cast is
  // needed. Stores get null and so offer no press.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ActionInterface && role() == QAccessible::Button)
      return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (form_ && name == pressAction()) form_->PressRegion(region_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TForm1> form_;
  // Not owned: the board creates its regions and deletes them in its own destructor.
  BoardAccessible* board_;
  int region_;
};

// The board: the game's status as its name, the twenty regions as children.
class BoardAccessible final : public QAccessibleInterface {
 public:
  explicit BoardAccessible(TForm1* form) : form_(form) {
    for (int r = 0; r < ui::kRegionCount; ++r) {
      // Registering hands the object to Qt's cache under an id, by which the destructor finds it
      // again. acts_ starts from the present state, so the first TellStates reports only what
      // changed since; said_ starts empty, so the first Announce reports every region that has a
      // name.
      regions_[r] = new RegionAccessible(form, this, r);
      QAccessible::registerAccessibleInterface(regions_[r]);
      acts_[r] = regions_[r]->Acts();
    }
  }
  ~BoardAccessible() override {
    // Deleting by id also takes the object out of Qt's cache; a plain delete would leave a
    // dangling pointer there.
    for (RegionAccessible* r : regions_) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(r));
  }

  bool isValid() const override { return !form_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return form_ ? form_->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!form_) return nullptr;
    // From screen to window coordinates, then with the scale taken out to picture pixels, which is
    // what GetInd looks up. A negative result means that no region lies there.
    const QPoint p = ui::PicturePixel(form_->mapFromGlobal(QPoint(x, y)), form_->Scale());
    const int r = ui::GetInd(p.x(), p.y());
    return r >= 0 ? regions_[r] : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return form_ ? QAccessible::queryAccessibleInterface(form_.data()) : nullptr;
  }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < ui::kRegionCount ? regions_[index] : nullptr;
  }
  int childCount() const override { return ui::kRegionCount; }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int r = 0; r < ui::kRegionCount; ++r)
      if (regions_[r] == child) return r;
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    if (!form_) return {};
    if (t == QAccessible::Name) {
      const QString status = ui::StatusLine(form_->State());
      return form_->ShownHint() ? status + QLatin1Char(' ') + form_->HintSaid() : status;
    }
    // Work the game does in the background, such as the tables it builds.
    if (t == QAccessible::Description) return TablesBuildText(form_->Levels().Tables());
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return form_ ? QRect(form_->mapToGlobal(QPoint(0, 0)), form_->size()) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::Pane; }
  QAccessible::State state() const override {
    QAccessible::State st;
    st.focusable = true;
    st.focused = form_ && form_->isActiveWindow();
    return st;
  }

  RegionAccessible* Region(int region) const { return regions_[region]; }

  void TellStates() {
    for (int r = 0; r < ui::kRegionCount; ++r) {
      if (!IsButton(r) && !IsPit(r)) continue;
      const bool acts = regions_[r]->Acts();
      if (acts == acts_[r]) continue;
      acts_[r] = acts;
      QAccessible::State changed;
      // In this event a set bit says which state changed, not what it is now. A pit that becomes
      // enabled and one that becomes disabled both send disabled = true, and the reader asks
      // state() for the value.
      changed.disabled = true;
      QAccessibleStateChangeEvent e(regions_[r], changed);
      QAccessible::updateAccessibility(&e);
    }
  }

  void Announce() {
    for (int r = 0; r < ui::kRegionCount; ++r) {
      const QString name = regions_[r]->text(QAccessible::Name);
      if (name == said_[r]) continue;
      said_[r] = name;
      QAccessibleEvent e(regions_[r], QAccessible::NameChanged);
      QAccessible::updateAccessibility(&e);
    }
    // Sent even when no region's name changed, as the status is not compared with an earlier one.
    QAccessibleEvent e(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
  }

 private:
  QPointer<TForm1> form_;
  std::array<RegionAccessible*, ui::kRegionCount> regions_{};
  std::array<QString, ui::kRegionCount> said_;
  std::array<bool, ui::kRegionCount> acts_{};
};

// Defined down here because turning a BoardAccessible pointer into its base class needs the
// complete class.
QAccessibleInterface* RegionAccessible::parent() const { return board_; }

// What a reader says when play comes to rest: a notification whose text is
// the new state, shown anew each time. Readers speak a notification that
// shows; a changed name they speak only for the focused object, and Qt's
// bridge sends no text along with one.
class AnnouncementAccessible final : public QAccessibleInterface {
 public:
  explicit AnnouncementAccessible(TForm1* form) : form_(form) {}

  bool isValid() const override { return !form_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return form_ ? form_->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return form_ ? QAccessible::queryAccessibleInterface(form_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? said_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  // It is drawn nowhere, so it gives a single pixel at the window's corner.
  QRect rect() const override { return form_ ? QRect(form_->mapToGlobal(QPoint(0, 0)), QSize(1, 1)) : QRect(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State st;
    st.readOnly = true;
    return st;
  }

  void Say(const QString& text) {
    // The text must be in place before the event goes out, since a reader may ask for it while the
    // event is handled. The same text twice is still sent twice.
    said_ = text;
    QAccessibleEvent e(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&e);
  }

 private:
  QPointer<TForm1> form_;
  QString said_;
};

// The window: its title as its name, the board its one child.
class FormAccessible final : public QAccessibleWidget {
 public:
  explicit FormAccessible(TForm1* form)
      : QAccessibleWidget(form, QAccessible::Window),
        form_(form),
        board_(new BoardAccessible(form)),
        announcement_(new AnnouncementAccessible(form)) {
    QAccessible::registerAccessibleInterface(board_);
    QAccessible::registerAccessibleInterface(announcement_);
  }
  ~FormAccessible() override {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(announcement_));
    // The board's destructor removes its regions in turn.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(board_));
  }

  // The board is child 0 and the announcement child 1; child and indexOfChild have to agree with
  // this count and order.
  int childCount() const override { return 2; }
  QAccessibleInterface* child(int index) const override {
    if (index == 0) return board_;
    return index == 1 ? announcement_ : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child == board_ ? 0 : child == announcement_ ? 1 : -1;
  }
  // Points lead only to the board, whose own childAt then finds the region.
  QAccessibleInterface* childAt(int x, int y) const override { return rect().contains(x, y) ? board_ : nullptr; }
  QAccessibleInterface* focusChild() const override {
    const int r = form_ ? form_->FocusedRegion() : -1;
    // With no region focused, the focus is on the board as a whole.
    return r >= 0 ? static_cast<QAccessibleInterface*>(board_->Region(r)) : board_;
  }

  BoardAccessible* Board() const { return board_; }
  AnnouncementAccessible* Announcement() const { return announcement_; }

 private:
  QPointer<TForm1> form_;
  BoardAccessible* board_;
  AnnouncementAccessible* announcement_;
};

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("TForm1") && object && object->isWidgetType())
    if (auto* form = qobject_cast<TForm1*>(object)) return new FormAccessible(form);
  // Null tells Qt that this factory doesn't handle the class, and it goes on looking elsewhere.
  return nullptr;
}

FormAccessible* Of(TForm1& form) {
  // Without an active reader no tree is built, and callers skip their work on null. Otherwise the
  // query creates the tree the first time and returns the cached one after that.
  if (!QAccessible::isActive()) return nullptr;
  return dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(&form));
}

}  // namespace

void InstallBoardAccessibility() {
  // A static local is initialised once, so further calls don't install the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void AnnounceBoard(TForm1& form) {
  if (FormAccessible* window = Of(form)) {
    window->Board()->Announce();
    // Just the status, without the hint text that the board's name carries while a hint is shown.
    window->Announcement()->Say(ui::StatusLine(form.State()));
  }
}

void AnnounceHint(TForm1& form) {
  if (FormAccessible* window = Of(form)) {
    window->Board()->Announce();
    // When a hint has left, only the names change and nothing is spoken.
    if (form.ShownHint()) window->Announcement()->Say(form.HintSaid());
  }
}

void AnnounceFocus(TForm1& form, int region) {
  // Region() indexes its array unchecked, so values such as -1 for no focus must be stopped here.
  if (region < 0 || region >= ui::kRegionCount) return;
  if (FormAccessible* window = Of(form)) {
    // A reader may answer this event by asking for the region's state, which goes by the form's
    // FocusedRegion(), so the form must already hold the new region when this is called.
    QAccessibleEvent e(window->Board()->Region(region), QAccessible::Focus);
    QAccessible::updateAccessibility(&e);
  }
}

void TellStates(TForm1& form) {
  if (FormAccessible* window = Of(form)) window->Board()->TellStates();
}

}  // namespace quorin::app
