/*
 * Turns the item stream of the hand-off files into entrants and back. addDrawLines writes the five
 * items of a draw line in the order readDrawFile takes them, so the two must change together.
 * readDrawnOrder builds on readDrawFile and adds the check that needs the drawn teams themselves.
 * No state is kept between calls.
 */
#include "tournament/championshipfiles.h"

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"

namespace kickdeck {

namespace {

constexpr int kFormLimit = 10;

// One entrant's team and controller, the first four items of its line.
Entrant entrantOf(const ChosenTeam& team) {
    Entrant entrant;
    entrant.CountryNo = team.ref.CountryNo;
    entrant.DivisionNo = team.ref.DivisionNo;
    entrant.TeamNo = team.ref.TeamNo;
    entrant.IsHuman = team.IsHuman;
    return entrant;
}

// `line` is dereferenced without a check, so it must point at an int.
Entrant readTeamItems(ItemReader& in, int* line) {
    ChosenTeam team;
    team.ref = readGameTeamRef(in, *line);
    team.IsHuman = in.readBool();
    return entrantOf(team);
}

} // namespace

std::vector<Entrant> readEntrantsFile(ItemReader& in, int teamCount, std::vector<int>* lines) {
    std::vector<Entrant> entrants;
    for (const ChosenTeam& team : readChosenTeams(in, teamCount, lines))
        entrants.push_back(entrantOf(team));
    return entrants;
}

std::vector<Entrant> readDrawFile(ItemReader& in, int slotCount, std::vector<int>* lines) {
    std::vector<Entrant> order;
    std::vector<int> starts;
    for (int n = 1; n <= slotCount; ++n) {
        expectEntry(in, n, slotCount, "slot");
        int line = 0;
        Entrant entrant = readTeamItems(in, &line);
        entrant.Form = in.readInt(-kFormLimit, kFormLimit, "a form");
        order.push_back(entrant);
        starts.push_back(line);
    }
    // Handed over only once every slot has been read, so a fault on the way leaves the caller's
    // vector as it was.
    if (lines)
        *lines = std::move(starts);
    return order;
}

std::vector<Entrant> readDrawnOrder(ItemReader& in, const std::vector<Entrant>& drawn) {
    std::vector<int> lines;
    std::vector<Entrant> order = readDrawFile(in, static_cast<int>(drawn.size()), &lines);
    std::vector<bool> placed(drawn.size(), false);
    for (size_t k = 0; k < order.size(); ++k) {
        Entrant& e = order[k];
        size_t from = drawn.size();
        // Looks for the first drawn team not yet placed; `from` staying at drawn.size() means none
        // was found. With A and B drawn and a file holding A, A, the first A takes place 0, the
        // second finds that place used and B different, and the read fails. As both lists are
        // equally long, passing every entry means no drawn team is left over.
        for (size_t d = 0; d < drawn.size() && from == drawn.size(); ++d)
            if (!placed[d] && drawn[d].ref() == e.ref())
                from = d;
        if (from == drawn.size())
            throw FileError::atLine(in.fileName(), lines[k], 1, 0,
                                    "one of the " + std::to_string(drawn.size()) +
                                        " teams being drawn, each once, found " +
                                        teamRefText(e.ref()));
        placed[from] = true;
        e.Goals = 0;
    }
    return order;
}

void addDrawLines(ItemWriter& out, const std::vector<Entrant>& order) {
    for (const Entrant& e : order)
        out.addInt(e.CountryNo)
            .addInt(e.DivisionNo)
            .addInt(e.TeamNo)
            .addBool(e.IsHuman)
            .addInt(e.Form)
            .endLine();
}

} // namespace kickdeck
