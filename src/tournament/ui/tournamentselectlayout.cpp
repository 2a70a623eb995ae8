/*
 * Builds the table of controls for the small championship select window: a title, two pictures
 * side by side, and a check box with its text in a separate label. The rows are built on the first
 * call and kept, and callers get a view of them. The screen looks the pictures, the box and its
 * label up by name, so a name changed here must change there too.
 */
#include "tournament/ui/tournamentselectlayout.h"

#include <vector>

#include "tournament/tournamentview.h"

namespace kickdeck {

namespace {

constexpr ColourValue kBlack = 0x00000000u;
constexpr ColourValue kWhite = 0x00FFFFFFu;

std::vector<ControlSpec> buildTournamentSelectLayout() {
    const FontSpec arial{.face = QStringLiteral("Arial"), .points = 8.25};
    std::vector<ControlSpec> rows;
    // Leaves 45 twips free on both sides of the 4560 wide window, so the centred text sits in its
    // middle.
    rows.push_back({.name = QStringLiteral("lblTitle"),
                    .kind = ControlKind::Label,
                    .place = {45, 180, 4470, 240},
                    .caption = QStringLiteral("Please select which stage you would like to start"),
                    .font = arial,
                    .foreColor = tournamentcolour::LightYellow,
                    .transparent = true,
                    .align = TextAlign::Centre});
    // The number in brackets is the one the screen asks for through indexedName, 1 or 2, and also
    // the championship the picture chooses.
    rows.push_back({.name = QStringLiteral("imgOption(1)"),
                    .kind = ControlKind::Image,
                    .place = {0, 675, 2250, 2775},
                    .stretch = true});
    rows.push_back({.name = QStringLiteral("imgOption(2)"),
                    .kind = ControlKind::Image,
                    .place = {2295, 675, 2250, 2775},
                    .stretch = true});
    // Just wide enough for the tick and without a caption; the label 30 twips to its right carries
    // the text.
    rows.push_back({.name = QStringLiteral("chkRandomize"),
                    .kind = ControlKind::CheckBox,
                    .place = {720, 3690, 240, 285},
                    .font = arial,
                    .foreColor = kWhite,
                    .backColor = kBlack});
    rows.push_back({.name = QStringLiteral("Label1"),
                    .kind = ControlKind::Label,
                    // Wider than designed, to the window's edge: the line
                    // must not wrap out of sight where fonts run wider.
                    .place = {990, 3735, 3540, 240},
                    .caption = QStringLiteral("Check this box to randomize the groups"),
                    .font = arial,
                    .foreColor = tournamentcolour::LightYellow,
                    .transparent = true});
    return rows;
}

} // namespace

std::span<const ControlSpec> tournamentSelectLayout() {
    // Static because the returned span only points into the vector.
    static const std::vector<ControlSpec> rows = buildTournamentSelectLayout();
    return rows;
}

} // namespace kickdeck
