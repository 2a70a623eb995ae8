#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/messages.h"
#include "shell/cardpictures.h"
#include "shell/folders.h"
#include "shell/skinselectview.h"

namespace kickdeck {

// The logic of the cardset screen: the list of cardsets, the preview of the
// one selected and the choice of the current cardset, which is the one named
// in the cardset file. A cardset becomes current only when every one of its
// pictures loads. While the screen is open CardsFolder names the cardset on
// show; Back puts it back to the current one.
//
// Problems with the folder or the cardset file are told through Messages and
// leave the screen usable; a cardset that fails to load is shown by the
// screen's own "Error In Load!" and is not a message.
class SkinSelect {
  public:
    SkinSelect(ShellState& shell, CardPictures& pictures, Messages& messages);

    // Reads the current name, lists the cardsets and selects the current one
    // (or the first), which previews it.
    void Load();
    // A selection in the list, by the player or by Load.
    void cmbSkinSelectClick(int index);
    void cmdBackClick();

    const SkinSelectView& view() const { return view_; }
    const std::vector<std::string>& CardsetList() const { return view_.cmbSkinSelect; }
    bool LoadOk() const { return loadOk_; }
    // The cardset named in the cardset file as far as this screen knows:
    // read at load, replaced by each cardset that loaded in full.
    const std::string& currentName() const { return currentName_; }

  private:
    // Shows entry `index` with its pictures and details and no write.
    void preview(int index);
    // Makes the entry on show the current cardset; false when it cannot be.
    bool makeCurrent(const std::string& name);
    // After a choice that could not be saved: back to the cardset that is
    // still in force, when the list holds it.
    void showInForce();
    void readDetails();

    ShellState& shell_;
    CardPictures& pictures_;
    Messages& messages_;
    std::filesystem::path cardsFolder_;
    std::string currentName_;
    std::string currentCardsFolder_;
    // The folder name of currentCardsFolder_: the cardset a match would use.
    std::string inForceName_;
    bool loadOk_ = false;
    SkinSelectView view_;
};

} // namespace kickdeck
