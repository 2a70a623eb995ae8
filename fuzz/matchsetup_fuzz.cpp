// Files\Temp.kdk, the match set-up, read and then set up as a match, so the
// values that pass the reader also meet the match's arithmetic.
#include "fuzzsupport.h"

#include "base/random.h"
#include "match/matchengine.h"

using namespace kickdeck;

namespace {

TeamRecord team(const char* name, int skill) {
    TeamRecord record;
    record.TeamName = name;
    record.TeamSkill = static_cast<std::int16_t>(skill);
    record.BackColour = {255, 0, 0};
    record.ForeColour = {255, 255, 255};
    return record;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ItemReader reader = fuzz::itemInput(data, size, "Files\\Temp.kdk");
    fuzz::expectReadOrRefusal([&] {
        const MatchSetUp setUp = readMatchSetUp(reader);
        for (int s = 1; s <= 2; ++s) {
            const MatchSetUpSide& side = setUp.sides[static_cast<size_t>(s)];
            KICKDECK_FUZZ_CHECK(inGameTables(side.ref()));
            KICKDECK_FUZZ_CHECK(side.Form >= -10 && side.Form <= 10);
            KICKDECK_FUZZ_CHECK(side.Score >= 0 && side.Score <= kMaxStartingScore);
            KICKDECK_FUZZ_CHECK(setUp.sideLine[static_cast<size_t>(s)] >= 1);
        }
        // The team references, against one division of ten teams and one
        // of three: either both records are read, or the error names the
        // set-up's line.
        static fuzz::ScratchFolder league;
        static const bool made = [] {
            for (int d = 1; d <= 2; ++d)
                for (int t = 1; t <= (d == 1 ? 10 : 3); ++t)
                    writeTeamRecord(league.path(), "International", d, t, team("Team", 50));
            return true;
        }();
        (void)made;
        try {
            readMatchTeams(league.path(), setUp);
        } catch (const FileError& error) {
            fuzz::checkMessage(error);
            KICKDECK_FUZZ_CHECK(std::string_view(error.what()).find("Temp.kdk") !=
                                std::string_view::npos);
        }
        static SystemRandom random(7);
        static QuietMessages messages;
        static NoMatchHost host;
        MatchEngine engine(random, messages, host, "/nonexistent", "Friendly");
        engine.Load(setUp, team("Home", 100), team("Away", 10));
        KICKDECK_FUZZ_CHECK(engine.state().side(1).Skill == 100 + setUp.sides[1].Form);
    });
    return 0;
}
