#pragma once

#include <array>
#include <string>
#include <vector>

#include "shell/cardsets.h"

namespace kickdeck {

// What frmSkinSelect shows, as plain data. The pictures themselves are held
// by the screen's CardPictures; here is only whether each place has one.
struct SkinSelectView {
    std::vector<std::string> cmbSkinSelect; // the entries of the list
    int ListIndex = -1;                     // the selected entry, -1 for none
    std::string lblName;
    std::string lblAuthor;
    std::string lblDescription;
    bool lblErrorVisible = false;
    // What went wrong, for the tool tip of "Error In Load!": the pictures
    // that failed, or why the cardset cannot be chosen.
    std::string lblErrorToolTip;
    // Pictures 1 to 31 (boxes, then the five command buttons); index 0 unused.
    std::array<bool, kCardsetPictureCount + 1> pictureLoaded{};
};

} // namespace kickdeck
