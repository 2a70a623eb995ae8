#pragma once

// What the screen timing harnesses share: a duration in milliseconds, the
// median, 90th percentile and maximum of a run, and painting a window as the
// event loop would before the next frame.

#include <algorithm>
#include <chrono>
#include <vector>

#include <QCoreApplication>
#include <QWidget>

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

} // namespace kickdeck::bench
