#pragma once

#include <array>
#include <string>

#include "base/colour.h"

namespace kickdeck {

// What frmTournament shows, kept by the championship logic as plain data.
// The screen builds its controls from its layout table, renders this after
// every call it forwards and holds no rule of its own. Index 0 of the
// numbered arrays is unused, so lblTeamName[1] is lblTeamName(1).

namespace tournamentcolour {
constexpr ColourValue LightYellow = 0x0080FFFF; // &H0080FFFF&
constexpr ColourValue Cyan = 0x00FFFF00;        // first place
constexpr ColourValue Yellow = 0x0000FFFF;      // second place
constexpr ColourValue Red = 0x000000FF;         // the rest
} // namespace tournamentcolour

struct TournamentLabel {
    std::string text;
    // System window and window-text colours unless a team's colours apply.
    ColourValue back = syscolour::Window;
    ColourValue fore = syscolour::WindowText;
    bool visible = true;
    // A team a human plays: the screen puts the player's marker beside the
    // name, leaving the team's colours as they are.
    bool marked = false;
};

struct TournamentButton {
    std::string caption;
    bool visible = true;
    bool enabled = true;
};

// One row of the group table: the team in its colours and the seven counts
// P W D L F A Pts as shown.
struct GroupTableRowView {
    bool visible = false;
    TournamentLabel lblGroupTeam;
    std::array<std::string, 7> values{"0", "0", "0", "0", "0", "0", "0"};
};

struct TournamentView {
    TournamentLabel lblRoundDesc;

    std::array<TournamentLabel, 17> lblTeamName; // 1..16: odd home, even away
    std::array<TournamentLabel, 17> lblScore;    // 1..16

    // The football beside the home team of the next fixture.
    bool shpMarkerVisible = false;
    int shpMarkerRow = 1; // list row 1..8

    // In a two-legged stage: which leg, under the stage name, and in the
    // second leg how each tie's first leg ended, beside its row.
    TournamentLabel lblLeg{"", syscolour::Window, syscolour::WindowText, false};
    std::array<TournamentLabel, 9> lblFirstLeg; // rows 1..8

    TournamentButton cmdUp{"Up", false};
    TournamentButton cmdDown{"Down", false};
    TournamentLabel lblPages{"Page 1/3", syscolour::Window, syscolour::WindowText, false};

    // The group view.
    TournamentLabel lblGroup{"Group", syscolour::Window, syscolour::WindowText, false};
    bool groupTitlesVisible = false;            // "P" "W" "D" "L" "F" "A" "Pts"
    std::array<GroupTableRowView, 6> tableRows; // rows 1..5
    TournamentButton cmdPrevious{"Previous", false};
    TournamentButton cmdNext{"Next", false};

    TournamentButton cmdGroups{"View Groups", true};
    TournamentButton cmdQuit{"Quit To Main Menu", true};
    TournamentButton cmdPlayNext{"Play Next Match", true};
    // Plays the computer's fixtures up to the next one a human plays, or to
    // the champion once no human team is left.
    TournamentButton cmdSkip{"Skip To My Match", true};

    // The champion: the trophy is "Cups\" + CupPicture below the program
    // folder; empty while there is none to show.
    bool picTrophyVisible = false;
    std::string trophyPicture;
    TournamentLabel lblEndMessage{"", syscolour::Window, syscolour::WindowText, false};
};

// What the navigator does after a call into the championship.
enum class ChampionshipNext {
    Stay,      // render the new view and go on
    OpenMatch, // Files\Temp.kdk is written: hide this screen and open the match
    ShowTitle, // the championship is over, left or broken: show the title, unload this screen
};

} // namespace kickdeck
