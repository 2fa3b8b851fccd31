// The records of Aries to Virgo: their flights, figures and story pages.

#include "catalogue/catalogue.h"

#include <QString>
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using player::ConstellationRecord;

const ConstellationRecord& record(int number)
{
    const ConstellationRecord* found = catalogue::findRecord(number);
    if (found == nullptr)
        throw std::runtime_error("no record " + std::to_string(number));
    return *found;
}

const QChar kIdeographicSpace(0x3000);

int leadingIdeographicSpaces(const QString& line)
{
    int count = 0;
    while (count < line.size() && line[count] == kIdeographicSpace)
        ++count;
    return count;
}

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

std::vector<QString> mythLines(const ConstellationRecord& rec)
{
    std::vector<QString> lines;
    const auto& run = rec.StoryText[0];
    for (std::size_t i = 5; i < run.Lines.size(); ++i)
        lines.push_back(QString::fromUtf8(run.Lines[i]));
    return lines;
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

} // namespace
