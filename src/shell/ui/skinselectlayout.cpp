/*
 * Describes the cardset screen as rows of control specs, built on the first call and shared with
 * later callers through a span. Places are in twips, 15 to the pixel. The command table serves
 * twice: it supplies the button rows, and it gives skinPictureControl() the names for the pictures
 * that follow the boxes.
 */
#include "shell/ui/skinselectlayout.h"

#include <array>
#include <vector>

#include "shell/cardsets.h"

namespace kickdeck {

namespace {

// Red sits in the low byte and blue in the third, so 0x000000FF is red and 0x0000FFFF is yellow.
constexpr ColourValue kWhite = 0x00FFFFFFu;
constexpr ColourValue kLightYellow = 0x0080FFFFu;
constexpr ColourValue kYellow = 0x0000FFFFu;
constexpr ColourValue kRed = 0x000000FFu;

FontSpec arial(double points) {
    return FontSpec{.face = QStringLiteral("Arial"), .points = points};
}

// The name, author and description labels and their titles.
ControlSpec detailLabel(const char* name, TwipsRect place, const char* caption = "") {
    // The titles pass a caption; the labels beside them leave it out and stay blank until the
    // screen puts text in them.
    return ControlSpec{.name = QString::fromLatin1(name),
                       .kind = ControlKind::Label,
                       .place = place,
                       .caption = QString::fromLatin1(caption),
                       .font = arial(12),
                       .foreColor = syscolour::WindowText,
                       .backColor = syscolour::Window,
                       .border = true,
                       .align = TextAlign::Centre};
}

// Where the preview's boxes stand: four rows, each box numbered by the
// picture it shows.
struct BoxPlace {
    // The picture's number, not the box's position in the table: the fifth entry shows picture 15.
    int number;
    int left;
    int top;
};

// Boxes step 1350 twips across and 1890 down. The upper two rows hold five each and start at 4800,
// clear of the details on the left, which end at 1590 + 2865 = 4455; the lower two hold eight each
// from 720. Each number from 1 to 26 must appear once, as skinPictureControl() forms a name for
// any of them. An entry left out would still compile and leave a box numbered 0 at the top left
// corner.
constexpr std::array<BoxPlace, kCardsetPictureBoxes> kBoxes{{
    {1, 4800, 270},    {2, 6150, 270},   {3, 7500, 270},    {4, 8850, 270},   {15, 10200, 270},
    {5, 4800, 2160},   {6, 6150, 2160},  {7, 7500, 2160},   {8, 8850, 2160},  {13, 10200, 2160},
    {21, 720, 4050},   {22, 2070, 4050}, {25, 3420, 4050},  {9, 4770, 4050},  {10, 6120, 4050},
    {11, 7470, 4050},  {12, 8820, 4050}, {14, 10170, 4050}, {24, 720, 5940},  {26, 2070, 5940},
    {16, 3420, 5940},  {17, 4770, 5940}, {18, 6120, 5940},  {19, 7470, 5940}, {20, 8820, 5940},
    {23, 10170, 5940},
}};

// Only what differs between the commands is held here; their top and size are shared and set where
// the rows are built.
struct CommandPlace {
    const char* name;
    int left;
    const char* toolTip;
};

// Pictures 27 to 31 in order.
constexpr std::array<CommandPlace, 5> kCommands{{
    {"cmdAllOut", 3150, "All Out Attack"},
    {"cmdPossession", 4470, "Keep Possession"},
    {"cmdOffside", 5850, "Break The Offside Trap"},
    {"cmdSub1", 7200, "Substitution"},
    {"cmdTime", 8520, "Play For Time"},
}};

std::vector<ControlSpec> buildSkinSelectLayout() {
    std::vector<ControlSpec> rows;
    rows.push_back({.name = QStringLiteral("lblCardsetSelectTitle"),
                    .kind = ControlKind::Label,
                    .place = {90, 225, 4575, 390},
                    .caption = QStringLiteral("Cardset Select"),
                    .font = arial(15.75),
                    .foreColor = kLightYellow,
                    .transparent = true,
                    .align = TextAlign::Centre});
    rows.push_back({.name = QStringLiteral("cmbSkinSelect"),
                    .kind = ControlKind::ComboBox,
                    .place = {225, 765, 4215, 360},
                    .font = arial(9.75)});
    rows.push_back(detailLabel("lblNameTitle", {240, 1350, 1275, 315}, "Name"));
    rows.push_back(detailLabel("lblName", {1590, 1350, 2865, 315}));
    rows.push_back(detailLabel("lblAuthorTitle", {240, 1710, 1275, 315}, "Author"));
    rows.push_back(detailLabel("lblAuthor", {1590, 1710, 2865, 315}));
    rows.push_back(detailLabel("lblDescriptionTitle", {240, 2070, 1275, 315}, "Description"));
    rows.push_back(detailLabel("lblDescription", {1590, 2070, 2865, 1635}));
    // Each box is 83 by 121 pixels (1245 and 1815 twips). The lowest row ends at 5940 + 1815 =
    // 7755, above the commands at 7890.
    for (const BoxPlace& box : kBoxes)
        rows.push_back({.name = indexedName(QStringLiteral("pic"), box.number),
                        .kind = ControlKind::PictureBox,
                        .place = {box.left, box.top, 1245, 1815}});
    for (const CommandPlace& command : kCommands)
        rows.push_back({.name = QString::fromLatin1(command.name),
                        .kind = ControlKind::PictureButton,
                        .place = {command.left, 7890, 495, 495},
                        .backColor = kWhite,
                        .maskColor = kYellow,
                        .toolTip = QString::fromLatin1(command.toolTip)});
    rows.push_back({.name = QStringLiteral("cmdBack"),
                    .kind = ControlKind::HoverCommand,
                    .place = {720, 7965, 1995, 375},
                    .caption = QStringLiteral("Back"),
                    .font = arial(12),
                    .foreColor = kWhite,
                    .align = TextAlign::Centre});
    // Made hidden with its caption already set, so making it visible is enough to show the
    // message. It starts at 9180, to the right of the last command, which ends at 8520 + 495 =
    // 9015.
    rows.push_back({.name = QStringLiteral("lblError"),
                    .kind = ControlKind::Label,
                    .place = {9180, 7980, 2865, 315},
                    .caption = QStringLiteral("Error In Load!"),
                    .font = arial(12),
                    .foreColor = kWhite,
                    .backColor = kRed,
                    .border = true,
                    .align = TextAlign::Centre,
                    .visible = false});
    return rows;
}

} // namespace

std::span<const ControlSpec> skinSelectLayout() {
    // Static, so the rows live until the program ends and the returned span stays valid after the
    // call.
    static const std::vector<ControlSpec> rows = buildSkinSelectLayout();
    return rows;
}

// Picture 28 gives index 28 - 26 - 1 = 1, "cmdPossession"; picture 5 gives the indexed "pic" name.
// The number is not checked, so the caller must keep it within 1 to 31: a higher one would index
// past the command table.
QString skinPictureControl(int number) {
    if (number > kCardsetPictureBoxes)
        return QString::fromLatin1(
            kCommands[static_cast<size_t>(number - kCardsetPictureBoxes - 1)].name);
    return indexedName(QStringLiteral("pic"), number);
}

} // namespace kickdeck
