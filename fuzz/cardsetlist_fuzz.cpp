// The cards folder's listing: the input's lines are the entries a folder
// could hold (any bytes but the separator), and the list the screen offers
// must hold only names that are one plain path component without control
// characters, each entry once, sorted without regard to case. A name with a
// double quote is listed, so the player is told why it cannot be chosen.
#include "fuzzsupport.h"

#include <algorithm>
#include <cctype>

#include "base/paths.h"
#include "shell/cardsets.h"

using namespace kickdeck;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text = fuzz::bytes(data, size);
    std::vector<std::string> entries;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        entries.push_back(text.substr(start, end - start));
    entries.push_back(text.substr(start));

    const std::vector<std::string> list = cardsetList(entries);
    KICKDECK_FUZZ_CHECK(list.size() <= entries.size());
    auto lower = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (size_t i = 0; i < list.size(); ++i) {
        KICKDECK_FUZZ_CHECK(isListedCardsetName(list[i]));
        KICKDECK_FUZZ_CHECK(isPlainComponent(list[i]));
        KICKDECK_FUZZ_CHECK(isCardsetName(list[i]) == cardsetNameProblem(list[i]).empty());
        if (i > 0)
            KICKDECK_FUZZ_CHECK(lower(list[i - 1]) <= lower(list[i]));
    }
    // Every entry that can be a cardset is offered.
    const auto offered =
        static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](const std::string& e) {
            return isListedCardsetName(e);
        }));
    KICKDECK_FUZZ_CHECK(offered == list.size());
    return 0;
}
