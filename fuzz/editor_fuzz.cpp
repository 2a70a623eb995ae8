// The team editor's readers as the editor uses them: a master list, the
// division list of each of its first countries and those countries' team
// files, all cut from the input, then a walk through every country,
// division and team the lists offer and one save. The editor must tell of
// every fault in a message that fits a box and stay usable: rows shown only
// for teams it read, nothing to submit without a team.
//
// Input: a two-byte length and the master list, a two-byte length and the
// division list, then the bytes of the team files.
#include "fuzzsupport.h"

#include "base/paths.h"
#include "editor/teameditor.h"

using namespace kickdeck;

namespace {

class CheckedMessages : public Messages {
  public:
    void error(const std::string& text) override {
        KICKDECK_FUZZ_CHECK(text.size() < 1200);
        ++errors;
    }
    bool question(const std::string&, const std::string&) override { return false; }
    int errors = 0;
};

std::string take(const std::uint8_t*& data, size_t& size) {
    if (size < 2) {
        size = 0;
        return {};
    }
    size_t length = static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8;
    data += 2;
    size -= 2;
    length = std::min(length, size);
    std::string part(reinterpret_cast<const char*>(data), length);
    data += length;
    size -= length;
    return part;
}

void checkView(const TeamEditor& editor) {
    const TeamEditView& view = editor.view();
    const int teams =
        editor.divisionCount() > 0
            ? editor.divisionTeamCounts()[static_cast<size_t>(editor.selection().DivisionNo)]
            : 0;
    for (int row = 1; row <= TeamEditor::kTeams; ++row)
        if (view.rows[static_cast<size_t>(row)].visible)
            KICKDECK_FUZZ_CHECK(row <= teams);
    KICKDECK_FUZZ_CHECK(editor.divisionCount() <= TeamEditor::kDivisions);
    if (view.cmdSubmitEnabled)
        KICKDECK_FUZZ_CHECK(view.rows[static_cast<size_t>(editor.selection().TeamNo)].visible);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static fuzz::ScratchFolder folder;
    const std::filesystem::path files = folder.path() / "Files";
    std::error_code ignored;
    std::filesystem::remove_all(files, ignored);
    std::filesystem::create_directories(files);

    const std::string master = take(data, size);
    const std::string divisions = take(data, size);
    const std::string teams(reinterpret_cast<const char*>(data), size);
    folder.write("master.kdk", master);
    folder.write("SkinBackdrop.txt", "\"Default\"\r\n");
    // Each of the first countries the master list names gets the division
    // list and team files, so the walk goes past the first file.
    try {
        ItemReader reader(master, "Files\\master.kdk");
        const auto countries = readMasterList(reader);
        for (size_t c = 0; c < countries.size() && c < 3; ++c) {
            const std::string& name = countries[c].name;
            if (name.size() > 200 || sameName(name, "master"))
                continue;
            folder.write(name + ".kdk", divisions);
            for (int d = 1; d <= 3; ++d)
                folder.write(name + std::to_string(d) + ".kdk", teams);
        }
    } catch (const FileError&) {
    }

    CheckedMessages messages;
    TeamEditor editor(messages);
    ShellState shell;
    editor.SetFolders(shell, folder.path());
    try {
        editor.StartUp();
    } catch (const FileError& error) {
        fuzz::checkMessage(error);
        return 0;
    }
    checkView(editor);
    const int countries = std::min<int>(static_cast<int>(editor.countryNames().size()), 3);
    for (int c = 0; c < countries; ++c) {
        editor.cmbCountryClick(c);
        checkView(editor);
        for (int d = 0; d < editor.divisionCount() && d < 3; ++d) {
            editor.cmbDivisionClick(d);
            checkView(editor);
            for (int row = 1; row <= TeamEditor::kTeams; ++row) {
                editor.lblTeamNameClick(row);
                checkView(editor);
            }
        }
    }
    // A save of what was shown writes that record back unchanged in size.
    if (editor.view().cmdSubmitEnabled) {
        const auto before = std::filesystem::file_size(
            resolvePath(
                folder.path(),
                teamFileName(
                    editor.countryNames()[static_cast<size_t>(editor.selection().CountryNo - 1)],
                    editor.selection().DivisionNo)),
            ignored);
        editor.setText(EditBox::Skill, "50");
        editor.setText(EditBox::Coefficient, "50");
        editor.SubmitTeam();
        const auto after = std::filesystem::file_size(
            resolvePath(
                folder.path(),
                teamFileName(
                    editor.countryNames()[static_cast<size_t>(editor.selection().CountryNo - 1)],
                    editor.selection().DivisionNo)),
            ignored);
        KICKDECK_FUZZ_CHECK(before == after);
    }
    return 0;
}
