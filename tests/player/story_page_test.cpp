// The story page: captions, title placement, outline and reduced pictures and
// the printed text, as far as the display flags allow.

#include "catalogue/catalogue.h"
#include "player/phases.h"
#include "show_form.h"

#include <gtest/gtest.h>

namespace {

using player::StoryFlags;
using player_test::px;
using player_test::ShowForm;

const player::ConstellationRecord& record(int number)
{
    return *catalogue::findRecord(number);
}

TEST(StoryPage, AriesAndTaurusAtTwoWindowSizes)
{
    struct Case {
        int number;
        float width, height;
        float titleTop, titleLeft;
        int firstAstroOffset;  // Y_FromBottom of the first astronomy row
    };
    const Case cases[] = {
        // Aries: against the top-right ornament, half its height down.
        {1, 15360, 11520, 780, 15360 - 1560 - 2445, 1620},
        {1, 28800, 16200, 780, 28800 - 1560 - 2445, 1620},
        // Taurus: bottom left, 2340 above the bottom, 780 from the left.
        {2, 15360, 11520, 11520 - 2340, 780, 2160},
        {2, 28800, 16200, 16200 - 2340, 780, 2160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        SCOPED_TRACE(c.width);
        ShowForm show(c.width, c.height);
        const player::ConstellationRecord& rec = record(c.number);
        tk::Image& reduced = show.form.image(QString::fromUtf8(rec.ReducedPicture.name));
        const float reducedLeft = reduced.Left(), reducedTop = reduced.Top();

        player::Set_Proc(show.form, rec, StoryFlags{});

        tk::Image& title = show.form.image(QString::fromUtf8(rec.TitleImage.name));
        EXPECT_TRUE(title.Visible());
        EXPECT_EQ(title.Top(), c.titleTop);
        EXPECT_EQ(title.Left(), c.titleLeft);
        EXPECT_TRUE(show.form.image(QString::fromUtf8(rec.FigurePicture.name)).Visible());
        EXPECT_TRUE(reduced.Visible());
        EXPECT_EQ(reduced.Left(), reducedLeft);  // shown where the scene put it
        EXPECT_EQ(reduced.Top(), reducedTop);
        for (const player::MarkerCaption& caption : rec.MarkerCaptions)
            EXPECT_EQ(show.marker(caption.marker).Caption(), QString::fromUtf8(caption.text));

        // The last row starts at (W - 5500, H - 180); printing it leaves the
        // print position at the left edge one text line lower.
        EXPECT_EQ(show.form.CurrentX(), 0.0f);
        EXPECT_EQ(show.form.CurrentY(), c.height - 180 + show.lineHeight());

        // The myth heading four lines below the top, the astronomy rows from
        // W - 5500: an empty first row, then the heading row.
        const double x = c.width - 5500;
        EXPECT_TRUE(show.textIn(0, 1 + 4 * show.lineHeight(), 300));
        EXPECT_FALSE(show.textIn(0, 1, 300)) << "the myth opens with empty lines";
        EXPECT_FALSE(show.anyInked(px(x), px(c.height - c.firstAstroOffset), 300, 12));
        EXPECT_TRUE(show.anyInked(px(x), px(c.height - c.firstAstroOffset + 180), 300, 12));
        EXPECT_TRUE(show.anyInked(px(x), px(c.height - 180), 300, 12));
        EXPECT_FALSE(show.anyInked(px(x) - 60, px(c.height - 180), 60, 12))
            << "no row starts left of its x";
    }
}

TEST(StoryPage, TextIsPrintedInTheForeColour)
{
    ShowForm show;
    player::Set_Proc(show.form, record(6), StoryFlags{});
    // Small text is smoothed, so few pixels are fully covered: every
    // well-covered pixel must carry the fore colour (217, 210, 253).
    const QImage& drawing = show.form.drawing();
    int covered = 0;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) {
            const QColor c = drawing.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++covered;
            ASSERT_NEAR(c.red(), 217, 6) << x << "," << y;
            ASSERT_NEAR(c.green(), 210, 6) << x << "," << y;
            ASSERT_NEAR(c.blue(), 253, 6) << x << "," << y;
        }
    EXPECT_GT(covered, 100);
}

TEST(StoryPage, EachDisplayFlagOffInTurn)
{
    struct Case {
        const char* name;
        StoryFlags flags;
    };
    const Case cases[] = {
        {"all on", {true, true, true, true}},
        {"title off", {false, true, true, true}},
        {"sketch off", {true, false, true, true}},
        {"reduced off", {true, true, false, true}},
        {"guidance off", {true, true, true, false}},
        {"all off", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowForm show;
        const player::ConstellationRecord& cancer = record(4);
        tk::Image& title = show.image("T_Cancer");
        title.setLeft(4000);  // where the title reset left it
        title.setTop(5000);
        player::StarPosArray places{};
        player::Move_Proc(show.form, cancer, 180, places);
        std::int16_t step = 1;
        player::Line_Proc(show.form, cancer, step);
        const float printX = show.form.CurrentX(), printY = show.form.CurrentY();
        const bool linesOnly = !show.anyInked(0, 0, 300, 300);

        player::Set_Proc(show.form, cancer, c.flags);

        EXPECT_EQ(title.Visible(), c.flags.TitleOn);
        EXPECT_EQ(title.Top(), c.flags.TitleOn ? 11520 - 2340 : 5000);
        EXPECT_EQ(title.Left(), c.flags.TitleOn ? 780 : 4000);
        EXPECT_EQ(show.image("Image4").Visible(), c.flags.SketchOn);
        EXPECT_EQ(show.image("cancer").Visible(), c.flags.ReducedOn);
        // Captions change whatever the flags; the cluster's name stands alone
        // on the ninth marker, which the flight made visible.
        EXPECT_EQ(show.marker(2).Caption(), QStringLiteral("★ｱｸﾍﾞﾝｽ"));
        EXPECT_EQ(show.marker(3).Caption(), QStringLiteral("★ｱﾙﾀﾙﾌ"));
        EXPECT_EQ(show.marker(8).Caption(), QStringLiteral("ﾌﾟﾚｾﾍﾞ星団"));
        EXPECT_TRUE(show.marker(8).Visible());
        EXPECT_FALSE(show.marker(2).Visible()) << "the page shows no marker";

        ASSERT_TRUE(linesOnly);
        const bool printed = show.anyInked(0, 0, 300, 300);
        EXPECT_EQ(printed, c.flags.GuidanceOn);
        if (c.flags.GuidanceOn) {
            EXPECT_EQ(show.form.CurrentX(), 0.0f);
            EXPECT_EQ(show.form.CurrentY(), 11520 - 180 + show.lineHeight());
        } else {
            EXPECT_EQ(show.form.CurrentX(), printX);
            EXPECT_EQ(show.form.CurrentY(), printY);
        }
        EXPECT_EQ(show.form.DrawWidth(), 1);
        EXPECT_EQ(show.form.ForeColor(), player_test::kStoryTextColor);
    }
}

TEST(StoryPage, CaptionsBeforeOrAfterTheOutlineStep)
{
    // The window reports each change before it is made, so the report of the
    // outline picture tells what marker 2 read when the picture was shown.
    static constexpr player::MarkerCaption captions[] = {{2, "○M64"}};
    const struct {
        player::CaptionStep step;
        const char* captionAtOutline;
    } cases[] = {
        {player::Captions_AfterTitle, "○M64"},
        {player::Captions_AfterOutline, "★"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.step));
        ShowForm show;
        player::ConstellationRecord rec = record(1);
        rec.MarkerCaptions = captions;
        rec.CaptionsAt = c.step;
        show.marker(2).setVisible(true);
        show.form.takeDirtyRegion();
        const tk::Image& outline = show.image("Image1");
        QString captionAtOutline;
        show.form.onChanged = [&] {
            if (outline.Visible() && captionAtOutline.isNull())
                captionAtOutline = show.marker(2).Caption();
            show.form.takeDirtyRegion();
        };
        player::Set_Proc(show.form, rec, StoryFlags{});
        show.form.onChanged = nullptr;

        EXPECT_EQ(captionAtOutline, QString::fromUtf8(c.captionAtOutline));
        EXPECT_EQ(show.marker(2).Caption(), QStringLiteral("○M64"));
        EXPECT_TRUE(outline.Visible());
    }
    // The captions need no flag at either step.
    ShowForm show;
    player::ConstellationRecord rec = record(1);
    rec.MarkerCaptions = captions;
    rec.CaptionsAt = player::Captions_AfterOutline;
    player::Set_Proc(show.form, rec, StoryFlags{false, false, false, false});
    EXPECT_EQ(show.marker(2).Caption(), QStringLiteral("○M64"));
    EXPECT_FALSE(show.image("Image1").Visible());
}

// A page of test data around a title picture of 4950 x 1530 twips.
class CustomPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        tk::Image& title = show.form.addImage(QStringLiteral("T_Test"));
        title.setPicture(QImage(330, 102, QImage::Format_ARGB32_Premultiplied));
        rec.FigurePicture = {"Image1"};
        rec.TitleImage = {"T_Test"};
        rec.ReducedPicture = {"aries"};
    }
    ShowForm show;
    player::ConstellationRecord rec;
};

TEST_F(CustomPage, EveryTitleAnchor)
{
    // Window 15360 x 11520, ornaments of 1560: Image14 at (13800, 0),
    // Image15 at (0, 9960), Image16 at (13800, 9960).
    const struct {
        player::TitleAnchor anchor;
        float top, left;
    } cases[] = {
        {player::Title_TopRightHalf, 780, 13800 - 4950},
        {player::Title_TopRightQuarter, 390, 13800 - 4950},
        {player::Title_TopRightInset, 390, 13800 - 4950 + 520},
        {player::Title_TopRightFixed, 200, 15360 - 4950 - 1560 - 100},
        {player::Title_BottomLeft, 9960 - 780, 780},
        {player::Title_BottomLeftRaised, 9960 - 1530 - 100, 390},
        {player::Title_BottomLeftFlush, 9960 - 1530, 390},
        {player::Title_BottomRight, 9960 - 780, 13800 - 4950},
        {player::Title_BottomRightRaised, 9960 - 2295, 13800 - 3712.5f},  // half a twip stays
    };
    for (const auto& c : cases) {
        rec.TitlePlacement = c.anchor;
        player::Set_Proc(show.form, rec, StoryFlags{true, false, false, false});
        EXPECT_EQ(show.image("T_Test").Top(), c.top) << int(c.anchor);
        EXPECT_EQ(show.image("T_Test").Left(), c.left) << int(c.anchor);
    }
}

TEST_F(CustomPage, EveryTextAnchorSetsThePrintPosition)
{
    // Each run without lines only moves the print position: after the page
    // it stands on the run's point.
    const float W = 15360, H = 11520;
    const struct {
        player::TextPosition at;
        float x, y;
    } cases[] = {
        {player::At(player::X_FromLeft, 20, player::Y_FromTop, 1), 20, 1},
        {player::At(player::X_FromRight, 5500, player::Y_FromBottom, 180), W - 5500, H - 180},
        {player::At(player::X_RightOfBottomLeft, 0, player::Y_BelowTopRight, 360), 1560, 1560 + 360},
        {player::At(player::X_RightOfBottomLeft, 45, player::Y_AboveBottom, 3420), 1605,
         H - 3420 - 1560},
    };
    for (const auto& c : cases) {
        const player::TextRun runs[] = {{c.at, {}}};
        rec.StoryText = runs;
        player::Set_Proc(show.form, rec, StoryFlags{false, false, false, true});
        EXPECT_EQ(show.form.CurrentX(), c.x);
        EXPECT_EQ(show.form.CurrentY(), c.y);
    }

    // The ornament's own place counts too: moved right by 100 twips.
    show.image("Image15").setLeft(100);
    const player::TextRun moved[] = {
        {player::At(player::X_RightOfBottomLeft, 45, player::Y_FromTop, 0), {}}};
    rec.StoryText = moved;
    player::Set_Proc(show.form, rec, StoryFlags{false, false, false, true});
    EXPECT_EQ(show.form.CurrentX(), 1705.0f);
}

TEST_F(CustomPage, LinesAfterTheFirstStartAtTheLeftEdge)
{
    static constexpr const char* lines[] = {"", "　　テスト", ""};
    const player::TextRun runs[] = {
        {player::At(player::X_FromRight, 5500, player::Y_FromBottom, 1800), lines},
    };
    rec.StoryText = runs;
    player::Set_Proc(show.form, rec, StoryFlags{false, false, false, true});
    EXPECT_EQ(show.form.CurrentX(), 0.0f);
    EXPECT_EQ(show.form.CurrentY(), 11520 - 1800 + 3 * show.lineHeight());
    // Only the second line shows, and at the left edge: after the first line
    // the print position went back to x = 0.
    EXPECT_FALSE(show.textIn(15360 - 5500, 11520 - 1800, 200));
    EXPECT_TRUE(show.textIn(0, 11520 - 1800 + show.lineHeight(), 200));
    EXPECT_FALSE(show.anyInked(px(15360 - 5500), 0, 300, show.form.drawing().height()));
}

TEST_F(CustomPage, LaterCaptionWinsAndMarkersKeepTheirState)
{
    static constexpr player::MarkerCaption captions[] = {
        {3, "★ｱ"}, {5, "◎M57"}, {3, "○M1"}};
    rec.MarkerCaptions = captions;
    show.marker(3).setVisible(true);
    show.marker(3).setLeft(700);
    show.marker(3).setTop(800);
    player::Set_Proc(show.form, rec, StoryFlags{false, false, false, false});
    EXPECT_EQ(show.marker(3).Caption(), QStringLiteral("○M1"));
    EXPECT_EQ(show.marker(5).Caption(), QStringLiteral("◎M57"));
    EXPECT_TRUE(show.marker(3).Visible());
    EXPECT_FALSE(show.marker(5).Visible()) << "a hidden marker's caption does not show";
    EXPECT_EQ(show.marker(3).Left(), 700.0f);
    EXPECT_EQ(show.marker(3).Top(), 800.0f);
    // The marker grows to the right from the same corner to fit its name.
    EXPECT_GT(show.marker(3).Width(), show.marker(4).Width());
}

TEST_F(CustomPage, ReducedPictureMovedBelowTheTopRightOrnament)
{
    rec.ReducedPlacement = player::Reduced_TopRight;
    tk::Image& reduced = show.image("aries");
    const float left = reduced.Left(), top = reduced.Top();

    player::Set_Proc(show.form, rec, StoryFlags{true, true, false, true});
    EXPECT_FALSE(reduced.Visible());
    EXPECT_EQ(reduced.Left(), left) << "not moved when it is not shown";
    EXPECT_EQ(reduced.Top(), top);

    player::Set_Proc(show.form, rec, StoryFlags{});
    EXPECT_TRUE(reduced.Visible());
    EXPECT_EQ(reduced.Top(), 1560 + 10.0f);
    EXPECT_EQ(reduced.Left(), 15360 - 206 * 15.0f);
}

} // namespace
