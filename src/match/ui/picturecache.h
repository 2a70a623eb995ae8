#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <QImage>

#include "match/matchview.h"

namespace kickdeck {

// The match's pictures, loaded once by name from the backdrop folder or the
// cardset folder and kept, so turning a card costs no file read or decode.
// Names are matched without regard to letter case.
class PictureCache {
  public:
    PictureCache(std::filesystem::path picturesFolder, std::filesystem::path cardsFolder);

    // Loads every picture the match can show; a missing or broken one throws
    // FileError naming it.
    void preloadMatchPictures();

    // The picture, loaded on first use. A missing or broken picture throws
    // FileError; an empty name gives a null image.
    const QImage& picture(const PictureRef& ref);
    const QImage& picture(PictureFolder folder, const std::string& name);

    // The picture, or a null image when it is missing or broken, for a
    // screen that can do without it. The first failure of each name is put
    // in `failure`; asking again for a failed name gives the null image
    // quietly, so the player is told once, not at every frame.
    const QImage& pictureOrNone(PictureFolder folder, const std::string& name,
                                std::string& failure);

    int size() const { return static_cast<int>(images_.size()); }

  private:
    std::filesystem::path picturesFolder_;
    std::filesystem::path cardsFolder_;
    std::unordered_map<std::string, QImage> images_;
    std::unordered_set<std::string> failed_;
};

} // namespace kickdeck
