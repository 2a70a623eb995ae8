/*
 * Builds the table of controls for the match screen: names, kinds, places in twips, fonts, colours
 * and starting states. Small helpers fill in what rows of one sort share, buildMatchLayout appends
 * the rows, and matchLayout keeps the finished table and hands out a read-only view of it. No
 * widget is created here. Places are plain numbers that depend on each other, so moving or
 * resizing one control usually means checking its neighbours; 15 twips make one pixel.
 */
#include "match/ui/matchlayout.h"

#include <array>
#include <vector>

#include "match/matchstate.h"
#include "match/matchview.h"

namespace kickdeck {

namespace {

FontSpec arial(double points) {
    return FontSpec{.face = QStringLiteral("Arial"), .points = points};
}

// Colours and caption keep the defaults of ControlSpec, and callers that need others change the
// returned spec before adding it. Designated initializers may leave members out, but C++ requires
// those given to follow the order of declaration.
ControlSpec label(const QString& name, TwipsRect place, double points, bool border = true) {
    return ControlSpec{.name = name,
                       .kind = ControlKind::Label,
                       .place = place,
                       .font = arial(points),
                       .border = border,
                       .align = TextAlign::Centre};
}

// Top and size are fixed, so these buttons form one row and differ in name, left edge and tool
// tip. They start disabled.
ControlSpec commandButton(const QString& name, int left, const QString& toolTip) {
    return ControlSpec{.name = name,
                       .kind = ControlKind::PictureButton,
                       .place = {left, 7245, 495, 495},
                       .font = arial(9.75),
                       .backColor = matchcolour::White,
                       .enabled = false,
                       .maskColor = matchcolour::Yellow,
                       .toolTip = toolTip};
}

// Two of these stack in each tactic column: the upper ends at 7245 + 255 = 7500 and the lower
// starts at 7515, one pixel below.
ControlSpec tacticButton(const QString& name, int left, int top, const QString& caption) {
    return ControlSpec{.name = name,
                       .kind = ControlKind::PictureButton,
                       .place = {left, top, 1275, 255},
                       .caption = caption,
                       .font = arial(8.25),
                       .foreColor = matchcolour::Black,
                       .backColor = matchcolour::White,
                       .enabled = false};
}

// The lefts of boost bars 1 to 8, evenly spaced from `first` to `last`.
int boostLeft(int first, int last, int level) {
    // Integer division cuts towards zero, so adding 3 with the sign of the distance rounds to the
    // nearest twip instead. From 11555 to 7770, level 2 gives (-3785 - 3) / 7 = -541 and a left of
    // 11014. Level 1 gives exactly `first` and level 8 exactly `last`.
    return first + ((last - first) * (level - 1) + (last > first ? 3 : -3)) / 7;
}

std::vector<ControlSpec> buildMatchLayout() {
    std::vector<ControlSpec> rows;
    // Takes the spec by value: a temporary is moved into the table, while a named spec is copied
    // and stays usable by its caller.
    auto add = [&rows](ControlSpec spec) { rows.push_back(std::move(spec)); };

    // Team names, scores, skills, forms and the controller icons.
    add(label("lblTeamName(1)", {0, 0, 5415, 555}, 21.75));
    add(label("lblTeamName(2)", {6795, 0, 5415, 555}, 21.75));
    // The scores fill the space between the team names with gaps of 30 twips: 5415 to 5445, 6090
    // to 6120 and 6765 to 6795.
    for (int s = 1; s <= 2; ++s) {
        ControlSpec score =
            label(indexedName("lblScore", s), {s == 1 ? 5445 : 6120, 0, 645, 555}, 21.75);
        score.caption = QStringLiteral("0");
        add(score);
    }
    add(label("lblSkills(1)", {660, 585, 2145, 330}, 12));
    add(label("lblSkills(2)", {9360, 585, 2145, 330}, 12));
    add(label("lblForm(1)", {660, 945, 2145, 330}, 12));
    add(label("lblForm(2)", {9360, 945, 2145, 330}, 12));
    for (int s = 1; s <= 2; ++s)
        add(ControlSpec{.name = indexedName("picUser", s),
                        .kind = ControlKind::Image,
                        .place = {s == 1 ? 180 : 11700, 720, 255, 225},
                        .stretch = true});
    {
        ControlSpec competition = label("lblCompetitionName", {2970, 675, 6240, 420}, 15.75);
        competition.backColor = matchcolour::Yellow;
        competition.foreColor = matchcolour::Black;
        add(competition);
    }

    // The five card counts, each a title followed by its number.
    struct CountRow {
        // Plain character pointers allow a constexpr table; they turn into QString when label is
        // called.
        const char* title;
        const char* caption;
        int titleLeft;
        const char* count;
        int countLeft;
        ColourValue back;
        ColourValue fore;
    };
    static constexpr std::array<CountRow, 5> kCounts{{
        {"lblGoalsTitle", "Goal Cards", 180, "lblCertainGoals", 1830, matchcolour::Blue,
         matchcolour::White},
        {"lblChancesTitle", "Chance Cards", 2580, "lblChances", 4230, matchcolour::Cyan,
         matchcolour::Black},
        {"lblPassesTitle", "Pass Cards", 4980, "lblPasses", 6630, matchcolour::Yellow,
         matchcolour::Black},
        {"lblTacklesTitle", "Tackle Cards", 7380, "lblTackles", 9030, matchcolour::Red,
         matchcolour::White},
        {"lblOtherTitle", "Other Cards", 9780, "lblOther", 11430, matchcolour::Green,
         matchcolour::Black},
    }};
    // Title and number overlap by one pixel, so no gap shows between them: the first title ends at
    // 180 + 1665 = 1845 and its number starts at 1830. The pairs repeat every 2400 twips.
    for (const CountRow& row : kCounts) {
        ControlSpec title = label(row.title, {row.titleLeft, 1350, 1665, 285}, 9.75);
        title.caption = row.caption;
        ControlSpec count = label(row.count, {row.countLeft, 1350, 525, 285}, 9.75);
        count.caption = QStringLiteral("0");
        // Goes through pointers so that the changes reach the two local specs before they are
        // added.
        for (ControlSpec* spec : {&title, &count}) {
            spec->backColor = row.back;
            spec->foreColor = row.fore;
            spec->visible = false;
        }
        add(title);
        add(count);
    }

    // The 22 card places: nine above, nine below, two either side of the
    // commentary area. They are see-through, so a card's rounded corners show
    // the pitch it lies on rather than a square of the place's own colour.
    static constexpr std::array<int, 9> kRowLefts{405,  1665, 2925, 4185, 5445,
                                                  6705, 7965, 9225, 10485};
    auto card = [&add](int place, int left, int top) {
        add(ControlSpec{.name = indexedName("pic", place),
                        .kind = ControlKind::PictureBox,
                        .place = {left, top, 1245, 1815},
                        .transparent = true});
    };
    // One pass fills a column: i = 0 gives places 1 and 10, i = 8 gives places 9 and 18. Columns
    // are 1260 twips apart and a card is 1245 wide, which leaves one pixel between cards.
    for (int i = 0; i < 9; ++i) {
        card(1 + i, kRowLefts[i], 1695);
        card(10 + i, kRowLefts[i], 5310);
    }
    // These reuse the two outer columns on each side of kRowLefts. The space from 2925 to 9225
    // stays free for the commentary area, which is 6300 wide.
    card(19, 405, 3510);
    card(20, 1665, 3510);
    card(21, 9225, 3510);
    card(22, 10485, 3510);

    // The commentary area and its three lines.
    add(ControlSpec{.name = "shpBigScreen",
                    .kind = ControlKind::Shape,
                    .place = {2925, 3510, 6300, 1800},
                    .backColor = matchcolour::White});
    // The tops are 3870, 4275 and 4680, so the third line ends at 5100, inside the area's lower
    // edge at 5310. The middle line alone has a starting text.
    for (int line = 1; line <= 3; ++line) {
        ControlSpec text = label(indexedName("lblCommentary", line),
                                 {3015, 3870 + 405 * (line - 1), 6180, 420}, 12.75, false);
        text.transparent = true;
        text.foreColor = matchcolour::Black;
        if (line == 2)
            text.caption = QStringLiteral("Ready For Kick-Off");
        add(text);
    }

    // The command buttons stand mirrored along the bottom edge.
    const QString allOut = QStringLiteral("All Out Attack");
    const QString possession = QStringLiteral("Keep Possession");
    const QString offside = QStringLiteral("Break The Offside Trap");
    const QString sub = QStringLiteral("Substitution");
    const QString time = QStringLiteral("Play For Time");
    // Buttons stand 540 twips apart, 495 wide with a gap of 45. Substitution numbers fall towards
    // the middle on the left and rise away from it on the right, so number 1 is the innermost of
    // its group on both sides.
    add(commandButton("cmdAllOut(1)", 120, allOut));
    add(commandButton("cmdPossession(1)", 660, possession));
    add(commandButton("cmdOffside(1)", 1200, offside));
    add(commandButton("cmdSub1(4)", 1740, sub));
    add(commandButton("cmdSub1(3)", 2280, sub));
    add(commandButton("cmdSub1(2)", 2820, sub));
    add(commandButton("cmdSub1(1)", 3360, sub));
    add(commandButton("cmdTime(1)", 3900, time));
    add(tacticButton("cmdAttack(1)", 4470, 7245, QStringLiteral("Attacking")));
    add(tacticButton("cmdDefend(1)", 4470, 7515, QStringLiteral("Defensive")));
    {
        ControlSpec half = label("lblHalfNo", {5790, 7245, 615, 495}, 20.25);
        half.backColor = matchcolour::Yellow;
        half.foreColor = matchcolour::Black;
        half.visible = false;
        add(half);
    }
    add(tacticButton("cmdAttack(2)", 6450, 7245, QStringLiteral("Attacking")));
    add(tacticButton("cmdDefend(2)", 6450, 7515, QStringLiteral("Defensive")));
    add(commandButton("cmdTime(2)", 7800, time));
    add(commandButton("cmdSub2(1)", 8340, sub));
    add(commandButton("cmdSub2(2)", 8880, sub));
    add(commandButton("cmdSub2(3)", 9420, sub));
    add(commandButton("cmdSub2(4)", 9960, sub));
    add(commandButton("cmdOffside(2)", 10500, offside));
    add(commandButton("cmdPossession(2)", 11040, possession));
    add(commandButton("cmdAllOut(2)", 11580, allOut));

    // Boost bars grow from the outer edges towards the middle.
    for (int level = 1; level <= 8; ++level) {
        add(ControlSpec{.name = indexedName("shpBoost1", level),
                        .kind = ControlKind::Shape,
                        .place = {boostLeft(90, 3870, level), 7800, 555, 225},
                        .backColor = boostColour(1, level),
                        .visible = false});
        add(ControlSpec{.name = indexedName("shpBoost2", level),
                        .kind = ControlKind::Shape,
                        .place = {boostLeft(11555, 7770, level), 7800, 555, 225},
                        .backColor = boostColour(2, level),
                        .visible = false});
    }

    add(ControlSpec{.name = "cmdKickOff",
                    .kind = ControlKind::HoverCommand,
                    .place = {4470, 7875, 3255, 345},
                    .caption = QStringLiteral("Continue"),
                    .font = arial(12),
                    .foreColor = matchcolour::White,
                    .backColor = matchcolour::KickOffGrey,
                    .align = TextAlign::Centre});

    // These share the bottom strip with the button above them in the table: the left one ends at
    // 4395 and the right one starts at 7785, either side of it.
    for (int s = 1; s <= 2; ++s) {
        ControlSpec tactics =
            label(indexedName("lblTactics", s), {s == 1 ? 120 : 7785, 8100, 4275, 300}, 9.75);
        tactics.visible = false;
        add(tactics);
    }
    return rows;
}

} // namespace

std::span<const ControlSpec> matchLayout() {
    // Built on the first call and never changed afterwards, so the returned span stays valid until
    // the program's static objects are destroyed.
    static const std::vector<ControlSpec> rows = buildMatchLayout();
    return rows;
}

} // namespace kickdeck
