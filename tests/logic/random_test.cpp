/*
 * Checks that random draws repeat under a fixed seed, differ between clock reseeds and stay within
 * their bound. The generator's seed outlives a single test, so the fixture clears it after every
 * one, even when an assertion fails.
 */
#include "random.h"
#include "recording_view.h"
#include "tobrik.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace mindora;

namespace {

class RandomGenerator : public ::testing::Test
{
protected:
    void TearDown() override { random_generator::fixSeed(std::nullopt); }

    static std::vector<int> draws(int count, int bound)
    {
        std::vector<int> values;
        for (int i = 0; i < count; ++i)
            values.push_back(random_generator::below(bound));
        return values;
    }
};

TEST_F(RandomGenerator, FixedSeedMakesTwoRoundsDrawTheSameCombination)
{
    random_generator::fixSeed(20240611);
    TobrikRunda first;
    TobrikRunda second;
    RecordingView view;
    novaRunda(first, view);
    random_generator::below(6); // whatever happened in between is forgotten
    // The two rounds can match only if novaRunda restarts the sequence itself, since nothing
    // reseeds between the calls.
    novaRunda(second, view);
    EXPECT_EQ(first.kombinacija, second.kombinacija);
}

// A seed in whole seconds would give two quick "Ponovo" presses the same
// combination.
TEST_F(RandomGenerator, TwoReseedsFromTheClockAMomentApartDrawDifferentSequences)
{
    random_generator::reseedFromClock();
    const auto first = draws(8, 1000000);
    random_generator::reseedFromClock();
    const auto second = draws(8, 1000000);
    EXPECT_NE(first, second);
}

TEST_F(RandomGenerator, DrawsStayBelowTheBoundAndReachEveryValue)
{
    // The fixed seed holds through reseedFromClock, so the draws are the same on every run.
    random_generator::fixSeed(7);
    random_generator::reseedFromClock();
    for (int bound : {1, 2, 6, 10}) {
        SCOPED_TRACE("bound " + std::to_string(bound));
        std::set<int> seen;
        // With bound 10, a given value stays unseen with chance 0.9 to the power 2000, practically
        // zero.
        for (int value : draws(2000, bound)) {
            ASSERT_GE(value, 0);
            ASSERT_LT(value, bound);
            seen.insert(value);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), bound);
    }
}

} // namespace
