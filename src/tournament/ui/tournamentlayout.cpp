/*
 * Builds the table of controls for the championship screen, with places and sizes in twips at 15
 * to the pixel. Small helpers give each sort of control its common look, buildTournamentLayout()
 * appends the rows, and tournamentLayout() builds them once and hands out a view of that one copy.
 * The fixture list, the group tables and the champion lie over the same middle area; the list's
 * boxes start visible and the other two start hidden, so the screen has to switch between them.
 * The name lists at the end pick controls out of this table by name, so both must be spelled
 * alike.
 */
#include "tournament/ui/tournamentlayout.h"

#include <vector>

#include "tournament/tournamentview.h"

namespace kickdeck {

namespace {

constexpr ColourValue kWhite = 0x00FFFFFFu;

// The sizes used here are multiples of 0.75 point, which is a whole pixel at 96 dpi: 14.25 points
// make 19 pixels, 9.75 make 13.
FontSpec arial(double points) {
    return FontSpec{.face = QStringLiteral("Arial"), .points = points};
}

// The screen's own texts: light yellow straight on the background picture.
ControlSpec heading(const QString& name, TwipsRect place, const QString& caption, double points,
                    bool visible = true) {
    // Being transparent, a heading sets no back colour.
    return ControlSpec{.name = name,
                       .kind = ControlKind::Label,
                       .place = place,
                       .caption = caption,
                       .font = arial(points),
                       .foreColor = tournamentcolour::LightYellow,
                       .transparent = true,
                       .align = TextAlign::Centre,
                       .visible = visible};
}

// The boxed labels of the list and the tables, in the window colours until
// a team's colours are put on them.
ControlSpec box(const QString& name, TwipsRect place, double points, bool visible = true) {
    return ControlSpec{.name = name,
                       .kind = ControlKind::Label,
                       .place = place,
                       .font = arial(points),
                       .foreColor = syscolour::WindowText,
                       .backColor = syscolour::Window,
                       .border = true,
                       .align = TextAlign::Centre,
                       .visible = visible};
}

ControlSpec button(const char* name, TwipsRect place, const char* caption, double points,
                   bool visible = true) {
    // Names and captions pass through fromLatin1, so they must stay within Latin-1.
    return ControlSpec{.name = QString::fromLatin1(name),
                       .kind = ControlKind::HoverCommand,
                       .place = place,
                       .caption = QString::fromLatin1(caption),
                       .font = arial(points),
                       .foreColor = kWhite,
                       .align = TextAlign::Centre,
                       .visible = visible};
}

// Starts hidden, since whether a human team stands in the row is known only once the championship
// is drawn.
ControlSpec marker(const QString& name, TwipsRect place) {
    return ControlSpec{.name = name,
                       .kind = ControlKind::Image,
                       .place = place,
                       .visible = false,
                       .stretch = true};
}

// Tops of the eight fixture rows, 585 twips apart; with boxes 375 high, 210 stay free between
// rows.
constexpr int kRowTops[] = {1425, 2010, 2595, 3180, 3765, 4350, 4935, 5520};
// The step is 315 twips except the last, which is 320, so a formula from the first top would
// misplace row 5.
constexpr int kTableTops[] = {3315, 3630, 3945, 4260, 4580};
// Titles and counts both take their left edge from here, which keeps each title over its column.
// Points stand apart: 195 twips after the column before, where the others leave 15.
constexpr int kCountLefts[] = {5790, 6375, 6960, 7545, 8130, 8715, 9480};
// The lefts, count names, title names and captions run in parallel: index c means the same column
// in all four, so a column must be moved or added in each of them.
constexpr const char* kCountNames[] = {"lblPlayed",      "lblWon",          "lblDrawn", "lblLost",
                                       "lblGoalsScored", "lblGoalsAgainst", "lblPoints"};
constexpr const char* kTitleNames[] = {
    "lblPlayedTitle",      "lblWonTitle",          "lblDrawnTitle", "lblLostTitle",
    "lblGoalsScoredTitle", "lblGoalsAgainstTitle", "lblPointsTitle"};
constexpr const char* kTitleCaptions[] = {"P", "W", "D", "L", "F", "A", "Pts"};
// Places 1 and 2 go through, so their numbers stand out from the rest.
constexpr ColourValue kPosColours[] = {tournamentcolour::Cyan, tournamentcolour::Yellow,
                                       tournamentcolour::Red, tournamentcolour::Red,
                                       tournamentcolour::Red};

std::vector<ControlSpec> buildTournamentLayout() {
    std::vector<ControlSpec> rows;
    // Takes the spec by value, so a braced spec can be passed directly and a named one is copied
    // before the move.
    auto add = [&rows](ControlSpec spec) { rows.push_back(std::move(spec)); };

    add(heading(QStringLiteral("lblRoundDesc"), {3330, 780, 5505, 330}, QString(), 14.25));
    // Which leg of a two-legged tie, in the gap under the stage name.
    add(heading(QStringLiteral("lblLeg"), {3330, 1110, 5505, 285}, QString(), 9.75, false));

    // The fixture list: row r holds the home team and its goals, then the
    // away team's goals and the away team.
    for (int r = 1; r <= 8; ++r) {
        // Odd numbers are home and even ones away: row 3 holds teams and scores 5 and 6. Code that
        // finds these labels by number relies on this pairing.
        const int top = kRowTops[r - 1];
        add(box(indexedName(QStringLiteral("lblTeamName"), 2 * r - 1), {1860, top, 3615, 375},
                14.25));
        add(box(indexedName(QStringLiteral("lblScore"), 2 * r - 1), {5595, top, 465, 375}, 14.25));
        add(box(indexedName(QStringLiteral("lblScore"), 2 * r), {6135, top, 465, 375}, 14.25));
        add(box(indexedName(QStringLiteral("lblTeamName"), 2 * r), {6720, top, 3615, 375}, 14.25));
    }
    // The player's marker inside a human team's name label, at its outer
    // end: home names on the left, away names on the right. After the
    // labels, so it stands on them.
    for (int i = 1; i <= 16; ++i) {
        // Integer division puts both teams of a tie on one row: 5 and 6 both give index 2, top
        // 2595.
        const int top = kRowTops[(i - 1) / 2];
        // Home markers start at 1920. Away ones start at 10035 and end at 10275, 60 short of the
        // label's right edge at 10335.
        const int left =
            i % 2 == 1 ? 1860 + kMarkerInset : 6720 + 3615 - kMarkerInset - kMarkerTwips;
        add(marker(indexedName(QStringLiteral("imgHuman"), i),
                   {left, top + (375 - kMarkerTwips) / 2, kMarkerTwips, kMarkerTwips}));
    }
    // How each tie's first leg ended, beside its row.
    for (int r = 1; r <= 8; ++r)
        add(heading(indexedName(QStringLiteral("lblFirstLeg"), r),
                    {10395, kRowTops[r - 1] + 60, 1740, 285}, QString(), 9.75, false));
    // Stands level with the first fixture row, ending 75 twips left of the home names.
    add({.name = QStringLiteral("shpMarker"),
         .kind = ControlKind::Image,
         .place = {1320, 1425, 465, 375},
         .visible = false,
         .stretch = true});
    add(button("cmdUp", {5550, 6030, 1095, 360}, "Up", 9.75, false));
    add(button("cmdDown", {5550, 6435, 1095, 360}, "Down", 9.75, false));
    add(heading(QStringLiteral("lblPages"), {5490, 6840, 1230, 285}, QStringLiteral("Page 1/3"), 12,
                false));

    // The group view.
    add(heading(QStringLiteral("lblGroup"), {3765, 2145, 4605, 510}, QStringLiteral("Group"), 20.25,
                false));
    // c counts from 0 to index the arrays, while the row numbers in control names start at 1.
    for (int c = 0; c < 7; ++c)
        add(heading(QString::fromLatin1(kTitleNames[c]), {kCountLefts[c], 2910, 570, 345},
                    QString::fromLatin1(kTitleCaptions[c]), 14.25, false));
    for (int r = 1; r <= 5; ++r) {
        const int top = kTableTops[r - 1];
        ControlSpec pos =
            box(indexedName(QStringLiteral("lblPos"), r), {2145, top, 300, 300}, 11.25, false);
        // The place number belongs to the row and not to a team, so caption and colour can be
        // fixed here.
        pos.caption = QString::number(r);
        pos.backColor = kPosColours[r - 1];
        add(pos);
        add(box(indexedName(QStringLiteral("lblGroupTeam"), r), {2505, top, 3225, 300}, 11.25,
                false));
        add(marker(
            indexedName(QStringLiteral("imgHumanTeam"), r),
            {2505 + kMarkerInset, top + (300 - kMarkerTwips) / 2, kMarkerTwips, kMarkerTwips}));
        for (int c = 0; c < 7; ++c) {
            ControlSpec count = box(indexedName(QString::fromLatin1(kCountNames[c]), r),
                                    {kCountLefts[c], top, 570, 300}, 11.25, false);
            count.caption = QStringLiteral("0");
            add(count);
        }
    }
    // These flank the table, which spans 2145 to 10050.
    add(button("cmdPrevious", {720, 3780, 1185, 510}, "Previous", 14.25, false));
    add(button("cmdNext", {10260, 3720, 1185, 510}, "Next", 14.25, false));

    add(button("cmdGroups", {4995, 7650, 2175, 345}, "View Groups", 12));
    add(button("cmdQuit", {3240, 8055, 2805, 345}, "Quit To Main Menu", 11.25));
    add(button("cmdPlayNext", {6120, 8055, 2805, 345}, "Play Next Match", 11.25));
    // Beside "Play Next Match", in the same style; the caption comes from
    // the championship.
    add(button("cmdSkip", {9000, 8055, 2400, 345}, "Skip To My Match", 11.25));

    // The champion: the trophy above the message.
    add({.name = QStringLiteral("picTrophy"),
         .kind = ControlKind::Image,
         .place = {5355, 2070, 1500, 1500},
         .visible = false,
         .stretch = true});
    // As wide as the whole fixture list, 1860 to 10335.
    add(box(QStringLiteral("lblEndMessage"), {1860, 3780, 8475, 405}, 14.25, false));
    return rows;
}

} // namespace

// The span owns nothing, so the vector is static: it is built on the first call and the view stays
// valid afterwards.
std::span<const ControlSpec> tournamentLayout() {
    static const std::vector<ControlSpec> rows = buildTournamentLayout();
    return rows;
}

std::span<const char* const> groupCountNames() {
    return kCountNames;
}

std::span<const char* const> groupTitleNames() {
    return kTitleNames;
}

// These four start hidden; the option buttons start visible. Each button of the table is in
// exactly one of the two lists.
std::span<const char* const> tournamentPinkButtons() {
    static const char* const names[] = {"cmdUp", "cmdDown", "cmdPrevious", "cmdNext"};
    return names;
}

std::span<const char* const> tournamentOptionButtons() {
    static const char* const names[] = {"cmdGroups", "cmdQuit", "cmdPlayNext", "cmdSkip"};
    return names;
}

} // namespace kickdeck
