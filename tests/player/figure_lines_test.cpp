// The figure lines: per segment a 5-pixel rim stroke, then a 3-pixel core
// stroke on the same line, ends moved from the marker centres by their own
// offsets; the pen width is left at 1.

#include "catalogue/catalogue.h"
#include "player/phases.h"
#include "show_form.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using player_test::ShowForm;

// Pixel colours as #aarrggbb.
const QString kRim = QStringLiteral("#ff00ffff");
const QString kCore = QStringLiteral("#ff0080ff");
const QString kBlank = QStringLiteral("#00000000");

QString argb(const QColor& c)
{
    return c.alpha() == 0 ? kBlank : c.name(QColor::HexArgb);
}

struct Point {
    double x, y;
};

Point centre(tk::Label& marker)
{
    return {marker.Left() + marker.Width() / 2.0, marker.Top() + marker.Height() / 2.0};
}

// Puts marker i with its centre on (x, y) twips.
void centreOn(tk::Label& marker, double x, double y)
{
    marker.setLeft(static_cast<float>(x - marker.Width() / 2.0));
    marker.setTop(static_cast<float>(y - marker.Height() / 2.0));
}

TEST(FigureLines, AriesFirstSegmentStopsShortOfBothStars)
{
    ShowForm show;
    const player::ConstellationRecord& aries = *catalogue::findRecord(1);
    player::StarPosArray places{};
    player::Move_Proc(show.form, aries, 180, places);

    show.form.setDrawWidth(7);
    std::int16_t step = 1;
    player::Line_Proc(show.form, aries, step);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(show.form.DrawWidth(), 1);

    // Segment 1: from the centre of marker 0 moved by (250, 100) to the
    // centre of marker 1 moved by (-250, -100).
    const Point a = centre(show.marker(0));
    const Point b = centre(show.marker(1));
    const Point p1{a.x + 250, a.y + 100};
    const Point p2{b.x - 250, b.y - 100};

    // The drawn line runs between the rounded pixel centres of its ends.
    const double ax = std::floor(p1.x / 15 + 0.5) + 0.5, ay = std::floor(p1.y / 15 + 0.5) + 0.5;
    const double bx = std::floor(p2.x / 15 + 0.5) + 0.5, by = std::floor(p2.y / 15 + 0.5) + 0.5;
    const double length = std::hypot(bx - ax, by - ay);
    const double ux = (bx - ax) / length, uy = (by - ay) / length;
    auto at = [&](double along, double across) {
        const double x = ax + ux * along - uy * across;
        const double y = ay + uy * along + ux * across;
        return show.pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    };

    EXPECT_EQ(argb(at(length / 2, 0)), kCore) << "the core stroke lies on the line";
    for (double side : {-2.0, 2.0}) {
        const QColor rim = at(length / 2, side);
        EXPECT_GT(rim.green(), 160) << "a cyan rim shows on both sides";
        EXPECT_EQ(rim.red(), 0);
    }
    EXPECT_NE(at(0, 0).alpha(), 0) << "the first end is drawn";
    EXPECT_NE(at(length - 1, 0).alpha(), 0);
    EXPECT_EQ(at(-6, 0).alpha(), 0) << "nothing beyond the ends";
    EXPECT_EQ(at(length + 6, 0).alpha(), 0);

    // The stars themselves stay clear, and markers 3 to 5 get no line.
    for (int i = 0; i < 6; ++i) {
        const Point c = centre(show.marker(i));
        EXPECT_EQ(show.pixelAt(c.x, c.y).alpha(), 0) << "marker " << i;
    }
}

// Four markers around a crossing at (4500, 3000) twips = pixel (300, 200):
// segment 1 horizontal from marker 0 to 1, segment 2 vertical from 2 to 3.
class CrossingSegments : public ::testing::Test {
protected:
    void SetUp() override
    {
        centreOn(show.marker(0), 3000, 3000);
        centreOn(show.marker(1), 6000, 3000);
        centreOn(show.marker(2), 4500, 1500);
        centreOn(show.marker(3), 4500, 4500);
    }
    void draw(std::span<const player::FigureSegment> segments,
              player::LinesPhase phase = player::Lines_DrawAndResetPen)
    {
        player::ConstellationRecord rec;
        rec.Segments = segments;
        rec.LinesPhase = phase;
        std::int16_t step = 0;
        player::Line_Proc(show.form, rec, step);
    }
    QString at(int x, int y) { return argb(show.pixel(x, y)); }
    ShowForm show;
};

TEST_F(CrossingSegments, EachSegmentIsFinishedBeforeTheNext)
{
    static constexpr player::FigureSegment segments[] = {
        {0, 1, 250, 0, -250, 0},
        {2, 3, 0, 250, 0, -250},
    };
    draw(segments);

    EXPECT_EQ(at(310, 200), kCore);  // segment 1 alone: core on the line,
    EXPECT_EQ(at(310, 201), kCore);  // three pixels wide,
    EXPECT_EQ(at(310, 202), kRim);   // rim two pixels either side
    EXPECT_EQ(at(310, 198), kRim);
    EXPECT_EQ(at(310, 203), kBlank);
    EXPECT_EQ(at(300, 200), kCore);  // the later core on top at the crossing
    // The later segment's rim lies over the earlier one's core.
    EXPECT_EQ(at(302, 200), kRim);
    EXPECT_EQ(at(298, 200), kRim);
    // Zero offsets keep the ends on the centre line; the others stop short.
    EXPECT_EQ(at(300, 190), kCore);
    EXPECT_EQ(at(300, 120), kCore);  // the end: 1500 + 250 twips = pixel 117
    EXPECT_EQ(at(300, 110), kBlank);
    EXPECT_EQ(at(300, 100), kBlank);  // marker 2's centre
    EXPECT_EQ(show.form.DrawWidth(), 1);
}

TEST_F(CrossingSegments, ColourComponentsAbove255DrawAs255)
{
    static constexpr player::FigureSegment segments[] = {
        {0, 1, 250, 0, -250, 0, {0, 435, 465}, {0, 128, 465}},
    };
    draw(segments);
    EXPECT_EQ(at(310, 202), kRim);
    EXPECT_EQ(at(310, 200), kCore);
}

TEST_F(CrossingSegments, NoSegmentsDrawNothingAndResetThePen)
{
    show.form.setDrawWidth(5);
    draw({});
    EXPECT_EQ(show.form.DrawWidth(), 1);
    EXPECT_TRUE(show.drawingBlank());
}

TEST_F(CrossingSegments, AFigureWithoutALinesPhaseLeavesThePenAsItIs)
{
    show.form.setDrawWidth(5);
    draw({}, player::Lines_Nothing);
    EXPECT_EQ(show.form.DrawWidth(), 5);
    EXPECT_TRUE(show.drawingBlank());
}

TEST_F(CrossingSegments, EndsThatPassEachOtherStillDrawTheShortLine)
{
    // Centres 30 pixels apart, each end moved 20 pixels toward the other.
    centreOn(show.marker(1), 3450, 3000);
    static constexpr player::FigureSegment segments[] = {{0, 1, 300, 0, -300, 0}};
    draw(segments);
    // The ends land at pixels 220 and 210, in reverse order.
    EXPECT_EQ(at(211, 200), kCore);
    EXPECT_EQ(at(219, 200), kCore);
    EXPECT_EQ(at(205, 200), kBlank);
    EXPECT_EQ(at(200, 200), kBlank);
    EXPECT_EQ(at(230, 200), kBlank);
}

} // namespace
