#pragma once

#include <cmath>
#include <cstdint>

namespace kickdeck {

// Colours are stored as red + 256 * green + 65536 * blue; a value with the top
// bit set names a system colour (its low byte is the index), resolved by the
// screens through the current palette.
using ColourValue = std::uint32_t;

constexpr ColourValue kSystemColourBit = 0x80000000u;

constexpr ColourValue colourValue(int red, int green, int blue) {
    return static_cast<ColourValue>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr bool isSystemColour(ColourValue value) {
    return (value & kSystemColourBit) != 0;
}
constexpr int systemColourIndex(ColourValue value) {
    return static_cast<int>(value & 0xFF);
}
constexpr int colourRed(ColourValue value) {
    return static_cast<int>(value & 0xFF);
}
constexpr int colourGreen(ColourValue value) {
    return static_cast<int>((value >> 8) & 0xFF);
}
constexpr int colourBlue(ColourValue value) {
    return static_cast<int>((value >> 16) & 0xFF);
}

// System colour indices (the low byte of a system colour value).
namespace syscolour {
constexpr ColourValue ScrollBar = 0x80000000u;
constexpr ColourValue Desktop = 0x80000001u;
constexpr ColourValue ActiveTitle = 0x80000002u;
constexpr ColourValue InactiveTitle = 0x80000003u;
constexpr ColourValue Menu = 0x80000004u;
constexpr ColourValue Window = 0x80000005u;
constexpr ColourValue WindowFrame = 0x80000006u;
constexpr ColourValue MenuText = 0x80000007u;
constexpr ColourValue WindowText = 0x80000008u;
constexpr ColourValue TitleText = 0x80000009u;
constexpr ColourValue ActiveBorder = 0x8000000Au;
constexpr ColourValue InactiveBorder = 0x8000000Bu;
constexpr ColourValue AppWorkspace = 0x8000000Cu;
constexpr ColourValue Highlight = 0x8000000Du;
constexpr ColourValue HighlightText = 0x8000000Eu;
constexpr ColourValue ButtonFace = 0x8000000Fu;
constexpr ColourValue ButtonShadow = 0x80000010u;
constexpr ColourValue GrayText = 0x80000011u;
constexpr ColourValue ButtonText = 0x80000012u;
constexpr ColourValue InactiveTitleText = 0x80000013u;
constexpr ColourValue ButtonHighlight = 0x80000014u;
constexpr ColourValue ButtonDarkShadow = 0x80000015u;
constexpr ColourValue ButtonLight = 0x80000016u;
constexpr ColourValue InfoText = 0x80000017u;
constexpr ColourValue InfoBackground = 0x80000018u;
} // namespace syscolour

// Relative luminance of an RGB colour (0 black to 1 white), as accessibility
// guidelines measure it, and the contrast ratio of two colours (1 to 21).
double relativeLuminance(ColourValue rgb);
double contrastRatio(ColourValue a, ColourValue b);

// The colour a disabled caption is drawn in on `background`: `grey` (the
// desktop's shade for greyed-out text) when it already stands out enough,
// otherwise that grey moved towards black on a light background or towards
// white on a dark one, just far enough to keep `minimum` contrast. Greyed
// text thus still looks greyed out next to an enabled caption, but stays
// readable on a coloured button.
ColourValue disabledTextColour(ColourValue background, ColourValue grey, double minimum = 3.5);

// 15 twips make one pixel at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;
inline int twipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
constexpr int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

} // namespace kickdeck
