/*
 * Describes the title screen as rows of control specs, built on the first call and shared through
 * a span. The picture and the banner come first, then the menu buttons, which share one look
 * through a helper. titleButtons() repeats the button names on their own for callers that treat
 * the buttons alike, so a button added or renamed in one list must be changed in the other.
 */
#include "shell/ui/titlelayout.h"

#include <vector>

#include "shell/titlemenu.h"

namespace kickdeck {

namespace {

constexpr ColourValue kWhite = 0x00FFFFFFu;
constexpr ColourValue kLightYellow = 0x0080FFFFu;

ControlSpec menuButton(const char* name, TwipsRect place, const char* caption) {
    return ControlSpec{.name = QString::fromLatin1(name),
                       .kind = ControlKind::HoverCommand,
                       .place = place,
                       .caption = QString::fromLatin1(caption),
                       .font = {.face = QStringLiteral("Arial"), .points = 14.25},
                       .foreColor = kWhite,
                       .align = TextAlign::Centre};
}

std::vector<ControlSpec> buildTitleLayout() {
    std::vector<ControlSpec> rows;
    rows.push_back({.name = QStringLiteral("imgTitle"),
                    .kind = ControlKind::Image,
                    .place = {3070, 610, 6015, 600},
                    .stretch = true});
    // The banner runs under the bottom row of buttons, so it comes first and
    // the buttons stand over its ends.
    rows.push_back({.name = QStringLiteral("lblBanner"),
                    .kind = ControlKind::Label,
                    .place = {-75, 8145, 12225, 255},
                    .caption = QString::fromStdString(bannerText()),
                    .font = {.face = QStringLiteral("Arial"), .points = 8.25},
                    .foreColor = kLightYellow,
                    .transparent = true,
                    .align = TextAlign::Centre});
    // The upper row leaves 30 twips between buttons: this one ends at 135 + 2220 = 2355 and the
    // next starts at 2385.
    rows.push_back(menuButton("cmdHelp", {135, 7605, 2220, 405}, "View Readme"));
    rows.push_back(menuButton("cmdTournament", {2385, 7605, 3705, 405}, "Start VALO 2004"));
    rows.push_back(menuButton("cmdNewFriendly", {6120, 7605, 3660, 405}, "Friendly Match"));
    rows.push_back(menuButton("cmdAbout", {9810, 7605, 2220, 405}, "Credits"));
    // The lower row uses just the outer columns of the upper one, so the banner shows between 2355
    // and 9810.
    rows.push_back(menuButton("cmdSelectSkin", {135, 8055, 2220, 405}, "Select Cardset"));
    rows.push_back(menuButton("cmdQuit", {9810, 8055, 2220, 405}, "Quit"));
    return rows;
}

} // namespace

std::span<const ControlSpec> titleLayout() {
    // The banner text is fetched once, when the rows are built; later calls return the same text.
    static const std::vector<ControlSpec> rows = buildTitleLayout();
    return rows;
}

std::span<const char* const> titleButtons() {
    // Static, since the returned span only points at this array.
    static const char* const names[] = {"cmdHelp",  "cmdTournament", "cmdNewFriendly",
                                        "cmdAbout", "cmdSelectSkin", "cmdQuit"};
    return names;
}

} // namespace kickdeck
