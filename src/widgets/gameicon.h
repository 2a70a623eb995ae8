#pragma once

#include <QIcon>
#include <QImage>

namespace kickdeck {

// The one picture of each program: a fanned pair of the match's card backs,
// and for the editor a pencil across them. The same drawing gives the
// windows' title-bar icon and the desktop's menu icons, drawn afresh at
// each size so the small ones stay crisp.
enum class GameIcon { Game, Editor };

// One square icon with a transparent surround (gameiconart.cpp, which needs
// only painting, so the artwork generator draws the menu icons with it).
QImage drawGameIcon(GameIcon which, int size);

// The icon at the sizes title bars and task bars ask for (16 to 64 pixels).
// Those sizes were drawn by drawGameIcon when the program was built, which
// spares every start the antialiased drawing.
QIcon gameWindowIcon(GameIcon which = GameIcon::Game);

} // namespace kickdeck
