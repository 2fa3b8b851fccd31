#include "shell/next_number.h"
#include "show_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace shell;
using showtest::ScriptedRandom;

namespace {

constexpr float Win = 0.99f;   // a hero draw that succeeds for every N
constexpr float Miss = 0.0f;   // one that fails

struct Walk {
    const char* name;
    int group;
    bool heroFixed;
    int current;                // the number just played
    std::vector<float> draws;   // the random values, in order
    std::vector<int> expected;  // the numbers that follow
};

// Walks the rule from `current` as the hold timer does: current + 1, then
// the rule. Every scripted draw must be used, and no more.
void checkWalk(const Walk& walk)
{
    int drawn = 0;
    ScriptedRandom random(walk.draws, 0.5f, &drawn);
    std::vector<int> got;
    auto current = static_cast<std::int16_t>(walk.current);
    for (std::size_t i = 0; i < walk.expected.size(); ++i) {
        current = NextConstellationNo(static_cast<std::int16_t>(current + 1),
                                      static_cast<std::int16_t>(walk.group), walk.heroFixed, random);
        got.push_back(current);
    }
    EXPECT_EQ(got, walk.expected) << walk.name;
    EXPECT_EQ(drawn, static_cast<int>(walk.draws.size())) << walk.name << ": draws used";
}

} // namespace

TEST(NextNumber, WalksOfEveryGroup)
{
    const Walk walks[] = {
        // Groups whose run a hero closes.
        {"zodiac fixed", 1, true, 11, {}, {12, 13, 1, 2}},
        {"zodiac drawn", 1, false, 11, {Win, Win, Miss}, {12, 13, 13, 1, 2}},
        {"fantasy fixed", 2, true, 20, {}, {21, 22, 14}},
        {"fantasy drawn", 2, false, 20, {Miss, Win, Miss}, {21, 14, 15, 16, 17, 18, 19, 20, 21, 22, 14}},
        {"animals fixed", 3, true, 32, {}, {33, 34, 23}},
        {"animals drawn", 3, false, 32, {Win, Miss}, {33, 34, 23, 24}},
        {"persons fixed", 4, true, 39, {}, {40, 41, 35}},
        {"persons drawn", 4, false, 39, {Miss}, {40, 35, 36}},
        {"tools fixed", 7, true, 63, {}, {64, 65, 53}},
        {"tools drawn", 7, false, 63, {Win, Miss}, {64, 65, 53}},
        // Groups without a hero never draw.
        {"birds", 5, false, 48, {}, {49, 42, 43}},
        {"birds fixed", 5, true, 48, {}, {49, 42}},
        {"sea", 6, false, 51, {}, {52, 50, 51, 52, 50}},
        {"others", 8, true, 79, {}, {80, 66}},
        {"others drawn", 8, false, 79, {}, {80, 66}},
        // All constellations.
        {"all fixed", 0, true, 11, {}, {12, 13, 14}},
        {"all fixed end", 0, true, 63, {}, {64, 65, 66}},
        {"all fixed wrap", 0, true, 79, {}, {80, 1, 2}},
        {"all: hero 13 skipped", 0, false, 11, {Miss}, {12, 14, 15}},
        {"all: hero 13 played once", 0, false, 12, {Win}, {13, 14}},
        {"all: hero 22", 0, false, 21, {Win}, {22, 23}},
        {"all: hero 34 skipped", 0, false, 33, {Miss}, {35}},
        {"all: hero 41", 0, false, 40, {Win}, {41, 42}},
        {"all: hero 65 skipped", 0, false, 63, {Miss}, {64, 66}},
        {"all wrap", 0, false, 79, {}, {80, 1}},
        // The heroes, whatever the flag.
        {"heroes", 10, false, 13, {}, {22, 34, 41, 65, 13}},
        {"heroes fixed", 10, true, 13, {}, {22, 34, 41, 65, 13}},
        // The random group passes the number on; the start picks anew.
        {"random", 11, false, 80, {}, {81}},
        // After a resize the walk restarts from 0 and climbs into the group.
        {"zodiac after resize", 1, false, 0, {}, {1, 2}},
        {"heroes after resize", 10, true, 0, {}, {1, 2}},
        {"heroes climb to the first hero", 10, false, 12, {}, {13, 22}},
        {"persons after resize", 4, false, 0, {}, {1, 2}},
    };
    for (const Walk& walk : walks)
        checkWalk(walk);
}

TEST(NextNumber, HeroDrawIsOneChanceInN)
{
    const float almostOne = std::nextafter(1.0f, 0.0f);
    for (int n : {13, 9, 12, 7}) {
        int drawn = 0;
        ScriptedRandom random({0.0f, 0.5f, almostOne, static_cast<float>(n - 1) / n + 0.001f,
                               static_cast<float>(n - 1) / n - 0.001f},
                              0.0f, &drawn);
        EXPECT_FALSE(HeroDraw(n, random)) << n;
        EXPECT_FALSE(HeroDraw(n, random)) << n;
        EXPECT_TRUE(HeroDraw(n, random)) << n;
        EXPECT_TRUE(HeroDraw(n, random)) << n;
        EXPECT_FALSE(HeroDraw(n, random)) << n;
        EXPECT_EQ(drawn, 5);
    }
}
