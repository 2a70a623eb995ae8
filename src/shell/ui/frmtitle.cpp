/*
 * Builds the title window from its layout table, then loads the pictures and turns each button's
 * click into a signal of the window. The controls are made first, since picture loading and wiring
 * both find them by design name. Each picture load is attempted on its own, with loadErrors_ as
 * the list that takes its error.
 */
#include "shell/ui/frmtitle.h"

#include "shell/ui/titlelayout.h"
#include "widgets/hovercommand.h"
#include "widgets/imagebox.h"
#include "widgets/pictures.h"

namespace kickdeck {

FrmTitle::FrmTitle(const ShellState& shell, QWidget* parent)
    : ScreenWindow(QStringLiteral("KICKDECK 2004"), kTitleWidthTwips, kTitleHeightTwips, parent) {
    setObjectName(QStringLiteral("frmTitle"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls(this, titleLayout());
    loadPictures(shell);

    // Pairs each design name with the signal it raises. The click is connected signal to signal,
    // so it is passed on with no slot between. A name here must match its row in titleLayout(), or
    // the lookup has no button to find.
    const std::pair<const char*, void (FrmTitle::*)()> wiring[] = {
        {"cmdHelp", &FrmTitle::cmdHelpClicked},
        {"cmdTournament", &FrmTitle::cmdTournamentClicked},
        {"cmdNewFriendly", &FrmTitle::cmdNewFriendlyClicked},
        {"cmdAbout", &FrmTitle::cmdAboutClicked},
        {"cmdSelectSkin", &FrmTitle::cmdSelectSkinClicked},
        {"cmdQuit", &FrmTitle::cmdQuitClicked},
    };
    for (const auto& [name, signal] : wiring)
        connect(button(name), &HoverCommand::Click, this, signal);
}

HoverCommand* FrmTitle::button(const char* designName) const {
    return findControl<HoverCommand>(this, QString::fromLatin1(designName));
}

void FrmTitle::loadPictures(const ShellState& shell) {
    const std::filesystem::path folder = shell.PicturesFolder;
    auto attempt = [this](auto&& load) { attemptPictureLoad(loadErrors_, load); };
    attempt([&] { setBackgroundPicture(loadPicture(folder, QStringLiteral("Back1.jpg"))); });
    attempt([&] {
        auto* picture = findControl<ImageBox>(this, QStringLiteral("imgTitle"));
        picture->setAccessibleName(QStringLiteral("KICKDECK 2004"));
        picture->setPicture(loadPicture(folder, QStringLiteral("title.gif")));
    });
    // The load comes before the loop, so when it throws no button has been changed.
    attempt([&] {
        // One picture for all six buttons, loaded once.
        const HoverPicture back = HoverPicture::load(folder, QStringLiteral("OptionBack.bmp"));
        for (const char* name : titleButtons())
            button(name)->setBGPicture(back);
    });
}

} // namespace kickdeck
