/*
 * Turns a championship in progress into a labelled text file and back, and asks the player whether
 * to go on with it. Reading is strict and goes in file order, because later lines are checked
 * against earlier ones: the stages give the plan, the plan gives the limits for progress and
 * slots, and the entrants give the teams a slot may hold. Loading then compares the result with
 * the stages and teams in the game folder. Trouble is thrown as a FileError, which
 * offerKeptChampionship catches to move the file aside and let a new championship start.
 */
#include "tournament/keptchampionship.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

#include "base/fileerror.h"
#include "base/itemfile.h"
#include "base/paths.h"
#include "tournament/championshipfiles.h"
#include "tournament/groupstage.h"
#include "tournament/stageplan.h"
#include "tournament/teambook.h"

namespace kickdeck {

namespace {

constexpr const char* kHeading = "Kickdeck kept championship";
constexpr const char* kAsideStem = "KeptChampionship.damaged";
// Upper limit for every figure of a table line when it is read back.
constexpr int kMostTableValue = 9999;
constexpr int kMostKeptGoals = kMostResultGoals;
// The longest text that still fits one item once every character is
// written as %XX; longer ones are refused when read, so a file the game
// wrote always reads back.
constexpr size_t kMostKeptText = ItemReader::kMaxItemLength / 3;

// Names come from record files and may hold any character; the item format
// has no escape for a double quote, so the file writes '"', '%' and control
// characters as %XX and reads them back.
std::string escaped(const std::string& text) {
    std::string out;
    // The characters are taken as unsigned: where char is signed, bytes from 0x80 up would be
    // negative, pass the test for control characters and be escaped too.
    for (unsigned char c : text) {
        if (c == '"' || c == '%' || c < 0x20) {
            // Room for the percent sign, two digits and the closing zero.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Takes both cases, since escaped writes capitals and hex64 small letters. -1 marks anything that
// is not a hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The limit `longest` is for the decoded text, so a name full of escapes is not refused for its
// length in the file.
std::string readEscaped(ItemReader& in, const std::string& what, size_t longest) {
    const std::string text = in.readString();
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" has size 2, so the test 0 + 2 < 2 fails and
        // the text is refused without reading past its end.
        const int high = i + 2 < text.size() ? hexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0)
            throw in.error(what + " with every % followed by two hex digits, found " +
                           quoteExcerpt(text));
        // "%22" gives 2 * 16 + 2 = 34, the double quote. The two digits are skipped here and the
        // percent sign by the loop itself.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    if (out.size() > longest)
        throw in.error(what + " of at most " + std::to_string(longest) + " characters, found " +
                       quoteExcerpt(text));
    return out;
}

// Pads to 16 digits, the one length parseHex64 accepts; the array has one more place for the
// closing zero.
std::string hex64(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Takes text that has already been read, because the first item of the Random line may be a word
// or \"none\" and has to be looked at before it is parsed.
std::uint64_t parseHex64(const std::string& text, const ItemReader& in, const std::string& what) {
    if (text.size() != 16)
        throw in.error(what + " of 16 hex digits, found " + quoteExcerpt(text));
    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = hexDigit(c);
        if (digit < 0)
            throw in.error(what + " of 16 hex digits, found " + quoteExcerpt(text));
        // Each digit moves the earlier ones up by four bits, so 16 digits fill the 64 bits exactly
        // and none is pushed out.
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

std::uint64_t readHex64(ItemReader& in, const std::string& what) {
    return parseHex64(in.readString(), in, what);
}

// Every line starts with its label, so a line out of place is told as such.
void expectLabel(ItemReader& in, const char* label) {
    // Tested before reading, so that a file that stops early is reported as cut short and not as a
    // wrong label.
    if (in.atEnd())
        throw FileError::atLine(in.fileName(), in.nextLine(), 1, in.itemsRead() + 1,
                                "a line \"" + std::string(label) +
                                    "\", found the end of the file (the file is cut short)");
    const std::string found = in.readString();
    if (found != label)
        throw in.error("a line \"" + std::string(label) + "\", found " + quoteExcerpt(found));
}

// All three numbers must be 0. An entrant such as 3,0,0 is not empty, and readSlotLine refuses it
// because kept entrants are numbered from 1.
bool isEmpty(const Entrant& e) {
    return e.CountryNo == 0 && e.DivisionNo == 0 && e.TeamNo == 0;
}

using SlotArray = std::array<Entrant, kMaxSlots + 1>;
using TableArray = std::array<TableRow, kMaxSlots + 1>;
using PositionArray = std::array<int, kMaxSlots + 1>;

// One slot's entrant, table line and group position, the line left open.
void addSlotLine(ItemWriter& out, const char* label, int slot, const SlotArray& slots,
                 const TableArray& table, const PositionArray& positions) {
    // The order of the items here is the order readSlotLine expects, so the two must change
    // together. The line stays open because a Slot line goes on with the first-leg goals while a
    // KeptSlot line ends here.
    const Entrant& e = slots[static_cast<size_t>(slot)];
    const TableRow& t = table[static_cast<size_t>(slot)];
    out.addString(label)
        .addInt(slot)
        .addInt(e.CountryNo)
        .addInt(e.DivisionNo)
        .addInt(e.TeamNo)
        .addBool(e.IsHuman)
        .addInt(e.Form)
        .addInt(e.Goals)
        .addInt(t.Played)
        .addInt(t.Won)
        .addInt(t.Drawn)
        .addInt(t.Lost)
        .addInt(t.GoalsFor)
        .addInt(t.GoalsAgainst)
        .addInt(t.Points)
        .addInt(positions[static_cast<size_t>(slot)]);
}

// The same read back: the team must be one of the kept entrants (or none,
// 0,0,0), every value in its range.
void readSlotLine(ItemReader& in, const char* label, int slot, const KeptChampionship& kept,
                  SlotArray& slots, TableArray& table, PositionArray& positions) {
    expectLabel(in, label);
    // The range from slot to slot accepts one number only, so lines that are missing, repeated or
    // out of order are caught.
    in.readInt(slot, slot, "slot number");
    Entrant& e = slots[static_cast<size_t>(slot)];
    e.CountryNo = in.readInt(0, kGameCountries, "a country number");
    e.DivisionNo = in.readInt(0, kGameDivisions, "a division number");
    e.TeamNo = in.readInt(0, kGameTeams, "a team number");
    // The kept entrants must have been read by now, as the team is looked up among them.
    if (!isEmpty(e)) {
        bool entered = false;
        for (const KeptTeam& t : kept.entrants)
            entered = entered || t.ref == e.ref();
        if (!entered)
            throw in.error("a team among the kept entrants (or 0,0,0 for none), found " +
                           std::to_string(e.CountryNo) + "," + std::to_string(e.DivisionNo) + "," +
                           std::to_string(e.TeamNo));
    }
    e.IsHuman = in.readBool();
    // The same limits ChangeForm keeps a form within.
    e.Form = in.readInt(-10, 10, "a form");
    e.Goals = in.readInt(0, kMostKeptGoals, "goals");
    TableRow& t = table[static_cast<size_t>(slot)];
    // The pointers stand in the order the columns are written; swapping two would exchange their
    // values without an error.
    for (int* value :
         {&t.Played, &t.Won, &t.Drawn, &t.Lost, &t.GoalsFor, &t.GoalsAgainst, &t.Points})
        *value = in.readInt(0, kMostTableValue, "a table value");
    positions[static_cast<size_t>(slot)] = in.readInt(0, 5, "a group position");
}

// Slots 1 to `count` hold teams, each once.
void checkSlotsHeld(const ItemReader& in, int line, const SlotArray& slots, int count,
                    const std::string& what) {
    // The caller passes the line to report, because by the time the slots are checked the reader
    // has moved on past it.
    for (int slot = 1; slot <= count; ++slot) {
        const Entrant& e = slots[static_cast<size_t>(slot)];
        if (isEmpty(e))
            throw FileError::atLine(in.fileName(), line, 1, 0,
                                    "a team in every one of the " + std::to_string(count) +
                                        " slots of " + what + ", but slot " + std::to_string(slot) +
                                        " is empty");
        // Comparing with earlier slots is enough to find every pair, and those are already known
        // to hold a team, so two empty slots are not reported as duplicates.
        for (int other = 1; other < slot; ++other)
            if (slots[static_cast<size_t>(other)].ref() == e.ref())
                throw FileError::atLine(in.fileName(), line, 1, 0,
                                        "every team once in the slots of " + what + ", but slots " +
                                            std::to_string(other) + " and " + std::to_string(slot) +
                                            " hold the same team");
    }
}

// The slots that must hold a team: those of the stage, and in the
// play-offs the host and the group winners who wait for the finals.
int slotsInUse(const StagePlan& plan, const ChampionshipState& s) {
    // The play-offs count ten slots, but LeaveQualifyingGroups has put the host in 11 and the
    // group winners in 12 to 21. Checking only SlotCount would let a gap among them through.
    if (plan.qualifyingAndFinals && s.StageNo == 2)
        return 21;
    return s.SlotCount;
}

// What follows from the plan, set as the stage cycle would have left it.
void applyPlan(const StagePlan& plan, ChampionshipState& s) {
    // StageNo must be set and in range before this call. The counts set here are the limits for
    // the matchday, the fixture and the slots read afterwards.
    const StageStep& step = plan.stage(s.StageNo);
    s.Stage = step.record;
    s.SlotCount = step.slotCount;
    s.MatchdayCount = step.matchdayCount;
    s.FixtureCount = step.fixtureCount;
    s.DrawBySkill = step.drawBySkill;
    // Knockout stages get the table for four as well, so the fixture table is filled whatever the
    // stage.
    if (step.groupSize == 5)
        SetFixturesOf5(s);
    else
        SetFixturesOf4(s);
    // Neither of these is kept in the file, so both start afresh.
    s.OnScreen = false;
    s.FixtureSlots = {};
}

} // namespace

// Writes the lines in exactly the order readKeptChampionship takes them. A change to the items or
// their order needs a new kKeptChampionshipFormat, or files written earlier would be read with
// values in the wrong places.
std::string keptChampionshipText(const KeptChampionship& kept) {
    const ChampionshipValues& v = kept.values;
    const ChampionshipState& s = kept.state;
    ItemWriter out;
    out.addString(kHeading).addInt(kKeptChampionshipFormat).endLine();
    // The caption is shortened before it is escaped: cutting afterwards could split a %XX, and at
    // three characters for each one the result still fits an item.
    out.addString("Championship")
        .addString(escaped(v.Caption.substr(0, kMostKeptText)))
        .addString(escaped(v.BaseName))
        .addString(escaped(v.CupPicture))
        .addInt(v.StageCount)
        .addInt(v.TeamCount)
        .addBool(v.RandomizeGroups)
        .addInt(v.ListLine)
        .endLine();
    // Entry 0 is a filler, so stage numbers serve as indexes and writing starts at 1.
    for (size_t k = 1; k < kept.stages.size(); ++k) {
        const StageRecord& r = kept.stages[k];
        out.addString("Stage")
            .addInt(static_cast<int>(k))
            .addString(escaped(r.StageName))
            .addInt(r.IsGroupStage)
            .addInt(r.RoundRobins)
            .addInt(r.TwoLegs)
            .addInt(r.AwayGoals)
            .addInt(r.ExtraTime)
            .addInt(r.GoldenGoal)
            .addInt(r.Shootout)
            .addInt(r.HomeAdvantage)
            .addInt(r.Reserved)
            .addInt(r.SeededDraw)
            .endLine();
    }
    for (const KeptTeam& t : kept.entrants) {
        out.addString("Team")
            .addInt(t.ref.CountryNo)
            .addInt(t.ref.DivisionNo)
            .addInt(t.ref.TeamNo)
            .addBool(t.isHuman)
            .addString(escaped(t.record.TeamName))
            .addInt(t.record.TeamSkill)
            .addInt(t.record.TeamSize);
        for (std::int16_t c : t.record.BackColour)
            out.addInt(c);
        for (std::int16_t c : t.record.ForeColour)
            out.addInt(c);
        out.endLine();
    }
    out.addString("Progress").addInt(s.StageNo).addInt(s.MatchdayNo).addInt(s.FixtureNo).endLine();
    // Every slot is written, also those past SlotCount, since teams may wait there for a later
    // stage and the reader expects the full number of lines.
    for (int slot = 1; slot <= kMaxSlots; ++slot) {
        addSlotLine(out, "Slot", slot, s.Slots, s.Table, s.GroupPos);
        out.addInt(s.FirstLegGoals[static_cast<size_t>(slot)]).endLine();
    }
    const KeptGroupTables& groups = s.KeptGroups;
    out.addString("KeptGroups")
        .addBool(groups.Kept)
        .addInt(groups.GroupSize)
        .addInt(groups.SlotCount)
        .endLine();
    // The KeptSlot lines follow only if the flag on the line before is true; the reader decides by
    // the same flag whether to look for them.
    if (groups.Kept)
        for (int slot = 1; slot <= kMaxSlots; ++slot) {
            addSlotLine(out, "KeptSlot", slot, groups.Slots, groups.Table, groups.GroupPos);
            out.endLine();
        }
    out.addString("GroupOrder");
    for (int g = 1; g <= kQualifyingGroups; ++g)
        out.addInt(s.GroupOrder[static_cast<size_t>(g)]);
    out.endLine();
    out.addString("Screen").addInt(s.ListTop).addBool(s.GroupsShown).addInt(s.GroupShown).endLine();
    // Holds either the single word \"none\" or five hex numbers: the four generator words and the
    // count of re-seeds.
    out.addString("Random");
    if (kept.random) {
        for (std::uint64_t word : kept.random->words)
            out.addString(hex64(word));
        out.addString(hex64(kept.random->reseeds));
    } else {
        out.addString("none");
    }
    out.endLine();
    // A closing mark, so that a file cut off after a complete line is still noticed.
    out.addString("End").endLine();
    return out.text();
}

// Fills a local object and returns it only when every line has passed, so a caller never gets a
// half-read championship. A failed check leaves by a FileError.
KeptChampionship readKeptChampionship(ItemReader& in) {
    KeptChampionship kept;
    if (in.atEnd())
        throw FileError(in.fileName(), 0, "a kept championship, found an empty file");
    const std::string heading = in.readString();
    if (heading != kHeading)
        throw in.error("the heading \"" + std::string(kHeading) + "\", found " +
                       quoteExcerpt(heading));
    const int format = in.readInt();
    // A higher number gets a message of its own, so the player learns that the file is too new and
    // not damaged; a lower one falls to the next test.
    if (format > kKeptChampionshipFormat)
        throw in.error("a kept championship of format " + std::to_string(kKeptChampionshipFormat) +
                       ", found format " + std::to_string(format) +
                       " (kept by a newer version of the game)");
    if (format != kKeptChampionshipFormat)
        throw in.error("a kept championship of format " + std::to_string(kKeptChampionshipFormat) +
                       ", found format " + std::to_string(format));

    ChampionshipValues& v = kept.values;
    expectLabel(in, "Championship");
    v.Caption = readEscaped(in, "a championship title", kMostKeptText);
    v.BaseName = readEscaped(in, "a base name", kMostKeptText);
    // The base name is used to find the stage file in the game folder, so it has to be a single
    // name without folders.
    if (!isPlainComponent(v.BaseName))
        throw in.error("a base name that is one plain file name, found " +
                       quoteExcerpt(v.BaseName));
    v.CupPicture = readEscaped(in, "a trophy picture", kMostKeptText);
    if (!isPlainComponent(v.CupPicture))
        throw in.error("a trophy picture that is one plain file name, found " +
                       quoteExcerpt(v.CupPicture));
    // No more stages than whole records fit into the largest stage file allowed.
    v.StageCount =
        in.readInt(1, static_cast<int>(kMaxStageFileSize / kStageRecordSize), "a stage count");
    v.TeamCount = in.readInt(2, kMaxSlots, "a team count");
    v.RandomizeGroups = in.readBool();
    v.ListLine = in.readInt(0, 32767, "a line of the championship list");

    // Makes the filler at index 0, so that stage k lands at index k, as buildStagePlan and the
    // later checks use it.
    kept.stages.resize(1);
    for (int k = 1; k <= v.StageCount; ++k) {
        expectLabel(in, "Stage");
        in.readInt(k, k, "stage number");
        StageRecord r;
        r.StageName = readEscaped(in, "a stage name", kStageNameWidth * 4);
        for (std::int16_t* field :
             {&r.IsGroupStage, &r.RoundRobins, &r.TwoLegs, &r.AwayGoals, &r.ExtraTime,
              &r.GoldenGoal, &r.Shootout, &r.HomeAdvantage, &r.Reserved, &r.SeededDraw})
            *field = static_cast<std::int16_t>(in.readInt16("a stage value"));
        // The flags are checked as the stage file's own reader checks them.
        const std::vector<std::uint8_t> bytes = encodeStageRecord(r);
        // The record is encoded and read again only for the checks: the result is dropped, and a
        // bad flag throws. The name handed over holds the kept file and its line, so the message
        // points there.
        std::istringstream record(std::string(bytes.begin(), bytes.end()), std::ios::binary);
        readStageRecord(record, in.fileName() + ", line " + std::to_string(in.line()), 1);
        kept.stages.push_back(r);
    }

    for (int n = 1; n <= v.TeamCount; ++n) {
        expectLabel(in, "Team");
        KeptTeam t;
        t.ref.CountryNo = in.readInt(1, kGameCountries, "a country number");
        t.ref.DivisionNo = in.readInt(1, kGameDivisions, "a division number");
        t.ref.TeamNo = in.readInt(1, kGameTeams, "a team number");
        // Each team is compared with all those before it; a repeated one would make the later
        // lookup of slots ambiguous.
        for (const KeptTeam& before : kept.entrants)
            if (before.ref == t.ref)
                throw in.error("a team not entered before, found " +
                               std::to_string(t.ref.CountryNo) + "," +
                               std::to_string(t.ref.DivisionNo) + "," +
                               std::to_string(t.ref.TeamNo) + " again");
        t.isHuman = in.readBool();
        t.record.TeamName = readEscaped(in, "a team name", kTeamNameWidth * 4);
        t.record.TeamSkill = static_cast<std::int16_t>(in.readInt16("a team skill"));
        t.record.TeamSize = static_cast<std::int16_t>(in.readInt16("a team size"));
        for (std::int16_t& c : t.record.BackColour)
            c = static_cast<std::int16_t>(in.readInt(0, 255, "a colour value"));
        for (std::int16_t& c : t.record.ForeColour)
            c = static_cast<std::int16_t>(in.readInt(0, 255, "a colour value"));
        kept.entrants.push_back(t);
    }

    // The stages make the plan the rest is checked against.
    StagePlan plan;
    // The error is thrown again under the kept file's name, because the stages being judged came
    // from there; the first message is carried along in brackets.
    try {
        plan = buildStagePlan(v, kept.stages);
    } catch (const FileError& error) {
        throw FileError(in.fileName(), 0,
                        "stages that make a championship (" + std::string(error.what()) + ")");
    }

    ChampionshipState& s = kept.state;
    expectLabel(in, "Progress");
    // The stage number comes first because applyPlan needs it, and the two limits that follow
    // exist only after applyPlan has run.
    s.StageNo = in.readInt(1, v.StageCount, "a stage number");
    applyPlan(plan, s);
    s.MatchdayNo = in.readInt(1, s.MatchdayCount, "a matchday number");
    // One past the last fixture is allowed: it means that the matchday has been played through,
    // and keptChampionshipQuestion recognises a finished championship by it.
    s.FixtureNo = in.readInt(1, s.FixtureCount + 1, "a fixture number");
    // Remembered for checkSlotsHeld, which runs only after all the slot lines.
    const int progressLine = in.line();

    for (int slot = 1; slot <= kMaxSlots; ++slot) {
        readSlotLine(in, "Slot", slot, kept, s.Slots, s.Table, s.GroupPos);
        s.FirstLegGoals[static_cast<size_t>(slot)] =
            in.readInt(0, kMostKeptGoals, "first-leg goals");
    }
    // The slots the stage plays with hold teams, each once; slots past them
    // keep whatever earlier stages left.
    checkSlotsHeld(in, progressLine, s.Slots, slotsInUse(plan, s),
                   "stage " + std::to_string(s.StageNo));

    // The last group stage's tables, kept to be looked at in the knockout
    // rounds.
    KeptGroupTables& groups = s.KeptGroups;
    expectLabel(in, "KeptGroups");
    const int groupsLine = in.line();
    groups.Kept = in.readBool();
    // The size has to be 4 or 5 even if no tables are kept, and later divisions by it depend on
    // that.
    groups.GroupSize = in.readInt(4, 5, "a group size");
    groups.SlotCount = in.readInt(0, kMaxSlots, "a slot count");
    // Kept tables must make up whole groups, at least one: 16 slots in groups of four pass, 18 do
    // not.
    if (groups.Kept &&
        (groups.SlotCount < groups.GroupSize || groups.SlotCount % groups.GroupSize != 0))
        throw in.error("groups of " + std::to_string(groups.GroupSize) +
                       " in the kept tables, found " + std::to_string(groups.SlotCount) + " slots");
    if (groups.Kept) {
        for (int slot = 1; slot <= kMaxSlots; ++slot)
            readSlotLine(in, "KeptSlot", slot, kept, groups.Slots, groups.Table, groups.GroupPos);
        checkSlotsHeld(in, groupsLine, groups.Slots, groups.SlotCount, "the kept group tables");
    }

    expectLabel(in, "GroupOrder");
    for (int g = 1; g <= kQualifyingGroups; ++g)
        s.GroupOrder[static_cast<size_t>(g)] = in.readInt(0, kQualifyingGroups, "a group number");

    const StageStep& step = plan.stage(s.StageNo);
    expectLabel(in, "Screen");
    s.ListTop = in.readInt(0, kMaxSlots, "a list position");
    // With a page step of 8 and 16 slots, 0 and 8 are accepted; 16 is a multiple but would start a
    // page past the last slot. 0 is accepted whatever the count.
    if (s.ListTop % step.pageStep != 0 || (s.ListTop > 0 && s.ListTop >= s.SlotCount))
        throw in.error("the top of a page of the fixture list (a multiple of " +
                       std::to_string(step.pageStep) + " below " + std::to_string(s.SlotCount) +
                       "), found " + std::to_string(s.ListTop));
    s.GroupsShown = in.readBool();
    // A knockout stage has no groups of its own, so the group view can be open there only on
    // tables kept from before.
    if (s.GroupsShown && !step.isGroupStage() && !groups.Kept)
        throw in.error("#FALSE# for the group view in a knockout stage with no tables kept, found "
                       "#TRUE#");
    // Counts the groups that can be shown: those of the stage, else those of the kept tables, else
    // the ten of qualifying as a mere limit for the number.
    const int groupCount = step.isGroupStage() ? s.SlotCount / step.groupSize
                           : groups.Kept       ? groups.SlotCount / groups.GroupSize
                                               : kQualifyingGroups;
    // While the view is closed the number may be left over from a stage with more groups, so the
    // range is wide and the next test narrows it. With four groups, group 7 passes when hidden and
    // is refused when shown.
    s.GroupShown = in.readInt(1, std::max(groupCount, kQualifyingGroups), "a group number");
    if (s.GroupsShown && s.GroupShown > groupCount)
        throw in.error("a group of the " + std::to_string(groupCount) + " on show, found group " +
                       std::to_string(s.GroupShown));

    expectLabel(in, "Random");
    const std::string first = in.readString();
    // With \"none\" kept.random stays empty, which is how the writer was told that there was no
    // generator state.
    if (first != "none") {
        RandomState random;
        random.words[0] = parseHex64(first, in, "a generator word");
        for (int i = 1; i < 4; ++i)
            random.words[i] = readHex64(in, "a generator word");
        random.reseeds = readHex64(in, "a re-seed count");
        // The four words joined by OR are zero only if each of them is, so a single bit set
        // anywhere is enough to pass.
        if ((random.words[0] | random.words[1] | random.words[2] | random.words[3]) == 0)
            throw in.error("a generator state that is not all zero");
        kept.random = random;
    }
    expectLabel(in, "End");
    if (!in.atEnd())
        throw FileError::atLine(in.fileName(), in.nextLine(), 1, in.itemsRead() + 1,
                                "the end of the file after \"End\", found more");
    return kept;
}

// Takes the form with an error code, so a path that cannot be examined counts as no kept
// championship and does not throw.
bool keptChampionshipExists(const std::filesystem::path& programFolder) {
    std::error_code ec;
    return std::filesystem::exists(resolvePath(programFolder, kKeptChampionshipName), ec);
}

KeptChampionship loadKeptChampionship(const std::filesystem::path& programFolder) {
    const auto path = resolvePath(programFolder, kKeptChampionshipName);
    std::error_code ec;
    // A folder of that name gets a clear message before any attempt to open it; a missing file is
    // not a folder and goes on to ItemReader::open.
    if (std::filesystem::is_directory(path, ec))
        throw FileError(kKeptChampionshipName, 0, "a kept championship, found a folder");
    ItemReader in = ItemReader::open(path);
    KeptChampionship kept = readKeptChampionship(in);

    // The game folder may have changed since: the championship goes on only
    // where its stages and teams still are.
    std::vector<StageRecord> stages;
    try {
        stages =
            readChampionshipStages(programFolder, kept.values.BaseName, kept.values.StageCount, 0);
    } catch (const FileError& error) {
        throw FileError(kKeptChampionshipName, 0,
                        "stages that are still in the game folder, but " +
                            std::string(error.what()));
    }
    // Compares the encoded records, so a difference in what the stage file stores counts, and one
    // changed stage is enough to refuse the championship.
    for (int k = 1; k <= kept.values.StageCount; ++k)
        if (encodeStageRecord(stages[static_cast<size_t>(k)]) !=
            encodeStageRecord(kept.stages[static_cast<size_t>(k)]))
            throw FileError(kKeptChampionshipName, 0,
                            "the stages of " + stageFileName(kept.values.BaseName) +
                                " as they were when the championship started, but stage " +
                                std::to_string(k) + " has changed since");
    std::vector<TeamRef> refs;
    for (const KeptTeam& t : kept.entrants)
        refs.push_back(t.ref);
    try {
        // Loaded only to see whether the teams can still be read, then dropped. The records
        // returned are those of the kept file, so a team's skill edited since does not alter a
        // championship under way.
        TeamBook present;
        present.load(programFolder, refs);
    } catch (const FileError& error) {
        throw FileError(kKeptChampionshipName, 0,
                        "teams that are still in the game folder, but " +
                            std::string(error.what()));
    }
    return kept;
}

void saveKeptChampionship(const std::filesystem::path& programFolder,
                          const KeptChampionship& kept) {
    // The whole text is built before the writing starts, so a failure while building it leaves an
    // earlier file as it was.
    writeFileAtomically(resolvePath(programFolder, kKeptChampionshipName),
                        keptChampionshipText(kept));
}

void forgetKeptChampionship(const std::filesystem::path& programFolder) {
    std::error_code ec;
    // A file that is not there, or cannot be removed, is passed over without a word.
    std::filesystem::remove(resolvePath(programFolder, kKeptChampionshipName), ec);
}

// Tries KeptChampionship.damaged.txt first, then the same stem with -2, -3 and so on up to -999,
// and returns the name used, relative to the game folder, for the message.
std::string setKeptChampionshipAside(const std::filesystem::path& programFolder) {
    const auto from = resolvePath(programFolder, kKeptChampionshipName);
    for (int n = 1; n < 1000; ++n) {
        const std::string name =
            std::string(kAsideStem) + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".txt";
        const auto to = resolvePath(programFolder, "Files\\" + name);
        std::error_code ec;
        // A name that cannot be examined is treated as taken. The test has to come before the
        // rename, which may replace a file already there.
        if (std::filesystem::exists(to, ec) || ec)
            continue;
        std::filesystem::rename(from, to, ec);
        if (ec)
            throw FileError(kKeptChampionshipName, 0,
                            "a file that can be moved aside to Files\\" + name + " (" +
                                ec.message() + ")");
        return "Files\\" + name;
    }
    throw FileError(kKeptChampionshipName, 0,
                    "a free name to move it aside to, but Files\\" + std::string(kAsideStem) +
                        " 1 to 999 are all taken");
}

std::string keptChampionshipQuestionTitle() {
    return "Continue Championship";
}

std::string keptChampionshipQuestion(const KeptChampionship& kept) {
    const ChampionshipState& s = kept.state;
    const StageRecord& stage = kept.stages.at(static_cast<size_t>(s.StageNo));
    std::string where = displayName(stage);
    // All three are needed: FixtureNo is past the count after any matchday played through, but
    // only on the last matchday of the last stage is nothing left to play.
    const bool over = s.StageNo == kept.values.StageCount && s.MatchdayNo == s.MatchdayCount &&
                      s.FixtureNo > s.FixtureCount;
    if (over)
        where += ", played to the end";
    else if (stage.IsGroupStage != 0)
        where +=
            ", Game " + std::to_string(s.MatchdayNo) + " of " + std::to_string(s.MatchdayCount);
    else if (stage.TwoLegs != 0)
        where += ", Leg " + std::to_string(s.MatchdayNo) + " of 2";
    // Between matchdays FixtureNo may be one too high: 9 of 8 fixtures is shown as match 8 of 8.
    if (!over)
        where += ", match " + std::to_string(std::min(s.FixtureNo, s.FixtureCount)) + " of " +
                 std::to_string(s.FixtureCount);
    std::string humans;
    int humanCount = 0;
    for (const KeptTeam& t : kept.entrants) {
        if (!t.isHuman)
            continue;
        // The comma goes before every name but the first, and the count decides afterwards between
        // \"Your team\" and \"Your teams\".
        humans += (humanCount++ == 0 ? "" : ", ") + displayName(t.record);
    }
    const std::string title = kept.values.Caption.empty() ? "VALO 2004" : kept.values.Caption;
    std::string text = "A championship is in progress:\n\n" + title + "\n" + where + "\n";
    if (humanCount == 0)
        text += "All teams played by the computer\n";
    else
        text += (humanCount == 1 ? "Your team: " : "Your teams: ") + humans + "\n";
    text += "\nContinue it?\n\nYes continues it, No starts a new championship (the one in "
            "progress is kept until the new one begins), Cancel goes back.";
    return text;
}

// The kept championship is handed over only with Continue. Without a file, or after one that
// failed to load, the offer comes back with its initial choice and nothing kept. Answering No
// leaves the file in place, so removing it is up to the caller.
ContinueOffer offerKeptChampionship(const std::filesystem::path& programFolder,
                                    Messages& messages) {
    ContinueOffer offer;
    if (!keptChampionshipExists(programFolder))
        return offer;
    try {
        offer.kept = loadKeptChampionship(programFolder);
    } catch (const FileError& error) {
        std::string text = error.what();
        // Moving the file aside may fail too; that is caught here and added to the text, so the
        // player gets one message with both reasons and the game goes on.
        try {
            text += "\n\nThe file has been moved aside to " +
                    setKeptChampionshipAside(programFolder) + "; a new championship starts.";
        } catch (const FileError& aside) {
            text += "\n\nIt could not be moved aside either: " + std::string(aside.what()) +
                    "\nA new championship starts.";
        }
        messages.error(text);
        return offer;
    }
    switch (messages.questionWithCancel(keptChampionshipQuestionTitle(),
                                        keptChampionshipQuestion(*offer.kept))) {
    case Messages::Answer::Yes:
        offer.choice = ContinueOffer::Choice::Continue;
        break;
    case Messages::Answer::No:
        offer.choice = ContinueOffer::Choice::New;
        // Loading had already filled this, so it is emptied for No, and likewise for Cancel, to
        // keep a refused championship from being taken up.
        offer.kept.reset();
        break;
    case Messages::Answer::Cancel:
        offer.choice = ContinueOffer::Choice::Back;
        offer.kept.reset();
        break;
    }
    return offer;
}

} // namespace kickdeck
