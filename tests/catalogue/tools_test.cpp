// The tool constellations (53 to 64) and the hero Argo (65), played by the
// real show window from the ring to the story page.

#include "catalogue/record_support.h"
#include "shell/show_fixture.h"
#include "shell/show_tables.h"
#include "toolkit/fonts.h"

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using namespace catalogue_test;
using player_test::px;

// A show window on a virtual clock that plays the built-in records.
class ToolsShow : public showtest::ShowWindowTest {
protected:
    shell::FrmStar& openShow(float width, float height)
    {
        useUnreadableBackgrounds();  // a black scene: only lines and text draw
        settings.GroupCode = player::Group_Tools;
        return open(width, height, /*record=*/false);
    }

    // Plays constellation `number` from its start until its story page has
    // been shown (the hold has begun).
    void playToStoryPage(shell::FrmStar& w, int number)
    {
        // A page still on hold runs out first: its end writes the next number.
        for (int guard = 0; guard < 100000 && w.TimerN(5).armed(); ++guard)
            if (!scheduler.runNext())
                break;
        w.Text1().setText(QString::number(number));
        for (int guard = 0; guard < 100000 && !w.TimerN(5).armed(); ++guard)
            if (!scheduler.runNext())
                break;
        ASSERT_TRUE(w.TimerN(5).armed()) << "no story page for " << number;
        ASSERT_EQ(w.state().ConstellationNo, number);
    }

    // Whether text was printed in a band of the drawing, given in twips.
    bool inked(const shell::FrmStar& w, double x, double y, double width, double height) const
    {
        return player_test::anyInked(w.form().drawing(), px(x), px(y), px(x + width) - px(x),
                                     px(y + height) - px(y));
    }

    float lineHeight(const shell::FrmStar& w) const { return tk::lineHeightTwips(w.form().font()); }
};

const QString kNoMyth =
    QString::fromUtf8("　　　　近年になって作成された星座ですので、残念ながら神話はありません。");

struct QuotedRow {
    int row;  // of the astronomy block, 1 = its first row
    const char* text;
};

constexpr float W = 28800;  // 1920 x 1080 pixels
constexpr float H = 16200;

struct Page {
    int number;
    float titleTop, titleLeft;
    float firstRowY;  // the block's first (empty) row
    float headerY;    // its first printed row, the astronomy header
    float lastRowY;
    bool noMyth;
    std::vector<QuotedRow> quoted;
};

const std::vector<Page>& pages()
{
    static const std::vector<Page> all = {
        {53, 390, W - 1560 - 2685, H - 1800, H - 1620, H - 180, true,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　代表的な星はありません。"}, {5, "　　　"}}},
        {54, 390, W - 1560 - 4635, H - 2340, H - 2160, H - 180, true,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　代表的な星はありません。"}, {5, "　　　"},
          {7, "　　　南天の星座ですので、日本からは、全景を見ることはできません。"}}},
        {55, 390, W - 1560 - 2940, H - 1440, H - 1260, H - 180, true,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　代表的な星はありません。"}, {5, "　　　"},
          {6, "　　　南天の星座ですので、日本からは、全景を見ることはできません。"}}},
        // Microscopium's title reaches a third of the ornament into it.
        {56, 390, W - 1560 - 5700 + 520, H - 1440, H - 1260, H - 180, true,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　代表的な星はありません。"}, {5, "　　　"}}},
        {57, 390, W - 1560 - 3195, H - 1980, H - 1800, H - 180, false,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　４等星：シャム"},
          {5, "　　　M71（NGC6838、球状星団）"}, {6, "　　　"}}},
        {58, 390, W - 1560 - 3180, H - 1800, H - 1620, H - 180, false,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　M11（NGC6705、散開星団）"},
          {5, "　　　M26（NGC6694、散開星団）"}, {6, "　　　"},
          {7, "　　　４等星以下の星でかたちどられた星座ですので、確認しにくい星座ですが、"}}},
        {59, 390, W - 1560 - 2775, H - 1440, H - 1260, H - 180, true,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　代表的な星はありません。"}, {5, "　　　"}}},
        {60, 390, W - 1560 - 2685, H - 1260, H - 1080, H - 180, false,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　４等星：アルケス"}, {5, "　　　"},
          {6, "　　　４等星以下の星でかたちどられた星座ですので、確認しにくい星座ですが、"}}},
        // Lyra: the title on the bottom-left ornament, the rows from the top.
        {61, H - 1560 - 1575, 390, 1, 540, 2340, false,
         {{4, "　　《　天文　》"}, {5, "　　代表的な星、星団、星雲"}, {6, "　　　１等星：ベガ、３等星：スラファト"},
          {7, "　　　変光星(３．３～４．３等星)：シェリアク"}, {8, "　　　M57（NGC6720、惑星状星雲）"}, {9, "　　　"}}},
        {62, 390, W - 1560 - 3315, H - 1800, H - 1620, H - 180, true,
         {{2, "　　　　　　　　　《　天文　》"}, {3, "　　　　　　　代表的な星、星団、星雲"},
          {4, "　　　　　　　代表的な星はありません。"}, {5, "　　　"}}},
        {63, 390, W - 1560 - 4695, H - 1800, H - 1620, H - 180, true,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　代表的な星はありません。"}, {5, "　　　"}}},
        {64, 390, W - 1560 - 3315, H - 1260, H - 1080, H - 180, true,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　代表的な星はありません。"}, {5, "　　　"}}},
        {65, 390, W - 1560 - 2340, H - 2700, H - 2520, H - 180, false,
         {{2, "　　《　天文　》"}, {3, "　　代表的な星、星団、星雲"}, {4, "　　　１等星：カノープス"},
          {5, "　　　NGC2516（散開星団）、IC2602（散開星団）、NGC2627（散開星団）"}, {6, "　　　"}}},
    };
    return all;
}

// Every record of the group: its markers, its quoted lines, and where its
// title and its notes stand when the real window plays it at 1920 x 1080.
TEST_F(ToolsShow, EveryRecordPlaysItsPage)
{
    shell::FrmStar& w = openShow(W, H);
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.number);
        const ConstellationRecord& rec = record(page.number);
        EXPECT_EQ(rec.Group, player::Group_Tools);
        EXPECT_EQ(rec.IsHero, page.number == 65);
        const std::size_t n = rec.Targets.size();
        EXPECT_EQ(n, std::size_t(shell::RingCount(page.number))) << "every flying marker was on the ring";
        for (const player::FigureSegment& s : rec.Segments) {
            EXPECT_LT(std::size_t(s.MarkerA), n);
            EXPECT_LT(std::size_t(s.MarkerB), n);
        }
        for (const player::MarkerCaption& caption : rec.MarkerCaptions)
            EXPECT_LT(std::size_t(caption.marker), n);

        // The myth flows from the top left: four empty lines, the heading,
        // then the myth (or the no-myth line alone).
        const player::TextRun& myth = rec.StoryText[0];
        ASSERT_GE(myth.Lines.size(), 6u);
        EXPECT_EQ(QString::fromUtf8(myth.Lines[4]), QString::fromUtf8(player::MythHeader));
        EXPECT_EQ(QString::fromUtf8(myth.Lines[5]) == kNoMyth, page.noMyth);
        EXPECT_EQ(myth.Lines.size() == 6, page.noMyth);

        const auto rows = astronomyRuns(rec);
        EXPECT_EQ(rowText(rows[0]), QString()) << "the block opens with an empty row";
        for (const QuotedRow& q : page.quoted) {
            ASSERT_LE(std::size_t(q.row), rows.size());
            EXPECT_EQ(rowText(rows[std::size_t(q.row - 1)]), QString::fromUtf8(q.text)) << "row " << q.row;
        }

        playToStoryPage(w, page.number);
        const tk::Image& title = w.form().image(QString::fromUtf8(rec.TitleImage.name));
        EXPECT_TRUE(title.Visible());
        EXPECT_EQ(title.Top(), page.titleTop);
        EXPECT_EQ(title.Left(), page.titleLeft);
        EXPECT_TRUE(w.form().image(QString::fromUtf8(rec.FigurePicture.name)).Visible());
        EXPECT_TRUE(w.form().image(QString::fromUtf8(rec.ReducedPicture.name)).Visible());

        // The rows stand 6500 twips left of the right edge: nothing before
        // the header, the header where it belongs, the last row last.
        const float x = W - 6500;
        EXPECT_FALSE(inked(w, x, page.firstRowY, 6500, page.headerY - page.firstRowY));
        EXPECT_TRUE(inked(w, x, page.headerY, 3000, lineHeight(w)));
        EXPECT_TRUE(inked(w, x, page.lastRowY, 1500, lineHeight(w)));
        EXPECT_FALSE(inked(w, x - 900, page.lastRowY, 900, lineHeight(w))) << "no row starts left of x";
        EXPECT_EQ(w.form().CurrentX(), 0.0f);
        EXPECT_EQ(w.form().CurrentY(), page.lastRowY + lineHeight(w));
    }
}

// On a 1024 x 768 window every row of these pages ends inside the window:
// a row starts where its run sets the print position, a flowing line at the
// left edge, and runs on for the width of its text in the window's font.
TEST_F(ToolsShow, EveryRowEndsInsideA1024By768Window)
{
    constexpr float width = 15360;
    shell::FrmStar& w = openShow(width, 11520);
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.number);
        expectEveryRowEndsInside(w.form(), record(page.number), width);
    }
}

// Norma and Antlia are single stars: their figure-lines phase draws nothing
// and only leaves the pen at width 1.
TEST_F(ToolsShow, SingleStarFiguresDrawNoLine)
{
    shell::FrmStar& w = openShow(W, H);
    for (int number : {55, 59, 62}) {
        SCOPED_TRACE(number);
        playToStoryPage(w, number);
        const bool single = number != 62;  // Sextans: one line, for contrast
        EXPECT_EQ(record(number).Segments.empty(), single);
        EXPECT_EQ(record(number).Targets.size(), single ? 1u : 2u);
        for (int i = 0; i < 72; ++i)
            EXPECT_EQ(w.Label1(i).Visible(), i < int(record(number).Targets.size())) << "marker " << i;

        w.form().Cls();
        w.form().setDrawWidth(5);
        std::int16_t step = 1;
        player::Line_Proc(w.form(), record(number), step);
        EXPECT_EQ(w.form().DrawWidth(), 1);
        EXPECT_EQ(inked(w, 0, 0, W, H), !single);
    }
}

// Microscopium's title stands a third of the ornament's width further right
// than the titles beside it, at any window width.
TEST_F(ToolsShow, MicroscopiumTitleReachesIntoTheOrnament)
{
    for (float width : {15360.0f, 28800.0f}) {
        SCOPED_TRACE(width);
        shell::FrmStar& w = openShow(width, 11520);
        const tk::Image& ornament = w.form().image(QStringLiteral("Image14"));
        for (int number : {54, 56}) {
            playToStoryPage(w, number);
            const tk::Image& title = w.form().image(QString::fromUtf8(record(number).TitleImage.name));
            const float right = title.Left() + title.Width();
            EXPECT_EQ(right - ornament.Left(), number == 56 ? ornament.Width() / 3 : 0.0f) << number;
            EXPECT_EQ(title.Top(), ornament.Height() / 4);
        }
    }
}

// Lyra's title rests on the bottom-left ornament and its notes hang from the
// top of the window: the rows keep their places whatever the height.
TEST_F(ToolsShow, LyraTitleAtTheBottomLeftAndNotesFromTheTop)
{
    for (const auto& [width, height] : {std::pair{15360.0f, 11520.0f}, std::pair{28800.0f, 16200.0f}}) {
        SCOPED_TRACE(height);
        shell::FrmStar& w = openShow(width, height);
        playToStoryPage(w, 61);
        const tk::Image& title = w.form().image(QStringLiteral("T_Lyra"));
        const tk::Image& ornament = w.form().image(QStringLiteral("Image15"));
        EXPECT_EQ(title.Top() + title.Height(), ornament.Top()) << "its bottom edge on the ornament";
        EXPECT_EQ(title.Left(), ornament.Width() / 4);

        const auto rows = astronomyRuns(record(61));
        ASSERT_EQ(rows.size(), 14u);
        EXPECT_EQ(rows[0].At.YAnchor, player::Y_FromTop);
        EXPECT_EQ(rows[0].At.YOffset, 1);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].At.YAnchor, player::Y_FromTop);
            EXPECT_EQ(rows[r].At.YOffset, 180 * int(r)) << "row " << r + 1;
        }
        for (std::size_t r = 0; r < 3; ++r)
            EXPECT_EQ(rowText(rows[r]), QString()) << "three empty rows open the block";
        const float x = width - 6500;
        EXPECT_FALSE(inked(w, x, 0, 6500, 540));
        EXPECT_TRUE(inked(w, x, 540, 1500, lineHeight(w)));
        EXPECT_EQ(w.form().CurrentY(), 2340 + lineHeight(w));
    }
}

// Argo flies 71 markers, one fewer than the window has: the 72nd is neither
// moved nor shown and stays where the ring left it. Its lines join markers
// 0 to 46 in four chains; the rest stand alone.
TEST_F(ToolsShow, ArgoFliesSeventyOneMarkers)
{
    const ConstellationRecord& argo = record(65);
    ASSERT_EQ(argo.Targets.size(), 71u);
    EXPECT_EQ(shell::RingCount(65), 71);
    EXPECT_EQ(argo.Segments.size(), 45u);
    std::set<int> expectedJoined;
    for (int i = 0; i <= 46; ++i)
        expectedJoined.insert(i);
    EXPECT_EQ(joinedMarkers(argo), expectedJoined);

    shell::FrmStar& w = openShow(15360, 11520);
    w.Text1().setText(QStringLiteral("65"));
    // Up to the end of the ring: note where the last marker stands.
    for (int guard = 0; guard < 100000 && !w.TimerN(2).armed(); ++guard)
        ASSERT_TRUE(scheduler.runNext());
    const float lastLeft = w.Label1(71).Left(), lastTop = w.Label1(71).Top();
    EXPECT_FALSE(w.Label1(71).Visible());
    EXPECT_TRUE(w.Label1(70).Visible());
    playToStoryPage(w, 65);

    // The picture's corner is at (1680, 675) on this window.
    for (std::size_t i = 0; i < argo.Targets.size(); ++i) {
        EXPECT_EQ(w.Label1(int(i)).Left(), 1680.0f + argo.Targets[i].Dx) << i;
        EXPECT_EQ(w.Label1(int(i)).Top(), 675.0f + argo.Targets[i].Dy) << i;
        EXPECT_TRUE(w.Label1(int(i)).Visible()) << i;
    }
    EXPECT_EQ(w.Label1(71).Left(), lastLeft);
    EXPECT_EQ(w.Label1(71).Top(), lastTop);
    EXPECT_FALSE(w.Label1(71).Visible());
    EXPECT_EQ(w.Label1(71).Caption(), QStringLiteral("★"));
}

// Star clusters and a nebula fly to their places and carry their names,
// though no figure line reaches them.
TEST_F(ToolsShow, NamedMarkersThatNoLineJoins)
{
    const struct {
        int number;
        std::set<int> markers;
    } cases[] = {{57, {4}}, {58, {3, 4}}, {61, {6}}, {65, {48, 61, 67}}};
    shell::FrmStar& w = openShow(W, H);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const ConstellationRecord& rec = record(c.number);
        const std::set<int> joined = joinedMarkers(rec);
        std::set<int> namedAlone;
        for (const player::MarkerCaption& caption : rec.MarkerCaptions)
            if (joined.count(caption.marker) == 0)
                namedAlone.insert(caption.marker);
        EXPECT_EQ(namedAlone, c.markers);

        playToStoryPage(w, c.number);
        const tk::Image& figure = w.form().image(QString::fromUtf8(rec.FigurePicture.name));
        for (const player::MarkerCaption& caption : rec.MarkerCaptions) {
            if (c.markers.count(caption.marker) == 0)
                continue;
            const tk::Label& marker = w.Label1(caption.marker);
            const player::StarTarget& target = rec.Targets[std::size_t(caption.marker)];
            EXPECT_TRUE(marker.Visible());
            EXPECT_EQ(marker.Caption(), QString::fromUtf8(caption.text));
            EXPECT_TRUE(marker.Caption().startsWith(QStringLiteral("○")));
            EXPECT_EQ(marker.Left(), static_cast<float>((double(W) - figure.Width()) / 2 + target.Dx));
            EXPECT_EQ(marker.Top(), static_cast<float>((double(H) - figure.Height()) / 2 + target.Dy));
        }
    }
}

// Sagitta's myth is indented in runs of its own, mixing ideographic spaces
// (U+3000) and ASCII blanks; its two headings are bracketed in 【】 and two
// lines of the second myth open with a middle dot.
TEST(ToolsRecords, SagittaMythIndentsMixBlanks)
{
    const QString i1(1, QChar(0x3000)), i2(2, QChar(0x3000)), i3(3, QChar(0x3000)), i4(4, QChar(0x3000));
    const struct {
        int first, last;
        QString prefix;
    } runs[] = {
        {1, 1, i4},
        {2, 2, i3 + " "},
        {3, 3, i3 + "      "},
        {4, 6, i3 + " "},
        {7, 7, i3 + " " + i1},
        {8, 9, i3 + " "},
        {10, 13, i2 + " " + i2},
        {14, 25, i2 + " " + i1},
        {26, 26, i2 + " " + i1 + "     "},
        {27, 38, i2 + " " + i1},
    };
    const player::TextRun& myth = record(57).StoryText[0];
    ASSERT_EQ(myth.Lines.size(), 5u + 38u);
    for (const auto& run : runs)
        for (int line = run.first; line <= run.last; ++line) {
            const QString text = QString::fromUtf8(myth.Lines[std::size_t(4 + line)]);
            ASSERT_TRUE(text.startsWith(run.prefix)) << "line " << line;
            const QChar next = text.at(run.prefix.size());
            EXPECT_TRUE(next != QChar(0x3000) && next != QLatin1Char(' ')) << "line " << line;
            const bool heading = line == 3 || line == 26;
            EXPECT_EQ(text.mid(run.prefix.size()).startsWith(QStringLiteral("【")), heading) << "line " << line;
            EXPECT_EQ(next == QChar(0x30FB), line == 32 || line == 33) << "line " << line;
        }
}

} // namespace
