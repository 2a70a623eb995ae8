#pragma once

// What the screen timing harnesses share: a duration in milliseconds, the
// median, 90th percentile and maximum of a run, and painting a window as the
// event loop would before the next frame.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QWidget>
#include <QtGlobal>

namespace kickdeck::bench {

using Clock = std::chrono::steady_clock;

inline double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Summary {
    double median = 0, p90 = 0, max = 0;
};

inline Summary summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    Summary s;
    if (values.empty())
        return s;
    s.median = values[values.size() / 2];
    s.p90 = values[std::min(values.size() - 1, values.size() * 9 / 10)];
    s.max = values.back();
    return s;
}

inline void paintNow(QWidget& window) {
    // Let the update requests of the changed controls paint, then the window.
    QCoreApplication::processEvents();
    window.repaint();
}

// The harnesses' command line: --game DIR (else $KICKDECK_GAME_DIR, else
// the build's game folder) and named counts (--opens N and the like, at
// least 1), each given as a name and the variable holding its default.
inline std::string harnessOptions(int argc, char** argv,
                                  std::initializer_list<std::pair<const char*, int*>> counts) {
    std::string game = qEnvironmentVariableIsSet("KICKDECK_GAME_DIR")
                           ? qEnvironmentVariable("KICKDECK_GAME_DIR").toStdString()
                           : std::string(KICKDECK_DEFAULT_GAME_DIR);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--game")
            game = argv[i + 1];
        for (const auto& [name, count] : counts)
            if (option == name)
                *count = std::max(1, std::atoi(argv[i + 1]));
    }
    return game;
}

} // namespace kickdeck::bench
