#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/colour.h"

namespace kickdeck {

// Everything frmTeamEdit shows, as plain data. The editor's logic changes it
// only through its operations; the window draws it and forwards what the
// user does. Arrays are indexed from 1 like the controls.

inline constexpr int kEditorRows = 24;

// One row of the team list: lblTeamName(k) and lblSkill(k). A row keeps the
// colours of the last team loaded into it, even while hidden.
struct EditorRowView {
    std::string name;
    ColourValue back = syscolour::Window;
    ColourValue fore = syscolour::WindowText;
    std::string skill;
    bool visible = false;
    friend bool operator==(const EditorRowView&, const EditorRowView&) = default;
};

struct TeamEditView {
    std::vector<std::string> cmbCountry;
    int cmbCountryIndex = -1; // list position; -1 for none
    std::vector<std::string> cmbDivision;
    int cmbDivisionIndex = -1;

    std::array<EditorRowView, kEditorRows + 1> rows{};

    std::string txtTeamName;
    std::string txtSkill;
    std::string txtCoefficient;
    std::array<std::string, 4> txtBackColour{}; // 1 red, 2 green, 3 blue
    std::array<std::string, 4> txtForeColour{};
    ColourValue shpBackColour = colourValue(255, 255, 255);
    ColourValue shpForeColour = colourValue(255, 255, 255);

    // Off while no team could be read whole, so nothing can be written over
    // a file the editor has not seen.
    bool cmdSubmitEnabled = false;
};

} // namespace kickdeck
