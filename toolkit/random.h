#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace tk {

// The one pseudo-random sequence the whole program draws from. It is never
// seeded from the clock: every run draws the same sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // The next value r, single precision, 0 <= r < 1.
    virtual float next() = 0;
};

// The default generator: a fixed-seed 24-bit generator, so every value is an
// exact single-precision multiple of 2^-24.
class DefaultRandomSource final : public RandomSource {
public:
    float next() override;

private:
    std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

// The shared source. Rnd() draws from it.
RandomSource& randomSource();
float Rnd();

// Replaces the shared source (tests script it); returns the previous one.
// Passing nullptr restores a fresh default source.
std::unique_ptr<RandomSource> setRandomSource(std::unique_ptr<RandomSource> source);

} // namespace tk
