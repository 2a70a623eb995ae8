#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/random.h"
#include "teams/teamfiles.h"
#include "tournament/championshiplist.h"
#include "tournament/championshipstate.h"
#include "tournament/stagerecord.h"

namespace kickdeck {

class ItemReader;

// A championship in progress, kept in the game folder after every result,
// matchday and stage so that it can be continued from the title in a fresh
// process. This module owns the file's name, its format and its checks.
//
// The file is an item file a person can read: a heading with the format's
// version, the championship's values, its stage records, its entrants with
// the team data read when it started, where it stands (stage, matchday,
// fixture), every slot, table line and group position, what the screen
// shows, the random generator's place, and an end line that tells a whole
// file from one cut short. What follows from the stage plan (the fixture
// table, the counts of the stage, the stage record in force) is not written
// but worked out again when the file is read.

constexpr const char* kKeptChampionshipName = "Files\\KeptChampionship.txt";
constexpr int kKeptChampionshipFormat = 1;

// One entrant's team as it was read when the championship started.
struct KeptTeam {
    TeamRef ref;
    bool isHuman = false;
    TeamRecord record;
};

struct KeptChampionship {
    ChampionshipValues values;
    std::vector<StageRecord> stages; // 1-based: stages[0] is unused
    std::vector<KeptTeam> entrants;  // in the entrants file's order
    // StageNo, MatchdayNo, FixtureNo, the slots, tables, group positions,
    // the group order and the screen state; the rest is the stage plan's.
    ChampionshipState state;
    std::optional<RandomState> random;
};

// The file's text.
std::string keptChampionshipText(const KeptChampionship& kept);

// Reads and checks the file: every value where it is read, then the whole
// against the stage plan its own stages make (the stage, matchday and
// fixture exist; the slots of the stage are entrants, each once). A fault
// is a FileError naming the file, the line and what was expected.
KeptChampionship readKeptChampionship(ItemReader& in);

// The kept file read and checked against the game folder as it is now: its
// stage file must still hold the kept stages, and every entrant's team must
// still be there.
KeptChampionship loadKeptChampionship(const std::filesystem::path& programFolder);

bool keptChampionshipExists(const std::filesystem::path& programFolder);

// Writes the file through the durable writer. FileError when it cannot.
void saveKeptChampionship(const std::filesystem::path& programFolder, const KeptChampionship& kept);

// The championship is over: its file goes.
void forgetKeptChampionship(const std::filesystem::path& programFolder);

// Moves a file that cannot be continued out of the way, never over another
// one: "KeptChampionship.damaged.txt", then ".damaged-2.txt" and so on.
// Returns the name it now has; FileError when it cannot be moved.
std::string setKeptChampionshipAside(const std::filesystem::path& programFolder);

// The box that offers to continue it: its title and text, naming the
// championship, where it stands and the human teams.
std::string keptChampionshipQuestionTitle();
std::string keptChampionshipQuestion(const KeptChampionship& kept);

// What "Start VALO 2004" does when a championship is kept: Continue it (the
// kept championship is given), start a New one as before, or go Back to the
// title. Without a kept file it is New and nothing is asked. A file that
// cannot be continued is told in one "Error" naming it and what is wrong,
// moved aside, and it is New.
struct ContinueOffer {
    enum class Choice { Continue, New, Back };
    Choice choice = Choice::New;
    std::optional<KeptChampionship> kept;
};
ContinueOffer offerKeptChampionship(const std::filesystem::path& programFolder, Messages& messages);

} // namespace kickdeck
