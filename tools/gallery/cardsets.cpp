// The cardset screen with each delivered cardset, and with one whose
// pictures are not all there. Each page runs in a scratch program folder
// holding copies of the cardsets, since choosing a cardset rewrites the
// cardset file and the game folder must stay as the build left it.

#include <filesystem>
#include <fstream>

#include <QComboBox>
#include <QTemporaryDir>

#include "base/paths.h"
#include "gallery.h"
#include "shell/ui/frmskinselect.h"
#include "support/recordingmessages.h"
#include "widgets/layout.h"

namespace kickdeck::gallery {
namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A program folder with the delivered cardsets and, if asked, a copy of the
// second one with some pictures taken away.
fs::path scratchFolder(const Context& context, const QTemporaryDir& dir, bool withBroken) {
    const fs::path program(dir.path().toStdString());
    fs::create_directories(program / "Files");
    writeText(program / "Files" / "SkinCards.txt", "\"Classic\"\r\n");
    const fs::path cards = resolvePath(context.gameFolder, "cards");
    fs::copy(cards, program / "cards", fs::copy_options::recursive);
    if (withBroken) {
        const fs::path broken = program / "cards" / "Unfinished";
        fs::copy(resolvePath(cards, "Floodlight"), broken, fs::copy_options::recursive);
        for (const char* gone : {"PassCard.gif", "3Skill.gif", "Time.bmp"})
            fs::remove(resolvePath(broken, gone));
        writeText(resolvePath(broken, "Details.txt"),
                  "\"Unfinished\",\"A Work In Progress\",\"Three of its pictures are still "
                  "to be drawn.\"\r\n");
    }
    return program;
}

QImage renderWith(const Context& context, const QString& pick, bool withBroken) {
    QTemporaryDir dir;
    const fs::path program = scratchFolder(context, dir, withBroken);
    ShellState shell;
    shell.ProgramFolder = program.generic_string() + "/";
    shell.PicturesFolder = context.picturesFolder().generic_string() + "/";
    shell.CardsFolder = (program / "cards" / "Classic").generic_string() + "/";
    test::RecordingMessages messages;
    FrmSkinSelect screen(shell, messages);
    screen.setAttribute(Qt::WA_DeleteOnClose, false);
    // Picked from the list as a player would.
    auto* list = findControl<QComboBox>(&screen, QStringLiteral("cmbSkinSelect"));
    const int index = list->findText(pick);
    if (index >= 0 && index != list->currentIndex()) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    screen.show();
    QImage image = grabWidget(screen);
    screen.hide();
    return image;
}

const Registration classic("skinselect-classic", "Cardset screen with the Classic cardset",
                           [](const Context& c) { return renderWith(c, "Classic", false); });
const Registration floodlight("skinselect-floodlight", "Cardset screen with the Floodlight cardset",
                              [](const Context& c) { return renderWith(c, "Floodlight", false); });
const Registration broken("skinselect-broken",
                          "Cardset screen with a cardset missing three pictures",
                          [](const Context& c) { return renderWith(c, "Unfinished", true); });

} // namespace
} // namespace kickdeck::gallery
