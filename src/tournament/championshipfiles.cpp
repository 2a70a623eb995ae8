#include "tournament/championshipfiles.h"

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"

namespace kickdeck {

namespace {

constexpr int kFormLimit = 10;

std::string refText(const TeamRef& ref) {
    return std::to_string(ref.CountryNo) + "," + std::to_string(ref.DivisionNo) + "," +
           std::to_string(ref.TeamNo);
}

// One entrant's team and controller, the first four items of its line.
Entrant readTeamItems(ItemReader& in, int* line) {
    Entrant entrant;
    const TeamRef ref = readGameTeamRef(in, *line);
    entrant.CountryNo = ref.CountryNo;
    entrant.DivisionNo = ref.DivisionNo;
    entrant.TeamNo = ref.TeamNo;
    entrant.IsHuman = in.readBool();
    return entrant;
}

// Before entrant `number` of `count` a file that has ended says so at the
// line where the entrant was due.
void expectMore(ItemReader& in, int number, int count, const char* what) {
    if (!in.atEnd())
        return;
    throw FileError::atLine(in.fileName(), in.nextLine(), 1, in.itemsRead() + 1,
                            std::string(what) + " " + std::to_string(number) + " of " +
                                std::to_string(count) + ", found the end of the file");
}

} // namespace

std::vector<Entrant> readEntrantsFile(ItemReader& in, int teamCount, std::vector<int>* lines) {
    std::vector<Entrant> entrants;
    std::vector<int> starts;
    for (int n = 1; n <= teamCount; ++n) {
        expectMore(in, n, teamCount, "entrant");
        int line = 0;
        Entrant entrant = readTeamItems(in, &line);
        // A team entered twice would play itself and leave the championship
        // one team short while every count still looked whole.
        for (size_t k = 0; k < entrants.size(); ++k)
            if (entrants[k].ref() == entrant.ref())
                throw FileError::atLine(in.fileName(), line, 1, in.itemsRead() - 3,
                                        "a team not entered before, found " +
                                            refText(entrant.ref()) + " again (first on line " +
                                            std::to_string(starts[k]) + ")");
        entrants.push_back(entrant);
        starts.push_back(line);
    }
    if (!in.atEnd())
        throw FileError::atLine(in.fileName(), in.nextLine(), 1, in.itemsRead() + 1,
                                "the end of the file after the " + std::to_string(teamCount) +
                                    " entrants the championship has, found more");
    if (lines)
        *lines = std::move(starts);
    return entrants;
}

std::vector<Entrant> readDrawFile(ItemReader& in, int slotCount, std::vector<int>* lines) {
    std::vector<Entrant> order;
    std::vector<int> starts;
    for (int n = 1; n <= slotCount; ++n) {
        expectMore(in, n, slotCount, "slot");
        int line = 0;
        Entrant entrant = readTeamItems(in, &line);
        entrant.Form = in.readInt(-kFormLimit, kFormLimit, "a form");
        order.push_back(entrant);
        starts.push_back(line);
    }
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
        for (size_t d = 0; d < drawn.size() && from == drawn.size(); ++d)
            if (!placed[d] && drawn[d].ref() == e.ref())
                from = d;
        if (from == drawn.size())
            throw FileError::atLine(in.fileName(), lines[k], 1, 0,
                                    "one of the " + std::to_string(drawn.size()) +
                                        " teams being drawn, each once, found " + refText(e.ref()));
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
