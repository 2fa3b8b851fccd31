// The stardust background: dots and small sparkles scattered over the window.

#include "shell/stardust.h"

#include "toolkit/form.h"
#include "toolkit/random.h"

#include <cmath>

namespace shell {
namespace {

using tk::RGB;

constexpr SparklePixel kVioletCross[] = {
    {0, 0, RGB(206, 206, 255)},
    {1, 0, RGB(74, 0, 214)},  {2, 0, RGB(74, 33, 57)},
    {-1, 0, RGB(74, 0, 214)}, {-2, 0, RGB(74, 33, 57)},
    {0, -1, RGB(74, 0, 214)}, {0, -2, RGB(74, 33, 57)},
    {0, 1, RGB(74, 0, 214)},  {0, 2, RGB(74, 33, 57)},
};

constexpr SparklePixel kBlueStar[] = {
    {0, 0, RGB(255, 255, 255)},
    // up
    {0, -1, RGB(165, 206, 247)}, {0, -2, RGB(74, 156, 173)}, {0, -3, RGB(49, 49, 99)},
    {0, -4, RGB(82, 90, 140)},   {0, -5, RGB(82, 90, 140)},  {0, -6, RGB(8, 0, 82)},
    // down
    {0, 1, RGB(165, 206, 247)}, {0, 2, RGB(115, 123, 173)}, {0, 3, RGB(66, 123, 173)},
    {0, 4, RGB(49, 49, 99)},    {0, 5, RGB(49, 49, 99)},    {0, 6, RGB(57, 57, 57)},
    {0, 7, RGB(33, 33, 33)},
    // right
    {1, 0, RGB(165, 206, 247)}, {2, 0, RGB(115, 123, 173)}, {3, 0, RGB(66, 123, 173)},
    {4, 0, RGB(49, 49, 99)},    {5, 0, RGB(49, 49, 99)},    {6, 0, RGB(8, 0, 82)},
    {7, 0, RGB(33, 33, 33)},
    // left
    {-1, 0, RGB(165, 206, 247)}, {-2, 0, RGB(115, 123, 173)}, {-3, 0, RGB(66, 123, 173)},
    {-4, 0, RGB(49, 49, 99)},    {-5, 0, RGB(49, 49, 99)},    {-6, 0, RGB(8, 0, 82)},
    {-7, 0, RGB(33, 33, 33)},
    // row above, left then right
    {-1, -1, RGB(82, 90, 140)}, {-2, -1, RGB(49, 49, 99)}, {-3, -1, RGB(8, 0, 82)},
    {-4, -1, RGB(33, 33, 33)},
    {1, -1, RGB(82, 90, 140)}, {2, -1, RGB(49, 49, 99)}, {3, -1, RGB(8, 0, 82)},
    {4, -1, RGB(33, 33, 33)},
    // row below, left then right; (-4, +1) is black and blots out what lies under it
    {-1, 1, RGB(82, 90, 140)}, {-2, 1, RGB(8, 0, 82)}, {-3, 1, RGB(57, 57, 57)},
    {-4, 1, RGB(0, 0, 0)},     {-5, 1, RGB(33, 33, 33)},
    {1, 1, RGB(66, 123, 173)}, {2, 1, RGB(49, 49, 99)}, {3, 1, RGB(8, 0, 82)},
    {4, 1, RGB(33, 33, 33)},
    // column left, column right
    {-1, -2, RGB(49, 49, 99)}, {-1, -3, RGB(8, 0, 89)}, {-1, 2, RGB(49, 49, 99)},
    {-1, 3, RGB(8, 0, 89)},    {-1, 4, RGB(33, 33, 33)},
    {1, 2, RGB(49, 49, 99)}, {1, 3, RGB(8, 0, 89)}, {1, 4, RGB(8, 0, 89)},
};

constexpr tk::OleColor G214 = RGB(214, 214, 214);
constexpr tk::OleColor G165 = RGB(165, 165, 165);
constexpr tk::OleColor G107 = RGB(107, 107, 107);
constexpr tk::OleColor G90 = RGB(90, 90, 90);

constexpr SparklePixel kGreyStar[] = {
    {0, 0, RGB(255, 255, 255)},
    {1, 0, G214},  {2, 0, G165},  {3, 0, G90},  {4, 0, G90},
    {-1, 0, G214}, {-2, 0, G165}, {-3, 0, G90}, {-4, 0, G90},
    {0, -1, G214}, {0, -2, G165}, {0, -3, G90}, {0, -4, G90},
    {0, 1, G214},  {0, 2, G165},  {0, 3, G90},  {0, 4, G90},
    {1, 1, G107},  {-1, 1, G107}, {1, -1, G107}, {-1, -1, G107},
    {2, 1, G90},   {-2, 1, G90},  {2, -1, G90},  {-2, -1, G90},
    {1, 2, G107},  {-1, 2, G107}, {1, -2, G107}, {-1, -2, G107},
};

constexpr tk::OleColor A1 = RGB(156, 99, 66);
constexpr tk::OleColor A2 = RGB(41, 0, 123);
constexpr tk::OleColor A3 = RGB(74, 33, 57);
constexpr tk::OleColor A4 = RGB(74, 0, 0);
constexpr tk::OleColor A5 = RGB(34, 0, 0);

constexpr SparklePixel kAmberStar[] = {
    {0, 0, RGB(255, 255, 255)},
    {1, 0, A1},  {2, 0, A2},  {3, 0, A3},  {4, 0, A4},  {5, 0, A5},
    {-1, 0, A1}, {-2, 0, A2}, {-3, 0, A3}, {-4, 0, A4}, {-5, 0, A5},
    {0, -1, A1}, {0, -2, A2}, {0, -3, A3}, {0, -4, A4}, {0, -5, A5},
    {0, 1, A1},  {0, 2, A2},  {0, 3, A3},  {0, 4, A4},  {0, 5, A5},
    {1, 1, A2},  {-1, 1, A2}, {1, -1, A2}, {-1, -1, A2},
    {2, 1, A4},  {-2, 1, A4}, {2, -1, A4}, {-2, -1, A4},
    {1, 2, A4},  {-1, 2, A4}, {1, -2, A4}, {-1, -2, A4},
};

constexpr int sign(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Each pixel is drawn as a one-step diagonal line away from the centre: the
// line paints its first point only, so exactly the pixel itself.
void drawSparkle(tk::Form& form, int x, int y, std::span<const SparklePixel> pattern)
{
    for (const SparklePixel& p : pattern) {
        int sx = sign(p.dx);
        int sy = sign(p.dy);
        if (sx == 0 && sy == 0) {
            sx = 1;
            sy = 1;
        } else if (sx == 0) {
            sx = sy;
        } else if (sy == 0) {
            sy = sx;
        }
        const float px = static_cast<float>(x + p.dx);
        const float py = static_cast<float>(y + p.dy);
        form.Line(px, py, px + static_cast<float>(sx), py + static_cast<float>(sy), p.color);
    }
}

void drawDot(tk::Form& form, int x, int y, tk::OleColor color)
{
    form.setForeColor(color);
    const float px = static_cast<float>(x);
    const float py = static_cast<float>(y);
    form.Line(px, py, px + 1.0f, py + 1.0f);
}

} // namespace

std::span<const SparklePixel> violetCross() { return kVioletCross; }
std::span<const SparklePixel> blueStar() { return kBlueStar; }
std::span<const SparklePixel> greyStar() { return kGreyStar; }
std::span<const SparklePixel> amberStar() { return kAmberStar; }

void DrawStardust(tk::Form& form, tk::RandomSource& random)
{
    form.setScaleMode(tk::ScaleMode::Pixels);
    for (int i = 1; i <= 10000; ++i) {
        const double r1 = random.next();
        const int x = static_cast<int>(std::floor(form.Width() / 15.0 * r1 + 1.0));
        const double r2 = random.next();
        const int y = static_cast<int>(std::floor(form.Height() / 15.0 * r2 + 1.0));

        if (i < 1000)
            drawDot(form, x, y, RGB(0, 255, 255));
        else if (i > 1000 && i < 2000)
            drawDot(form, x, y, RGB(255, 255, 255));
        else if (i > 9000 && i < 9100)
            drawSparkle(form, x, y, kVioletCross);
        else if (i > 8000 && i < 8200)
            drawSparkle(form, x, y, kBlueStar);
        else if (i > 7000 && i < 7100)
            drawSparkle(form, x, y, kGreyStar);
        else if (i > 6000 && i < 6050)
            drawSparkle(form, x, y, kAmberStar);
    }
    form.setScaleMode(tk::ScaleMode::Twips);
}

} // namespace shell
