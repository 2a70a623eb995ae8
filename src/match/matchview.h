#pragma once

#include <array>
#include <string>

#include "base/colour.h"
#include "match/matchstate.h"

namespace kickdeck {

// What frmMatch shows, kept by the match logic as plain data. The screen
// renders it after every call it forwards and holds no rule of its own.

namespace matchcolour {
constexpr ColourValue White = colourValue(255, 255, 255);
constexpr ColourValue Black = colourValue(0, 0, 0);
constexpr ColourValue Cyan = colourValue(0, 255, 255);
constexpr ColourValue Yellow = colourValue(255, 255, 0);
constexpr ColourValue Blue = colourValue(0, 0, 255);
constexpr ColourValue Red = colourValue(255, 0, 0);
constexpr ColourValue Green = colourValue(0, 255, 0);
constexpr ColourValue KickOffGrey = 14737632; // red, green and blue 224
} // namespace matchcolour

// Which folder a picture name is looked up in (case-insensitively).
enum class PictureFolder { None, Pictures, Cards };

struct PictureRef {
    PictureFolder folder = PictureFolder::None;
    std::string name; // a file name such as "GoalOpenCard.gif"; empty for no picture
    friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

struct LabelView {
    std::string text;
    ColourValue back = syscolour::ButtonFace;
    ColourValue fore = syscolour::ButtonText;
    bool visible = true;
};

struct ButtonView {
    bool enabled = false;
    bool visible = true;
    ColourValue back = matchcolour::White;
    PictureRef picture;
};

struct CardPlaceView {
    PictureRef picture;
    // A click on the place turns the card (a human's move, face down).
    bool enabled = false;
};

struct BoostBarView {
    bool visible = false;
    ColourValue fill = matchcolour::White;
};

enum class MousePointer { Arrow, Hourglass };

struct MatchView {
    PictureRef background; // "Back2.jpg"

    // Index 1 and 2 are the sides; index 0 is unused.
    std::array<LabelView, 3> lblTeamName;
    std::array<LabelView, 3> lblScore;
    std::array<LabelView, 3> lblSkills;
    std::array<LabelView, 3> lblForm;
    std::array<LabelView, 3> lblTactics;
    std::array<PictureRef, 3> picUser;
    LabelView lblCompetitionName;
    std::array<LabelView, 4> lblCommentary; // lines 1 to 3
    ColourValue shpBigScreen = matchcolour::White;
    LabelView lblHalfNo;

    // Card counts: the five titles and the five counts, shown together.
    bool countsVisible = false;
    LabelView lblCertainGoals;
    LabelView lblChances;
    LabelView lblPasses;
    LabelView lblTackles;
    LabelView lblOther;

    std::array<CardPlaceView, kCardPlaces + 1> pic; // places 1 to 22

    // Command buttons: [side][k] for the substitutions (k 1 to 4), [side] for the rest.
    std::array<std::array<ButtonView, 5>, 3> cmdSub;
    std::array<ButtonView, 3> cmdAllOut;
    std::array<ButtonView, 3> cmdTime;
    std::array<ButtonView, 3> cmdPossession;
    std::array<ButtonView, 3> cmdOffside;
    std::array<ButtonView, 3> cmdAttack;
    std::array<ButtonView, 3> cmdDefend;
    std::array<std::array<BoostBarView, 9>, 3> shpBoost; // [side][level 1..8]

    std::string cmdKickOffCaption = "Continue";
    bool cmdKickOffVisible = true;
    PictureRef cmdKickOffPicture; // "Optionback.bmp"

    MousePointer pointer = MousePointer::Arrow;

    // Which timers should be running now. A tick of either is forwarded to
    // the logic, which stops or starts them here. Each start also counts up,
    // so a screen restarts its timer's full interval whenever the count
    // changed, even when the flag was already set before the call.
    bool timerDelay = false; // 750 ms
    bool timerAIRun = false; // 500 ms
    int timerDelayStarts = 0;
    int timerAIRunStarts = 0;

    // The penalty screen should be open (it reads Files\Penalty.kdk) and the
    // match is disabled until Endpenalty or EndShootout.
    bool penaltyRequested = false;
    bool penaltyIsShootout = false;
    bool enabled = true;
    // The match is over and the window should close itself (Leaving is set).
    bool closeRequested = false;
};

constexpr int kTimerDelayMs = 750;
constexpr int kTimerAIRunMs = 500;

// Fill colour of boost bar `level` (1 to 8) of `side`.
ColourValue boostColour(int side, int level);

} // namespace kickdeck
