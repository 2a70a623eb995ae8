/*
 * Writes the championship's entrants as four items a line and reads them back in the same order:
 * country, division, team, then the human flag. The reader keeps the entrants and their line
 * numbers in step, and throws at the first team that repeats an earlier one or at anything left
 * after the last. A failed read leaves the caller's `lines` untouched.
 */
#include "teams/entrantsfile.h"

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"

namespace kickdeck {

std::string entrantsText(const std::vector<ChosenTeam>& entrants) {
    ItemWriter out;
    for (const ChosenTeam& team : entrants)
        out.addInt(team.ref.CountryNo)
            .addInt(team.ref.DivisionNo)
            .addInt(team.ref.TeamNo)
            .addBool(team.IsHuman)
            .endLine();
    return out.text();
}

void writeEntrantsFile(const std::filesystem::path& programFolder,
                       const std::vector<ChosenTeam>& entrants) {
    writeFileAtomically(resolvePath(programFolder, kEntrantsFileName), entrantsText(entrants));
}

std::vector<ChosenTeam> readChosenTeams(ItemReader& in, int teamCount, std::vector<int>* lines) {
    std::vector<ChosenTeam> entrants;
    // starts[k] is the line of entrants[k], kept so that a repeat can point back to the first
    // entry.
    std::vector<int> starts;
    for (int n = 1; n <= teamCount; ++n) {
        expectEntry(in, n, teamCount, "entrant");
        int line = 0;
        ChosenTeam entrant;
        entrant.ref = readGameTeamRef(in, line);
        // This is the entrant's fourth item, so itemsRead() - 3 below is its first: for the second
        // entrant, 8 - 3 = 5, the country number.
        entrant.IsHuman = in.readBool();
        // A team entered twice would play itself and leave the championship
        // one team short while every count still looked whole.
        for (size_t k = 0; k < entrants.size(); ++k)
            if (entrants[k].ref == entrant.ref)
                throw FileError::atLine(in.fileName(), line, 1, in.itemsRead() - 3,
                                        "a team not entered before, found " +
                                            teamRefText(entrant.ref) + " again (first on line " +
                                            std::to_string(starts[k]) + ")");
        entrants.push_back(entrant);
        starts.push_back(line);
    }
    // The loop stops at teamCount, so without this test surplus entrants would go unnoticed.
    if (!in.atEnd())
        throw FileError::atLine(in.fileName(), in.nextLine(), 1, in.itemsRead() + 1,
                                "the end of the file after the " + std::to_string(teamCount) +
                                    " entrants the championship has, found more");
    if (lines)
        *lines = std::move(starts);
    return entrants;
}

} // namespace kickdeck
