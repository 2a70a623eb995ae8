#include "editor/ui/teameditlayout.h"

#include <vector>

#include "editor/teameditview.h"

namespace kickdeck {

namespace {

constexpr ColourValue kWhite = colourValue(255, 255, 255);
constexpr ColourValue kYellow = colourValue(255, 255, 0);
constexpr ColourValue kBlack = colourValue(0, 0, 0);

TwipsRect px(int x, int y, int w, int h) {
    return TwipsRect::fromPixels(x, y, w, h);
}

FontSpec arial(double points) {
    return FontSpec{.face = QStringLiteral("Arial"), .points = points};
}

// The window's plain text (lists, rows, boxes) in the dialog size. Arial
// rather than the old dialog face: both come out as the same metric face,
// and naming it once spares start-up a second font lookup that finds the
// same file.
FontSpec dialogFont() {
    return arial(8.25);
}

// A bordered label on the window's own colours: the list rows and the
// captions of the edit boxes.
ControlSpec boxed(const QString& name, TwipsRect place, const QString& caption, FontSpec font) {
    return ControlSpec{.name = name,
                       .kind = ControlKind::Label,
                       .place = place,
                       .caption = caption,
                       .font = std::move(font),
                       .foreColor = syscolour::WindowText,
                       .backColor = syscolour::Window,
                       .border = true,
                       .align = TextAlign::Centre};
}

// Yellow words straight on the backdrop.
ControlSpec note(const char* name, TwipsRect place, const char* caption, double points) {
    return ControlSpec{.name = QString::fromLatin1(name),
                       .kind = ControlKind::Label,
                       .place = place,
                       .caption = QString::fromLatin1(caption),
                       .font = arial(points),
                       .foreColor = kYellow,
                       .transparent = true};
}

ControlSpec textBox(const QString& name, TwipsRect place) {
    return ControlSpec{.name = name,
                       .kind = ControlKind::TextBox,
                       .place = place,
                       .font = dialogFont(),
                       .border = true};
}

std::vector<ControlSpec> buildTeamEditLayout() {
    std::vector<ControlSpec> rows;
    rows.push_back({.name = QStringLiteral("cmbCountry"),
                    .kind = ControlKind::ComboBox,
                    .place = px(9, 6, 166, 21),
                    .font = dialogFont()});
    rows.push_back({.name = QStringLiteral("cmbDivision"),
                    .kind = ControlKind::ComboBox,
                    .place = px(180, 6, 166, 21),
                    .font = dialogFont()});

    for (int k = 1; k <= kEditorRows; ++k) {
        const int top = 67 + 18 * (k - 1);
        ControlSpec name = boxed(indexedName(QStringLiteral("lblTeamName"), k),
                                 px(32, top, 253, 18), {}, dialogFont());
        name.visible = false;
        rows.push_back(name);
        ControlSpec skill = boxed(indexedName(QStringLiteral("lblSkill"), k), px(296, top, 34, 18),
                                  {}, dialogFont());
        skill.visible = false;
        rows.push_back(skill);
    }

    const std::pair<const char*, const char*> captions[] = {
        {"lblTeamNameCaption", "Team Name"},     {"lblSkillCaption", "Team Skill"},
        {"lblCoefficientCaption", "Team Size"},  {"lblBackColourCaption", "Back Colour"},
        {"lblForeColourCaption", "Font Colour"},
    };
    const int captionTops[] = {67, 97, 127, 184, 280};
    for (size_t i = 0; i < 5; ++i)
        rows.push_back(boxed(QString::fromLatin1(captions[i].first),
                             px(424, captionTops[i], 133, 19),
                             QString::fromLatin1(captions[i].second), arial(12)));

    rows.push_back(textBox(QStringLiteral("txtTeamName"), px(571, 67, 175, 19)));
    rows.push_back(textBox(QStringLiteral("txtSkill"), px(571, 97, 175, 19)));
    rows.push_back(textBox(QStringLiteral("txtCoefficient"), px(571, 127, 175, 19)));

    for (const auto& [name, top] :
         {std::pair{"shpBackColour", 160}, std::pair{"shpForeColour", 253}})
        rows.push_back({.name = QString::fromLatin1(name),
                        .kind = ControlKind::Shape,
                        .place = px(574, top, 43, 73),
                        .foreColor = kBlack,
                        .backColor = kWhite,
                        .border = true});

    const char* const parts[] = {"Red (0-255)", "Green (0-255)", "Blue (0-255)"};
    const int backLabelTops[] = {162, 189, 216};
    const int backBoxTops[] = {160, 187, 214};
    const int foreLabelTops[] = {258, 285, 312};
    const int foreBoxTops[] = {253, 280, 307};
    for (int i = 0; i < 3; ++i) {
        const std::string backLabel = "Label" + std::to_string(2 + i);
        const std::string foreLabel = "Label" + std::to_string(5 + i);
        rows.push_back(note(backLabel.c_str(), px(624, backLabelTops[i], 85, 19), parts[i], 9.75));
        rows.push_back(textBox(indexedName(QStringLiteral("txtBackColour"), i + 1),
                               px(712, backBoxTops[i], 34, 19)));
        rows.push_back(note(foreLabel.c_str(), px(624, foreLabelTops[i], 85, 19), parts[i], 9.75));
        rows.push_back(textBox(indexedName(QStringLiteral("txtForeColour"), i + 1),
                               px(712, foreBoxTops[i], 34, 19)));
    }

    rows.push_back({.name = QStringLiteral("cmdSubmit"),
                    .kind = ControlKind::HoverCommand,
                    .place = px(543, 351, 91, 22),
                    .caption = QStringLiteral("Submit"),
                    .font = arial(9.75),
                    .foreColor = kWhite,
                    .align = TextAlign::Centre});

    // 17 pixels wider than designed: with the metric-compatible face the
    // sentence needs 446 pixels and would otherwise lose its last word to a
    // second line.
    rows.push_back(note("Label1", px(216, 546, 450, 19),
                        "Note: Do not edit the ordering of the teams as it will disrupt the "
                        "fixtures and seeding process",
                        8.25));
    return rows;
}

} // namespace

std::span<const ControlSpec> teamEditLayout() {
    static const std::vector<ControlSpec> rows = buildTeamEditLayout();
    return rows;
}

} // namespace kickdeck
