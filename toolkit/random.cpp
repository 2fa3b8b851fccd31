#include "toolkit/random.h"

namespace tk {

float DefaultRandomSource::next()
{
    // splitmix64: a full-period 64-bit sequence with well-mixed output. The top
    // 24 bits become the value, so it is an exact float in [0, 1).
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

namespace {
std::unique_ptr<RandomSource>& sharedSource()
{
    static std::unique_ptr<RandomSource> source = std::make_unique<DefaultRandomSource>();
    return source;
}
} // namespace

RandomSource& randomSource() { return *sharedSource(); }

float Rnd() { return sharedSource()->next(); }

std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source)
{
    if (!source)
        source = std::make_unique<DefaultRandomSource>();
    std::unique_ptr<RandomSource> previous = std::move(sharedSource());
    sharedSource() = std::move(source);
    return previous;
}

} // namespace tk
