// The star flight: markers move on straight lines from their ring places to
// their targets on the centred outline picture.

#include "catalogue/catalogue.h"
#include "player/phases.h"
#include "show_form.h"

#include <gtest/gtest.h>

namespace {

using player::StarPosArray;
using player_test::ShowForm;

const player::ConstellationRecord& record(int number)
{
    const player::ConstellationRecord* found = catalogue::findRecord(number);
    EXPECT_NE(found, nullptr) << number;
    return *found;
}

StarPosArray ringPlaces(double left, double top)
{
    StarPosArray places{};
    for (auto& row : places) {
        row[1] = left;
        row[2] = top;
    }
    return places;
}

void fly(ShowForm& show, const player::ConstellationRecord& rec, std::int16_t step,
         const StarPosArray& places)
{
    player::Move_Proc(show.form, rec, step, places);
}

TEST(StarFlight, AriesExampleHalfWayAndLanding)
{
    // Window 15360 x 11520, Image1 8670 x 9000: the picture's corner is at
    // (3345, 1260), so marker 0 lands at (4530, 3240).
    ShowForm show;
    StarPosArray places = ringPlaces(0, 0);
    places[0][1] = 9000;
    places[0][2] = 2000;

    fly(show, record(1), 90, places);
    EXPECT_EQ(show.marker(0).Left(), 6765.0f);
    EXPECT_EQ(show.marker(0).Top(), 2620.0f);

    fly(show, record(1), 180, places);
    EXPECT_EQ(show.marker(0).Left(), 4530.0f);
    EXPECT_EQ(show.marker(0).Top(), 3240.0f);
    // Marker 5 lands 850 twips left of the picture's left edge.
    EXPECT_EQ(show.marker(5).Left(), 3345.0f - 850.0f);
    EXPECT_EQ(show.marker(5).Top(), 1260.0f + 7615.0f);
}

TEST(StarFlight, LandsExactlyOnTargetsFromAnyStart)
{
    // Awkward starts, fractional and far off, must not leave a trace at step
    // 180; a smaller window gives a negative picture edge, placed all the same.
    struct Case {
        int number;
        float width, height;
        double startLeft, startTop;
    };
    const Case cases[] = {
        {2, 15360, 11520, 1234.567, -98.125},
        {5, 28800, 16200, 0.1, 99999.9},
        {6, 9600, 7200, 7777.77, 3.3},  // narrower than Image6
    };
    for (const Case& c : cases) {
        ShowForm show(c.width, c.height);
        const player::ConstellationRecord& rec = record(c.number);
        const tk::Image& figure = show.form.image(QString::fromUtf8(rec.FigurePicture.name));
        fly(show, rec, 180, ringPlaces(c.startLeft, c.startTop));
        for (std::size_t i = 0; i < rec.Targets.size(); ++i) {
            const double left = (c.width - figure.Width()) / 2.0 + rec.Targets[i].Dx;
            const double top = (c.height - figure.Height()) / 2.0 + rec.Targets[i].Dy;
            EXPECT_EQ(show.marker(int(i)).Left(), static_cast<float>(left)) << c.number << " marker " << i;
            EXPECT_EQ(show.marker(int(i)).Top(), static_cast<float>(top)) << c.number << " marker " << i;
        }
    }
}

TEST(StarFlight, MovesUniformlyAlongTheStraightLine)
{
    ShowForm show;
    StarPosArray places = ringPlaces(0, 0);
    places[3][1] = 9000;
    places[3][2] = 11000;
    // Aries marker 3 lands at (3345 + 8040, 1260 + 4710) = (11385, 5970).
    const struct {
        std::int16_t step;
        float left, top;
    } cases[] = {
        {1, 9000 + (11385 - 9000) / 180.0f, 11000 + (5970 - 11000) / 180.0f},
        {60, 9795, 9323 + 1.0f / 3},
        {120, 10590, 7646 + 2.0f / 3},
    };
    for (const auto& c : cases) {
        fly(show, record(1), c.step, places);
        EXPECT_NEAR(show.marker(3).Left(), c.left, 0.002) << c.step;
        EXPECT_NEAR(show.marker(3).Top(), c.top, 0.002) << c.step;
    }
}

TEST(StarFlight, GeminiIsFramedByTheEnlargedControl)
{
    // Image3 measures 9465 x 9000 during the flight (Taurus's size), not its
    // picture's 9225 x 9000: every marker lands 120 twips further left.
    ShowForm show;
    ASSERT_EQ(show.image("Image3").Width(), 9465.0f);
    fly(show, record(3), 180, ringPlaces(500, 500));
    EXPECT_EQ(show.marker(0).Left(), (15360 - 9465) / 2.0f + 9120);
    EXPECT_EQ(show.marker(0).Top(), (11520 - 9000) / 2.0f + 4950);
}

TEST(StarFlight, CancerNinthMarkerShowsBlankAndStartsFromMarkerOne)
{
    ShowForm show;
    StarPosArray places = ringPlaces(0, 0);
    places[1][1] = 6000;
    places[1][2] = 3000;
    places[8][1] = -50000;  // its own (hidden) place must not be used
    places[8][2] = -50000;
    for (int i = 0; i < 8; ++i)
        show.marker(i).setVisible(true);  // the ring shows 0 to 7 only

    fly(show, record(4), 90, places);
    tk::Label& ninth = show.marker(8);
    EXPECT_TRUE(ninth.Visible());
    EXPECT_EQ(ninth.Caption(), QString());
    // Image4 is 7140 x 8985: target (4110 + 3205, 1267.5 + 4475).
    EXPECT_EQ(ninth.Left(), (6000 + 7315) / 2.0f);
    EXPECT_EQ(ninth.Top(), (3000 + 5742.5f) / 2.0f);

    fly(show, record(4), 180, places);
    EXPECT_EQ(ninth.Left(), 7315.0f);
    EXPECT_EQ(ninth.Top(), 5742.5f);  // half a twip: Image4 is an odd height
    EXPECT_EQ(show.marker(0).Top(), 1267.5f + 1770);
    // The others keep their captions; marker 9 is not Cancer's.
    EXPECT_EQ(show.marker(7).Caption(), QStringLiteral("★"));
    EXPECT_FALSE(show.marker(9).Visible());
}

TEST(StarFlight, TouchesOnlyTheRecordsMarkersPositions)
{
    ShowForm show;
    show.marker(6).setLeft(123);
    show.marker(6).setTop(456);
    show.marker(2).setVisible(true);
    show.marker(2).setForeColor(tk::RGB(1, 2, 3));
    fly(show, record(1), 30, ringPlaces(100, 100));

    // Aries has six markers: the seventh stays put, hidden ones stay hidden.
    EXPECT_EQ(show.marker(6).Left(), 123.0f);
    EXPECT_EQ(show.marker(6).Top(), 456.0f);
    EXPECT_FALSE(show.marker(0).Visible());
    EXPECT_TRUE(show.marker(2).Visible());
    EXPECT_EQ(show.marker(2).ForeColor(), tk::RGB(1, 2, 3));
    EXPECT_EQ(show.marker(2).Caption(), QStringLiteral("★"));
    EXPECT_FALSE(show.image("Image1").Visible());
}

} // namespace
