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

// A swatch with no team behind it, as before the first team is shown.
inline constexpr ColourValue kBlankSwatch = 0x00FFFFFFu;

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
    ColourValue shpBackColour = kBlankSwatch;
    ColourValue shpForeColour = kBlankSwatch;

    // Off while no team could be read whole, so nothing can be written over
    // a file the editor has not seen.
    bool cmdSubmitEnabled = false;
    // The name, skill, size and colour boxes take input only while a team is
    // shown: in an empty division there is nothing to edit, and a colour box
    // left with nothing in it must not complain.
    bool editBoxesEnabled = false;
};

} // namespace kickdeck
