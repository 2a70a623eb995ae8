/*
 * Checks the seeded random source and the scripted one that lets tests dictate draws. A draw r
 * lies in [0, 1), and between(a, b) scales it to a whole number from a to b inclusive. The
 * scripted source hands out its queued draws in order; once they are used up it throws, or
 * continues with a seeded sequence if fallBackTo was called.
 */
#include <gtest/gtest.h>

#include "base/random.h"

#include <map>
#include <set>

namespace kickdeck {
namespace {

struct BetweenCase {
    double r;
    int a, b, expected;
};

class Between : public ::testing::TestWithParam<BetweenCase> {};

// For 1 to 100 a draw of 0.5 gives 1 + 0.5 * 100 = 51, and for 9 to 16 a draw of 0.1 gives 9.8,
// cut to 9.
TEST_P(Between, IsTheIntegerPartOfTheScaledDraw) {
    ScriptedRandom rng{GetParam().r};
    EXPECT_EQ(rng.between(GetParam().a, GetParam().b), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Between,
                         ::testing::Values(BetweenCase{0.0, 1, 100, 1},
                                           BetweenCase{0.5, 1, 100, 51},
                                           BetweenCase{0.999999, 1, 100, 100},
                                           BetweenCase{0.25, 1, 4, 2}, BetweenCase{0.0, 5, 5, 5},
                                           BetweenCase{0.999, 5, 5, 5}, BetweenCase{0.5, -3, 3, 0},
                                           BetweenCase{0.1, 9, 16, 9}));

TEST(ScriptedRandom, PushBetweenGivesTheValueAskedFor) {
    ScriptedRandom rng;
    // Trying each value guards against rounding: a queued draw a hair too low would come back as
    // the number below.
    for (int v = 1; v <= 100; ++v)
        rng.pushBetween(1, 100, v);
    for (int v = 1; v <= 100; ++v)
        EXPECT_EQ(rng.between(1, 100), v);
    EXPECT_THROW(rng.next(), std::logic_error);
}

TEST(SystemRandom, DrawsStayInRangeAndLookUniform) {
    SystemRandom rng(12345);
    std::map<int, int> counts;
    const int n = 60000;
    for (int i = 0; i < n; ++i) {
        double r = rng.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        counts[rng.between(1, 6)]++;
    }
    // Checked before the loop because a face that never came up has no entry in the map, and the
    // loop would pass over it.
    ASSERT_EQ(counts.size(), 6u);
    // 10000 per face is expected, give or take 1000. The standard deviation is about 91, so a fair
    // source stays well within that.
    for (auto [face, count] : counts)
        EXPECT_NEAR(count, n / 6, n / 60) << face; // within 10 %
}

TEST(SystemRandom, ReseedNeitherRestartsNorRepeats) {
    // Re-seeding many times in a row (as the game does before draws) must not
    // give the same draw again and again, nor fall back to the start.
    SystemRandom fixed(7);
    SystemRandom fresh(7);
    // Taken from an untouched twin with the same seed, this is the draw that would reappear if
    // reseed went back to the start.
    const double first = fresh.next();
    std::set<double> seen;
    for (int i = 0; i < 1000; ++i) {
        fixed.reseed();
        const double r = fixed.next();
        EXPECT_NE(r, first);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 1000u);

    SystemRandom entropy;
    std::set<double> values;
    for (int i = 0; i < 200; ++i) {
        entropy.reseed();
        values.insert(entropy.next());
    }
    EXPECT_EQ(values.size(), 200u);
}

TEST(SystemRandom, SameSeedSameSequence) {
    SystemRandom a(99), b(99);
    for (int i = 0; i < 50; ++i) {
        // Reseeding a seeded source must itself be repeatable, so both are reseeded at the same
        // points, including before the first draw.
        if (i % 7 == 0) {
            a.reseed();
            b.reseed();
        }
        EXPECT_EQ(a.next(), b.next());
    }
}

} // namespace
} // namespace kickdeck

namespace kickdeck {
namespace {

TEST(ScriptedRandom, FallsBackToASeededSequenceWhenAsked) {
    ScriptedRandom rng{0.25};
    rng.fallBackTo(11);
    SystemRandom same(11);
    // The queued draw comes first and uses up nothing of the fallback, whose sequence then starts
    // at its first value.
    EXPECT_EQ(rng.next(), 0.25);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rng.next(), same.next());
}

} // namespace
} // namespace kickdeck
