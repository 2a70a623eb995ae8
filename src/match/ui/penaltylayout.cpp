/*
 * Builds the table of controls for the penalty screen, with places in twips and starting states.
 * buildPenaltyLayout appends the rows and takes the twelve target places from targetPlace, which
 * other code can call for the same positions. penaltyLayout builds the table once and returns a
 * read-only view of it. The row names are what the screen uses to find its controls.
 */
#include "match/ui/penaltylayout.h"

#include <array>
#include <vector>

#include "base/colour.h"

namespace kickdeck {

namespace {

constexpr int kTargetSize = 675;
constexpr ColourValue kWhite = colourValue(255, 255, 255);
constexpr ColourValue kPaleYellow = colourValue(255, 255, 128);

FontSpec arial(double points) {
    return FontSpec{.face = QStringLiteral("Arial"), .points = points};
}

std::vector<ControlSpec> buildPenaltyLayout() {
    std::vector<ControlSpec> rows;
    rows.push_back({.name = "lblInfo",
                    .kind = ControlKind::Label,
                    .place = {1230, 180, 6540, 600},
                    .caption = QStringLiteral("Penalty Kick"),
                    .font = arial(24),
                    .foreColor = kPaleYellow,
                    .transparent = true,
                    .align = TextAlign::Centre});
    // Targets start hidden and without a picture. The number in the name is the one passed to
    // targetPlace, so the two must keep the same order.
    for (int place = 1; place <= 12; ++place)
        rows.push_back({.name = indexedName("lblTarget", place),
                        .kind = ControlKind::Image,
                        .place = targetPlace(place),
                        .visible = false});
    // The ball is as large as a target and shares the left edge 4355 with the middle column of the
    // goal, so it lies straight below it.
    rows.push_back({.name = "imgBall",
                    .kind = ControlKind::Image,
                    .place = {4355, 7830, kTargetSize, kTargetSize}});
    rows.push_back({.name = "lblInstruct",
                    .kind = ControlKind::Label,
                    .place = {735, 6705, 7575, 285},
                    .font = arial(9.75),
                    .border = true,
                    .align = TextAlign::Centre});
    for (int s = 1; s <= 2; ++s)
        rows.push_back({.name = indexedName("lblScore", s),
                        .kind = ControlKind::Label,
                        .place = {s == 1 ? 1860 : 6900, 7275, 600, 405},
                        .caption = QStringLiteral("0"),
                        .font = arial(18),
                        .border = true,
                        .align = TextAlign::Centre,
                        .visible = false});
    rows.push_back({.name = "cmdKick",
                    .kind = ControlKind::HoverCommand,
                    .place = {3360, 7290, 2535, 405},
                    .caption = QStringLiteral("Kick!"),
                    .font = arial(12),
                    .foreColor = kWhite,
                    .align = TextAlign::Centre});
    // Lies across the ball's place and is transparent, so its background does not cover the ball.
    // It has no caption until the game supplies one.
    rows.push_back({.name = "lblResult",
                    .kind = ControlKind::Label,
                    .place = {2565, 7950, 4245, 420},
                    .font = arial(18),
                    .foreColor = kWhite,
                    .transparent = true,
                    .align = TextAlign::Centre});
    return rows;
}

} // namespace

TwipsRect targetPlace(int place) {
    // Wide left, over the bar, wide right, then the goal's three rows.
    static constexpr std::array<std::array<int, 2>, 12> kPlaces{{
        {595, 4635},
        {4320, 2655},
        {7840, 4635},
        {1855, 3750},
        {4355, 3750},
        {6605, 3750},
        {1855, 4715},
        {4355, 4715},
        {6605, 4715},
        {1855, 5635},
        {4355, 5635},
        {6605, 5635},
    }};
    // `place` must be 1 to 12, as the index is not checked. Place 5 reads entry 4 and gives left
    // 4355, top 3750, the middle of the goal's top row.
    const auto& at = kPlaces[static_cast<size_t>(place - 1)];
    return {at[0], at[1], kTargetSize, kTargetSize};
}

std::span<const ControlSpec> penaltyLayout() {
    // The span points into this static table, so callers may keep it without owning a copy.
    static const std::vector<ControlSpec> rows = buildPenaltyLayout();
    return rows;
}

} // namespace kickdeck
