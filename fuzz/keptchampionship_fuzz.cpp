// Files\KeptChampionship.txt, the championship kept for "Continue": the
// reader must refuse what cannot be continued, and whatever it accepts must
// continue and play to its end: every computer fixture simulated, every
// human one handed back with a result, until the button leads to the title.
#include "fuzzsupport.h"

#include <algorithm>

#include "base/random.h"
#include "tournament/championship.h"
#include "tournament/keptchampionship.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    KeptChampionship kept;
    try {
        ItemReader in = fuzz::itemInput(data, size, kKeptChampionshipName);
        kept = readKeptChampionship(in);
    } catch (const FileError& error) {
        fuzz::checkMessage(error);
        return 0;
    }
    KICKDECK_FUZZ_CHECK(!keptChampionshipQuestion(kept).empty());
    // The text written back reads as the same championship.
    {
        ItemReader again(keptChampionshipText(kept), kKeptChampionshipName);
        const KeptChampionship copy = readKeptChampionship(again);
        KICKDECK_FUZZ_CHECK(keptChampionshipText(copy) == keptChampionshipText(kept));
    }

    static fuzz::ScratchFolder folder;
    SystemRandom random(size);
    fuzz::LevelTieOnlyMessages messages;
    Championship championship(folder.path(), kept.values, random, messages);
    KICKDECK_FUZZ_CHECK(championship.resume(kept));
    ChampionshipNext next = ChampionshipNext::Stay;
    for (int press = 0; press < 100000 && next != ChampionshipNext::ShowTitle; ++press) {
        next = championship.cmdPlayNextClick();
        if (next == ChampionshipNext::OpenMatch) {
            // The match ends with one more goal for the home side than it
            // came in with (a second leg's result is the aggregate).
            const ChampionshipState& s = championship.state();
            const Entrant& home = s.Slots[static_cast<size_t>(s.FixtureSlots[1])];
            const Entrant& away = s.Slots[static_cast<size_t>(s.FixtureSlots[2])];
            const bool secondLeg = s.Stage.TwoLegs != 0 && s.MatchdayNo == 2;
            folder.write("TournamentMatchResult.kdk",
                         std::to_string(secondLeg ? std::min(home.Goals + 1, 999) : 1) + "," +
                             std::to_string(secondLeg ? away.Goals : 0) + "\r\n");
            next = championship.EndGame();
        }
        if (press % 5 == 0) {
            championship.cmdGroupsClick();
            championship.cmdNextClick();
            championship.cmdGroupsClick();
            championship.cmdDownClick();
            championship.cmdUpClick();
        }
    }
    KICKDECK_FUZZ_CHECK(next == ChampionshipNext::ShowTitle);
    KICKDECK_FUZZ_CHECK(!championship.broken());
    return 0;
}
