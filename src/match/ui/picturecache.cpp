/*
 * Serves decoded pictures by folder and name, reading each from disk the first time it is asked
 * for and from a map after that. Preloading sends two fixed name lists down the same path as a
 * single request, so it fills the same map. The tolerant lookup wraps the strict one: it turns a
 * thrown failure into a null image and remembers the key, so the disk is not tried again through
 * that route.
 */
#include "match/ui/picturecache.h"

#include <algorithm>
#include <cctype>

#include "base/fileerror.h"
#include "widgets/pictures.h"

namespace kickdeck {

namespace {

// Every picture the match screen can show, so that all of them are read when
// the screen opens and a missing one is reported before the first kick-off.
constexpr const char* kBackdropPictures[] = {"Back2.jpg", "Optionback.bmp", "CardBack.bmp",
                                             "Human.gif", "CPU.gif"};
constexpr const char* kCardsetPictures[] = {
    "Sub.bmp",
    "AllOutAttack.bmp",
    "Time.bmp",
    "Possession.bmp",
    "Offside.bmp",
    "GoalOpenCard.gif",
    "Goal1on1Card.gif",
    "GoalHeaderCard.gif",
    "GoalScrambleCard.gif",
    "ChanceNormalCard.gif",
    "ChanceHeaderCard.gif",
    "ChanceLongShotCard.gif",
    "ChanceAcuteCard.gif",
    "BChanceFreeKickCard.gif",
    "BChanceLongShotCard.gif",
    "BChanceNormalCard.gif",
    "BChanceHeaderCard.gif",
    "PassCard.gif",
    "BPassCard.gif",
    "TackleCard.gif",
    "TackleRideCard.gif",
    "TackleFoulCard.gif",
    "InjuryCard.gif",
    "RedCard.gif",
    "PenaltyCard.gif",
    "OffsideCard.gif",
    "EndOfHalfCard.gif",
};

// The prefix keeps equal names in the two folders apart, and lower-casing makes spellings share
// one entry: "RedCard.gif" among the cards becomes "c:redcard.gif".
std::string cacheKey(PictureFolder folder, const std::string& name) {
    std::string key = folder == PictureFolder::Cards ? "c:" : "p:";
    for (char c : name)
        key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return key;
}

} // namespace

PictureCache::PictureCache(std::filesystem::path picturesFolder, std::filesystem::path cardsFolder)
    : picturesFolder_(std::move(picturesFolder)), cardsFolder_(std::move(cardsFolder)) {}

void PictureCache::preloadMatchPictures() {
    for (const char* name : kBackdropPictures)
        picture(PictureFolder::Pictures, name);
    for (const char* name : kCardsetPictures)
        picture(PictureFolder::Cards, name);
}

const QImage& PictureCache::picture(const PictureRef& ref) {
    return picture(ref.folder, ref.name);
}

const QImage& PictureCache::picture(PictureFolder folder, const std::string& name) {
    // Static, because the method returns a reference and the null image must outlive the call.
    static const QImage kNone;
    if (name.empty() || folder == PictureFolder::None)
        return kNone;
    const std::string key = cacheKey(folder, name);
    auto found = images_.find(key);
    if (found != images_.end())
        return found->second;
    const auto& dir = folder == PictureFolder::Cards ? cardsFolder_ : picturesFolder_;
    // Converted once here, so painting never converts per frame.
    QImage image = loadPicture(dir, QString::fromStdString(name))
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // References into an unordered_map survive later insertions, so images already handed out stay
    // valid while others load. When loading throws, this line is not reached and nothing is
    // stored.
    return images_.emplace(key, std::move(image)).first->second;
}

} // namespace kickdeck

namespace kickdeck {

const QImage& PictureCache::pictureOrNone(PictureFolder folder, const std::string& name,
                                          std::string& failure) {
    static const QImage kNone;
    const std::string key = cacheKey(folder, name);
    if (failed_.count(key))
        return kNone;
    try {
        return picture(folder, name);
    } catch (const FileError& error) {
        // Only this branch writes `failure`; on success, or for a key already in the set, the
        // caller's text stays as it was.
        failed_.insert(key);
        failure = error.what();
        return kNone;
    }
}

} // namespace kickdeck
