// The records of the zodiac group, Aries to Pisces, and of its hero
// Hercules: their flights, figures and story pages.

#include "catalogue/record_support.h"

#include <QPointF>
#include <QString>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace catalogue_test;

struct Shape {
    int number;
    std::size_t markers;   // targets the flight moves
    int ringCount;         // markers on the intro ring
    std::size_t segments;
    std::size_t mythLines;
    std::size_t astroRows;
};

const Shape kShapes[] = {
    {1, 6, 6, 2, 26, 9},     {2, 25, 25, 20, 13, 12}, {3, 19, 19, 11, 11, 12},
    {4, 9, 8, 3, 25, 12},    {5, 16, 16, 16, 12, 12}, {6, 15, 15, 15, 17, 15},
};

TEST(Zodiac, CountsOfMarkersSegmentsAndLines)
{
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.number);
        const ConstellationRecord& rec = record(shape.number);
        EXPECT_EQ(rec.Group, player::Group_Zodiac);
        EXPECT_FALSE(rec.IsHero);
        EXPECT_EQ(rec.Targets.size(), shape.markers);
        // Only Cancer moves a marker beyond its ring.
        EXPECT_EQ(rec.Targets.size() == std::size_t(shape.ringCount), shape.number != 4);
        EXPECT_EQ(rec.Segments.size(), shape.segments);
        EXPECT_EQ(rec.TitlePlacement,
                  shape.number == 1 ? player::Title_TopRightHalf : player::Title_BottomLeft);
        EXPECT_EQ(rec.ReducedPlacement, player::Reduced_AsPlaced);
        ASSERT_EQ(rec.StoryText.size(), 1 + shape.astroRows);
        EXPECT_EQ(rec.StoryText[0].Lines.size(), 5 + shape.mythLines);
    }
}

TEST(Zodiac, TargetsOffTheGridAndTheBlankMarker)
{
    // All targets are whole pixels (multiples of 15 twips) except two.
    std::set<std::pair<int, int>> offGrid;
    for (int number = 1; number <= 6; ++number)
        for (std::size_t i = 0; i < record(number).Targets.size(); ++i) {
            const player::StarTarget& t = record(number).Targets[i];
            if (t.Dx % 15 != 0 || t.Dy % 15 != 0)
                offGrid.insert({number, int(i)});
            if (!(number == 4 && i == 8)) {
                EXPECT_FALSE(t.ShowBlank);
                EXPECT_EQ(t.StartMarker, player::StarTarget::SameMarker);
            }
        }
    EXPECT_EQ(offGrid, (std::set<std::pair<int, int>>{{1, 5}, {4, 8}}));

    const player::StarTarget& aries5 = record(1).Targets[5];
    EXPECT_EQ(aries5.Dx, -850);
    EXPECT_EQ(aries5.Dy, 7615);
    const player::StarTarget& cancer8 = record(4).Targets[8];
    EXPECT_EQ(cancer8.Dx, 3205);
    EXPECT_EQ(cancer8.Dy, 4475);
    EXPECT_TRUE(cancer8.ShowBlank);
    EXPECT_EQ(cancer8.StartMarker, 1);
    // Marker 1's target lies 400 twips from marker 8's in each axis.
    EXPECT_EQ(record(4).Targets[1].Dx - cancer8.Dx, -400);
    EXPECT_EQ(record(4).Targets[1].Dy - cancer8.Dy, 400);
}

TEST(Zodiac, FigureShapes)
{
    // Markers that no line reaches, and how many lines meet at chosen ones.
    struct Figure {
        int number;
        std::set<int> unjoined;
        std::map<int, int> degree;
    };
    const Figure figures[] = {
        {1, {3, 4, 5}, {{1, 2}}},
        {2, {6, 7, 8, 9, 10}, {{14, 3}, {21, 3}}},
        {3, {14, 15, 16, 17, 18}, {{9, 3}}},
        {4, {4, 5, 6, 7, 8}, {{1, 3}}},
        {5, {}, {{5, 3}, {9, 3}, {14, 3}, {0, 1}, {12, 1}, {15, 1}}},
        {6, {}, {{3, 3}, {9, 3}, {10, 3}, {0, 1}, {12, 1}, {14, 1}}},
    };
    for (const Figure& figure : figures) {
        SCOPED_TRACE(figure.number);
        const ConstellationRecord& rec = record(figure.number);
        std::map<int, int> degree;
        for (const player::FigureSegment& s : rec.Segments) {
            ++degree[s.MarkerA];
            ++degree[s.MarkerB];
            EXPECT_EQ(s.RimColor.red, 0);
            EXPECT_EQ(s.RimColor.green, 255);
            EXPECT_EQ(s.RimColor.blue, 255);
            EXPECT_EQ(s.CoreColor.red, 0);
            EXPECT_EQ(s.CoreColor.green, 128);
            EXPECT_EQ(s.CoreColor.blue, 255);
        }
        for (int i = 0; i < int(rec.Targets.size()); ++i)
            EXPECT_EQ(degree.count(i) == 0, figure.unjoined.count(i) == 1) << "marker " << i;
        for (const auto& [markerIndex, lines] : figure.degree)
            EXPECT_EQ(degree[markerIndex], lines) << "marker " << markerIndex;
    }
}

TEST(Zodiac, CancerLeoVirgoSegmentsRunLowToHighWithMirroredEnds)
{
    // Three segments have a second offset of their own: Leo 3 and 10, Virgo 4.
    const std::set<std::pair<int, int>> ownSecondOffset{{5, 3}, {5, 10}, {6, 4}};
    for (int number : {4, 5, 6}) {
        std::set<std::pair<int, int>> pairs;
        int segmentNo = 0;
        for (const player::FigureSegment& s : record(number).Segments) {
            ++segmentNo;
            EXPECT_LT(s.MarkerA, s.MarkerB) << number << " segment " << segmentNo;
            EXPECT_TRUE(pairs.insert({s.MarkerA, s.MarkerB}).second) << "pair joined twice";
            const bool mirrored = s.Dx2 == -s.Dx1 && s.Dy2 == -s.Dy1;
            EXPECT_EQ(mirrored, ownSecondOffset.count({number, segmentNo}) == 0)
                << number << " segment " << segmentNo;
        }
    }
}

TEST(Zodiac, MythBlocks)
{
    const QString empty;
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(number);
        const ConstellationRecord& rec = record(number);
        const player::TextRun& run = rec.StoryText[0];
        EXPECT_EQ(run.At.XAnchor, player::X_FromLeft);
        EXPECT_EQ(run.At.XOffset, 1);
        EXPECT_EQ(run.At.YAnchor, player::Y_FromTop);
        EXPECT_EQ(run.At.YOffset, 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(QString::fromUtf8(run.Lines[i]), empty);
        EXPECT_EQ(QString::fromUtf8(run.Lines[4]), QString::fromUtf8(player::MythHeader));

        // Four ideographic spaces open every line; Cancer's lines 7 and 8
        // continue a bracketed remark with five; Virgo's line 3 is the
        // indent alone.
        const std::vector<QString> lines = mythLines(rec);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int line = int(i) + 1;
            const int indent = (number == 4 && (line == 7 || line == 8)) ? 5 : 4;
            EXPECT_EQ(leadingIdeographicSpaces(lines[i]), indent) << "line " << line;
            const bool indentOnly = number == 6 && line == 3;
            EXPECT_EQ(lines[i].size() == indent, indentOnly) << "line " << line;
        }
    }

    const struct {
        int number;
        int line;
        const char* text;
    } quoted[] = {
        {1, 1, "　　　　黄金の羊の毛皮（天空に舞う黄金の毛皮）が、"},
        {1, 26, "　　　　アスクレピオス、カストル、ポルックス等）"},
        {2, 1, "　　　　神々の王ゼウスが､浮気をする時に"},
        {3, 1, "　　　　双子の兄弟、カストルとポルックスが、この双子座です。"},
        {4, 1, "　　　　ギリシャ神話中最強の英雄ヘラクレスの"},
        {5, 1, "　　　　ギリシャ神話中最強の英雄ヘラクレスの"},
        {5, 12, "　　　　（ヘラクレス意訳：ヘラの栄光）"},
        {6, 1, "　　　　乙女座は、諸説ありますが、代表的な説は、天秤座の持ち主「女神アストレイア」と"
               "「女神デメテルまたは、女神ペルセポネ」です。"},
    };
    for (const auto& q : quoted)
        EXPECT_EQ(mythLines(record(q.number))[q.line - 1], QString::fromUtf8(q.text))
            << q.number << " line " << q.line;

    // Taurus punctuates with half-width marks.
    int halfWidth = 0;
    for (const QString& line : mythLines(record(2)))
        halfWidth += line.contains(QStringLiteral("､")) || line.contains(QStringLiteral("｡"));
    EXPECT_GE(halfWidth, 3);
}

TEST(Zodiac, AstronomyRows)
{
    const struct {
        int number;
        int headerIndent;
        int subHeaderIndent;
        const char* stars;
        const char* sign;
    } pages[] = {
        {1, 2, 2, "　　　２等星：ハルマ、３等星：シェラタン", "　　　白羊宮（３月２１日～４月１９日生）"},
        {2, 5, 2, "　　　１等星：アルデバラン、２等星：エルナト", "　　　金牛宮（４月２０日～５月２０日生）"},
        {3, 5, 4, "　　　　　２等星：カストル、１等星：ポルックス、２等星：アルヘナ",
         "　　　　　双子宮（５月２１日～６月２１日生）"},
        {4, 2, 2, "　　　４等星：アクベンス、４等星：アルタルフ", "　　　巨蟹宮（６月２２日～７月２２日生）"},
        {5, 2, 2, "　　　１等星：レグルス、２等星：デネボラ、２等星：アルギエバ",
         "　　　獅子宮（７月２３日～８月２２日生）"},
        {6, 2, 2, "　　　１等星：スピカ、２等星：ポリマ", "　　　処女宮（８月２３日～９月２２日生）"},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.number);
        const auto rows = record(page.number).StoryText.subspan(1);
        const int k = int(rows.size());
        std::vector<QString> lines;
        for (int i = 0; i < k; ++i) {
            const player::TextRun& row = rows[std::size_t(i)];
            EXPECT_EQ(row.At.XAnchor, player::X_FromRight);
            EXPECT_EQ(row.At.XOffset, 5500);
            EXPECT_EQ(row.At.YAnchor, player::Y_FromBottom);
            EXPECT_EQ(row.At.YOffset, 180 * (k - i)) << "row " << i;
            ASSERT_EQ(row.Lines.size(), 1u) << "no row is without a line";
            lines.push_back(QString::fromUtf8(row.Lines[0]));
        }
        EXPECT_EQ(lines[0], QString());
        EXPECT_EQ(lines[1], QString(page.headerIndent, kIdeographicSpace) + QStringLiteral("《　天文　》"));
        EXPECT_EQ(lines[2],
                  QString(page.subHeaderIndent, kIdeographicSpace) + QStringLiteral("代表的な星、星団、星雲 "));
        EXPECT_EQ(lines[3], QString::fromUtf8(page.stars));
        EXPECT_EQ(lines.back(), QString::fromUtf8(page.sign));
    }
}

TEST(Zodiac, CaptionsNameStarsAndTheBeehive)
{
    for (int number = 1; number <= 6; ++number)
        for (const player::MarkerCaption& caption : record(number).MarkerCaptions) {
            const QString text = QString::fromUtf8(caption.text);
            const bool bare = number == 4 && caption.marker == 8;
            EXPECT_EQ(text.startsWith(QStringLiteral("★")), !bare) << number << ": " << caption.text;
        }
    EXPECT_STREQ(record(4).MarkerCaptions.back().text, "ﾌﾟﾚｾﾍﾞ星団");
    EXPECT_EQ(record(4).MarkerCaptions.back().marker, 8);
}


// ---------------------------------------------------------------------------
// Libra to Pisces and Hercules (7 to 13).
// ---------------------------------------------------------------------------

using player::StoryFlags;
using player_test::PictureSize;

// A row of an astronomy block that we word ourselves; every other row is
// printed exactly as listed.
constexpr const char* kOurs = nullptr;

struct Page {
    int number;
    const char* name;
    PictureSize figure, title, reduced;  // pixels
    int ringCount;  // markers on the intro ring
    std::size_t segments;
    std::set<int> unjoined;  // markers no figure line reaches
    player::TitleAnchor titleAnchor;
    player::ReducedAnchor reducedAnchor;
    std::size_t mythLines;  // after the four empty lines and the heading
    // On a window of 15360 x 11520 twips:
    float titleTop, titleLeft;
    float firstRowY, lastRowY;  // astronomy rows, all at x = W - 5500
    std::vector<std::pair<int, const char*>> captions;
    std::vector<const char*> astro;
};

const std::vector<Page>& pages()
{
    static const std::vector<Page> table = {
        {7, "Libra", {"Image7", 579, 566}, {"T_Libra", 163, 96}, {"libra", 156, 137}, 5, 4, {},
         player::Title_BottomLeft, player::Reduced_AsPlaced, 15, 9180, 780, 9720, 11340,
         {{2, "★ｽﾞﾍﾞﾝ･ｴｽ･ｶﾏﾘ"}, {1, "★ｽﾞﾍﾞﾝ･ｴﾙ･ｹﾞﾇﾋﾞ"}},
         {"", "　　《　天文　》", "　　代表的な星、星団、星雲 ", "　　　３等星：ズベン・エル・ゲヌビ、３等星：ズベン・エル・カマリ",
          "　　　", kOurs, kOurs, kOurs, "　　　", "　　　天秤宮（９月２３日～１０月２３日生）"}},
        {8, "Scorpius", {"Image8", 621, 600}, {"T_Scorpius", 242, 103}, {"scorpius", 156, 224}, 22, 19,
         {20, 21}, player::Title_TopRightHalf, player::Reduced_AsPlaced, 8, 780, 10170, 9540, 11160,
         {{2, "★ｸﾞﾗﾌｨｱｽ"}, {7, "★ｱﾝﾀﾚｽ"}, {16, "★ｼｬｳﾗ"}},
         {"", "　　《　天文　》", "　　代表的な星、星団、星雲 ", "　　　１等星：アンタレス、３等星：グラフィアス、２等星：シャウラ",
          "　　　M6(散開星団)、M7(散開星団)、M80(球状星団)、M4(球状星団)", "　　　", kOurs, kOurs, "　　　",
          "　　　天蠍宮（１０月２４日～１１月２２日生）"}},
        {9, "Sagittarius", {"Image9", 604, 600}, {"T_Sagittarius", 303, 88}, {"sagittarius", 206, 177}, 18,
         17, {}, player::Title_BottomLeft, player::Reduced_TopRight, 17, 9180, 780, 8820, 11340,
         {{15, "★ｶｳｽ･ｱｳｽﾄﾗﾘｽ"}, {2, "★ﾇﾝｷ"}},
         {"", "　　《　天文　》", "　　　　代表的な星、星団、星雲", "　　　　　２等星：カウス・アウストラリス、３等星：ヌンキ",
          "　　　　　M21(散開星団)、M24(散開星団)、M8(散光星雲)、M20(散光星雲)",
          "　　　　　M22(球状星団)、M28(球状星団)、M54(球状星団)、M55(球状星団)", "　　　　　M69(球状星団)、M70(球状星団)",
          "　　　　　", kOurs, kOurs, kOurs, kOurs, kOurs, "　　　　　", "　　　　　人馬宮（１１月２３日～１２月２１日生） "}},
        {10, "Capricornus", {"Image10", 619, 600}, {"T_Capricornus", 306, 99}, {"capricornus", 156, 162}, 10,
         9, {9}, player::Title_BottomLeft, player::Reduced_AsPlaced, 17, 9180, 780, 9540, 11340,
         {{0, "★ｱﾙｹﾞﾃﾞｨ"}, {1, "★ﾀﾞﾋﾞｰ"}, {6, "★ﾅﾗｼ"}, {5, "★ﾃﾞﾈﾌﾞ･ｱﾙｹﾞﾃﾞｨ"}},
         {"", "　　　　　　　　　《　天文　》", "　　　　　　　　　　代表的な星、星団、星雲 ",
          "　　　　　　　　　　　４等星：アルケディ、３等星：ダビー、４等星：ナシラ", "　　　　　　　　　　　３等星：デネブ・アルゲディ",
          "　　　　　　　　　　　M30(球状星団)", "　　　　　　　　　　　", kOurs, kOurs, "　　　　　　　　　　　",
          "　　　　　　　　　　　磨羯宮（１２月２１日～１月１９日生）"}},
        {11, "Aquarius", {"Image11", 378, 600}, {"T_Aquarius", 250, 96}, {"aquarius", 169, 280}, 26, 24,
         {23, 24, 25}, player::Title_BottomLeft, player::Reduced_AsPlaced, 18, 9180, 780, 9180, 11340,
         {{3, "★ｻﾀﾞﾙﾒﾘｸ"}, {2, "★ｻﾀﾞﾙｽｳﾄﾞ"}, {11, "★ﾌｫｰﾏﾙﾊﾙﾄ"}},
         {"", "　　《　天文　》", "　　代表的な星、星団、星雲 ", "　　　３等星：サダルメリク、３等星：サダルスウド",
          "　　　M2(球状星団)、M72(球状星団)、NGC7293(惑星状星雲)", "　　　NGC7009(惑星状星雲)", "　　　", kOurs, kOurs,
          kOurs, kOurs, "　　　", "　　　宝瓶宮（１月２０日～２月１８日生）"}},
        {12, "Pisces", {"Image12", 757, 600}, {"T_Pisces", 175, 95}, {"pisces", 186, 149}, 11, 7, {8, 9, 10},
         player::Title_BottomLeft, player::Reduced_AsPlaced, 13, 9180, 780, 180, 2160,
         {{2, "★ｱﾙ･ﾚｼｬ"}, {7, "★ﾌﾙ･ｱﾙ･ｻﾏｶｰ"}},
         {"", "　　《　天文　》", "　　代表的な星、星団、星雲 ", "　　　５等星：アル・レシャ、５等星：フム・アル・サマカー",
          "　　　M74(渦巻き銀河)", "　　　", kOurs, kOurs, kOurs, kOurs, "　　　", "　　　双魚宮（２月１９日～３月２０日）"}},
        {13, "Hercules", {"Image18", 572, 558}, {"T_Hercules", 238, 103}, {"hercules", 186, 234}, 24, 22,
         {3, 23}, player::Title_BottomRight, player::Reduced_AsPlaced, 26, 9180, 10230, 180, 1980,
         {{3, "○M92"}, {8, "○M13"}, {14, "★ﾗｽ･ｱﾙｹﾞﾃｨ"}, {10, "★ｺﾙﾈﾌｫﾛｽ"}},
         {"", "　　《　天文　》", "　　代表的な星、星団、星雲", "　　　３等星：ラス・アルゲティ、コルネフォロス",
          "　　　M13(球状星団)、M92(球状星団)", "　　", kOurs, kOurs, kOurs, kOurs, kOurs}},
    };
    return table;
}

// The show window of the player's tests with the pictures of 7 to 13 added,
// the reduced pictures where the scene puts most of them.
class PagesForm : public player_test::ShowForm {
public:
    explicit PagesForm(float width = 15360, float height = 11520) : ShowForm(width, height)
    {
        for (const Page& page : pages())
            for (const PictureSize& picture : {page.figure, page.title, page.reduced})
                addPicture(picture);
        for (const Page& page : pages())
            placeReduced(page.reduced.name);
    }
};

std::vector<QString> astroLines(const ConstellationRecord& rec)
{
    std::vector<QString> lines;
    for (const player::TextRun& run : rec.StoryText.subspan(1))
        lines.push_back(run.Lines.size() == 1 ? QString::fromUtf8(run.Lines[0]) : QStringLiteral("<no line>"));
    return lines;
}

TEST(ZodiacII, RecordsAsTheyArePlayed)
{
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.name);
        const ConstellationRecord& rec = record(page.number);
        EXPECT_STREQ(rec.Name, page.name);
        EXPECT_EQ(rec.Group, player::Group_Zodiac);
        EXPECT_EQ(rec.IsHero, page.number == 13);
        EXPECT_STREQ(rec.FigurePicture.name, page.figure.name);
        EXPECT_STREQ(rec.TitleImage.name, page.title.name);
        EXPECT_STREQ(rec.ReducedPicture.name, page.reduced.name);

        // Every marker on the ring flies, and the figure and the captions
        // use only markers that fly.
        const std::size_t n = rec.Targets.size();
        EXPECT_EQ(n, std::size_t(page.ringCount));
        for (const player::StarTarget& target : rec.Targets) {
            EXPECT_FALSE(target.ShowBlank);
            EXPECT_EQ(target.StartMarker, player::StarTarget::SameMarker);
        }
        ASSERT_EQ(rec.Segments.size(), page.segments);
        for (const player::FigureSegment& s : rec.Segments) {
            EXPECT_LT(std::size_t(s.MarkerA), n);
            EXPECT_LT(std::size_t(s.MarkerB), n);
            EXPECT_EQ(tk::RGB(s.RimColor.red, s.RimColor.green, s.RimColor.blue), tk::RGB(0, 255, 255));
            EXPECT_EQ(tk::RGB(s.CoreColor.red, s.CoreColor.green, s.CoreColor.blue), tk::RGB(0, 128, 255));
        }
        const std::set<int> joined = joinedMarkers(rec);
        for (int i = 0; i < int(n); ++i)
            EXPECT_EQ(joined.count(i) == 0, page.unjoined.count(i) == 1) << "marker " << i;
        ASSERT_EQ(rec.MarkerCaptions.size(), page.captions.size());
        for (std::size_t i = 0; i < page.captions.size(); ++i) {
            EXPECT_LT(std::size_t(rec.MarkerCaptions[i].marker), n);
            EXPECT_EQ(rec.MarkerCaptions[i].marker, page.captions[i].first) << "caption " << i;
            EXPECT_STREQ(rec.MarkerCaptions[i].text, page.captions[i].second) << "caption " << i;
        }

        // The myth flows from the top left; the astronomy rows are printed as
        // listed, our own rows indented like the fact rows above them.
        EXPECT_EQ(rec.TitlePlacement, page.titleAnchor);
        EXPECT_EQ(rec.ReducedPlacement, page.reducedAnchor);
        const player::TextRun& myth = rec.StoryText[0];
        EXPECT_EQ(myth.At.XOffset, 1);
        EXPECT_EQ(myth.At.YOffset, 1);
        ASSERT_EQ(myth.Lines.size(), 5 + page.mythLines);
        EXPECT_STREQ(myth.Lines[4], player::MythHeader);
        const std::vector<QString> astro = astroLines(rec);
        ASSERT_EQ(astro.size(), page.astro.size());
        const int factIndent = leadingIdeographicSpaces(astro[3]);
        for (std::size_t i = 0; i < astro.size(); ++i) {
            if (page.astro[i] != kOurs) {
                EXPECT_EQ(astro[i], QString::fromUtf8(page.astro[i])) << "row " << i + 1;
            } else {
                const int indent = page.number == 13 ? 2 : factIndent;
                EXPECT_EQ(leadingIdeographicSpaces(astro[i]), indent) << "row " << i + 1;
                EXPECT_GT(astro[i].size(), indent + 5) << "row " << i + 1;
            }
        }

        // Title and rows on one window.
        PagesForm show;
        player::Set_Proc(show.form, rec, StoryFlags{true, false, false, false});
        EXPECT_EQ(show.image(page.title.name).Top(), page.titleTop);
        EXPECT_EQ(show.image(page.title.name).Left(), page.titleLeft);
        EXPECT_EQ(printPoint(show.form, rec.StoryText[1].At), QPointF(15360 - 5500, page.firstRowY));
        EXPECT_EQ(printPoint(show.form, rec.StoryText.back().At), QPointF(15360 - 5500, page.lastRowY));
    }
}

TEST(ZodiacII, MythLinesKeepTheirIndentsAndLengths)
{
    struct Myth {
        int number;
        int shortest, longest;  // characters, leading blanks included
        std::set<int> deeper;   // lines indented by five: asides and the labours
        std::set<int> trailingBlank;
    };
    const Myth myths[] = {
        {7, 17, 43, {}, {}},
        {8, 24, 31, {}, {}},
        {9, 12, 21, {}, {}},
        {10, 13, 28, {4, 5, 17}, {12}},
        {11, 12, 21, {}, {}},
        {12, 16, 33, {4, 5}, {}},
        {13, 15, 28, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 26}, {}},
    };
    for (const Myth& m : myths) {
        SCOPED_TRACE(m.number);
        const std::vector<QString> lines = mythLines(record(m.number));
        for (int line = 1; line <= int(lines.size()); ++line) {
            const QString& text = lines[std::size_t(line - 1)];
            EXPECT_EQ(leadingIdeographicSpaces(text), m.deeper.count(line) ? 5 : 4) << "line " << line;
            EXPECT_GE(text.size(), m.shortest) << "line " << line;
            EXPECT_LE(text.size(), m.longest) << "line " << line;
            EXPECT_EQ(text.endsWith(QLatin1Char(' ')), m.trailingBlank.count(line) == 1) << "line " << line;
        }
    }
}

TEST(ZodiacII, HerculesListsTheLaboursAsWritten)
{
    // Eleven labours after eight lines of prose, numbered as the page has
    // them: there is no entry 8.
    const std::vector<QString> lines = mythLines(record(13));
    const char* const numbers[] = {"１", "２", "３", "４", "５", "６", "７", "９", "１０", "１１", "１２"};
    for (int i = 0; i < 11; ++i) {
        const QString& line = lines[std::size_t(8 + i)];
        const QString head = QString(5, kIdeographicSpace) + QString::fromUtf8(numbers[i]) + QStringLiteral("．");
        EXPECT_TRUE(line.startsWith(head)) << line.toStdString();
        EXPECT_GE(line.size(), 15);
        EXPECT_LE(line.size(), 26);
    }
    EXPECT_EQ(leadingIdeographicSpaces(lines[7]), 4);
    EXPECT_EQ(leadingIdeographicSpaces(lines[19]), 4);
    // The closing remark opens a bracket on one line and closes it on the next.
    EXPECT_TRUE(lines[24].startsWith(QString(4, kIdeographicSpace) + QStringLiteral("（")));
    EXPECT_TRUE(lines[25].endsWith(QStringLiteral("）")));
}

TEST(ZodiacII, HeaderVariantsOfTheAstronomyBlocks)
{
    // Indents of the heading, the sub-heading and the rows below them.
    const struct {
        int number;
        int heading, subHeading, rows;
    } blocks[] = {
        {7, 2, 2, 3}, {8, 2, 2, 3},   {9, 2, 4, 5},  {10, 9, 10, 11},
        {11, 2, 2, 3}, {12, 2, 2, 3}, {13, 2, 2, 3},
    };
    for (const auto& block : blocks) {
        SCOPED_TRACE(block.number);
        const std::vector<QString> astro = astroLines(record(block.number));
        EXPECT_EQ(astro[1], QString(block.heading, kIdeographicSpace) + QStringLiteral("《　天文　》"));
        EXPECT_EQ(leadingIdeographicSpaces(astro[2]), block.subHeading);
        EXPECT_TRUE(astro[2].mid(block.subHeading).startsWith(QStringLiteral("代表的な星、星団、星雲")));
        // Hercules' notes below the fact rows step back to two.
        for (std::size_t i = 3; i < astro.size(); ++i)
            EXPECT_EQ(leadingIdeographicSpaces(astro[i]), block.number == 13 && i >= 5 ? 2 : block.rows)
                << "row " << i + 1;
    }
}

TEST(ZodiacII, SagittariusAloneLiftsItsReducedPicture)
{
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.name);
        for (bool reducedOn : {false, true}) {
            PagesForm show;
            tk::Image& reduced = show.image(page.reduced.name);
            const float left = reduced.Left(), top = reduced.Top();
            player::Set_Proc(show.form, record(page.number), StoryFlags{true, true, reducedOn, true});
            EXPECT_EQ(reduced.Visible(), reducedOn);
            const bool lifted = reducedOn && page.number == 9;
            // Below the top-right ornament, against the right edge.
            EXPECT_EQ(reduced.Top(), lifted ? 1570.0f : top);
            EXPECT_EQ(reduced.Left(), lifted ? 15360.0f - 3090 : left);
        }
    }
}

TEST(ZodiacII, PiscesAndHerculesHangTheirNotesFromTheTop)
{
    for (int number : {12, 13}) {
        SCOPED_TRACE(number);
        const ConstellationRecord& rec = record(number);
        const auto rows = rec.StoryText.subspan(1);
        for (const auto& [width, height] : {std::pair{15360.0f, 11520.0f}, std::pair{12000.0f, 9000.0f},
                                            std::pair{28800.0f, 16200.0f}}) {
            PagesForm show(width, height);
            for (std::size_t i = 0; i < rows.size(); ++i)
                EXPECT_EQ(printPoint(show.form, rows[i].At), QPointF(width - 5500, 180.0f * (i + 1)))
                    << "row " << i + 1 << " on " << width << " x " << height;
        }
    }
}

TEST(ZodiacII, ScorpiusLeavesTheBottomRowEmpty)
{
    // The birth-date row stands at H - 360; nothing is printed below it.
    PagesForm show;
    player::Set_Proc(show.form, record(8), StoryFlags{});
    const float H = 11520, x = 15360 - 5500;
    const float line = tk::lineHeightTwips(show.form.font());
    EXPECT_TRUE(show.anyInked(int(x / 15), int((H - 360) / 15), 300, int(line / 15)));
    EXPECT_FALSE(show.anyInked(int(x / 15), int((H - 360 + line) / 15) + 1, 400, 768));
    EXPECT_EQ(show.form.CurrentY(), H - 360 + line);
}

TEST(ZodiacII, HerculesFliesOverImage18AndTitlesBesideTheBottomRightOrnament)
{
    // Window 12000 x 9000, Image18 8580 x 8370: the picture's corner stands
    // at (1710, 315).
    PagesForm show(12000, 9000);
    const ConstellationRecord& hercules = record(13);
    player::StarPosArray places{};
    player::Move_Proc(show.form, hercules, 180, places);
    const struct {
        int marker;
        float left, top;
    } landings[] = {{0, 6285, 1065}, {22, 2835, 8085}, {3, 4065, 2415}, {23, 3960, 4500}};
    for (const auto& l : landings) {
        EXPECT_EQ(show.marker(l.marker).Left(), l.left) << l.marker;
        EXPECT_EQ(show.marker(l.marker).Top(), l.top) << l.marker;
    }

    player::Set_Proc(show.form, hercules, StoryFlags{true, true, false, false});
    EXPECT_TRUE(show.image("Image18").Visible());
    // Its right edge against Image16, its top by the height of Image15.
    EXPECT_EQ(show.image("T_Hercules").Left(), 12000.0f - 1560 - 3570);
    EXPECT_EQ(show.image("T_Hercules").Top(), 9000.0f - 2340);
    show.image("Image16").setLeft(11000);
    player::Set_Proc(show.form, hercules, StoryFlags{true, false, false, false});
    EXPECT_EQ(show.image("T_Hercules").Left(), 11000.0f - 3570);
    EXPECT_EQ(show.marker(3).Caption(), QStringLiteral("○M92"));
    EXPECT_EQ(show.marker(23).Caption(), QStringLiteral("★"));
}

TEST(ZodiacII, NotesListTheCatalogueRowsOfThePage)
{
    // The notes' catalogue rows (after their heading, up to the first
    // spacer) and their last row say what the page prints, in the notes' own
    // indent of three; Hercules' notes are the page's rows themselves.
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.name);
        const ConstellationRecord& rec = record(page.number);
        const std::vector<QString> astro = astroLines(rec);
        std::set<QString> pageRows;
        for (const QString& line : astro)
            pageRows.insert(line.mid(leadingIdeographicSpaces(line)));
        ASSERT_FALSE(rec.NotesAstronomy.empty());
        std::size_t i = 1;
        for (; i < rec.NotesAstronomy.size(); ++i) {
            const QString row = QString::fromUtf8(rec.NotesAstronomy[i]);
            if (row.size() == leadingIdeographicSpaces(row))
                break;
            EXPECT_EQ(leadingIdeographicSpaces(row), 3);
            EXPECT_EQ(pageRows.count(row.mid(3)), 1u) << row.toStdString();
        }
        EXPECT_GT(i, 1u);
        const QString last = QString::fromUtf8(rec.NotesAstronomy.back());
        EXPECT_EQ(pageRows.count(last.mid(leadingIdeographicSpaces(last))), 1u) << last.toStdString();
    }
}

} // namespace
