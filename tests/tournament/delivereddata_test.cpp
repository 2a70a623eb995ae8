// Reads the data files the build lays into the game folder back through the
// game's own readers and checks what the championship and the team-selection
// screen rely on.
#include "base/itemfile.h"
#include "base/paths.h"
#include "base/recordfile.h"
#include "teams/teamfiles.h"
#include "tournament/championshipcheck.h"
#include "tournament/championshiplist.h"
#include "tournament/stagerecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace kickdeck {
namespace {

// The environment variable wins over the folder set at build time, so the same tests can be run on
// another copy of the game. An empty variable counts as not set.
std::filesystem::path gameFolder() {
    const char* dir = std::getenv("KICKDECK_GAME_DIR");
    if (dir && *dir)
        return dir;
    return KICKDECK_BUILT_GAME_DIR;
}

class DeliveredData : public ::testing::Test {
  protected:
    void SetUp() override {
        root = gameFolder();
        // A fatal failure in SetUp keeps the test body from running, so an unbuilt folder gives
        // this one message instead of a string of read errors.
        ASSERT_TRUE(std::filesystem::exists(root / "Files" / "master.kdk"))
            << "the game folder " << root << " has not been built";
    }

    // Lists the teams from the division list's counts, not from the sizes of the team files.
    // Divisions and teams are numbered from 1, so index d becomes division d + 1.
    std::vector<TeamRef> allTeams() const {
        std::vector<TeamRef> refs;
        const auto divisions =
            readDivisionList(root, "International", readMasterList(root).at(0).divisionCount);
        for (size_t d = 0; d < divisions.size(); ++d)
            for (int t = 1; t <= divisions[d].teamCount; ++t)
                refs.push_back({1, static_cast<int>(d) + 1, t});
        return refs;
    }

    std::filesystem::path root;
};

// Relative luminance as the web accessibility guidelines define it: each channel is made linear
// and then weighted. The weights add up to 1, so black gives 0 and white gives 1.
double luminance(const std::array<std::int16_t, 3>& rgb) {
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (size_t i = 0; i < 3; ++i) {
        const double c = rgb[i] / 255.0;
        // Dark channels use the straight part of the curve: 10 / 255 is about 0.0392 and is
        // divided, while 11 / 255 is about 0.0431 and goes through the power.
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

// The ratio does not depend on which colour is the lighter. It runs from 1 for equal colours to 21
// for black and white, (1 + 0.05) / (0 + 0.05); the added 0.05 also prevents a division by zero.
double contrast(const TeamRecord& team) {
    const double a = luminance(team.BackColour);
    const double b = luminance(team.ForeColour);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(DeliveredData, TeamListsFitTheTeamSelectionScreen) {
    const auto countries = readMasterList(root);
    ASSERT_GE(countries.size(), 1u);
    // Fatal, as are the lower bound before it and other size checks here, where later lines would
    // index into the list.
    ASSERT_LE(countries.size(), 3u);
    EXPECT_EQ(countries[0].name, "International");
    EXPECT_EQ(countries[0].divisionCount, 6);

    const auto divisions = readDivisionList(root, "International", countries[0].divisionCount);
    // Nothing is left over that the game would not read.
    EXPECT_EQ(readDivisionList(root, "International", -1).size(), divisions.size());
    for (size_t d = 0; d < divisions.size(); ++d) {
        SCOPED_TRACE(divisions[d].name);
        EXPECT_GE(divisions[d].teamCount, 1);
        EXPECT_LE(divisions[d].teamCount, 10);
        EXPECT_FALSE(divisions[d].name.empty());
        const auto file = resolvePath(root, teamFileName("International", static_cast<int>(d) + 1));
        // Whole 36-byte records, exactly as many as the division list says.
        EXPECT_EQ(std::filesystem::file_size(file), 36u * divisions[d].teamCount);
    }
}

TEST_F(DeliveredData, TeamsAreDistinctPlayableAndReadable) {
    const auto refs = allTeams();
    // The full championship needs 51 different teams, so fewer could not fill it.
    ASSERT_GE(refs.size(), 51u);
    std::set<std::string> names;
    std::set<int> bands;
    // The two start at opposite ends of the skill range, so the first team read replaces them
    // unless its skill is already at that end.
    int lowest = 100;
    int highest = 0;
    for (const TeamRef& ref : refs) {
        const TeamRecord team = readTeamRecord(root, ref);
        const std::string name = displayName(team);
        SCOPED_TRACE(name);
        EXPECT_FALSE(name.empty());
        // The width is measured in the one-byte code page because an accented letter takes two
        // bytes in UTF-8 and would make the text look too long.
        EXPECT_EQ(utf8ToCp1252(team.TeamName).size(), 20u);
        EXPECT_EQ(team.TeamName.find('?'), std::string::npos);
        EXPECT_EQ(team.TeamName.substr(0, 1), name.substr(0, 1)) << "name is left-aligned";
        // insert() reports false in `second` when the name is already in the set, which catches
        // two teams shown under the same name.
        EXPECT_TRUE(names.insert(name).second) << "listed twice";
        EXPECT_GE(team.TeamSkill, 10);
        EXPECT_LE(team.TeamSkill, 100);
        EXPECT_GE(team.TeamSize, 10);
        EXPECT_LE(team.TeamSize, 100);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_GE(team.BackColour[i], 0);
            EXPECT_LE(team.BackColour[i], 255);
            EXPECT_GE(team.ForeColour[i], 0);
            EXPECT_LE(team.ForeColour[i], 255);
        }
        // Black on white gives 21 and equal colours give 1, so 3.0 rules out pairs that are close
        // in brightness, even when their hues differ.
        EXPECT_GE(contrast(team), 3.0) << "name hard to read on its background";
        lowest = std::min<int>(lowest, team.TeamSkill);
        highest = std::max<int>(highest, team.TeamSkill);
        // The computer's quickness threshold bands: below 66, 66-75, 76-90, 91 on.
        bands.insert(team.TeamSkill < 66    ? 0
                     : team.TeamSkill <= 75 ? 1
                     : team.TeamSkill <= 90 ? 2
                                            : 3);
    }
    EXPECT_LE(lowest, 45);
    EXPECT_GE(highest, 90);
    EXPECT_EQ(bands.size(), 4u);
}

TEST_F(DeliveredData, ChampionshipListOffersBothChampionships) {
    const auto list = readChampionshipList(root);
    ASSERT_EQ(list.size(), 2u);
    const ChampionshipEntry finals = readChampionship(root, 1);
    EXPECT_EQ(finals.BaseName, "valochamp");
    EXPECT_EQ(finals.CupPicture, "ValoCup.gif");
    EXPECT_EQ(finals.StageCount, 4);
    EXPECT_EQ(finals.TeamCount, 16);
    const ChampionshipEntry full = readChampionship(root, 2);
    EXPECT_EQ(full.BaseName, "valochampfull");
    EXPECT_EQ(full.CupPicture, "ValoCupFull.gif");
    EXPECT_EQ(full.StageCount, 6);
    EXPECT_EQ(full.TeamCount, 51);
}

// Checks a championship's entrants: distinct, all of country 1, all present,
// and every group of `groupSize` consecutive entrants led by its strongest
// team so the fixed groups are fair.
void checkEntrants(const std::filesystem::path& root, const std::vector<TeamRef>& entrants,
                   int groupSize, int groupedCount) {
    // Teams are compared by all three numbers, since a team number alone repeats in each division.
    std::set<std::tuple<int, int, int>> seen;
    std::vector<int> skills;
    for (const TeamRef& ref : entrants) {
        SCOPED_TRACE(std::to_string(ref.DivisionNo) + "," + std::to_string(ref.TeamNo));
        EXPECT_EQ(ref.CountryNo, 1);
        EXPECT_TRUE(seen.insert({ref.CountryNo, ref.DivisionNo, ref.TeamNo}).second);
        skills.push_back(readTeamRecord(root, ref).TeamSkill);
    }
    // Only the first `groupedCount` entrants are taken as groups. With 50 and groups of 5 that is
    // ten groups, and entrant 51 is left out.
    for (int g = 0; g < groupedCount / groupSize; ++g) {
        const auto first = skills.begin() + g * groupSize;
        // A tie for the highest skill passes, as long as the first team of the group has that
        // skill.
        EXPECT_EQ(*first, *std::max_element(first, first + groupSize)) << "group " << g + 1;
    }
}

TEST_F(DeliveredData, EntrantListsHoldTheHostAndDistinctTeams) {
    const TeamRef host{1, 1, 1};
    const auto finals = readEntrantList(root, "valochamp", 16);
    ASSERT_EQ(finals.size(), 16u);
    // In the finals the host opens the first group.
    EXPECT_EQ(finals[0], host);
    checkEntrants(root, finals, 4, 16);

    const auto full = readEntrantList(root, "valochampfull", 51);
    ASSERT_EQ(full.size(), 51u);
    // In the full championship the host is entrant 51, behind the 50 that are divided into
    // qualifying groups.
    EXPECT_EQ(full[50], host);
    EXPECT_EQ(std::count(full.begin(), full.end(), host), 1);
    checkEntrants(root, full, 5, 50);
    // The qualifying groups are made of pots: every team of pot p is at least
    // as strong as every team of pot p + 1.
    for (int p = 1; p < 5; ++p) {
        // These start at the ends of the skill range so that the first team of either pot sets the
        // value.
        int weakestOfPot = 100;
        int strongestOfNext = 0;
        for (int g = 0; g < 10; ++g) {
            // Place p of group g is at index 5 * g + p - 1. For p = 1 this visits 0, 5, up to 45,
            // and the next pot is one further on, at 1, 6, up to 46.
            weakestOfPot =
                std::min<int>(weakestOfPot, readTeamRecord(root, full[5 * g + p - 1]).TeamSkill);
            strongestOfNext =
                std::max<int>(strongestOfNext, readTeamRecord(root, full[5 * g + p]).TeamSkill);
        }
        EXPECT_GE(weakestOfPot, strongestOfNext) << "pot " << p;
    }
}

// The properties in which the delivered stages differ; checkStages derives the remaining knockout
// rules from them.
struct StageShape {
    bool group;
    bool twoLegs;
    bool homeAdvantage;
    bool seeded;
};

void checkStages(const std::filesystem::path& root, const std::string& baseName,
                 const std::vector<StageShape>& shapes) {
    // The fatal form returns from this function only, so when the caller checks two championships
    // the second is still examined.
    ASSERT_EQ(stageRecordCount(root, baseName), static_cast<int>(shapes.size()));
    for (size_t k = 0; k < shapes.size(); ++k) {
        const StageRecord stage = readStageRecord(root, baseName, static_cast<int>(k) + 1);
        SCOPED_TRACE(baseName + " stage " + std::to_string(k + 1) + " " + displayName(stage));
        EXPECT_FALSE(displayName(stage).empty());
        // Compares the raw numbers, because a value such as 1 would count as true in an ordinary
        // test and yet be refused when the championship loads.
        for (auto flag : {stage.IsGroupStage, stage.TwoLegs, stage.AwayGoals, stage.ExtraTime,
                          stage.GoldenGoal, stage.Shootout, stage.HomeAdvantage, stage.SeededDraw})
            EXPECT_TRUE(flag == kFlagYes || flag == kFlagNo) << "a flag other than -1 or 0";
        const StageShape& shape = shapes[k];
        EXPECT_EQ(stage.IsGroupStage, shape.group ? kFlagYes : kFlagNo);
        EXPECT_EQ(stage.TwoLegs, shape.twoLegs ? kFlagYes : kFlagNo);
        EXPECT_EQ(stage.HomeAdvantage, shape.homeAdvantage ? kFlagYes : kFlagNo);
        EXPECT_EQ(stage.SeededDraw, shape.seeded ? kFlagYes : kFlagNo);
        if (shape.group) {
            EXPECT_TRUE(stage.RoundRobins == 1 || stage.RoundRobins == 2);
        } else {
            // A knockout tie must end with a winner.
            EXPECT_EQ(stage.ExtraTime, kFlagYes);
            EXPECT_EQ(stage.Shootout, kFlagYes);
            // Away goals can decide only a tie with two legs. The golden goal goes the other way
            // and belongs to the ties of a single leg.
            EXPECT_EQ(stage.AwayGoals, shape.twoLegs ? kFlagYes : kFlagNo);
            EXPECT_EQ(stage.GoldenGoal, shape.twoLegs ? kFlagNo : kFlagYes);
        }
    }
}

TEST_F(DeliveredData, StageFilesHaveTheStagesTheChampionshipPlays) {
    // The values stand in the order group, two legs, home advantage, seeded.
    const StageShape finalsGroups{true, false, false, false};
    const StageShape drawnGroups{true, false, false, true};
    const StageShape singleLeg{false, false, false, false};
    const StageShape playOffs{false, true, true, true};
    const StageShape qualifying{true, false, true, false};
    checkStages(root, "valochamp", {finalsGroups, singleLeg, singleLeg, singleLeg});
    checkStages(root, "valochampfull",
                {qualifying, playOffs, drawnGroups, singleLeg, singleLeg, singleLeg});
}

TEST_F(DeliveredData, BothChampionshipsHaveAStructureTheStageCycleCanPlay) {
    for (const ChampionshipEntry& entry : readChampionshipList(root)) {
        SCOPED_TRACE(entry.BaseName);
        // The stage file is read inside the macro, so a failure to read it is reported here too,
        // and the loop still goes on to the next championship.
        EXPECT_NO_THROW(checkChampionshipStructure(entry.BaseName, entry.TeamCount,
                                                   readStageFile(root, entry.BaseName)));
    }
}

TEST_F(DeliveredData, SkinFilesNameTheDefaultFolders) {
    // The reader returns the text without its quotes, if the file has them, so the value is
    // compared as a bare folder name.
    ItemReader backdrop = ItemReader::open(resolvePath(root, "Files\\SkinBackdrop.txt"));
    EXPECT_EQ(backdrop.readString(), "Stadium");
    ItemReader cards = ItemReader::open(resolvePath(root, "Files\\SkinCards.txt"));
    EXPECT_EQ(cards.readString(), "Classic");
}

TEST_F(DeliveredData, TextFilesEndTheirLinesWithCrLf) {
    for (const char* name :
         {"master.kdk", "International.kdk", "Tournaments.kdk", "valochampteams.kdk",
          "valochampfullteams.kdk", "SkinBackdrop.txt", "SkinCards.txt"}) {
        SCOPED_TRACE(name);
        const std::string text = readWholeFile(root / "Files" / name);
        // Needed before the next line, where size() - 2 would wrap round to a huge position for a
        // shorter text.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        // Visits each line feed in turn, so a single bare one in the middle of a file is found as
        // well as one at the end.
        for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
            EXPECT_EQ(text[i - 1], '\r');
    }
}

} // namespace
} // namespace kickdeck
