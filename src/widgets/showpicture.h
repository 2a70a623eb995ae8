#pragma once

#include <QImage>

#include "base/fileerror.h"
#include "base/messages.h"

namespace kickdeck {

// Puts a picture on a control while its screen is open: `show` gets what
// `load` gives. A screen reads its pictures when it opens, so one that
// fails now has gone missing or been damaged since: the control shows
// nothing there, the player is told through `messages`, and the screen
// goes on.
template <class Load, class Show>
void showPictureOrReport(Messages& messages, Load&& load, Show&& show) {
    try {
        show(load());
    } catch (const FileError& error) {
        show(QImage());
        messages.error(error.what());
    }
}

} // namespace kickdeck
