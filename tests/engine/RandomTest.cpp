/*
 * Checks the random helpers, which all draw from one shared std::mt19937. Seeding fixes the
 * sequence, integers cover a closed range whose ends may come in either order, and reals stay in
 * [0, 1). Each test seeds first, because the engine keeps its state between tests.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

TEST(Random, ASeedMakesTheDrawsRepeatable) {
    engine::seed(1234);
    std::vector<int> first;
    std::vector<float> firstReal;
    int firstRand = std::rand();
    for (int i = 0; i < 20; ++i) {
        first.push_back(engine::random(0, 61));
        firstReal.push_back(engine::rand_0_1());
    }
    engine::seed(1234);
    EXPECT_EQ(std::rand(), firstRand) << "seed also seeds the C rand()";
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(engine::random(0, 61), first[i]);
        EXPECT_EQ(engine::rand_0_1(), firstReal[i]);
    }
    engine::seed(99);
    std::vector<int> other;
    for (int i = 0; i < 20; ++i) other.push_back(engine::random(0, 61));
    EXPECT_NE(other, first);
}

TEST(Random, IntegersFillTheClosedRange) {
    engine::seed(7);
    std::set<int> seen;
    // The range holds 7 values, so 2000 draws give each about 285 chances to appear.
    for (int i = 0; i < 2000; ++i) {
        int v = engine::random(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 7u) << "both ends are drawn";
    EXPECT_EQ(engine::random(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        // The ends are given the wrong way round on purpose; the draw still lies in 1 to 3.
        int v = engine::random(3, 1);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
    }
}

TEST(Random, RealsLieInTheHalfOpenUnitRange) {
    engine::seed(7);
    float lowest = 1, highest = 0;
    // About 100 of 100000 even draws fall within 0.001 of either end, enough for the two bounds
    // below.
    for (int i = 0; i < 100000; ++i) {
        float v = engine::rand_0_1();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(Random, TheSharedEngineIsTheOneBehindTheHelpers) {
    engine::seed(42);
    unsigned direct = engine::randomEngine()();
    engine::seed(42);
    std::mt19937 reference(42);
    EXPECT_EQ(direct, reference());
    EXPECT_EQ(engine::randomEngine()(), direct);
}
