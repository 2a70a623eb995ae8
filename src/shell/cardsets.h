#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kickdeck {

class CardPictures;
class ItemReader;
struct ShellState;

// The cardsets below the "cards" folder and the file that names the current
// one. No Qt here: decoding the pictures is the screen's business.

constexpr const char* kCardsetFileName = "Files\\SkinCards.txt";
constexpr const char* kCardsFolderName = "cards";
constexpr const char* kDetailsFileName = "Details.txt";

// The pictures of a cardset, numbered 1 to 31: 1 to 26 are the preview's
// picture boxes, 27 to 31 the five command buttons. Index 0 is unused.
constexpr int kCardsetPictureCount = 31;
constexpr int kCardsetPictureBoxes = 26;
std::span<const char* const> cardsetPictureFiles();

// True when `name` can be listed as a cardset: one plain path component
// with no control character.
bool isListedCardsetName(std::string_view name);
// True when `name` can also be made the current cardset: a listed name that
// survives the quoted item of the cardset file, so no double quote. Nothing
// else is ever written.
bool isCardsetName(std::string_view name);
// Why a listed name cannot be made current; empty when it can.
std::string cardsetNameProblem(std::string_view name);

// The entries of `cardsFolder`, folders and other entries alike, sorted by
// name without regard to case (ties in byte order). Names that cannot be
// listed are left out. Throws FileError when the folder cannot be listed.
std::vector<std::string> listCardsets(const std::filesystem::path& cardsFolder);
// The same rule on entry names already listed, in any order.
std::vector<std::string> cardsetList(std::vector<std::string> entries);

// The first item of the cardset file, as written; not checked.
std::string readCardsetName(const std::filesystem::path& programFolder);
std::string readCardsetName(ItemReader& in);

// What "Details.txt" says of a cardset: three strings, in this order. The
// file is taken as UTF-8 when it is valid UTF-8 (a byte order mark is
// skipped), otherwise as Windows-1252, the character set of the team names.
struct CardsetDetails {
    std::string name;
    std::string author;
    std::string description;
};
// All three items or a FileError naming the file, line and item.
CardsetDetails readCardsetDetails(ItemReader& in);
CardsetDetails readCardsetDetails(const std::filesystem::path& cardsetFolder);

// The text of a details file as UTF-8, decoded as readCardsetDetails does.
std::string detailsText(std::string_view bytes);

// True when the cardset file exists and is read-only: not writable by this
// process, or with no write permission for anyone. A player who marks it so
// wants the choice kept, and replacing it through a new file would not ask.
bool isCardsetFileReadOnly(const std::filesystem::path& programFolder);

// Rewrites the cardset file with the one quoted name, through a temporary
// file, so a failed write leaves the old file as it was. Throws FileError
// naming the file when it cannot be written, is read-only, or the name is
// not a cardset.
void writeCardsetFile(const std::filesystem::path& programFolder, const std::string& name);

// The cardset's folder name at the end of a CardsFolder ("…/cards/Classic/").
std::string cardsetNameOf(const std::string& cardsFolder);

// True when all 31 pictures of the cardset in `cardsetFolder` load.
bool cardsetLoads(const std::filesystem::path& cardsetFolder, CardPictures& pictures);

// Once the folders are computed: when the cardset the cardset file names has
// no folder any more, CardsFolder becomes the first listed cardset whose
// pictures all load, so a match never starts without its cards. The file is
// left as it is, for the player to choose again. Returns what to tell the
// player, naming the cardset file; empty when the cardset is there.
std::string keepCardsetInForce(ShellState& shell, CardPictures& pictures);

} // namespace kickdeck
