/*
 * Turns the command line into SimOptions and holds the usage text. parseOptions walks the
 * arguments once, from left to right; options with a value take the next argument and check its
 * range before storing it. The first fault ends the walk and comes back as a sentence for the
 * user, while an empty string means all went well.
 */
#include "simoptions.h"

#include <charconv>

namespace kickdeck::sim {

namespace {

// The whole text has to be the number. "12x" stops at the x and is refused, as are an empty text,
// a leading space or plus sign, and a number too large for long long.
bool parseInt(const std::string& text, long long& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last;
}

bool parseRef(const std::string& text, TeamRef& ref) {
    // "country,division,team", also with "/" or ":" between the numbers.
    long long parts[3];
    // Start of the number being read; it moves past each separator.
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        size_t end = text.find_first_of(",/:", start);
        // The first two numbers need a separator after them and the third must have none: "1,2"
        // fails at the second number, "1,2,3,4" at the third.
        if ((i < 2) != (end != std::string::npos))
            return false;
        const std::string piece = text.substr(start, i < 2 ? end - start : std::string::npos);
        // 32767 is the largest signed 16-bit number.
        if (!parseInt(piece, parts[i]) || parts[i] < 1 || parts[i] > 32767)
            return false;
        start = end + 1;
    }
    // Set once all three numbers have passed, so a refused text leaves the caller's team as it
    // was.
    ref =
        TeamRef{static_cast<int>(parts[0]), static_cast<int>(parts[1]), static_cast<int>(parts[2])};
    return true;
}

} // namespace

// The defaults in brackets are plain text; a default changed in SimOptions has to be changed here
// too.
const char* usageText() {
    return "usage: kickdeck-sim [options]\n"
           "Plays computer-against-computer matches in the game folder and prints JSON.\n"
           "  --team1 C,D,T      side 1 (home) by country, division and team number (1,1,1)\n"
           "  --team2 C,D,T      side 2 (away) (1,1,2)\n"
           "  --form1 N          side 1's form, -10 to 10 (0)\n"
           "  --form2 N          side 2's form (0)\n"
           "  --matches N        number of matches (1000)\n"
           "  --seed N           repeatable run from this seed\n"
           "  --no-extra-time    a level match after the second half is a draw\n"
           "  --golden-goal      the extra period is golden goal\n"
           "  --no-shootout      no shoot-out after a level extra period\n"
           "  --home-advantage   side 2's skill lowered by 6\n"
           "  --folder PATH      the game folder (the current directory)\n"
           "Championships instead of matches:\n"
           "  --championship NAME  whole all-computer championships: valochamp or valochampfull\n"
           "  --randomize          with the randomize-groups option ticked\n"
           "  --runs N             number of championships (1000)\n"
           "  --resume-every N     keep the championship every N presses and go on in a\n"
           "                       fresh engine from what was kept (off)\n";
}

// Options read before a fault stay set, and an option given twice keeps its last value. main looks
// at help first, so "--help --what" prints the usage, while "--what --help" stops at the unknown
// option before help is seen.
std::string parseOptions(const std::vector<std::string>& args, SimOptions& options, bool& help) {
    help = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop's own step then goes past it. The next argument is
        // taken as it stands: "--seed --runs" tries "--runs" as the seed, and parseInt refuses it.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string text;
        long long number = 0;
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--team1" || arg == "--team2") {
            TeamRef& ref = arg == "--team1" ? options.team1 : options.team2;
            if (!value(text) || !parseRef(text, ref))
                return arg + " needs a team as country,division,team (for example 1,1,3)";
        } else if (arg == "--form1" || arg == "--form2") {
            if (!value(text) || !parseInt(text, number) || number < -10 || number > 10)
                return arg + " needs a form from -10 to 10";
            (arg == "--form1" ? options.form1 : options.form2) = static_cast<int>(number);
        } else if (arg == "--matches") {
            // The upper limit fits an int, so the cast below loses nothing; the same goes for
            // --runs.
            if (!value(text) || !parseInt(text, number) || number < 1 || number > 100000000)
                return "--matches needs a number from 1";
            options.matches = static_cast<int>(number);
        } else if (arg == "--seed") {
            if (!value(text) || !parseInt(text, number) || number < 0)
                return "--seed needs a number from 0";
            options.seed = static_cast<unsigned long long>(number);
        } else if (arg == "--no-extra-time") {
            options.extraTime = false;
        } else if (arg == "--golden-goal") {
            options.goldenGoal = true;
        } else if (arg == "--no-shootout") {
            options.shootout = false;
        } else if (arg == "--home-advantage") {
            options.homeAdvantage = true;
        } else if (arg == "--championship") {
            // An empty name is refused because main takes an empty championship to mean that
            // single matches are wanted.
            if (!value(options.championship) || options.championship.empty())
                return "--championship needs a championship name (valochamp or valochampfull)";
        } else if (arg == "--randomize") {
            options.randomize = true;
        } else if (arg == "--runs") {
            if (!value(text) || !parseInt(text, number) || number < 1 || number > 100000000)
                return "--runs needs a number from 1";
            options.runs = static_cast<int>(number);
        } else if (arg == "--resume-every") {
            // 0 is how the simulator knows that resuming is off, so it cannot be asked for here;
            // leaving the option out does that.
            if (!value(text) || !parseInt(text, number) || number < 1 || number > 100000)
                return "--resume-every needs a number of presses from 1";
            options.resumeEvery = static_cast<int>(number);
        } else if (arg == "--folder") {
            if (!value(options.folder))
                return "--folder needs a path";
        } else {
            return "unknown option " + arg;
        }
    }
    return {};
}

} // namespace kickdeck::sim
