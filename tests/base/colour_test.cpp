/*
 * Checks the packed colour arithmetic, the contrast measure, the choice of a legible grey for
 * disabled captions, and the conversion between twips and pixels. Colours are packed by
 * colourValue and then fed to the other helpers, so a wrong byte order there would upset the
 * contrast and grey results as well. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "base/colour.h"

namespace kickdeck {
namespace {

TEST(Colour, ValuesAreRedPlus256GreenPlus65536Blue) {
    EXPECT_EQ(colourValue(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(colourValue(0, 255, 255), 0xFFFF00u); // yellow is &H00FFFF&? no: cyan
    EXPECT_EQ(colourValue(255, 255, 0), 0x00FFFFu);
    EXPECT_EQ(colourValue(1, 2, 3), 1u + 256u * 2u + 65536u * 3u);
    // Being constexpr, this makes the build itself fail if colourValue stops being usable in
    // constant expressions.
    constexpr ColourValue c = colourValue(10, 20, 30);
    EXPECT_EQ(colourRed(c), 10);
    EXPECT_EQ(colourGreen(c), 20);
    EXPECT_EQ(colourBlue(c), 30);
}

TEST(Colour, TopBitNamesASystemColour) {
    EXPECT_TRUE(isSystemColour(0x8000000Fu));
    EXPECT_EQ(systemColourIndex(syscolour::ButtonFace), 15);
    EXPECT_FALSE(isSystemColour(0x00FFFFFFu));
}

TEST(Colour, ContrastRunsFromOneToTwentyOne) {
    EXPECT_NEAR(contrastRatio(colourValue(0, 0, 0), colourValue(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(colourValue(0, 255, 255), colourValue(0, 255, 255)), 1.0, 1e-9);
    // Order does not matter; mid grey on white is the textbook 3.95.
    EXPECT_NEAR(contrastRatio(colourValue(255, 255, 255), colourValue(128, 128, 128)), 3.95, 0.01);
    EXPECT_DOUBLE_EQ(contrastRatio(colourValue(10, 20, 30), colourValue(200, 100, 0)),
                     contrastRatio(colourValue(200, 100, 0), colourValue(10, 20, 30)));
}

struct DisabledCase {
    const char* name;
    ColourValue background;
    bool darker; // the greyed text ends up darker than its background
};

class DisabledText : public ::testing::TestWithParam<DisabledCase> {};

// The grey passed in is a preference that may be overruled: 160 grey on cyan has a contrast of
// about 2.1, below the 3.5 demanded here, so another shade must come back. On navy the same grey
// already reaches about 6.
TEST_P(DisabledText, KeepsThreeToOneAndStaysGrey) {
    // The desktop's grey-text shade, which nearly vanishes on cyan.
    const ColourValue grey = colourValue(160, 160, 160);
    const DisabledCase& c = GetParam();
    const ColourValue text = disabledTextColour(c.background, grey);
    EXPECT_GE(contrastRatio(text, c.background), 3.5);
    // Comparing two booleans checks both directions: a false in the table demands text at least as
    // light as its background.
    EXPECT_EQ(relativeLuminance(text) < relativeLuminance(c.background), c.darker);
    // Still a grey, not the full black or white of an enabled caption.
    EXPECT_EQ(colourRed(text), colourGreen(text));
    EXPECT_EQ(colourGreen(text), colourBlue(text));
    EXPECT_GT(colourRed(text), 0);
    EXPECT_LT(colourRed(text), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Backgrounds, DisabledText,
    ::testing::Values(DisabledCase{"Cyan", colourValue(0, 255, 255), true},
                      DisabledCase{"White", colourValue(255, 255, 255), true},
                      DisabledCase{"KickOffGrey", colourValue(224, 224, 224), true},
                      DisabledCase{"DarkGreenButton", colourValue(16, 70, 36), false},
                      DisabledCase{"Navy", colourValue(0, 0, 128), false}),
    [](const auto& info) { return std::string(info.param.name); });

// 128 grey on white has a contrast of about 3.95, above the 3.5 the parameterised test asks for,
// so the preferred shade must come back unchanged.
TEST(Colour, DisabledGreyThatAlreadyStandsOutIsKept) {
    const ColourValue grey = colourValue(128, 128, 128);
    EXPECT_EQ(disabledTextColour(colourValue(255, 255, 255), grey), grey);
}

TEST(Twips, FifteenToAPixel) {
    EXPECT_EQ(twipsToPixels(12180), 812);
    EXPECT_EQ(twipsToPixels(8520), 568);
    EXPECT_EQ(twipsToPixels(15), 1);
    EXPECT_EQ(twipsToPixels(0), 0);
    EXPECT_EQ(twipsToPixels(1245), 83);
    EXPECT_EQ(pixelsToTwips(83), 1245);
}

} // namespace
} // namespace kickdeck
