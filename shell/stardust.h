#pragma once

#include "toolkit/color.h"

#include <span>

namespace tk {
class Form;
class RandomSource;
}

namespace shell {

// One pixel of a sparkle pattern: its offset from the star's centre and its
// colour.
struct SparklePixel {
    int dx;
    int dy;
    tk::OleColor color;
};

// The four sparkle patterns, in drawing order.
std::span<const SparklePixel> violetCross();
std::span<const SparklePixel> blueStar();
std::span<const SparklePixel> greyStar();
std::span<const SparklePixel> amberStar();

// Draws the generated star field onto the form's persistent image: 10000
// random points, two draws each (x then y), of which 2444 get a dot or a
// sparkle. Switches the scale mode to pixels and back to twips, and leaves
// the fore colour white.
void DrawStardust(tk::Form& form, tk::RandomSource& random);

} // namespace shell
