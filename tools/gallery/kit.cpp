// The screen kit page: every control kind built from one layout table.

#include <QComboBox>
#include <QPainter>

#include "gallery.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/layout.h"
#include "widgets/picturebutton.h"
#include "widgets/screenwindow.h"

namespace kickdeck::gallery {
namespace {

// Squares of 8 by 8. As x and y are multiples of 8, (x + y) / 8 is column plus row, and its parity
// picks the colour: (8, 0) gives 1, the darker green, and (8, 8) gives 2, the lighter.
QImage checkerboard(int w, int h) {
    QImage image = standInPicture(w, h);
    QPainter p(&image);
    for (int y = 0; y < h; y += 8)
        for (int x = 0; x < w; x += 8)
            p.fillRect(x, y, 8, 8, ((x + y) / 8) % 2 ? QColor(30, 90, 40) : QColor(40, 110, 50));
    return image;
}

QImage clockPicture() {
    QImage image = standInPicture(24, 24);
    image.fill(QColor(255, 255, 0)); // keyed out by the button's mask colour
    QPainter p(&image);
    // Blended edge pixels would no longer equal the mask colour and would stay behind as a
    // yellowish fringe. Keep the fill above equal to the maskColor of the cmdTime buttons in the
    // table.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(200, 40, 40));
    // With a pen 2 wide the outline still stays clear of the picture's border, so yellow remains
    // all round it.
    p.drawEllipse(3, 3, 17, 17);
    p.drawLine(12, 12, 12, 6);
    p.drawLine(12, 12, 16, 12);
    return image;
}

// Builds the controls from the table first, then looks some of them up by name to give them
// pictures and a list entry, and grabs the window at the end. The window and its controls live
// only for this call; the image is what remains.
QImage renderKit(const Context& context) {
    // Red is in the lowest byte and blue in the third, the reverse of the usual web notation: red
    // 255, green 255, blue 128.
    const ColourValue lightYellow = 0x0080FFFF;
    // Places are left, top, width and height in twips, 15 to a pixel, so 4200 by 555 is 280 by 37
    // pixels; fromPixels converts for the two inputs given in pixels. Fields left out keep
    // ControlSpec's defaults, and those given must follow its declaration order, as C++ requires
    // of designated initialisers. The colours of lblLeague(1) have the top bit set, which marks a
    // system colour instead of a red, green and blue mix.
    const std::vector<ControlSpec> table = {
        {.name = "lblTeamName(1)",
         .kind = ControlKind::Label,
         .place = {150, 150, 4200, 555},
         .caption = "Freedonia",
         .font = {"Arial", 21.75},
         .foreColor = colourValue(255, 255, 255),
         .backColor = colourValue(0, 70, 160),
         .border = true,
         .align = TextAlign::Centre},
        {.name = "lblScore(1)",
         .kind = ControlKind::Label,
         .place = {4380, 150, 645, 555},
         .caption = "2",
         .font = {"Arial", 21.75},
         .border = true,
         .align = TextAlign::Centre},
        {.name = "lblInfo",
         .kind = ControlKind::Label,
         .place = {150, 900, 4875, 405},
         .caption = "Transparent, light yellow",
         .font = {"Arial", 15.75},
         .foreColor = lightYellow,
         .transparent = true},
        {.name = "Label1",
         .kind = ControlKind::Label,
         .place = {150, 1380, 4875, 465},
         .caption = "Click a group of teams from the left hand side of the screen to view them",
         .font = {"MS Sans Serif", 9.75},
         .foreColor = lightYellow,
         .transparent = true},
        {.name = "lblLeague(1)",
         .kind = ControlKind::Label,
         .place = {150, 1950, 3300, 360},
         .caption = "Window colours",
         .font = {"Arial", 14.25},
         .foreColor = 0x80000008,
         .backColor = 0x80000005,
         .border = true,
         .align = TextAlign::Centre},
        {.name = "shpShirt",
         .kind = ControlKind::Shape,
         .place = {3600, 1950, 735, 240},
         .backColor = colourValue(200, 0, 0),
         .border = true},
        {.name = "shpShorts",
         .kind = ControlKind::Shape,
         .place = {3600, 2220, 735, 240},
         .backColor = colourValue(255, 255, 255),
         .border = true},
        {.name = "imgStretched",
         .kind = ControlKind::Image,
         .place = {150, 2550, 1200, 600},
         .stretch = true},
        {.name = "picBox",
         .kind = ControlKind::PictureBox,
         .place = {1500, 2550, 1200, 600},
         .backColor = colourValue(255, 255, 255),
         .border = true},
        {.name = "cmdTime(1)",
         .kind = ControlKind::PictureButton,
         .place = {2850, 2600, 495, 495},
         .backColor = colourValue(255, 255, 255),
         .maskColor = colourValue(255, 255, 0),
         .toolTip = "Play For Time"},
        {.name = "cmdTime(2)",
         .kind = ControlKind::PictureButton,
         .place = {3450, 2600, 495, 495},
         .backColor = colourValue(255, 255, 255),
         .enabled = false,
         .maskColor = colourValue(255, 255, 0)},
        {.name = "cmdAttack(1)",
         .kind = ControlKind::PictureButton,
         .place = {4050, 2600, 1275, 255},
         .caption = "Attacking",
         .font = {"Arial", 8.25},
         .backColor = colourValue(255, 255, 255)},
        {.name = "txtTeamName",
         .kind = ControlKind::TextBox,
         .place = TwipsRect::fromPixels(10, 220, 175, 19),
         .caption = "Freedonia",
         .border = true},
        {.name = "cmbCountry",
         .kind = ControlKind::ComboBox,
         .place = TwipsRect::fromPixels(195, 220, 166, 21)},
        {.name = "chkRandomize",
         .kind = ControlKind::CheckBox,
         .place = {150, 3750, 4000, 285},
         .caption = "Check this box to randomize the groups",
         .foreColor = colourValue(255, 255, 255),
         .transparent = true},
        {.name = "cmdBack",
         .kind = ControlKind::HoverCommand,
         .place = {150, 4200, 1500, 405},
         .caption = "Back",
         .font = {"Arial", 12},
         .foreColor = colourValue(255, 255, 255),
         .align = TextAlign::Centre},
        {.name = "cmdConfirm",
         .kind = ControlKind::HoverCommand,
         .place = {1800, 4200, 1500, 405},
         .caption = "Continue",
         .font = {"Arial", 12},
         .foreColor = colourValue(255, 255, 255),
         .align = TextAlign::Centre,
         .enabled = false},
    };
    // 5400 by 4800 twips is 360 by 320 pixels, the size passed to checkerboard below. Controls in
    // the table have to fit within it: the widest row ends at 4050 + 1275 = 5325.
    ScreenWindow window(QStringLiteral("Kit"), 5400, 4800);
    QImage back = context.picture(QStringLiteral("Back1.jpg"));
    window.setBackgroundPicture(back.isNull() ? checkerboard(360, 320) : back);
    // Must run before any findControl below, since it creates the controls they look for.
    buildControls(&window, table);

    QImage option = context.picture(QStringLiteral("OptionBack.bmp"));
    if (option.isNull()) {
        // 100 by 27 is the pixel size of both HoverCommands, 1500 by 405 twips. One flat colour
        // has no detail to lose, so the screen's ratio does not matter here.
        option = QImage(100, 27, QImage::Format_RGB32);
        option.fill(QColor(20, 40, 110));
    }
    // These names, like those below, must match the table exactly, index in brackets included,
    // because the control found is used at once without a check. One of the pair is enabled and
    // the other disabled, so both states show over the same picture.
    for (const char* name : {"cmdBack", "cmdConfirm"})
        findControl<HoverCommand>(&window, name)->setBGPicture(HoverPicture::fromImage(option));
    // Both boxes are 80 by 40 pixels and get the same 24 by 24 clock, but only imgStretched has
    // `stretch` set, so the page shows the two ways side by side.
    findControl<ImageBox>(&window, "imgStretched")->setPicture(clockPicture());
    findControl<ImageBox>(&window, "picBox")->setPicture(clockPicture());
    for (const char* name : {"cmdTime(1)", "cmdTime(2)"})
        findControl<PictureButton>(&window, name)->setPicture(clockPicture());
    // The first item added to an empty combo box becomes the current one, so the box shows this
    // text without a further call.
    findControl<QComboBox>(&window, "cmbCountry")->addItem(QStringLiteral("International"));
    return grabWidget(window);
}

// Constructing this object is what lists the page, so it has to stay at file scope.
const Registration
    page(QStringLiteral("kit"),
         QStringLiteral("labels, shapes, images, picture buttons and inputs from a layout table"),
         renderKit);

} // namespace
} // namespace kickdeck::gallery
