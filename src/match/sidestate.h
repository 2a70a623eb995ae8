#pragma once

#include <string>

#include "teams/teamfiles.h"

namespace kickdeck {

// Everything the match keeps about one side. Sides are numbered 1 (home, left
// half of the screen) and 2 (away, right half).
struct SideState {
    int CountryNo = 0;
    int DivisionNo = 0;
    int TeamNo = 0;
    bool IsHuman = false;
    int Form = 0;
    TeamRecord Team;
    // The trimmed team name, as every label and line of commentary shows it.
    std::string name;

    int Skill = 0; // TeamSkill + Form, less 6 for side 2 under home advantage, less injuries
    int Score = 0;
    int FirstLegScore = 0;

    bool Attacking = false;
    int SubsLeft = 4;
    bool AllOutUsed = false;
    bool AllOutPending = false;
    bool KeepPossessionUsed = false;
    bool KeepPossessionPending = false;
    bool PlayForTimeUsed = false;
    bool OffsideTrapUsed = false;
    bool OffsideTrapPending = false;
    int Boost = 0; // 0 to 8
};

} // namespace kickdeck
