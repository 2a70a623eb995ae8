#include <gtest/gtest.h>

#include "base/colour.h"

namespace kickdeck {
namespace {

TEST(Colour, ValuesAreRedPlus256GreenPlus65536Blue) {
    EXPECT_EQ(colourValue(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(colourValue(0, 255, 255), 0xFFFF00u); // yellow is &H00FFFF&? no: cyan
    EXPECT_EQ(colourValue(255, 255, 0), 0x00FFFFu);
    EXPECT_EQ(colourValue(1, 2, 3), 1u + 256u * 2u + 65536u * 3u);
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
