/*
 * Lists the cardset folders, reads their details, and keeps the file that names the current one.
 * Names pass two rules: a loose one for being listed and a stricter one for being stored, since a
 * folder can have a name the file cannot hold. Details are brought to UTF-8 before they are split
 * into items. When the current cardset's folder has gone, the listing, the strict name rule and a
 * full trial load together pick a substitute, which changes the shell state but not the file.
 */
#include "shell/cardsets.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "base/recordfile.h"
#include "shell/cardpictures.h"
#include "shell/folders.h"

namespace kickdeck {

namespace fs = std::filesystem;

std::span<const char* const> cardsetPictureFiles() {
    // One element more than the count, with an empty name at 0, so a picture's number is its
    // index. The order ties each file to its numbered place, so moving an entry would show it in
    // another box or button.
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

bool isListedCardsetName(std::string_view name) {
    if (!isPlainComponent(name))
        return false;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be
    // negative, count as below 0x20 and shut out accented names.
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool isCardsetName(std::string_view name) {
    return isListedCardsetName(name) && name.find('"') == std::string_view::npos;
}

std::string cardsetNameProblem(std::string_view name) {
    if (isCardsetName(name))
        return {};
    // The strict rule has already failed here, and it adds only the double quote to the listing
    // rule, so a name that can be listed must hold one.
    if (isListedCardsetName(name))
        return "its folder name holds a double quote, which " + std::string(kCardsetFileName) +
               " cannot store; rename the folder to choose it";
    return "its name is not one plain folder name";
}

std::vector<std::string> listCardsets(const fs::path& cardsFolder) {
    std::error_code ec;
    if (!fs::is_directory(cardsFolder, ec))
        throw FileError(cardsFolder.generic_string(), 0, "the cardset folder is missing");
    std::vector<std::string> names;
    fs::directory_iterator it(cardsFolder, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    // Covers a failure to open the folder as well as one midway: a failed increment also ends the
    // loop, and without this test a partial list would pass for a whole one.
    if (ec)
        throw FileError(cardsFolder.generic_string(), 0,
                        "the cardset folder could not be listed: " + ec.message());
    return cardsetList(std::move(names));
}

std::vector<std::string> cardsetList(std::vector<std::string> entries) {
    std::vector<std::string> names;
    for (std::string& name : entries)
        if (isListedCardsetName(name))
            names.push_back(std::move(name));
    // Taking an unsigned char keeps bytes above 0x7F in the range std::tolower accepts.
    auto lower = [](unsigned char c) { return std::tolower(c); };
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const bool less =
            std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                         [&](char x, char y) { return lower(x) < lower(y); });
        // Names that differ by more than case are settled by the comparison above. For "classic"
        // and "Classic" neither is less, so byte order decides and puts "Classic" first, whatever
        // order the folder gave them in.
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
    // The items carry no labels, so the order of these reads alone decides which string is which.
    details.name = in.readString();
    details.author = in.readString();
    details.description = in.readString();
    return details;
}

namespace {

// Bytes in one well-formed UTF-8 character at `at`, or 0: no overlong forms,
// no surrogates, nothing past U+10FFFF.
size_t utf8Character(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    // Allowed range of the second byte. Some lead bytes narrow it below; later bytes always have
    // the full 0x80 to 0xBF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // be a surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length test must come first, as it keeps the reads inside the text: a lone 0xC3 at the
    // end needs two bytes, has one, and gives 0.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (size_t k = 2; k < length; ++k)
        if ((byte(at + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Steps from character to character, so `i` always stands on a lead byte inside the text. An empty
// text counts as valid.
bool isUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = utf8Character(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

} // namespace

std::string detailsText(std::string_view bytes) {
    // Cardsets come from anywhere: an editor that saves UTF-8, often with
    // its mark, or an old one that saves the Western code page.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // substr stops at the end of the text, so a file shorter than the mark is compared without
    // harm. The mark goes before decoding, or it would stand in front of the first item.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    // The order matters because accented UTF-8 would also decode as Windows-1252, into wrong
    // letters. "Café" saved with a single 0xE9 fails this test and goes on to the code page; plain
    // ASCII passes unchanged.
    if (isUtf8(bytes))
        return std::string(bytes);
    return cp1252ToUtf8(bytes);
}

CardsetDetails readCardsetDetails(const fs::path& cardsetFolder) {
    const fs::path path = resolvePath(cardsetFolder, kDetailsFileName);
    // Read through the item reader once for its checks of size and kind,
    // then again as text of the right character set.
    ItemReader raw = ItemReader::open(path);
    ItemReader in(detailsText(readWholeFile(path)), raw.fileName());
    return readCardsetDetails(in);
}

bool isCardsetFileReadOnly(const fs::path& programFolder) {
    const fs::path path = resolvePath(programFolder, kCardsetFileName);
    struct stat info {};
    // A file that does not exist is not read-only, so a first write can still create it.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    // The permission bits are looked at too, so a file marked read-only is
    // kept even for a user whom the system would let write it.
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

void writeCardsetFile(const fs::path& programFolder, const std::string& name) {
    const fs::path path = resolvePath(programFolder, kCardsetFileName);
    if (!isCardsetName(name))
        throw FileError(path.generic_string(), 1,
                        "one plain folder name to write, found \"" + name + "\"");
    // Asked before saving, because the save replaces the file through a new one and the old file's
    // permissions would not stop it.
    if (isCardsetFileReadOnly(programFolder))
        throw FileError(path.generic_string(), 0,
                        "the file could not be written (it is read-only), so the cardset "
                        "stays as it was");
    ItemWriter out;
    out.addString(name).endLine();
    out.save(path);
}

std::string cardsetNameOf(const std::string& cardsFolder) {
    std::string folder = cardsFolder;
    // A path ending in "/" has an empty filename(), so the slashes go first: "cards/Classic/"
    // gives "Classic".
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return fs::path(folder).filename().string();
}

// Stops at the first picture that fails, so after a false the earlier pictures may still be in
// their places. When the folder itself is missing, `pictures` is not touched at all.
bool cardsetLoads(const fs::path& cardsetFolder, CardPictures& pictures) {
    std::error_code ec;
    if (!fs::is_directory(cardsetFolder, ec))
        return false;
    pictures.clear();
    const auto files = cardsetPictureFiles();
    for (int no = 1; no <= kCardsetPictureCount; ++no)
        if (!pictures.load(no, resolvePath(cardsetFolder, files[static_cast<size_t>(no)])))
            return false;
    return true;
}

std::string keepCardsetInForce(ShellState& shell, CardPictures& pictures) {
    std::error_code ec;
    if (shell.CardsFolder.empty() || fs::is_directory(shell.CardsFolder, ec))
        return {};
    const fs::path file = resolvePath(shell.ProgramFolder, kCardsetFileName);
    // Taken before CardsFolder is overwritten below, so the message names the lost cardset and not
    // its replacement.
    const std::string gone = cardsetNameOf(shell.CardsFolder);
    const std::string told = "File \"" + file.generic_string() + "\": the cardset " +
                             quoteExcerpt(gone) + " it names is not in the cards folder any more";
    const fs::path cardsFolder = resolvePath(shell.ProgramFolder, kCardsFolderName);
    std::vector<std::string> names;
    try {
        names = listCardsets(cardsFolder);
    } catch (const FileError&) {
        // No cards folder at all: nothing to go on with.
    }
    for (const std::string& name : names) {
        // The cheap name test comes first and spares a trial load. A name with a double quote is
        // passed over because the player could not keep it, and a stray file fails the load as it
        // is no folder. On success `pictures` holds the chosen cardset.
        if (!isCardsetName(name) || !cardsetLoads(cardsFolder / name, pictures))
            continue;
        shell.CardsFolder = (cardsFolder / name).generic_string() + "/";
        return told + "; the game goes on with " + quoteExcerpt(name) +
               ". Choose a cardset with \"Select Cardset\" to keep one.";
    }
    return told + ", and no other cardset loads in full, so the matches cannot show their cards.";
}

} // namespace kickdeck
