#pragma once

#include <QIcon>
#include <QImage>

namespace kickdeck {

// The picture both programs carry in their windows' title bars and task
// bars: a floodlit pitch card with a ball on its centre spot, drawn in code
// so it is sharp at every size.
QImage drawGameIcon(int size);

// The icon at the sizes window title bars and task bars ask for (16 to 64
// pixels), drawn once.
QIcon gameWindowIcon();

} // namespace kickdeck
