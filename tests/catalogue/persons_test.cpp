// The records of the persons and their hero Ophiuchus (35 to 41): one check
// over all seven, then the ways their story pages leave the common form.

#include "catalogue/record_support.h"

#include <QPointF>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace catalogue_test;
using player::StoryFlags;
using player::TextRun;
using player_test::PictureSize;
using player_test::px;
using player_test::ShowForm;

// The pictures of 35 to 41 at their built-in sizes (pixels).
constexpr PictureSize kPersonPictures[] = {
    {"Andromeda", 713, 618},  {"T_Andromeda", 305, 103},  {"AndromedaC", 152, 238},
    {"Cassiopeia", 800, 444}, {"T_Cassiopeia", 275, 98},  {"CassiopeiaC", 186, 281},
    {"Cepheus", 560, 600},    {"T_Cepheus", 213, 94},     {"CepheusC", 124, 292},
    {"Auriga", 319, 607},     {"T_Auriga", 203, 101},     {"AurigaC", 152, 306},
    {"Bootes", 705, 565},     {"T_Bootes", 196, 100},     {"BootesC", 206, 166},
    {"Indus", 221, 564},      {"T_Indus", 182, 100},      {"IndusC", 108, 266},
    {"Ophiuchus", 482, 600},  {"T_Ophiuchus", 267, 100},  {"OphiuchusC", 206, 219},
};

// A show window of W x H twips that also holds the pictures of 35 to 41.
struct PersonsShow : ShowForm {
    PersonsShow(float width, float height) : ShowForm(width, height)
    {
        for (const PictureSize& size : kPersonPictures)
            addPicture(size);
    }
};

bool isHeading(const QString& line)
{
    return line.contains(QStringLiteral("《")) || line.contains(QStringLiteral("代表的な星、星団、星雲"));
}

bool isIndentOnly(const QString& line)
{
    return !line.isEmpty() && line.count(QChar(0x3000)) == line.size();
}

struct Caption {
    int marker;
    const char* text;
};

struct Person {
    int number;
    const char* name;
    int ringCount;
    std::size_t segments;
    std::vector<Caption> captions;  // in the order the page sets them
    std::vector<const char*> quoted;  // the page's quoted lines, in page order
    std::size_t mythRuns;           // runs before the astronomy block
    QPointF title;                  // (Left, Top) in a 1920 x 1080 window
    QPointF firstRun, firstAstroRun, lastRun;
};

// W 28800, H 16200 (1920 x 1080 pixels); the ornaments measure 1560, so
// Image14 stands at Left 27240.
const Person kPersons[] = {
    {35, "Andromeda", 16, 14,
     {{6, "★ｱﾙﾌｪﾗｯﾂ"}, {8, "★ﾐﾗｸ"}, {10, "★ｱﾙﾏｸ"}, {15, "○ｱﾝﾄﾞﾛﾒﾀﾞ銀河"}},
     {"　　　　　　　　　《　神話　》",
      "　　　　《　天文　》",
      "　　　　代表的な星、星団、星雲",
      "　　　２等星：アルフェラッツ、ミラク",
      "　　　変光星(２～５等星)：アルマク",
      "　　　M31(渦巻き銀河(アンドロメダ銀河))"},
     19, QPointF(22665, 390), QPointF(1, 11220), QPointF(20, 1), QPointF(20, 1)},
    {36, "Cassiopeia", 9, 5,
     {{3, "★ｼｪﾀﾞﾙ"}, {4, "★ｶﾌ"}, {8, "○NGC581"}},
     {"　　　　　　　　　《　神話　》",
      "　　《　天文　》",
      "　　代表的な星、星団、星雲",
      "　　　２等星：シェダル、カフ",
      "　　　M130(散開星団)"},
     1, QPointF(23115, 390), QPointF(1, 1), QPointF(23300, 14220), QPointF(23300, 16020)},
    {37, "Cepheus", 10, 7,
     {{2, "★ｱﾙﾃﾞﾐﾗﾝ"}, {3, "★ｱﾙﾌｨﾙｸ"}, {4, "★ｴﾗｲ"}, {6, "★ｾﾌｧｲﾄﾞ(ｹﾌｪｳｽ型変光星)"}},
     {"　　　　　　　　　《　神話　》",
      "　　《　天文　》",
      "　　代表的な星、星団、星雲",
      "　　　２等星：アルデミラン",
      "　　　３等星：エライ",
      "　　　変光星(３．３～７．９等星)：アルフィルク",
      "　　　変光星(３．５～４．４等星)：（セファイド（ケフェウス型変光星））"},
     19, QPointF(24045, 390), QPointF(1, 11220), QPointF(23300, 1740), QPointF(23300, 4080)},
    {38, "Auriga", 12, 6,
     {{1, "★ｶﾍﾟﾗ"}, {0, "★ﾒﾝｶﾘﾅﾝ"}, {4, "★ｴﾙﾄﾅ"}, {9, "○M37"}, {10, "○M36"}, {11, "○M38"}},
     {"　　　　　　　　　《　神話　》",
      "　　《　天文　》",
      "　　代表的な星、星団、星雲 ",
      "　　　１等星：カペラ、１等星：メンカリナン",
      "　　　M36(散開星団)、M37(散開星団)、M38(散開星団)",
      "　　　"},
     1, QPointF(24195, 390), QPointF(1, 1), QPointF(22300, 14220), QPointF(22300, 16020)},
    {39, "Bootes", 21, 14,
     {{2, "★ﾌﾟﾙｹﾘﾏ"}, {3, "★ｱﾙｸﾄｩﾙｽ"}, {9, "★ｾｷﾞﾇｽ"}, {10, "★ﾈﾙｶ"}, {15, "○M51"},
      {16, "○M106"}, {17, "○M63"}, {18, "○M3"}, {19, "★ｺﾙ･ｶﾛﾘ"}},
     {"　　　　　　　　　《　神話　》",
      "　　《　天文　》",
      "　　代表的な星、星団、星雲",
      "　　　１等星：アルクトゥルス、３等星：ネカル、３等星：セギヌス",
      "　　　３等星：プルケリマ",
      "　　　３等星：コル・カロリ",
      "　　　M3(球状星団)、M51(渦巻き銀座)、M63(渦巻き銀座)、M106(渦巻き銀座)",
      "　　　",
      "　　"},
     1, QPointF(24300, 390), QPointF(1, 1), QPointF(22300, 13140), QPointF(22300, 16020)},
    {40, "Indus", 2, 1,
     {},
     {"　　　　　　　　　《　神話　》",
      "　　　　この星座は、近代になって作られた星座ですので、",
      "　　　　残念ながら、神話はありません｡",
      "　　《　天文　》",
      "　　代表的な星、星団、星雲 ",
      "　　　代表的な星はありません。",
      "　　　"},
     1, QPointF(24510, 390), QPointF(1, 1), QPointF(22300, 14400), QPointF(22300, 16020)},
    {41, "Ophiuchus", 36, 29,
     {{5, "★ｳﾇｸ･ｱﾙ･ﾊｲ"}, {12, "★ﾗｽ･ｱﾙﾊｹﾞ"}, {21, "★ｹﾊﾞﾙﾗｲ"}, {31, "○M16"}, {32, "○M9"},
      {33, "○M107"}, {34, "○M10"}, {35, "○M12"}},
     {"　　　　　　　　　《　神話　》",
      "　　　",
      "　　《　天文　》",
      "　　代表的な星、星団、星雲",
      "　　　２等星：ラス・アルハゲ、２等星：ケバルライ",
      "　　　２等星：ウヌク・アル・ハイ",
      "　　　M9(球状星団)、M10(球状星団)、M12(球状星団)、M16(球状星団)",
      "　　　M107(球状星団)",
      "　　　",
      "　　"},
     1, QPointF(390, 13040), QPointF(1, 1), QPointF(22300, 13680), QPointF(22300, 16020)},
};

TEST(Persons, RecordsAtOneWindowSize)
{
    const float W = 28800, H = 16200;
    for (const Person& p : kPersons) {
        SCOPED_TRACE(p.number);
        const ConstellationRecord& rec = record(p.number);
        EXPECT_STREQ(rec.Name, p.name);
        EXPECT_EQ(rec.Group, player::Group_Person);
        EXPECT_EQ(rec.IsHero, p.number == 41);
        EXPECT_EQ(rec.Targets.size(), std::size_t(p.ringCount))
            << "every flying marker is on the ring";
        EXPECT_EQ(rec.Segments.size(), p.segments);
        const std::size_t n = rec.Targets.size();
        for (const player::FigureSegment& s : rec.Segments) {
            EXPECT_LT(std::size_t(s.MarkerA), n);
            EXPECT_LT(std::size_t(s.MarkerB), n);
        }

        ASSERT_EQ(rec.MarkerCaptions.size(), p.captions.size());
        for (std::size_t i = 0; i < p.captions.size(); ++i) {
            EXPECT_EQ(rec.MarkerCaptions[i].marker, p.captions[i].marker) << "caption " << i;
            EXPECT_STREQ(rec.MarkerCaptions[i].text, p.captions[i].text);
            EXPECT_LT(std::size_t(rec.MarkerCaptions[i].marker), n);
        }

        // Every quoted line, byte for byte and in page order; the list rows
        // and the no-myth lines read the same in the dialog's notes.
        const std::vector<std::string> lines = pageLines(rec);
        std::size_t at = 0;
        for (const char* quoted : p.quoted) {
            while (at < lines.size() && lines[at] != quoted)
                ++at;
            EXPECT_LT(at, lines.size()) << "missing or out of order: " << quoted;
            ++at;
            const QString text = QString::fromUtf8(quoted);
            if (isHeading(text) || isIndentOnly(text))
                continue;
            bool inNotes = false;
            for (const auto* notes : {&rec.NotesMyth, &rec.NotesAstronomy})
                for (const char* row : *notes)
                    inNotes = inNotes || std::string(row) == quoted;
            EXPECT_TRUE(inNotes) << "not in the notes: " << quoted;
        }

        PersonsShow show(W, H);
        player::Set_Proc(show.form, rec, StoryFlags{true, false, false, false});
        const tk::Image& title = show.image(rec.TitleImage.name);
        EXPECT_TRUE(title.Visible());
        EXPECT_EQ(QPointF(title.Left(), title.Top()), p.title);

        ASSERT_GT(rec.StoryText.size(), p.mythRuns);
        EXPECT_EQ(printPoint(show.form, rec.StoryText.front().At), p.firstRun);
        EXPECT_EQ(printPoint(show.form, rec.StoryText[p.mythRuns].At), p.firstAstroRun);
        EXPECT_EQ(printPoint(show.form, rec.StoryText.back().At), p.lastRun);
    }
}

// Andromeda and Cepheus print their myth in 19 rows that hang from the
// bottom ornaments: the heading 3420 twips above Image14's height from the
// bottom, each line 180 lower, the last 180 above the ornaments, no empty
// line before the heading. A taller ornament lifts the whole block.
TEST(Persons, MythRowsHangAboveTheBottomOrnaments)
{
    for (int number : {35, 37}) {
        SCOPED_TRACE(number);
        const ConstellationRecord& rec = record(number);
        for (float ornament : {1560.0f, 2000.0f}) {
            PersonsShow show(28800, 16200);
            show.image("Image14").setHeight(ornament);
            for (int r = 0; r < 19; ++r) {
                const TextRun& row = rec.StoryText[std::size_t(r)];
                ASSERT_EQ(row.Lines.size(), 1u) << "row " << r;
                EXPECT_EQ(printPoint(show.form, row.At), QPointF(1, 16200 - ornament - 3420 + 180 * r))
                    << "row " << r;
            }
        }
        EXPECT_STREQ(rec.StoryText[0].Lines[0], player::MythHeader);
    }
}

// Andromeda's notes flow from the top-left corner: six empty lines, then the
// heading with four ideographic spaces, each line a text line lower.
TEST(Persons, AndromedaNotesFlowFromTheTopLeft)
{
    const ConstellationRecord& rec = record(35);
    PersonsShow show(28800, 16200);
    player::Set_Proc(show.form, rec, StoryFlags{false, false, false, true});
    const float line = show.lineHeight();
    const TextRun& flow = rec.StoryText.back();
    EXPECT_EQ(flow.Lines.size(), 6u + 13u);
    EXPECT_FALSE(show.anyInked(0, 0, 400, px(1 + 6 * line))) << "six empty lines first";
    EXPECT_TRUE(show.anyInked(px(4 * 100), px(1 + 6 * line), 200, px(line))) << "the heading";
    EXPECT_TRUE(show.anyInked(0, px(1 + 18 * line), 300, px(line))) << "the last line";
    EXPECT_FALSE(show.anyInked(0, px(1 + 19 * line), 400, px(11220 - 180) - px(1 + 19 * line)))
        << "nothing between the notes and the myth rows";
}

// Cepheus' notes stand in 14 rows below the top-right ornament: they follow
// the ornament's height and not the window's.
TEST(Persons, CepheusNotesStandBelowTheTopRightOrnament)
{
    const ConstellationRecord& rec = record(37);
    const auto rows = rec.StoryText.subspan(19);
    ASSERT_EQ(rows.size(), 14u);
    for (float height : {9000.0f, 16200.0f}) {
        PersonsShow show(28800, height);
        for (std::size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(printPoint(show.form, rows[r].At), QPointF(28800 - 5500, 1560 + 180 * (r + 1.0)))
                << "row " << r << " in a window " << height << " high";
    }
}

// The bottom-anchored notes: Cassiopeia's 11 rows at W - 5500 end with text
// on the bottom row; the pages at W - 6500 print their last line one row
// higher and then only move to the bottom row, where the print position
// stays.
TEST(Persons, NotesEndAtTheBottomRowOrJustAboveIt)
{
    const struct {
        int number;
        int x;        // distance from the right edge
        int rows;     // rows with a line, the empty first one included
        bool moveOnlyAtTheBottom;
    } pages[] = {{36, 5500, 11, false}, {38, 6500, 10, true}, {39, 6500, 16, true},
                 {40, 6500, 9, true},  {41, 6500, 13, true}};
    const float W = 28800, H = 16200;
    for (const auto& page : pages) {
        SCOPED_TRACE(page.number);
        const ConstellationRecord& rec = record(page.number);
        const auto rows = rec.StoryText.subspan(1);
        ASSERT_EQ(rows.size(), std::size_t(page.rows + (page.moveOnlyAtTheBottom ? 1 : 0)));
        PersonsShow show(W, H);
        const float lastText = page.moveOnlyAtTheBottom ? H - 360 : H - 180;
        for (int r = 0; r < page.rows; ++r) {
            ASSERT_EQ(rows[std::size_t(r)].Lines.size(), 1u) << "row " << r;
            EXPECT_EQ(printPoint(show.form, rows[std::size_t(r)].At),
                      QPointF(W - page.x, lastText - 180 * (page.rows - 1 - r)))
                << "row " << r;
        }
        player::Set_Proc(show.form, rec, StoryFlags{false, false, false, true});
        const float line = show.lineHeight();
        if (page.moveOnlyAtTheBottom) {
            EXPECT_TRUE(rows.back().Lines.empty());
            EXPECT_EQ(QPointF(show.form.CurrentX(), show.form.CurrentY()),
                      QPointF(W - page.x, H - 180));
        } else {
            EXPECT_EQ(QPointF(show.form.CurrentX(), show.form.CurrentY()),
                      QPointF(0, H - 180 + line));
        }
    }
}

// Ophiuchus, the hero, puts its title at the bottom left, its lower edge 100
// twips above the bottom ornaments and its left a quarter ornament in, at
// any window size; the other six stand against the top-right ornament.
TEST(Persons, OphiuchusTitleStandsAboveTheBottomLeftOrnament)
{
    for (float height : {11520.0f, 16200.0f}) {
        PersonsShow show(height * 16 / 9, height);
        player::Set_Proc(show.form, record(41), StoryFlags{true, false, false, false});
        const tk::Image& title = show.image("T_Ophiuchus");
        EXPECT_EQ(title.Top() + title.Height(), show.image("Image15").Top() - 100) << height;
        EXPECT_EQ(title.Left(), 390.0f) << height;
    }
    for (int number = 35; number <= 40; ++number)
        EXPECT_EQ(record(number).TitlePlacement, player::Title_TopRightQuarter) << number;
}

} // namespace
