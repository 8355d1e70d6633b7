// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quorin/ui/rules_window.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "quorin/ui/texts.h"
#include "quorin/ui/window_place.h"

namespace quorin::ui {

namespace {

// Builds the help text and the window that shows it next to the board. Small helpers translate,
// escape and wrap single sentences, RulesHtml joins them into one HTML string, and the constructor
// hands that string to the text browser. Open brings the window up and decides whether it needs a
// new place; PlaceBesideBoard then gathers the facts about screen and board and lets RulesPlace
// choose. The board's frame is kept in placed_beside_ from one opening to the next. The texts are
// fetched once, in the constructor, so the translations have to be installed before the window is
// made.
QString Tr(const char* source) { return QCoreApplication::translate("Rules", source).toHtmlEscaped(); }

// Takes a plain source sentence, as Heading and Item do: Tr escapes it, so a tag written inside
// the sentence would show as characters. Callers mark the literal with QT_TRANSLATE_NOOP because
// Qt's text extraction cannot see a string that reaches translate() through a variable.
QString Paragraph(const char* source) { return QStringLiteral("<p>%1</p>").arg(Tr(source)); }
QString Heading(const char* source) { return QStringLiteral("<h3>%1</h3>").arg(Tr(source)); }
QString Item(const char* source) { return QStringLiteral("<li>%1</li>").arg(Tr(source)); }
// Takes finished HTML and escapes nothing, unlike Paragraph and Item, so each cell must have been
// through Tr or toHtmlEscaped before. Both cells go into one arg call, which fills the markers in
// a single pass; with two chained calls a "%2" inside the first cell would be replaced too.
QString Row(const QString& first, const QString& second) {
  return QStringLiteral("<tr><td>%1</td><td>%2</td></tr>").arg(first, second);
}
// Expects escaped text as Row does. The key names passed in directly, such as Esc or F1, hold no
// character that HTML would read as markup.
QString Bold(const QString& text) { return QStringLiteral("<b>%1</b>").arg(text); }

// The window's content at the board's own size: as large as that where the
// screen has room, never smaller than the least.
constexpr QSize kLargest(440, 520);
// Both sizes are for the content alone, without the frame of the window manager. PlaceBesideBoard
// passes them on unscaled, with scale_ next to them in the RulesRoom.
constexpr QSize kLeast(280, 320);

// The six buttons on the board's front, left to right: how each looks.
constexpr const char* kGlyphs[] = {
    QT_TRANSLATE_NOOP("Rules", "A desktop computer"),
    QT_TRANSLATE_NOOP("Rules", "Two heads"),
    QT_TRANSLATE_NOOP("Rules", "Two computers joined by a cable"),
    QT_TRANSLATE_NOOP("Rules", "A book with a question mark"),
    QT_TRANSLATE_NOOP("Rules", "An arrow pointing down"),
    QT_TRANSLATE_NOOP("Rules", "A red X"),
};

// Pairs glyph b - 14 with ButtonName(b), so region 14 takes the first entry of kGlyphs and region
// 19 the sixth. The list must keep the order of the region numbers, and its length and the loop's
// bounds have to change together.
QString ButtonRows() {
  QString rows;
  for (int b = 14; b <= 19; ++b) {
    //: A button's description in the rules window's table of buttons ("New game against the computer.").
    const QString what = QCoreApplication::translate("Rules", "%1.").arg(ButtonName(b));
    // kGlyphs holds untranslated sources, since a constant table cannot call the translator, so Tr
    // is applied here. It also escapes the first cell, while `what` is still plain text and is
    // escaped on its own.
    rows += Row(Bold(Tr(kGlyphs[b - 14])), what.toHtmlEscaped());
  }
  return rows;
}

}  // namespace

// The tags that open and close the list and the tables are separate pieces of one long sum, so an
// item or row moved past the closing piece falls outside. The English sentences are also the
// translation keys: a changed word, or a lost space where two literals join, leaves a sentence
// without its translation. In the row for the number keys the text is escaped before the bold
// digits go in; the other way round their tags would show as text.
QString RulesHtml() {
  // clang-format off
  return Paragraph(QT_TRANSLATE_NOOP("Rules",
             "Two sides each own six pits and a store; every pit starts with six seeds. A move lifts all "
             "seeds of one of your pits and sows them one by one into the following cells, both stores "
             "included. There is no capture. When your last seed falls into your own store you move again. "
             "The game ends as soon as one side's pits are all empty; the seeds left on the other side go to "
             "that side's store, and the fuller store wins.")) +
         Heading(QT_TRANSLATE_NOOP("Rules", "The board")) +
         Paragraph(QT_TRANSLATE_NOOP("Rules",
             "Your six pits are the front row, numbered 1 to 6 from left to right, and your store is the "
             "big cell at the right end. The other side's pits are the back row and its store is at the left "
             "end. Seeds travel anticlockwise: from your pits into your store, then along the back row, into "
             "the other store and back to your pit 1.")) +
         QStringLiteral("<ul>") +
         Item(QT_TRANSLATE_NOOP("Rules",
             "Click one of your pits that holds seeds while it is your turn, or press its number. All its "
             "seeds are lifted and sown one by one into the following cells, both stores included; a move of "
             "14 seeds or more drops seeds into the pit it came from as well.")) +
         Item(QT_TRANSLATE_NOOP("Rules",
             "If your last seed falls into your own store and you still have seeds in your pits, you move "
             "again. Otherwise the turn passes. A seed landing in an empty pit captures nothing.")) +
         Item(QT_TRANSLATE_NOOP("Rules",
             "As soon as one side's six pits are empty the game ends: the seeds left in the other side's "
             "pits go into that side's store. The fuller store wins; 36 to 36 is a draw.")) +
         Item(QT_TRANSLATE_NOOP("Rules",
             "Who moves first is drawn at random for each game; against a second copy, whoever moves "
             "first begins.")) +
         QStringLiteral("</ul>") +
         Paragraph(QT_TRANSLATE_NOOP("Rules",
             "Rest the pointer on a pit or a store to read whose it is, how many seeds it holds, whose move "
             "it is and the score; on a button, to read what it does, or why it does nothing now.")) +
         Heading(QT_TRANSLATE_NOOP("Rules", "The buttons on the board's front")) +
         QStringLiteral("<table cellspacing=\"4\">%1</table>").arg(ButtonRows()) +
         Paragraph(QT_TRANSLATE_NOOP("Rules",
             "The three game buttons only work while no game is on: Esc ends the game, or clears a finished "
             "one, first. No button works while seeds are moving.")) +
         Heading(QT_TRANSLATE_NOOP("Rules", "Keys")) +
         QStringLiteral("<table cellspacing=\"4\">") +
         //: The keys 1 to 6 in the rules window's table of keys.
         Row(QCoreApplication::translate("Rules", "%1 to %2").toHtmlEscaped().arg(Bold(QStringLiteral("1")),
                                                                                  Bold(QStringLiteral("6"))),
             Tr(QT_TRANSLATE_NOOP("Rules",
             "Play your pit of that number, as a click on it would. In a "
             "game of two people at one screen, the back row's player uses the same keys on their turn, in "
             "their own sowing order: 1 is their pit farthest from their store (the back row's right end), 6 "
             "the one next to it."))) +
         Row(Bold(QStringLiteral("Esc")), Tr(QT_TRANSLATE_NOOP("Rules",
             "End the game, or clear a finished one. Here, in this window, it hides the window."))) +
         Row(Bold(QStringLiteral("F1")), Tr(QT_TRANSLATE_NOOP("Rules", "Open this window."))) +
         //: Key names in the rules window's table of keys, as the keyboard names them.
         Row(Bold(Tr(QT_TRANSLATE_NOOP("Rules", "Tab, Shift+Tab"))),
             Tr(QT_TRANSLATE_NOOP("Rules",
             "Go over the pits you may play now and then the six buttons, forwards or back. The one you are "
             "on is lit as under the pointer, and a screen reader says its name."))) +
         Row(Bold(Tr(QT_TRANSLATE_NOOP("Rules", "Arrow keys"))),
             Tr(QT_TRANSLATE_NOOP("Rules",
             "Left and right go along the row you are on, up and down between the pits and the buttons."))) +
         Row(Bold(Tr(QT_TRANSLATE_NOOP("Rules", "Space, Enter"))),
             Tr(QT_TRANSLATE_NOOP("Rules", "Press the pit or button you are on, as a click on it would."))) +
         Row(Bold(Tr(QT_TRANSLATE_NOOP("Rules", "Shift+F1"))),
             Tr(QT_TRANSLATE_NOOP("Rules", "Show the tooltip of the pit or button you are on; it also shows "
                                           "when you stay on one a moment."))) +
         Row(Bold(Tr(QT_TRANSLATE_NOOP("Rules", "Ctrl+N"))),
             Tr(QT_TRANSLATE_NOOP("Rules", "Start a game against the computer at the level chosen in the menu, "
                                           "as the computer button does."))) +
         Row(Bold(Tr(QT_TRANSLATE_NOOP("Rules", "Ctrl+Q"))),
             Tr(QT_TRANSLATE_NOOP("Rules", "Close Quorin, as the close button does."))) +
         Row(Bold(Tr(QT_TRANSLATE_NOOP("Rules", "Ctrl+Z"))),
             Tr(QT_TRANSLATE_NOOP("Rules",
                                  "Take back your last move with the computer's moves after it (between two "
                                  "people at one screen, the last move), as often as you like back to the "
                                  "game's start. Pressed while seeds move, it acts once they have settled. Not "
                                  "against a second copy, nor once the game is over."))) +
         Row(Bold(Tr(QT_TRANSLATE_NOOP("Rules", "Ctrl+Y, Ctrl+Shift+Z"))),
             Tr(QT_TRANSLATE_NOOP("Rules", "Play a move taken back again."))) +
         Row(Bold(QStringLiteral("H")),
             Tr(QT_TRANSLATE_NOOP("Rules",
                                  "Show a hint: the best move for the player to move, its pit lit as under the "
                                  "pointer for five seconds or until the next move, its tooltip telling the "
                                  "value where it is proven."))) +
         Row(Bold(Tr(QT_TRANSLATE_NOOP("Rules", "Menu key, Shift+F10"))),
             Tr(QT_TRANSLATE_NOOP("Rules",
                                  "Open the board's menu, as the right mouse button does anywhere on the board: "
                                  "a new game against the computer at the level you choose (Easy, Learning or "
                                  "Strong; Learning is the game's own computer), the other games, undo and redo, a "
                                  "hint, a review of the game, the record of your games, these rules, minimise "
                                  "and close."))) +
         QStringLiteral("</table>") +
         Heading(QT_TRANSLATE_NOOP("Rules", "Two people, two copies")) +
         Paragraph(QT_TRANSLATE_NOOP("Rules",
             "Against a second person at the same screen, the second person plays the back row. To play a "
             "person at another copy of Quorin, start both copies in the same folder and press the "
             "two-computers button in each; each copy shows its own person's pits in the front row.")) +
         Paragraph(QT_TRANSLATE_NOOP("Rules",
             "The computer learns from every game: it remembers each position in which a move was made, by "
             "either side, and how the game ended."));
  // clang-format on
}

// Qt::Window makes this a window of its own although it has a parent; the board still owns it and
// deletes it along with itself. A scale below 1 is raised to 1, so the size set at the end never
// shrinks to nothing.
RulesWindow::RulesWindow(QWidget* board, int scale, const QRegion& shape)
    : QWidget(board, Qt::Window), board_(board), scale_(std::max(1, scale)), shape_(shape) {
  setWindowTitle(QCoreApplication::translate("Rules", "How to play Quorin"));
  // The board's own close button ends the program; this window never does.
  setAttribute(Qt::WA_QuitOnClose, false);

  status_ = new QLabel(this);
  status_->setWordWrap(true);
  // Shows the status letter for letter; by default a QLabel guesses from the content whether it is
  // rich text.
  status_->setTextFormat(Qt::PlainText);
  QFont bold = status_->font();
  bold.setBold(true);
  status_->setFont(bold);

  rules_ = new QTextBrowser(this);
  // Keeps the browser on the rules: with this on, a click on a link would load its target in their
  // place.
  rules_->setOpenLinks(false);
  rules_->setHtml(RulesHtml());

  auto* close = new QPushButton(QCoreApplication::translate("Rules", "Close"), this);
  // Hiding keeps the window, its place and placed_beside_, so a later Open can bring it back as it
  // was.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  // The stretch of 1 gives the rules the spare height; the status line and the button take what
  // they need.
  layout->addWidget(rules_, 1);
  layout->addWidget(close, 0, Qt::AlignRight);
  // A starting size, 880 by 1040 at scale 2, for instance. PlaceBesideBoard sets another when it
  // finds a screen.
  resize(kLargest * scale_);
}

void RulesWindow::Open(int mover_side) {
  const bool up = isVisible() && !isMinimized();
  // An empty placed_beside_ equals no rectangle, so the first opening always places the window.
  // After that a hidden or minimised window is placed again only if the board's frame has moved or
  // changed size; otherwise it comes back where the player left it. One that is already up stays
  // put, and mover_side then has no effect.
  if (!up && placed_beside_ != board_->frameGeometry()) PlaceBesideBoard(mover_side);
  // Back from minimised as well: F1 and the book must always show it.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  // The place is settled before this, so the window does not appear elsewhere first. raise() puts
  // it in front of the others, and activateWindow() asks for the keyboard, which Esc needs to
  // reach keyPressEvent.
  show();
  raise();
  activateWindow();
}

void RulesWindow::SetStatus(const QString& status) {
  // An unchanged status leaves the label untouched, so callers may send the same line as often as
  // they like.
  if (status_->text() != status) status_->setText(status);
}

// Gets the keys that the focused child, the browser or the button, has not used, as Qt passes
// those up to the parent. Esc ends here; other keys go to the base class, which otherwise leaves
// them unhandled.
void RulesWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(e);
}

void RulesWindow::PlaceBesideBoard(int mover_side) {
  placed_beside_ = board_->frameGeometry();
  const QScreen* screen = board_->screen();
  if (!screen) return;
  // The frame the window manager adds is known once it has been shown;
  // before, room is left for a title bar and borders.
  QMargins frame(8, 32, 8, 8);
  // Until a native window exists and has its frame, both rectangles are the same and would give
  // margins of 0, so the guess above stands.
  if (testAttribute(Qt::WA_WState_Created) && frameGeometry() != geometry()) {
    const QRect outer = frameGeometry(), inner = geometry();
    // QRect's right() and bottom() name the last pixel inside, but that cancels out in the
    // differences. With the frame at x 100 and 456 wide, and the content at 108 and 440 wide, the
    // right margin is 555 - 547 = 8.
    frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                     outer.bottom() - inner.bottom());
  }
  // The values follow the order of RulesRoom's fields. scale_ and mover_side are both int, so
  // swapping them would still compile.
  const RulesRoom room{screen->availableGeometry(), board_->frameGeometry(), scale_, mover_side, frame, shape_};
  const QRect place = RulesPlace(room, kLargest, kLeast);
  // RulesPlace answers with the outer frame, while resize() takes the content alone: with the
  // guessed margins, 456 by 560 becomes 440 by 520. move() takes the frame's corner as it is.
  resize(place.size().shrunkBy(frame));
  // Where windows may not place themselves, the compositor does.
  if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) move(place.topLeft());
}

}  // namespace quorin::ui
