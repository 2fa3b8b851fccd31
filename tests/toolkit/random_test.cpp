// The shared pseudo-random source.
#include "toolkit/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class ScriptedSource final : public tk::RandomSource {
public:
    explicit ScriptedSource(std::vector<float> values) : values_(std::move(values)) {}
    float next() override { return values_.at(i_++ % values_.size()); }

private:
    std::vector<float> values_;
    std::size_t i_ = 0;
};

TEST(Random, DefaultSequenceIsFixedAndInUnitInterval)
{
    tk::DefaultRandomSource a;
    tk::DefaultRandomSource b;
    int low = 0;
    for (int i = 0; i < 20000; ++i) {
        const float r = a.next();
        ASSERT_EQ(r, b.next()) << "draw " << i;  // every run draws the same sequence
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        // An exact multiple of 2^-24.
        const float scaled = r * 16777216.0f;
        ASSERT_EQ(scaled, std::floor(scaled));
        low += r < 0.5f;
    }
    // Roughly uniform: far from all-low or all-high.
    EXPECT_NEAR(low, 10000, 500);
}

TEST(Random, RndDrawsFromTheReplaceableSharedSource)
{
    auto previous = tk::setRandomSource(std::make_unique<ScriptedSource>(std::vector<float>{0.25f, 0.75f}));
    EXPECT_EQ(tk::Rnd(), 0.25f);
    EXPECT_EQ(tk::randomSource().next(), 0.75f);
    EXPECT_EQ(tk::Rnd(), 0.25f);

    // nullptr brings back a fresh default source, which starts its sequence anew.
    tk::setRandomSource(nullptr);
    tk::DefaultRandomSource fresh;
    EXPECT_EQ(tk::Rnd(), fresh.next());
    EXPECT_EQ(tk::Rnd(), fresh.next());
    tk::setRandomSource(std::move(previous));
}

} // namespace
