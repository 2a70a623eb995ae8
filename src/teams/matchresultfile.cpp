/*
 * Carries a fixture's score between screens as one line of two items, home then away. Making and
 * reading the items is kept apart from finding the file, so the format can be used on text or an
 * open reader alone.
 */
#include "teams/matchresultfile.h"

#include "base/itemfile.h"
#include "base/paths.h"

namespace kickdeck {

std::string matchResultText(int homeGoals, int awayGoals) {
    ItemWriter out;
    out.addInt(homeGoals).addInt(awayGoals).endLine();
    return out.text();
}

void writeMatchResult(const std::filesystem::path& programFolder, int homeGoals, int awayGoals) {
    writeFileAtomically(resolvePath(programFolder, kMatchResultName),
                        matchResultText(homeGoals, awayGoals));
}

std::array<int, 2> readMatchResult(ItemReader& in, const std::array<int, 2>* firstLeg) {
    std::array<int, 2> goals{};
    const char* const sides[2] = {"the home team's", "the away team's"};
    // The first leg's goals become the lower limits: with {2, 1}, a result of 3 and 0 passes the
    // home side but is refused at the away item. `firstLeg` must therefore be in the order of this
    // match's sides, not the first leg's.
    for (size_t side = 0; side < 2; ++side)
        goals[side] = firstLeg
                          ? in.readInt((*firstLeg)[side], kMostResultGoals,
                                       std::string(sides[side]) + " aggregate over both legs")
                          : in.readInt(0, kMostResultGoals, std::string(sides[side]) + " goals");
    return goals;
}

std::array<int, 2> readMatchResult(const std::filesystem::path& programFolder,
                                   const std::array<int, 2>* firstLeg) {
    ItemReader in = ItemReader::open(resolvePath(programFolder, kMatchResultName));
    return readMatchResult(in, firstLeg);
}

} // namespace kickdeck
