#include "base/colour.h"

#include <algorithm>

namespace kickdeck {

namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int mixChannel(int from, int to, double t) {
    return static_cast<int>(std::lround(from + (to - from) * t));
}

} // namespace

double relativeLuminance(ColourValue rgb) {
    return 0.2126 * channel(colourRed(rgb)) + 0.7152 * channel(colourGreen(rgb)) +
           0.0722 * channel(colourBlue(rgb));
}

double contrastRatio(ColourValue a, ColourValue b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColourValue disabledTextColour(ColourValue background, ColourValue grey, double minimum) {
    if (contrastRatio(grey, background) >= minimum)
        return grey;
    // Black and white stand out equally from a luminance of about 0.18; on
    // the lighter side of that the text darkens, on the darker side it lightens.
    const bool light = relativeLuminance(background) > 0.179;
    const int target = light ? 0 : 255;
    // Small steps keep the result as close to the grey as the contrast allows.
    for (int step = 1; step <= 32; ++step) {
        const double t = step / 32.0;
        const ColourValue c = colourValue(mixChannel(colourRed(grey), target, t),
                                          mixChannel(colourGreen(grey), target, t),
                                          mixChannel(colourBlue(grey), target, t));
        if (contrastRatio(c, background) >= minimum)
            return c;
    }
    return colourValue(target, target, target);
}

} // namespace kickdeck
