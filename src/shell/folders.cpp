/*
 * Works out the program, pictures and cards folders from a starting directory and two small files
 * that each name a subfolder. The results go into one state object for the whole process, or into
 * one the caller passes. Each name is checked before it becomes part of a path.
 */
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
    return readSkinName(reader);
}

std::string readSkinName(ItemReader& reader) {
    std::string name = reader.readString();
    // The name becomes a folder below "pictures" or "cards": one plain name,
    // nothing that could lead elsewhere.
    if (!isPlainComponent(name))
        throw reader.error("one plain folder name, found " + quoteExcerpt(name));
    return name;
}

void ComputeFolders(ShellState& state, const std::filesystem::path& currentDir) {
    std::string dir = currentDir.generic_string();
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    // Both names are read before anything is assigned, so a bad cardset file cannot leave a new
    // backdrop beside old folders.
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
