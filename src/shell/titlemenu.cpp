/*
 * Stores the chosen mode in the mode file and the shell state, and builds the title screen's fixed
 * texts. chooseMode() calls writeModeFile() first, and an exception from there skips the
 * assignment, so ModeWord never runs ahead of the file.
 */
#include "shell/titlemenu.h"

#include "base/itemfile.h"
#include "base/paths.h"

#include <iterator>

namespace kickdeck {

void writeModeFile(const std::filesystem::path& programFolder, const std::string& modeWord) {
    ItemWriter out;
    out.addString(modeWord).endLine();
    out.save(resolvePath(programFolder, kModeFileName));
}

void chooseMode(ShellState& state, const std::string& modeWord) {
    writeModeFile(state.ProgramFolder, modeWord);
    state.ModeWord = modeWord;
}

std::string creditsText() {
    // The last entry is several adjacent literals that the language joins into one line; a comma
    // between them would split the paragraph.
    const char* const lines[] = {
        "Goalstack: VALO 2004 Edition",
        "v1.01",
        "",
        "Programming: The Kickdeck Team",
        "Artwork: The Kickdeck Artists",
        "With thanks to our friends at the club and all who tested the game for me",
        "",
        "The idea comes from an earlier football game played with cards, which kept us "
        "busy for many an evening. Thanks also to the author of the hover button control "
        "used in this game, here changed to stretch its bitmaps. This game is freeware - "
        "pass it around and enjoy it!",
    };
    // The first line goes in before the loop, so CR LF stands only between lines.
    std::string text = lines[0];
    for (size_t i = 1; i < std::size(lines); ++i)
        text += std::string("\r\n") + lines[i];
    return text;
}

std::string bannerText() {
    return "Kickdeck 2004 by the Kickdeck team - newer versions are found where you found this one";
}

} // namespace kickdeck
