/*
 * Passes one match's set-up through a file whose items are known only by their position, so
 * matchSetUpText() and readMatchSetUp() must list them in the same order. The two sides come
 * first, then the competition's name and rules, then both starting scores with the home advantage,
 * and last a reserved flag.
 */
#include "teams/matchsetupfile.h"

#include "base/itemfile.h"
#include "base/paths.h"

namespace kickdeck {

MatchSetUp friendlySetUp(const TeamRef& home, bool homeHuman, const TeamRef& away, bool awayHuman) {
    MatchSetUp setUp;
    // Index 0 stays unused. Form and Score are not given, so they keep their default of 0, as do
    // the golden goal, away goals and home advantage flags at false.
    setUp.sides[1] = {home.CountryNo, home.DivisionNo, home.TeamNo, homeHuman};
    setUp.sides[2] = {away.CountryNo, away.DivisionNo, away.TeamNo, awayHuman};
    setUp.CompetitionName = "Friendly";
    setUp.ExtraTime = true;
    setUp.Shootout = true;
    setUp.trailingZeros = true;
    return setUp;
}

// Ranges are the caller's to keep: a form of 12 is written as it stands and refused on reading.
std::string matchSetUpText(const MatchSetUp& setUp) {
    ItemWriter out;
    for (int s = 1; s <= 2; ++s) {
        const MatchSetUpSide& side = setUp.sides[static_cast<size_t>(s)];
        out.addInt(side.CountryNo)
            .addInt(side.DivisionNo)
            .addInt(side.TeamNo)
            .addBool(side.IsHuman)
            .addInt(side.Form)
            .addInt(0) // reserved
            .endLine();
    }
    out.addString(setUp.CompetitionName)
        .addBool(setUp.ExtraTime)
        .addBool(setUp.GoldenGoal)
        .addBool(setUp.Shootout)
        .addBool(setUp.AwayGoals)
        .endLine();
    out.addInt(setUp.sides[1].Score)
        .addInt(setUp.sides[2].Score)
        .addBool(setUp.HomeAdvantage)
        .endLine();
    out.addBool(false); // reserved
    // Added before the line is ended, so the file has five lines either way.
    if (setUp.trailingZeros)
        out.addInt(0).addInt(0);
    out.endLine();
    return out.text();
}

void writeMatchSetUp(const std::filesystem::path& programFolder, const MatchSetUp& setUp) {
    writeFileAtomically(resolvePath(programFolder, MatchSetUpFileName), matchSetUpText(setUp));
}

MatchSetUp readMatchSetUp(ItemReader& in) {
    MatchSetUp setUp;
    setUp.fileName = in.fileName();
    for (int s = 1; s <= 2; ++s) {
        MatchSetUpSide& side = setUp.sides[static_cast<size_t>(s)];
        const TeamRef ref = readGameTeamRef(in, setUp.sideLine[static_cast<size_t>(s)]);
        side.CountryNo = ref.CountryNo;
        side.DivisionNo = ref.DivisionNo;
        side.TeamNo = ref.TeamNo;
        side.IsHuman = in.readBool();
        side.Form = in.readInt(-10, 10, "a form");
        // The value is dropped, but it must be read to keep the items after it in step.
        in.readInt16("a reserved number");
    }
    setUp.CompetitionName = in.readString();
    setUp.ExtraTime = in.readBool();
    setUp.GoldenGoal = in.readBool();
    setUp.Shootout = in.readBool();
    setUp.AwayGoals = in.readBool();
    setUp.sides[1].Score = in.readInt(0, kMaxStartingScore, "a starting score");
    setUp.sides[2].Score = in.readInt(0, kMaxStartingScore, "a starting score");
    setUp.HomeAdvantage = in.readBool();
    in.readBool(); // reserved; whatever follows is not read
    // trailingZeros is left false, so a friendly's set-up that is read and written again ends with
    // the flag alone.
    return setUp;
}

MatchSetUp readMatchSetUp(const std::filesystem::path& programFolder) {
    ItemReader in = ItemReader::open(resolvePath(programFolder, MatchSetUpFileName));
    return readMatchSetUp(in);
}

} // namespace kickdeck
