#include "folders.h"

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"

namespace kickdeck {

ShellState& shellState() {
    static ShellState state;
    return state;
}

std::string readSkinName(const std::filesystem::path& programFolder, const char* fileName) {
    const auto path = resolvePath(programFolder, std::string("Files\\") + fileName);
    ItemReader reader = ItemReader::open(path);
    std::string name = reader.readString();
    if (!isPlainComponent(name))
        throw FileError(path.string(), 1, "one plain folder name, found \"" + name + "\"");
    return name;
}

void ComputeFolders(ShellState& state, const std::filesystem::path& currentDir) {
    std::string dir = currentDir.generic_string();
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    const std::string backdrop = readSkinName(dir, "SkinBackdrop.txt");
    const std::string cardset = readSkinName(dir, "SkinCards.txt");
    state.ProgramFolder = dir;
    state.PicturesFolder = resolvePath(dir, "pictures/" + backdrop).generic_string() + "/";
    state.CardsFolder = resolvePath(dir, "cards/" + cardset).generic_string() + "/";
}

void ComputeFolders() {
    ComputeFolders(shellState(), std::filesystem::current_path());
}

} // namespace kickdeck
