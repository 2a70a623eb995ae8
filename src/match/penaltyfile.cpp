/*
 * Converts penalty requests and results to and from a single line of items in one shared file. On
 * the way out, a text function builds the line and a write function replaces the file with it. On
 * the way in, the overloads taking a folder open the file and hand it to those taking an
 * ItemReader, which check the values. Items are told apart by position alone, so each reader must
 * take them in the order the matching text function adds them. No item says which of the three
 * contents is present; the caller has to know which to read.
 */
#include "match/penaltyfile.h"

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"

#include <algorithm>

namespace kickdeck {

namespace {

// Strips spaces only, so tabs stay; text made up of spaces alone becomes empty.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// A quote would end the string early for every reader of the file, so it
// becomes the nearest harmless character.
std::string writableName(std::string_view name) {
    std::string text = trimmed(name);
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

// `lowest` is 1 where a real side is required and 0 where "no side" is also valid.
int readSide(ItemReader& reader, int lowest) {
    const int side = reader.readInt();
    if (side < lowest || side > 2) {
        const std::string range = lowest == 0 ? "0, 1 or 2" : "1 or 2";
        // The count is taken after the read, so it includes the item being refused.
        throw FileError(reader.fileName(), reader.itemsRead(),
                        "a side number " + range + ", found " + std::to_string(side));
    }
    return side;
}

} // namespace

std::filesystem::path penaltyFilePath(const std::filesystem::path& programFolder) {
    return resolvePath(programFolder, PenaltyFileName);
}

std::string penaltyRequestText(const PenaltyRequest& request) {
    ItemWriter writer;
    // readPenaltyRequest takes the items back in this same order; change both together.
    writer.addInt(request.Kicker)
        .addBool(request.IsShootout)
        .addString(writableName(request.SideName[0]))
        .addString(writableName(request.SideName[1]))
        .addBool(request.IsHuman[0])
        .addBool(request.IsHuman[1])
        .endLine();
    return writer.text();
}

std::string penaltyResultText(const PenaltyResult& result) {
    ItemWriter writer;
    writer.addBool(result.Scored).addInt(result.Kicker).endLine();
    return writer.text();
}

std::string shootoutResultText(const ShootoutResult& result) {
    ItemWriter writer;
    writer.addInt(result.Winner).endLine();
    return writer.text();
}

void writePenaltyRequest(const std::filesystem::path& programFolder,
                         const PenaltyRequest& request) {
    // The text is complete before the write begins, so a failure while building it leaves the
    // existing file alone.
    writeFileAtomically(penaltyFilePath(programFolder), penaltyRequestText(request));
}

void writePenaltyResult(const std::filesystem::path& programFolder, const PenaltyResult& result) {
    writeFileAtomically(penaltyFilePath(programFolder), penaltyResultText(result));
}

void writeShootoutResult(const std::filesystem::path& programFolder, const ShootoutResult& result) {
    writeFileAtomically(penaltyFilePath(programFolder), shootoutResultText(result));
}

PenaltyRequest readPenaltyRequest(ItemReader& reader) {
    PenaltyRequest request;
    // The kicker of a shoot-out request is only the side in possession and is
    // never used, so any 16-bit number is accepted there; a single penalty
    // needs a real side.
    request.Kicker = reader.readInt16("a kicker side");
    // Noted before the next read moves the count on: the kicker can be judged only once the flag
    // after it is known, but the error must point at the kicker.
    const int kickerItem = reader.itemsRead();
    request.IsShootout = reader.readBool();
    // A kicker of 0 throws here for a single penalty and passes for a shoot-out.
    if (!request.IsShootout && request.Kicker != 1 && request.Kicker != 2)
        throw FileError(reader.fileName(), kickerItem,
                        "a kicker side 1 or 2, found " + std::to_string(request.Kicker));
    // Trimmed again on reading, so names padded in the file come out in the same form as written
    // ones.
    request.SideName[0] = trimmed(reader.readString());
    request.SideName[1] = trimmed(reader.readString());
    request.IsHuman[0] = reader.readBool();
    request.IsHuman[1] = reader.readBool();
    return request;
}

PenaltyResult readPenaltyResult(ItemReader& reader) {
    PenaltyResult result;
    result.Scored = reader.readBool();
    result.Kicker = readSide(reader, 1);
    return result;
}

ShootoutResult readShootoutResult(ItemReader& reader) {
    // Accepts 0, the winner of a level shoot-out, which a single penalty's kicker may not be.
    return ShootoutResult{readSide(reader, 0)};
}

PenaltyRequest readPenaltyRequest(const std::filesystem::path& programFolder) {
    ItemReader reader = ItemReader::open(penaltyFilePath(programFolder));
    return readPenaltyRequest(reader);
}

PenaltyResult readPenaltyResult(const std::filesystem::path& programFolder) {
    ItemReader reader = ItemReader::open(penaltyFilePath(programFolder));
    return readPenaltyResult(reader);
}

ShootoutResult readShootoutResult(const std::filesystem::path& programFolder) {
    ItemReader reader = ItemReader::open(penaltyFilePath(programFolder));
    return readShootoutResult(reader);
}

} // namespace kickdeck
