/*
 * Checks how text typed into a number box is judged and converted. Each case passes through two
 * functions: isNumeric tells whether the text is a number at all, and storedInteger gives the
 * rounded value if it also fits 16 bits. The tables cover accepted spellings, rounding and the
 * limits of the range, and they all run through the same test body.
 */
#include <gtest/gtest.h>

#include <optional>

#include "editor/numbertext.h"

namespace kickdeck {
namespace {

struct NumberCase {
    const char* text;
    bool numeric;
    std::optional<int> stored; // nothing: not numeric, or beyond 16 bits
};

class NumberTexts : public ::testing::TestWithParam<NumberCase> {};

// The two answers are checked separately because they may differ: "32768" is numeric yet has no
// stored value.
TEST_P(NumberTexts, ReadAsTheBoxesReadThem) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(isNumeric(c.text), c.numeric) << '"' << c.text << '"';
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.5 becomes
    // 32768 and yields nothing.
    const std::optional<std::int16_t> stored = storedInteger(c.text);
    EXPECT_EQ(stored.has_value(), c.stored.has_value()) << '"' << c.text << '"';
    // Reading an empty optional is undefined, so values are compared when both sides have one. A
    // mismatch in presence has already been reported above.
    if (stored && c.stored) {
        EXPECT_EQ(*stored, *c.stored) << '"' << c.text << '"';
    }
}

// Surrounding blanks, a plus sign, a trailing point and an exponent are accepted, so "2.5E+1" is
// 25. Commas, hex notation, "inf", "nan" and trailing letters are refused, although some C library
// parsers would take part or all of such text.
INSTANTIATE_TEST_SUITE_P(
    Forms, NumberTexts,
    ::testing::Values(
        NumberCase{"10", true, 10}, NumberCase{"  10\t", true, 10}, NumberCase{"+10", true, 10},
        NumberCase{"-1", true, -1}, NumberCase{"5.", true, 5}, NumberCase{"1e2", true, 100},
        NumberCase{"2.5E+1", true, 25}, NumberCase{"1000e-1", true, 100}, NumberCase{"", false, {}},
        NumberCase{"   ", false, {}}, NumberCase{"abc", false, {}}, NumberCase{"x", false, {}},
        NumberCase{".", false, {}}, NumberCase{"-", false, {}}, NumberCase{"1e", false, {}},
        NumberCase{"e5", false, {}}, NumberCase{"--1", false, {}}, NumberCase{"1 2", false, {}},
        NumberCase{"1,5", false, {}}, NumberCase{"0x10", false, {}}, NumberCase{"&H10", false, {}},
        NumberCase{"inf", false, {}}, NumberCase{"nan", false, {}},
        NumberCase{"12abc", false, {}}));

// Halves go to the even neighbour; the range tests see the rounded value.
INSTANTIATE_TEST_SUITE_P(
    Rounding, NumberTexts,
    ::testing::Values(NumberCase{"9.5", true, 10}, NumberCase{"10.5", true, 10},
                      NumberCase{"100.5", true, 100}, NumberCase{"100.6", true, 101},
                      NumberCase{"255.4", true, 255}, NumberCase{"255.5", true, 256},
                      NumberCase{".5", true, 0}, NumberCase{"1.5", true, 2},
                      NumberCase{"-0.5", true, 0}, NumberCase{"-2.5", true, -2},
                      NumberCase{"-3.5", true, -4}));

// Numeric, but beyond what a record's 16-bit field holds.
INSTANTIATE_TEST_SUITE_P(
    SixteenBits, NumberTexts,
    ::testing::Values(NumberCase{"32767", true, 32767}, NumberCase{"32767.4", true, 32767},
                      NumberCase{"32767.5", true, {}}, NumberCase{"32768", true, {}},
                      NumberCase{"-32768", true, -32768}, NumberCase{"-32769", true, {}},
                      NumberCase{"99999999999999999999", true, {}}, NumberCase{"1e400", true, {}},
                      NumberCase{"-1e400", true, {}}, NumberCase{"1e-400", true, 0}));

} // namespace
} // namespace kickdeck
