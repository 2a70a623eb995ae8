#include "shell/skinselect.h"

#include <algorithm>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"

namespace kickdeck {

SkinSelect::SkinSelect(ShellState& shell, CardPictures& pictures, Messages& messages)
    : shell_(shell), pictures_(pictures), messages_(messages) {}

void SkinSelect::Load() {
    currentCardsFolder_ = shell_.CardsFolder;
    inForceName_ = cardsetNameOf(currentCardsFolder_);
    try {
        currentName_ = readCardsetName(shell_.ProgramFolder);
    } catch (const FileError& error) {
        // Without a current name the first cardset is previewed, and made
        // current if it loads, which mends the file.
        messages_.error(error.what());
        currentName_.clear();
    }

    cardsFolder_ = resolvePath(shell_.ProgramFolder, kCardsFolderName);
    try {
        view_.cmbSkinSelect = listCardsets(cardsFolder_);
    } catch (const FileError& error) {
        messages_.error(error.what());
        view_.cmbSkinSelect.clear();
    }
    const std::vector<std::string>& list = view_.cmbSkinSelect;
    if (list.empty()) {
        if (std::filesystem::is_directory(cardsFolder_))
            messages_.error("Folder \"" + cardsFolder_.generic_string() +
                            "\": there is no cardset to choose from; the cards stay as they are.");
        view_.ListIndex = -1;
        return;
    }
    const auto found = std::find(list.begin(), list.end(), currentName_);
    cmbSkinSelectClick(found == list.end() ? 0 : static_cast<int>(found - list.begin()));
}

void SkinSelect::cmbSkinSelectClick(int index) {
    if (index < 0 || index >= static_cast<int>(view_.cmbSkinSelect.size()))
        return;
    preview(index);
    const std::string name = view_.cmbSkinSelect[static_cast<size_t>(index)];
    if (loadOk_ && !makeCurrent(name) && isCardsetName(name))
        showInForce();
}

namespace {

// The tool tip of "Error In Load!": which pictures failed, a few by name.
std::string failedPictures(const SkinSelectView& view, const std::string& cardsFolder) {
    constexpr int kNamed = 8;
    const auto files = cardsetPictureFiles();
    std::vector<std::string> failed;
    for (int no = 1; no <= kCardsetPictureCount; ++no)
        if (!view.pictureLoaded[static_cast<size_t>(no)])
            failed.emplace_back(files[static_cast<size_t>(no)]);
    if (static_cast<int>(failed.size()) == kCardsetPictureCount)
        return "None of the " + std::to_string(kCardsetPictureCount) + " pictures loaded from " +
               cardsFolder;
    std::string text =
        failed.size() == 1 ? "This picture did not load:" : "These pictures did not load:";
    for (size_t i = 0; i < failed.size() && i < static_cast<size_t>(kNamed); ++i)
        text += "\n" + failed[i];
    if (failed.size() > static_cast<size_t>(kNamed))
        text += "\nand " + std::to_string(failed.size() - kNamed) + " more";
    return text;
}

} // namespace

void SkinSelect::preview(int index) {
    view_.ListIndex = index;
    const std::string& name = view_.cmbSkinSelect[static_cast<size_t>(index)];
    shell_.CardsFolder = (cardsFolder_ / name).generic_string() + "/";
    loadOk_ = true;
    pictures_.clear();
    view_.pictureLoaded.fill(false);
    const std::filesystem::path folder = shell_.CardsFolder;
    const auto files = cardsetPictureFiles();
    for (int no = 1; no <= kCardsetPictureCount; ++no) {
        const bool loaded = pictures_.load(no, resolvePath(folder, files[static_cast<size_t>(no)]));
        view_.pictureLoaded[static_cast<size_t>(no)] = loaded;
        loadOk_ = loadOk_ && loaded;
    }
    view_.lblErrorVisible = !loadOk_;
    view_.lblErrorToolTip = loadOk_ ? std::string() : failedPictures(view_, shell_.CardsFolder);
    readDetails();
}

bool SkinSelect::makeCurrent(const std::string& name) {
    const std::string problem = cardsetNameProblem(name);
    if (!problem.empty()) {
        // Listed, so the player can see it, but refused like a cardset
        // that does not load.
        messages_.error("Folder \"" + shell_.CardsFolder +
                        "\": this cardset cannot be chosen, as " + problem + ".");
        view_.lblErrorVisible = true;
        view_.lblErrorToolTip = "This cardset cannot be chosen: " + problem + ".";
        return false;
    }
    // A file kept read-only already names its cardset; only another one
    // would need it rewritten.
    if (name != currentName_ || !isCardsetFileReadOnly(shell_.ProgramFolder)) {
        try {
            writeCardsetFile(shell_.ProgramFolder, name);
        } catch (const FileError& error) {
            // The old file is intact, so the current cardset stays as it was.
            messages_.error(error.what());
            return false;
        }
    }
    currentName_ = name;
    currentCardsFolder_ = shell_.CardsFolder;
    inForceName_ = name;
    return true;
}

void SkinSelect::showInForce() {
    const std::vector<std::string>& list = view_.cmbSkinSelect;
    const auto found = std::find(list.begin(), list.end(), inForceName_);
    if (found != list.end() && found - list.begin() != view_.ListIndex)
        preview(static_cast<int>(found - list.begin()));
}

void SkinSelect::readDetails() {
    // All three items or none: a broken file leaves the labels as they were.
    try {
        CardsetDetails details = readCardsetDetails(std::filesystem::path(shell_.CardsFolder));
        view_.lblName = std::move(details.name);
        view_.lblAuthor = std::move(details.author);
        view_.lblDescription = std::move(details.description);
    } catch (const FileError&) {
    }
}

void SkinSelect::cmdBackClick() {
    // The title recomputes the folders from the cardset file; should that
    // fail it keeps what is here, which must not be a cardset that did not
    // load.
    shell_.CardsFolder = currentCardsFolder_;
}

} // namespace kickdeck
