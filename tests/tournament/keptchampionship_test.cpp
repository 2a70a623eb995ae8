// A championship kept in the game folder and continued in a fresh engine:
// it plays on exactly as the uninterrupted one, and a file that cannot be
// continued costs the player nothing but one message.
#include <gtest/gtest.h>

#include <regex>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "championshipfixture.h"
#include "tournament/keptchampionship.h"
#include "tournament/knockout.h"

namespace kickdeck::test {
namespace {

struct Played {
    int stageNo;
    TeamRef home, away;
    int homeGoals, awayGoals;
    friend bool operator==(const Played&, const Played&) = default;
};

std::ostream& operator<<(std::ostream& out, const Played& p) {
    return out << "stage " << p.stageNo << " " << p.home.DivisionNo << "/" << p.home.TeamNo << " "
               << p.homeGoals << ":" << p.awayGoals << " " << p.away.DivisionNo << "/"
               << p.away.TeamNo;
}

struct PlayedRun {
    std::vector<Played> results;
    TeamRef champion;
    std::vector<std::string> errors;
};

class Kept : public ChampionshipFixture {
  protected:
    // Plays the whole championship from a fixed seed. With `resumeEvery`,
    // the engine is thrown away after every press that changed the
    // championship and a new one, on a generator from another seed, goes
    // on from the kept file.
    PlayedRun play(unsigned long long seed, bool resumeEvery) {
        PlayedRun run;
        messages.asked.clear();
        auto generator = std::make_unique<SystemRandom>(seed);
        auto engine = std::make_unique<Championship>(folder.path(), values, *generator, messages);
        auto watch = [&](Championship& c) {
            c.setKeeping(true);
            c.setFixtureObserver([&](const FixtureReport& f) {
                run.results.push_back({f.stageNo, f.home, f.away, f.homeGoals, f.awayGoals});
            });
        };
        watch(*engine);
        EXPECT_TRUE(engine->load());
        for (int press = 0; press < 2000; ++press) {
            if (resumeEvery) {
                const KeptChampionship kept = loadKeptChampionship(folder.path());
                generator = std::make_unique<SystemRandom>(seed + 1000 + press);
                engine = std::make_unique<Championship>(folder.path(), ChampionshipValues{},
                                                        *generator, messages);
                watch(*engine);
                EXPECT_TRUE(engine->resume(kept));
            }
            if (engine->cmdPlayNextClick() != ChampionshipNext::Stay)
                break;
        }
        const int champion = championSlot(engine->state());
        if (champion != 0)
            run.champion = engine->state().Slots[static_cast<size_t>(champion)].ref();
        run.errors = messages.errors();
        return run;
    }

    std::string keptText() { return folder.read(kKeptChampionshipName); }
};

struct WholeCase {
    const char* name;
    bool full;
    bool randomize;
};

class KeptWhole : public Kept, public ::testing::WithParamInterface<WholeCase> {};

TEST_P(KeptWhole, ContinuedAfterEveryFixturePlaysAsTheStraightRun) {
    const WholeCase& c = GetParam();
    if (c.full)
        full(c.randomize);
    else
        finals(c.randomize);
    const PlayedRun straight = play(2004, false);
    EXPECT_FALSE(keptChampionshipExists(folder.path())) << "the champion was seen";
    const PlayedRun resumed = play(2004, true);
    ASSERT_EQ(straight.results.size(), c.full ? 241u : 31u);
    EXPECT_EQ(resumed.results, straight.results);
    EXPECT_EQ(resumed.champion, straight.champion);
    EXPECT_NE(straight.champion, TeamRef{});
    EXPECT_TRUE(straight.errors.empty());
    EXPECT_TRUE(resumed.errors.empty()) << resumed.errors.front();
    EXPECT_FALSE(keptChampionshipExists(folder.path()));
}

INSTANTIATE_TEST_SUITE_P(Table, KeptWhole,
                         ::testing::Values(WholeCase{"Finals", false, false},
                                           WholeCase{"FinalsDrawn", false, true},
                                           WholeCase{"QualifyingAndFinals", true, false},
                                           WholeCase{"QualifyingShuffled", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen comes back as it was: the page, the group on show, the
// captions and the marker.
TEST_F(Kept, TheScreenComesBackAsItWas) {
    full();
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    for (int i = 0; i < 11; ++i)
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    championship->cmdGroupsClick();
    championship->cmdNextClick();
    championship->cmdNextClick();
    ASSERT_EQ(championship->cmdQuitClick(), ChampionshipNext::ShowTitle);
    const TournamentView before = championship->view();

    Championship again(folder.path(), ChampionshipValues{}, random, messages);
    ASSERT_TRUE(again.resume(loadKeptChampionship(folder.path())));
    const TournamentView& after = again.view();
    EXPECT_EQ(after.lblRoundDesc.text, before.lblRoundDesc.text);
    EXPECT_EQ(after.lblGroup.text, "Group 3");
    EXPECT_EQ(after.cmdGroups.caption, "View Fixtures");
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(after.tableRows[r].visible, before.tableRows[r].visible);
        EXPECT_EQ(after.tableRows[r].values, before.tableRows[r].values);
        EXPECT_EQ(after.tableRows[r].lblGroupTeam.text, before.tableRows[r].lblGroupTeam.text);
    }
    // Back to the list: the page of the next fixture, the marker on it.
    again.cmdGroupsClick();
    championship->cmdGroupsClick();
    EXPECT_EQ(again.view().lblPages.text, "Page 2/3");
    EXPECT_TRUE(again.view().shpMarkerVisible);
    EXPECT_EQ(again.view().shpMarkerRow, 4);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(again.view().lblTeamName[i].text, championship->view().lblTeamName[i].text);
        EXPECT_EQ(again.view().lblScore[i].text, championship->view().lblScore[i].text);
    }
}

// In the second leg of the play-offs: the first-leg notes, and the
// qualifying tables still to be looked at, come back too.
TEST_F(Kept, TheSecondLegAndTheKeptTablesComeBack) {
    full();
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    while (!(state().StageNo == 2 && state().MatchdayNo == 2 && state().FixtureNo == 3))
        ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay);
    championship->keep();
    Championship again(folder.path(), ChampionshipValues{}, random, messages);
    ASSERT_TRUE(again.resume(loadKeptChampionship(folder.path())));
    auto same = [](const TournamentLabel& a, const TournamentLabel& b) {
        return a.text == b.text && a.visible == b.visible && a.marked == b.marked;
    };
    EXPECT_TRUE(same(again.view().lblLeg, championship->view().lblLeg));
    EXPECT_TRUE(again.view().lblLeg.visible);
    for (int r = 1; r <= 8; ++r)
        EXPECT_TRUE(same(again.view().lblFirstLeg[r], championship->view().lblFirstLeg[r])) << r;
    EXPECT_EQ(again.view().cmdSkip.caption, championship->view().cmdSkip.caption);
    EXPECT_EQ(again.view().cmdSkip.visible, championship->view().cmdSkip.visible);
    EXPECT_TRUE(again.view().cmdGroups.visible);
    for (Championship* c : {championship.get(), &again}) {
        c->cmdGroupsClick();
        c->cmdNextClick();
        c->cmdNextClick();
    }
    EXPECT_EQ(again.view().lblGroup.text, "Group 3");
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(again.view().tableRows[r].values, championship->view().tableRows[r].values);
        EXPECT_EQ(again.view().tableRows[r].lblGroupTeam.text,
                  championship->view().tableRows[r].lblGroupTeam.text);
    }
}

// A skip is one step to the player: it is kept where it stops, before the
// player's match, and continued from there it opens that match.
TEST_F(Kept, ASkipIsKeptWhereItStops) {
    finals(false, {12});
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    ASSERT_EQ(championship->cmdSkipClick(), ChampionshipNext::Stay);
    const int fixture = state().FixtureNo;
    EXPECT_GT(fixture, 1);
    EXPECT_EQ(keptText(), keptChampionshipText(championship->kept()));
    Championship again(folder.path(), ChampionshipValues{}, random, messages);
    ASSERT_TRUE(again.resume(loadKeptChampionship(folder.path())));
    EXPECT_EQ(again.state().FixtureNo, fixture);
    EXPECT_EQ(again.cmdPlayNextClick(), ChampionshipNext::OpenMatch);
}

// A fixture on the match screen is not in the file: left during the match,
// the championship continues before it and plays it again.
TEST_F(Kept, AFixtureOnTheMatchScreenIsPlayedAgain) {
    finals(false, {3});
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    championship->keep();
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::Stay); // 1 v 2
    const std::string before = keptText();
    ASSERT_EQ(championship->cmdPlayNextClick(), ChampionshipNext::OpenMatch); // 3 v 4
    championship->keep(); // the window closing meanwhile
    EXPECT_EQ(keptText(), before);

    Championship again(folder.path(), ChampionshipValues{}, random, messages);
    ASSERT_TRUE(again.resume(loadKeptChampionship(folder.path())));
    EXPECT_EQ(again.state().FixtureNo, 2);
    EXPECT_EQ(again.view().cmdPlayNext.caption, "Play Next Match");
    EXPECT_EQ(again.cmdPlayNextClick(), ChampionshipNext::OpenMatch);
    EXPECT_EQ(again.state().FixtureSlots[1], 3);
}

TEST_F(Kept, TheFileIsTextAPersonCanRead) {
    finals(false, {2});
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    championship->keep();
    const std::string text = keptText();
    EXPECT_EQ(text.rfind("\"Kickdeck kept championship\",1\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("\"Stage\",1,\"Group Stage         \",-1,1,0,0,0,0,0,0,0,0\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("\"Team\",1,1,2,#TRUE#,\"Team 2              \",98,23,2,0,0,255,255,255"),
              std::string::npos);
    EXPECT_NE(text.find("\"Progress\",1,1,1\r\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 7), "\"End\"\r\n");
}

// Names may hold any character the item format cannot quote; what the game
// writes must read back as it was.
TEST_F(Kept, NamesWithQuotesAndPercentSignsReadBack) {
    finals();
    values.Caption = "The \"Big\" 100% Cup,\tfinals";
    values.CupPicture = "Cup\"%41.gif";
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    championship->keep();
    const KeptChampionship kept = loadKeptChampionship(folder.path());
    EXPECT_EQ(kept.values.Caption, values.Caption);
    EXPECT_EQ(kept.values.CupPicture, values.CupPicture);
    EXPECT_EQ(keptChampionshipText(kept), keptText());
}

TEST_F(Kept, TheQuestionNamesTheChampionshipWhereItStandsAndTheHumans) {
    full(false, {4, 9});
    values.Caption = "VALO 2004 Qualifying and Finals";
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    for (int i = 0; i < 21; ++i)
        championship->cmdPlayNextClick();
    championship->keep();
    const KeptChampionship kept = loadKeptChampionship(folder.path());
    const std::string text = keptChampionshipQuestion(kept);
    EXPECT_NE(text.find("VALO 2004 Qualifying and Finals\nQualifying Groups, Game "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Your teams: Team 4, Team 9"), std::string::npos) << text;
}

// ---- A file that cannot be continued ----

struct DamageCase {
    const char* name;
    std::string (*damage)(std::string);
    const char* says;
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos)
        return "(no " + from + ")";
    return text.replace(at, from.size(), to);
}

class KeptDamage : public Kept, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(KeptDamage, IsToldOnceMovedAsideAndANewChampionshipStarts) {
    const DamageCase& c = GetParam();
    finals();
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    for (int i = 0; i < 5; ++i)
        championship->cmdPlayNextClick();
    championship->keep();
    const std::string damaged = c.damage(keptText());
    folder.write(kKeptChampionshipName, damaged);
    messages.asked.clear();

    const ContinueOffer offer = offerKeptChampionship(folder.path(), messages);
    EXPECT_EQ(offer.choice, ContinueOffer::Choice::New);
    EXPECT_FALSE(offer.kept);
    ASSERT_EQ(messages.errors().size(), 1u);
    const std::string error = messages.errors()[0];
    EXPECT_NE(error.find("KeptChampionship.txt"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find("moved aside to Files\\KeptChampionship.damaged.txt"), std::string::npos)
        << error;
    EXPECT_FALSE(keptChampionshipExists(folder.path()));
    EXPECT_EQ(folder.read("Files/KeptChampionship.damaged.txt"), damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptDamage,
    ::testing::Values(
        DamageCase{"CutShort", [](std::string t) { return t.substr(0, t.find("\"Slot\",30")); },
                   "found the end of the file (the file is cut short)"},
        DamageCase{"CutInsideTheLastLine", [](std::string t) { return t.substr(0, t.size() - 4); },
                   "expected a string (unterminated quote)"},
        DamageCase{"FromANewerVersion",
                   [](std::string t) {
                       return replaced(t, "championship\",1\r\n", "championship\",2\r\n");
                   },
                   "found format 2 (kept by a newer version of the game)"},
        DamageCase{"NotAKeptChampionship", [](std::string) { return std::string("1,2,3\r\n"); },
                   "expected the heading"},
        DamageCase{"FormOutOfRange",
                   [](std::string t) {
                       return std::regex_replace(t,
                                                 std::regex("\"Slot\",3,1,1,3,#FALSE#,-?[0-9]+,"),
                                                 "\"Slot\",3,1,1,3,#FALSE#,11,");
                   },
                   "expected a form from -10 to 10, found 11"},
        DamageCase{
            "ATeamThatIsNotAnEntrant",
            [](std::string t) { return replaced(t, "\"Slot\",3,1,1,3,", "\"Slot\",3,3,1,1,"); },
            "a team among the kept entrants"},
        DamageCase{
            "OneTeamInTwoSlots",
            [](std::string t) { return replaced(t, "\"Slot\",3,1,1,3,", "\"Slot\",3,1,1,4,"); },
            "slots 3 and 4 hold the same team"},
        DamageCase{
            "AFixtureThatDoesNotExist",
            [](std::string t) { return replaced(t, "\"Progress\",1,1,", "\"Progress\",1,1,19"); },
            "a fixture number from 1 to 9"},
        DamageCase{"APageThatDoesNotExist",
                   [](std::string t) { return replaced(t, "\"Screen\",0,", "\"Screen\",16,"); },
                   "expected the top of a page of the fixture list"},
        DamageCase{"StagesThatMakeNoChampionship",
                   [](std::string t) {
                       return replaced(t, "\"Final               \",0,0,0,0,-1,-1,-1",
                                       "\"Final               \",-1,1,0,0,-1,-1,-1");
                   },
                   "stages that make a championship"},
        DamageCase{"ABrokenGenerator",
                   [](std::string t) { return replaced(t, "\"Random\",\"", "\"Random\",\"zz"); },
                   "a generator word of 16 hex digits"}),
    [](const auto& info) { return std::string(info.param.name); });

// The game folder changed under a kept championship.
TEST_F(Kept, AGameFolderThatNoLongerMatchesIsTold) {
    finals();
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    championship->keep();
    const std::string text = keptText();

    auto stages = finalsStages();
    stages[1].ExtraTime = kFlagNo;
    writeStages("valochamp", stages);
    EXPECT_THROW(
        {
            try {
                loadKeptChampionship(folder.path());
            } catch (const FileError& e) {
                EXPECT_NE(std::string(e.what()).find("stage 2 has changed since"),
                          std::string::npos)
                    << e.what();
                throw;
            }
        },
        FileError);

    writeStages("valochamp", finalsStages());
    std::filesystem::remove(folder.path() / "Files/International2.kdk");
    try {
        loadKeptChampionship(folder.path());
        ADD_FAILURE() << "a team file gone unnoticed";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("teams that are still in the game folder"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(keptText(), text) << "only read";
}

// A folder that takes no kept file: told once, and the championship goes
// on as if nothing were kept.
TEST_F(Kept, AFolderThatTakesNoFileIsToldOnceAndTheChampionshipGoesOn) {
    finals();
    std::filesystem::create_directories(folder.path() / "Files/KeptChampionship.txt/in the way");
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    EXPECT_EQ(playOn(), ChampionshipNext::ShowTitle);
    ASSERT_EQ(messages.errors().size(), 1u);
    EXPECT_NE(messages.errors()[0].find("KeptChampionship.txt"), std::string::npos)
        << messages.errors()[0];
    EXPECT_NE(messages.errors()[0].find("cannot be kept for later"), std::string::npos);
    EXPECT_NE(championSlot(state()), 0);
}

TEST_F(Kept, YesContinuesNoAndCancelLeaveTheFileAlone) {
    finals();
    ASSERT_TRUE(load());
    championship->setKeeping(true);
    championship->keep();
    const std::string text = keptText();
    struct Row {
        Messages::Answer answer;
        ContinueOffer::Choice choice;
    };
    for (const Row& row : {Row{Messages::Answer::Yes, ContinueOffer::Choice::Continue},
                           Row{Messages::Answer::No, ContinueOffer::Choice::New},
                           Row{Messages::Answer::Cancel, ContinueOffer::Choice::Back}}) {
        RecordingMessages answering;
        answering.chooseNext(row.answer);
        const ContinueOffer offer = offerKeptChampionship(folder.path(), answering);
        EXPECT_EQ(offer.choice, row.choice);
        EXPECT_EQ(offer.kept.has_value(), row.choice == ContinueOffer::Choice::Continue);
        ASSERT_EQ(answering.asked.size(), 1u);
        EXPECT_EQ(answering.asked[0].title, "Continue Championship");
        EXPECT_NE(answering.asked[0].text.find("A championship is in progress"), std::string::npos);
        EXPECT_TRUE(answering.errors().empty());
        EXPECT_EQ(keptText(), text);
    }
    std::filesystem::remove(folder.path() / "Files/KeptChampionship.txt");
    RecordingMessages none;
    EXPECT_EQ(offerKeptChampionship(folder.path(), none).choice, ContinueOffer::Choice::New);
}

// ---- The stage plan ----

// Records after the championship's last stage are not its stages: a stage
// file with more is played as far as the championship goes.
TEST_F(Kept, AStageFileWithMoreRecordsThanTheChampionshipUsesPlays) {
    full();
    auto stages = fullStages();
    stages.push_back(stages.back());
    stages.push_back(stage("Junk", true, 0, true, false, false, false, false, false, false));
    writeStages("valochampfull", stages);
    ASSERT_TRUE(load()) << messages.errors().front();
    EXPECT_EQ(playOn(), ChampionshipNext::ShowTitle);
    EXPECT_EQ(state().StageNo, 6);
    EXPECT_TRUE(messages.errors().empty());
}

// The qualifying groups of five have their own ten matchdays and never use
// RoundRobins; groups of four must meet once or twice.
TEST_F(Kept, RoundRobinsIsCheckedOnlyWhereItIsUsed) {
    full();
    auto stages = fullStages();
    stages[0].RoundRobins = 0;
    writeStages("valochampfull", stages);
    ASSERT_TRUE(load()) << messages.errors().front();
    EXPECT_EQ(state().MatchdayCount, 10);
    EXPECT_EQ(playOn(), ChampionshipNext::ShowTitle);

    for (int rounds : {0, 3, 32767}) {
        SCOPED_TRACE(rounds);
        stages = fullStages();
        stages[2].RoundRobins = static_cast<std::int16_t>(rounds);
        messages.asked.clear();
        writeStages("valochampfull", stages);
        EXPECT_FALSE(load());
        ASSERT_EQ(messages.errors().size(), 1u);
        EXPECT_NE(messages.errors()[0].find("record 3: expected stage 3 (Group Stage) to play each "
                                            "pair once or twice (RoundRobins 1 or 2), not " +
                                            std::to_string(rounds)),
                  std::string::npos)
            << messages.errors()[0];
    }
}

// The built-in championships are found by their base name in any letter
// case, as their files are.
TEST_F(Kept, ABaseNameInOtherLettersPlaysAsTheSameChampionship) {
    full(true);
    const PlayedRun lower = play(51, false);
    values.BaseName = "VALOCHAMPFULL";
    const PlayedRun upper = play(51, false);
    EXPECT_TRUE(upper.errors.empty()) << upper.errors.front();
    EXPECT_EQ(upper.results, lower.results);
    EXPECT_EQ(upper.champion, lower.champion);
}

} // namespace
} // namespace kickdeck::test
