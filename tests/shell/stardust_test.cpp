#include "shell/stardust.h"
#include "show_fixture.h"
#include "toolkit/form.h"

#include <gtest/gtest.h>

using namespace shell;
using showtest::ScriptedRandom;

namespace {

// A 100 x 80 pixel window with its persistent image on.
struct Field {
    tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
    tk::Form form{QStringLiteral("sky"), scheduler};
    Field()
    {
        form.setSize(100 * 15, 80 * 15);
        form.setAutoRedraw(true);
    }
};

// The draws of a field where point i lands at pixel (x, y): every point not
// placed lands at (1, 1).
struct Placement {
    int i;
    float rx;
    float ry;
};
std::vector<float> drawsFor(std::initializer_list<Placement> placements)
{
    std::vector<float> draws(20000, 0.0f);
    for (const Placement& p : placements) {
        draws[static_cast<std::size_t>(2 * (p.i - 1))] = p.rx;
        draws[static_cast<std::size_t>(2 * (p.i - 1) + 1)] = p.ry;
    }
    return draws;
}

// Values that land on these pixel columns (of 100) and rows (of 80).
constexpr float X20 = 0.195f, X46 = 0.455f, X50 = 0.495f, X80 = 0.795f;
constexpr float Y10 = 0.115f, Y20 = 0.24f, Y40 = 0.49f, Y41 = 0.5f, Y60 = 0.74f;

struct Pixel {
    int x;
    int y;
    int r, g, b;  // expected colour, opaque; r = -1: nothing painted
};

void expectPixels(const QImage& drawing, std::initializer_list<Pixel> pixels)
{
    for (const Pixel& p : pixels) {
        const QRgb got = drawing.pixel(p.x, p.y);
        if (p.r < 0) {
            EXPECT_EQ(qAlpha(got), 0) << "(" << p.x << ", " << p.y << ") should be untouched";
            continue;
        }
        EXPECT_EQ(qAlpha(got), 255) << "(" << p.x << ", " << p.y << ")";
        EXPECT_EQ(QColor(got).rgb() & 0xFFFFFF, qRgb(p.r, p.g, p.b) & 0xFFFFFF)
            << "(" << p.x << ", " << p.y << ") is " << qRed(got) << "," << qGreen(got) << ","
            << qBlue(got);
    }
}

} // namespace

TEST(Stardust, PatternsPaintTheirPixelsInOrder)
{
    Field field;
    int drawn = 0;
    ScriptedRandom random(drawsFor({
                              {1, X46, Y41},     // a cyan dot under the blue star's black pixel
                              {2, X20, Y60},     // a cyan dot alone
                              {1001, X80, Y10},  // the first white dot
                              {6001, X20, Y40},  // amber star
                              {7001, X80, Y60},  // grey star
                              {8001, X50, Y40},  // blue star
                              {9001, X20, Y20},  // violet cross
                          }),
                          0.0f, &drawn);
    DrawStardust(field.form, random);

    EXPECT_EQ(drawn, 20000);  // two draws for every point, painted or not
    EXPECT_EQ(field.form.ForeColor(), tk::RGB(255, 255, 255));
    EXPECT_EQ(field.form.scaleMode(), tk::ScaleMode::Twips);

    const QImage& d = field.form.drawing();
    ASSERT_EQ(d.size(), QSize(100, 80));
    expectPixels(d, {
        // dots: exactly one pixel each
        {20, 60, 0, 255, 255}, {21, 61, -1, 0, 0}, {21, 60, -1, 0, 0}, {80, 10, 255, 255, 255},
        // blue star at (50, 40)
        {50, 40, 255, 255, 255}, {50, 34, 8, 0, 82}, {50, 33, -1, 0, 0}, {50, 47, 33, 33, 33},
        {57, 40, 33, 33, 33}, {58, 40, -1, 0, 0}, {43, 40, 33, 33, 33}, {52, 40, 115, 123, 173},
        {45, 41, 33, 33, 33}, {46, 41, 0, 0, 0},  // the black pixel blots out the cyan dot
        {49, 37, 8, 0, 89}, {51, 44, 8, 0, 89}, {51, 41, 66, 123, 173}, {46, 39, 33, 33, 33},
        // violet cross at (20, 20)
        {20, 20, 206, 206, 255}, {22, 20, 74, 33, 57}, {20, 19, 74, 0, 214}, {21, 21, -1, 0, 0},
        // grey star at (80, 60)
        {84, 60, 90, 90, 90}, {82, 61, 90, 90, 90}, {81, 62, 107, 107, 107}, {81, 61, 107, 107, 107},
        {78, 60, 165, 165, 165},
        // amber star at (20, 40)
        {25, 40, 34, 0, 0}, {21, 41, 41, 0, 123}, {20, 42, 41, 0, 123}, {21, 42, 74, 0, 0},
        {20, 35, 34, 0, 0}, {22, 41, 74, 0, 0},
    });
}

TEST(Stardust, EveryFieldIsNewAndTheFirstOfARunRepeats)
{
    tk::setRandomSource(nullptr);
    Field first, second, again;
    DrawStardust(first.form, tk::randomSource());
    DrawStardust(second.form, tk::randomSource());
    tk::setRandomSource(nullptr);
    DrawStardust(again.form, tk::randomSource());
    tk::setRandomSource(nullptr);

    EXPECT_NE(first.form.drawing(), second.form.drawing());
    EXPECT_EQ(first.form.drawing(), again.form.drawing());
}
