#pragma once

#include <array>
#include <string>

#include "base/colour.h"

namespace kickdeck {

// One label of the team-selection screen as the player sees it.
struct TeamSelectLabel {
    std::string caption;
    bool visible = false;
    ColourValue backColour = 0;
    ColourValue foreColour = 0;
};

// Everything frmTeamSelect shows, as plain data; the screen draws it and
// nothing else. Arrays are indexed from 1 like the controls.
struct TeamSelectionView {
    std::array<TeamSelectLabel, 7> lblLeague{}; // division names, 1..6
    std::array<TeamSelectLabel, 11> lblTeam{};  // team names in team colours, 1..10
    // The controller icon beside each team: "CPU.gif", "Human.gif", or empty
    // when the icon is hidden.
    std::array<std::string, 11> picSelected{};
    std::string lblPlayerNumber;
    std::string lblChosenTeam;
    std::string lblSkill;
    bool lblSkillVisible = false;
    ColourValue shpShirt = 0;
    ColourValue shpShorts = 0;
    bool swatchesVisible = false;
    bool cmdConfirmEnabled = false;
};

} // namespace kickdeck
