/*
 * Describes the team-selection screen as a table of control specs, in twips, which the window
 * turns into widgets. The table is built once, on the first call of teamSelectLayout(), and later
 * calls return the same rows. The names are the link to the window, which looks up the controls it
 * drives by them, so a renamed row must be renamed there too. Controls whose content depends on
 * the selection start hidden or with an empty caption until render() fills them.
 */
#include "teams/ui/teamselectlayout.h"

#include <vector>

#include "teams/teamselection.h"

namespace kickdeck {

namespace {

// The low byte is red and the third byte is blue: 0x0080FFFF is full red and green with half blue,
// hence light yellow.
constexpr ColourValue kWhite = 0x00FFFFFFu;
constexpr ColourValue kLightYellow = 0x0080FFFFu;

FontSpec arial(double points) {
    return FontSpec{.face = QStringLiteral("Arial"), .points = points};
}

// The screen's own texts: light yellow straight on the background picture.
ControlSpec text(const char* name, TwipsRect place, const char* caption, FontSpec font,
                 TextAlign align = TextAlign::Left) {
    return ControlSpec{.name = QString::fromLatin1(name),
                       .kind = ControlKind::Label,
                       .place = place,
                       .caption = QString::fromLatin1(caption),
                       .font = std::move(font),
                       .foreColor = kLightYellow,
                       .transparent = true,
                       .align = align};
}

// Sets no background here; the window gives both buttons their picture after the controls are
// built.
ControlSpec button(const char* name, TwipsRect place, const char* caption) {
    return ControlSpec{.name = QString::fromLatin1(name),
                       .kind = ControlKind::HoverCommand,
                       .place = place,
                       .caption = QString::fromLatin1(caption),
                       .font = arial(12),
                       .foreColor = kWhite,
                       .align = TextAlign::Centre};
}

std::vector<ControlSpec> buildTeamSelectLayout() {
    const FontSpec sansSerif{.face = QStringLiteral("MS Sans Serif"), .points = 9.75};
    std::vector<ControlSpec> rows;

    rows.push_back(text("lblLeaguesTitle", {90, 2670, 3300, 405}, "Choose Group", arial(15.75),
                        TextAlign::Centre));
    // Division 1 stands at the foot of the column, below division 6.
    const int leagueTops[] = {0, 5160, 3210, 3600, 3990, 4380, 4770};
    // leagueTops is indexed by division number, so its first entry is a filler. The rows step by
    // 390 twips, from 3210 for division 2 to 4770 for division 6 and 5160 for division 1. The
    // colours given here last, as render() changes just caption and visibility on these labels.
    for (int i = 1; i <= TeamSelection::kLeagueLabels; ++i)
        rows.push_back({.name = indexedName(QStringLiteral("lblLeague"), i),
                        .kind = ControlKind::Label,
                        .place = {75, leagueTops[i], 3300, 360},
                        .font = arial(14.25),
                        .foreColor = syscolour::WindowText,
                        .backColor = syscolour::Window,
                        .border = true,
                        .align = TextAlign::Centre,
                        .visible = false});
    rows.push_back(text("Label1", {90, 5985, 3300, 465},
                        "Click a group of teams from the left hand side of the screen to view them",
                        sansSerif));

    rows.push_back(text("lblTeamsTitle", {8190, 2670, 3615, 405}, "Choose Team", arial(15.75),
                        TextAlign::Centre));
    // Listed by hand because the steps vary between 255 and 285 twips, unlike the even 270 of the
    // labels. Entry 0 is a filler.
    const int iconTops[] = {0, 3180, 3450, 3705, 3975, 4245, 4515, 4800, 5070, 5325, 5595};
    for (int i = 1; i <= TeamSelection::kTeamLabels; ++i) {
        // Each label is 285 high but the step is 270, so neighbours overlap by 15 twips, one
        // pixel, and their borders meet. Team 1 is at 3150 and team 10 at 5580. No colours are
        // given, since render() sets the team's own before showing the label.
        rows.push_back({.name = indexedName(QStringLiteral("lblTeam"), i),
                        .kind = ControlKind::Label,
                        .place = {8505, 3150 + 270 * (i - 1), 3255, 285},
                        .font = arial(8.25),
                        .border = true,
                        .align = TextAlign::Centre,
                        .visible = false});
        // The icon starts 60 twips right of the label's edge (8505 + 3255 = 11760) and the picture
        // is stretched to the box.
        rows.push_back({.name = indexedName(QStringLiteral("picSelected"), i),
                        .kind = ControlKind::Image,
                        .place = {11820, iconTops[i], 255, 225},
                        .visible = false,
                        .stretch = true});
    }
    rows.push_back(text("Label2", {8505, 5985, 3615, 780},
                        "Then click on the teams here to change their icon to computer controlled "
                        "or human controlled",
                        sansSerif));

    rows.push_back(text("lblPlayerNumber", {1800, 7950, 2265, 375}, "", arial(15.75)));
    rows.push_back(text("lblChosenTeam", {4140, 7950, 3660, 375}, "", arial(15.75)));
    // text() has no parameter for visibility, so the row is built first and then hidden; render()
    // shows it when the view asks.
    ControlSpec skill = text("lblSkill", {8010, 7965, 1410, 375}, "", arial(15.75));
    skill.visible = false;
    rows.push_back(skill);
    // The shirt ends at 7875 + 240 = 8115 and the shorts start at 8145, leaving a gap of two
    // pixels.
    for (const auto& [name, top] : {std::pair{"shpShirt", 7875}, std::pair{"shpShorts", 8145}})
        rows.push_back({.name = QString::fromLatin1(name),
                        .kind = ControlKind::Shape,
                        .place = {9585, top, 735, 240},
                        .border = true,
                        .visible = false});
    rows.push_back(button("cmdBack", {180, 7920, 1500, 405}, "Back"));
    rows.push_back(button("cmdConfirm", {10530, 7920, 1500, 405}, "Continue"));
    return rows;
}

} // namespace

// The static vector lives until the program ends and is not altered after it is built, so the
// returned span stays valid for callers that keep it.
std::span<const ControlSpec> teamSelectLayout() {
    static const std::vector<ControlSpec> rows = buildTeamSelectLayout();
    return rows;
}

} // namespace kickdeck
