/*
 * Reads the championship list entry by entry and copies a chosen entry into the values the later
 * screens work from. Both public readers open the list afresh and go through readEntry, so an
 * entry meets the same checks whichever way it is reached. Entries are read in sequence, so a
 * fault in an earlier one also stops the way to those after it.
 */
#include "championshiplist.h"

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"

namespace kickdeck {

namespace {

ChampionshipEntry readEntry(ItemReader& reader) {
    ChampionshipEntry entry;
    // Taken before the first item is read, while the reader still stands in front of the entry.
    entry.Line = reader.nextLine();
    entry.ReservedText = reader.readString();
    entry.BaseName = reader.readString();
    // The base name and the picture name end up inside paths below the game
    // folder, so a list that names anything but a plain file is refused.
    if (!isPlainComponent(entry.BaseName))
        throw FileError(reader.fileName(), reader.itemsRead(),
                        "a base name that is one plain file name, found \"" + entry.BaseName +
                            "\"");
    entry.CupPicture = reader.readString();
    if (!isPlainComponent(entry.CupPicture))
        throw FileError(reader.fileName(), reader.itemsRead(),
                        "a trophy picture that is one plain file name, found \"" +
                            entry.CupPicture + "\"");
    entry.StageCount = reader.readInt();
    // Each check follows its own read directly, so that itemsRead() in the error counts up to the
    // item at fault.
    if (entry.StageCount < 1)
        throw FileError(reader.fileName(), reader.itemsRead(), "a stage count of 1 or more");
    entry.TeamCount = reader.readInt();
    if (entry.TeamCount < 2)
        throw FileError(reader.fileName(), reader.itemsRead(), "a team count of 2 or more");
    entry.ReservedNumber = reader.readInt();
    return entry;
}

ItemReader openList(const std::filesystem::path& programFolder) {
    return ItemReader::open(resolvePath(programFolder, kChampionshipListName));
}

} // namespace

void chooseChampionship(ChampionshipValues& values, const ChampionshipEntry& entry,
                        bool randomizeGroups) {
    values.BaseName = entry.BaseName;
    values.CupPicture = entry.CupPicture;
    values.StageCount = entry.StageCount;
    values.TeamCount = entry.TeamCount;
    values.RandomizeGroups = randomizeGroups;
    values.ListLine = entry.Line;
    // ReservedText is put to use here, so its read cannot be dropped.
    values.Caption = entry.ReservedText;
}

ChampionshipEntry readChampionship(const std::filesystem::path& programFolder, int lineNo) {
    ItemReader reader = openList(programFolder);
    // Without this check the loop below would not run for 0 and a blank entry with no stages or
    // teams would be returned.
    if (lineNo < 1)
        throw FileError(reader.fileName(), 0, "a championship line from 1");
    ChampionshipEntry entry;
    // Each pass overwrites `entry`, so for lineNo 3 the first two entries are read and checked but
    // only the third is returned.
    for (int i = 0; i < lineNo; ++i)
        entry = readEntry(reader);
    return entry;
}

std::vector<ChampionshipEntry> readChampionshipList(const std::filesystem::path& programFolder) {
    ItemReader reader = openList(programFolder);
    std::vector<ChampionshipEntry> entries;
    while (!reader.atEnd())
        entries.push_back(readEntry(reader));
    return entries;
}

} // namespace kickdeck
