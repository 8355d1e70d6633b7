// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the window: the board as one object whose
// name tells the state ("Your move. You 12, computer 9."), with a child for
// each pit, store and button that carries its name and count and can be
// pressed as a click there would, and is disabled exactly when a click would
// do nothing. When play comes to rest a notification tells the new state,
// which is what readers speak; the names of what changed change with it.
#pragma once

class TForm1;

namespace quorin::app {

// Makes every TForm1 answer with the board's view; once per program.
void InstallBoardAccessibility();

// Called when the game comes to rest after a change (a move or a game
// ended, a game began or was left): tells listening readers which names
// changed, the board's last, so that its new name is what they say.
void AnnounceBoard(TForm1& form);

// The keyboard moved to region `region`: readers speak it.
void AnnounceFocus(TForm1& form, int region);

// A hint came into view or left it: the names of its pit and the board
// change, and readers hear the hint that came.
void AnnounceHint(TForm1& form);

// Tells readers of every pit and button whose enabled state changed since
// they were last told.
void TellStates(TForm1& form);

}  // namespace quorin::app
