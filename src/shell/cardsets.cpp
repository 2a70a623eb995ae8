#include "shell/cardsets.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"

namespace kickdeck {

namespace fs = std::filesystem;

std::span<const char* const> cardsetPictureFiles() {
    static const char* const files[kCardsetPictureCount + 1] = {
        "",
        "Goal1on1Card.gif",
        "GoalHeaderCard.gif",
        "GoalOpenCard.gif",
        "GoalScrambleCard.gif",
        "ChanceAcuteCard.gif",
        "ChanceHeaderCard.gif",
        "ChanceLongshotCard.gif",
        "ChanceNormalCard.gif",
        "BChanceFreeKickCard.gif",
        "BChanceHeaderCard.gif",
        "BChanceLongShotCard.gif",
        "BChanceNormalCard.gif",
        "PassCard.gif",
        "BPassCard.gif",
        "PenaltyCard.gif",
        "InjuryCard.gif",
        "OffsideCard.gif",
        "RedCard.gif",
        "TackleCard.gif",
        "TackleRideCard.gif",
        "1Skill.gif",
        "2Skill.gif",
        "TackleFoulCard.gif",
        "EndOfHalfCard.gif",
        "3Skill.gif",
        "0Skill.gif",
        "AllOutAttack.bmp",
        "Possession.bmp",
        "Offside.bmp",
        "Sub.bmp",
        "Time.bmp",
    };
    return files;
}

bool isCardsetName(std::string_view name) {
    if (!isPlainComponent(name))
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

std::vector<std::string> listCardsets(const fs::path& cardsFolder) {
    std::error_code ec;
    if (!fs::is_directory(cardsFolder, ec))
        throw FileError(cardsFolder.generic_string(), 0, "the cardset folder is missing");
    std::vector<std::string> names;
    fs::directory_iterator it(cardsFolder, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    if (ec)
        throw FileError(cardsFolder.generic_string(), 0,
                        "the cardset folder could not be listed: " + ec.message());
    return cardsetList(std::move(names));
}

std::vector<std::string> cardsetList(std::vector<std::string> entries) {
    std::vector<std::string> names;
    for (std::string& name : entries)
        if (isCardsetName(name))
            names.push_back(std::move(name));
    auto lower = [](unsigned char c) { return std::tolower(c); };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const bool less =
            std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                         [&](char x, char y) { return lower(x) < lower(y); });
        if (less || !sameName(a, b))
            return less;
        return a < b;
    });
    return names;
}

std::string readCardsetName(const fs::path& programFolder) {
    ItemReader in = ItemReader::open(resolvePath(programFolder, kCardsetFileName));
    return readCardsetName(in);
}

std::string readCardsetName(ItemReader& in) {
    return in.readString();
}

CardsetDetails readCardsetDetails(ItemReader& in) {
    CardsetDetails details;
    details.name = in.readString();
    details.author = in.readString();
    details.description = in.readString();
    return details;
}

CardsetDetails readCardsetDetails(const fs::path& cardsetFolder) {
    ItemReader in = ItemReader::open(resolvePath(cardsetFolder, kDetailsFileName));
    return readCardsetDetails(in);
}

void writeCardsetFile(const fs::path& programFolder, const std::string& name) {
    const fs::path path = resolvePath(programFolder, kCardsetFileName);
    if (!isCardsetName(name))
        throw FileError(path.generic_string(), 1,
                        "one plain folder name to write, found \"" + name + "\"");
    ItemWriter out;
    out.addString(name).endLine();
    out.save(path);
}

} // namespace kickdeck
