#pragma once

#include <cstdint>

namespace tk {
class RandomSource;
}

namespace shell {

// The hero draw: one value r of the random sequence; it succeeds when
// Int(r * n + 1) equals n, one chance in n.
bool HeroDraw(int n, tk::RandomSource& random);

// The number to play after the current one. `m` is the current number plus
// one; the rule of the group walks its members in order, wraps to the
// group's first member and lets the group's hero close the run (always with
// `heroFixed`, otherwise when the hero draw succeeds). At most one value is
// drawn from `random`, and only at a decision point.
std::int16_t NextConstellationNo(std::int16_t m, std::int16_t groupCode, bool heroFixed,
                                 tk::RandomSource& random);

} // namespace shell
