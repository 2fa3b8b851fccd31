// The records of the other constellations, 66 Corona Borealis to 80 Coma
// Berenices: their shared form on the story page, and each place where one
// of them leaves it.

#include "catalogue/record_support.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLineF>
#include <QPointF>

#include <optional>
#include <set>
#include <vector>

namespace {

using namespace catalogue_test;
using player::StoryFlags;
using player_test::ShowForm;

struct Member {
    int number;
    const char* name;
    int ringCount;
    std::size_t segments;
    std::size_t mythRows;   // after the myth header
    std::size_t astroRows;  // the empty first row and the header included
    int figureWidth, figureHeight;  // pixels of et_cetera(number - 65)
    int titleWidth, titleHeight;    // pixels of T_et_cetera(number - 65)
    int reducedWidth, reducedHeight;
};

const Member kMembers[] = {
    {66, "Corona_Borealis", 8, 4, 14, 9, 554, 547, 429, 98, 151, 100},
    {67, "Corona_Australis", 3, 2, 1, 9, 575, 494, 445, 99, 104, 130},
    {68, "Triangulum", 4, 3, 1, 10, 608, 600, 296, 96, 80, 156},
    {69, "Pictor", 3, 2, 1, 9, 443, 600, 183, 99, 146, 206},
    {70, "Caelum", 3, 2, 1, 9, 638, 600, 191, 96, 215, 206},
    {71, "Sculptor", 3, 3, 1, 8, 391, 600, 241, 97, 126, 206},
    {72, "Fornax", 2, 1, 1, 8, 548, 570, 217, 100, 188, 196},
    {73, "Eridanus", 27, 23, 31, 12, 602, 600, 249, 99, 170, 192},
    {74, "Crux", 10, 10, 1, 10, 462, 600, 138, 95, 116, 197},
    {75, "Triangulum_Australe", 5, 4, 1, 8, 678, 582, 530, 100, 146, 126},
    {76, "Ara", 8, 8, 3, 7, 373, 600, 128, 101, 112, 206},
    {77, "Mensa", 5, 4, 1, 8, 624, 600, 196, 98, 189, 196},
    {78, "Reticulum", 5, 4, 1, 8, 612, 600, 273, 100, 174, 178},
    {79, "Musca", 6, 6, 1, 9, 501, 436, 198, 99, 121, 106},
    {80, "Coma_Berenices", 7, 1, 7, 7, 760, 567, 412, 100, 191, 143},
};

// The show window of ShowForm with the pictures of 66 to 80 added.
class OthersWindow : public ShowForm {
public:
    explicit OthersWindow(float width = 15360, float height = 11520) : ShowForm(width, height)
    {
        for (const Member& m : kMembers) {
            const int index = m.number - 65;
            addPicture(QStringLiteral("et_cetera"), m.figureWidth, m.figureHeight, index);
            addPicture(QStringLiteral("T_et_cetera"), m.titleWidth, m.titleHeight, index);
            addPicture(QString::fromLatin1(m.name) + QLatin1Char('C'), m.reducedWidth, m.reducedHeight);
        }
    }

    tk::Image& picture(const player::PictureRef& ref)
    {
        return form.image(QString::fromUtf8(ref.name), ref.index);
    }
};

const char* const kAstroHeader = "　　《　天文　》";
const char* const kSubHeader = "　　代表的な星、星団、星雲";
const char* const kSpacer = "　　　";

TEST(OtherConstellations, EveryRecordInTheGroupsForm)
{
    const float W = 15360, H = 11520;
    int segmentsInAll = 0;
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.number);
        const ConstellationRecord& rec = record(m.number);
        EXPECT_STREQ(rec.Name, m.name);
        EXPECT_EQ(rec.Group, player::Group_EtCetera);
        EXPECT_FALSE(rec.IsHero);
        EXPECT_STREQ(rec.FigurePicture.name, "et_cetera");
        EXPECT_EQ(rec.FigurePicture.index, m.number - 65);
        EXPECT_STREQ(rec.TitleImage.name, "T_et_cetera");
        EXPECT_EQ(rec.TitleImage.index, m.number - 65);
        EXPECT_EQ(text(rec.ReducedPicture.name), QString::fromLatin1(m.name) + QLatin1Char('C'));
        EXPECT_EQ(rec.TitlePlacement, player::Title_TopRightQuarter);
        EXPECT_EQ(rec.ReducedPlacement, player::Reduced_AsPlaced);

        // Every marker of the ring flies to a target inside its picture.
        const std::size_t n = rec.Targets.size();
        EXPECT_EQ(n, std::size_t(m.ringCount));
        for (const player::StarTarget& t : rec.Targets) {
            EXPECT_GE(t.Dx, 0);
            EXPECT_LT(t.Dx, m.figureWidth * 15);
            EXPECT_GE(t.Dy, 0);
            EXPECT_LT(t.Dy, m.figureHeight * 15);
            EXPECT_FALSE(t.ShowBlank);
            EXPECT_EQ(t.StartMarker, player::StarTarget::SameMarker);
        }
        ASSERT_EQ(rec.Segments.size(), m.segments);
        segmentsInAll += int(rec.Segments.size());
        for (const player::FigureSegment& s : rec.Segments) {
            EXPECT_LT(std::size_t(s.MarkerA), n);
            EXPECT_LT(std::size_t(s.MarkerB), n);
            EXPECT_EQ(s.RimColor.red, 0);
            EXPECT_EQ(s.RimColor.green, 255);
            EXPECT_EQ(s.RimColor.blue, 255);
            EXPECT_EQ(s.CoreColor.red, 0);
            EXPECT_EQ(s.CoreColor.green, 128);
            EXPECT_EQ(s.CoreColor.blue, 255);
        }
        for (const player::MarkerCaption& c : rec.MarkerCaptions)
            EXPECT_LT(std::size_t(c.marker), n);

        // The myth flows from the top left; the astronomy rows, one line each,
        // open with an empty row, the header and the sub-header.
        ASSERT_EQ(rec.StoryText.size(), 1 + m.astroRows);
        const player::TextRun& myth = rec.StoryText[0];
        ASSERT_EQ(myth.Lines.size(), 5 + m.mythRows);
        for (int i = 0; i < 4; ++i)
            EXPECT_STREQ(myth.Lines[i], "");
        EXPECT_STREQ(myth.Lines[4], player::MythHeader);
        const auto rows = rec.StoryText.subspan(1);
        for (const player::TextRun& row : rows)
            ASSERT_EQ(row.Lines.size(), 1u);
        EXPECT_STREQ(rows[0].Lines[0], "");
        EXPECT_STREQ(rows[1].Lines[0], kAstroHeader);
        if (m.number != 73) {
            EXPECT_STREQ(rows[2].Lines[0], kSubHeader);
            int spacers = 0;
            for (std::size_t j = 3; j < rows.size(); ++j) {
                const QString line = text(rows[j].Lines[0]);
                EXPECT_TRUE(line.startsWith(text(kSpacer))) << "row " << j + 1;
                spacers += line == text(kSpacer);
            }
            EXPECT_EQ(spacers, 1);
        }

        // The dialog's notes are the page's own strings: the myth rows and
        // the astronomy rows from the sub-header on.
        ASSERT_EQ(rec.NotesMyth.size(), m.mythRows);
        for (std::size_t i = 0; i < m.mythRows; ++i)
            EXPECT_EQ(rec.NotesMyth[i], myth.Lines[5 + i]) << "myth row " << i + 1;
        ASSERT_EQ(rec.NotesAstronomy.size(), m.astroRows - 2);
        for (std::size_t i = 0; i < rec.NotesAstronomy.size(); ++i)
            EXPECT_EQ(rec.NotesAstronomy[i], rows[2 + i].Lines[0]) << "astronomy row " << i + 3;

        // On a 1024 x 768 window: the myth from (1, 1), the astronomy block
        // from 180 twips per row above the bottom down to H - 180.
        OthersWindow show(W, H);
        const float x = m.number == 73 ? 1560 : W - 6500;
        EXPECT_EQ(printPoint(show.form, myth.At), QPointF(1, 1));
        EXPECT_EQ(printPoint(show.form, rows.front().At), QPointF(x, H - 180 * float(m.astroRows)));
        EXPECT_EQ(printPoint(show.form, rows.back().At), QPointF(x, H - 180));

        show.form.setCurrentX(0);
        show.form.setCurrentY(0);
        player::Set_Proc(show.form, rec, StoryFlags{});
        tk::Image& title = show.picture(rec.TitleImage);
        EXPECT_TRUE(title.Visible());
        EXPECT_EQ(title.Top(), 390.0f);
        EXPECT_EQ(title.Left(), W - 1560 - m.titleWidth * 15.0f);
        EXPECT_TRUE(show.picture(rec.FigurePicture).Visible());
        EXPECT_TRUE(show.picture(rec.ReducedPicture).Visible());
        EXPECT_EQ(show.form.CurrentX(), 0.0f);
        EXPECT_EQ(show.form.CurrentY(), H - 180 + show.lineHeight());
    }
    EXPECT_EQ(segmentsInAll, 77);
}

TEST(OtherConstellations, QuotedRowsAndCaptionsByteForByte)
{
    enum Block { Myth, Astro };
    const struct {
        int number;
        Block block;
        std::size_t row;  // 0-based, after the myth header / from the empty first row
        const char* text;
    } quoted[] = {
        {66, Myth, 0, "　　　　クレタの王ミノスの長女にアリアドネがいました。"},
        {66, Astro, 3, "　　　２等星：アルフェッカ、３等星：ヌサンカ"},
        {66, Astro, 5, "　　　明るい星は少ないが目に付くため、「車星」「太鼓星」「へっつい星」"},
        {67, Astro, 3, "　　　代表的な星はありません。"},
        {67, Astro, 5, "　　　冠座とよく似た星座で、区別するために、「南の冠」とされています。"},
        {68, Astro, 3, "　　　３等星：カプト・トリアングリ"},
        {68, Astro, 4, "　　　M33（NGC598、渦巻銀河）"},
        {68, Astro, 6, "　　　アンドロメダ座の足元に位置している小さな星座ですが、三角の形から、"},
        {69, Astro, 3, "　　　代表的な星はありません。"},
        {69, Astro, 5, "　　　南天の星座ですので、日本からでは、南の地平線付近にすれすれに"},
        {70, Astro, 3, "　　　代表的な星はありません。"},
        {70, Astro, 5, "　　　南天の星座ですので、日本からでは、南の地平線付近に現れ、５等星以下の星で"},
        {71, Astro, 3, "　　　代表的な星はありません。"},
        {71, Astro, 5, "　　　南の魚座の東に位置している星座で、５等星以下の星で構成されているので、"},
        {72, Astro, 3, "　　　炉座銀河団"},
        {72, Astro, 5, "　　　エリダヌス座に隣接している星座で、４等星以下の星で構成されています。"},
        {73, Myth, 0, "　　　　エリダヌス座は諸説神話が存在します。"},
        {73, Astro, 2, "代表的な星、星団、星雲"},
        {73, Astro, 3, "　１等星：アケルナル、２等星：クルサ、"},
        {73, Astro, 4, "　３等星：ザウラク、アカマル"},
        {73, Astro, 5, "　NGC1535（惑星状星雲）、NGC1300（棒渦巻銀河）"},
        {73, Astro, 7, "　オリオン座のリゲルのそばから、蛇行しながら地平線の下まで続いている大きな星座です。"},
        {74, Astro, 3, "　　　１等星：アクルックス、ベクルックス、ガクルックス"},
        {74, Astro, 4, "　　　NGC4755（散開星団）"},
        {74, Astro, 6, "　　　アクルックスは全天で１４番目に明るい星で、二重星になっています。"},
        {75, Astro, 3, "　　　２等星：アトリア"},
        {75, Astro, 5, "　　　南天の星座で北天には、三角座があります。"},
        {76, Myth, 0, "　　　　ギリシャ神話ではありませんが、有名なバベルの塔の上にあった"},
        {76, Astro, 3, "　　　代表的な星はありません。"},
        {76, Astro, 5, "　　　南天の星座ですので日本からは一部しか見ることができません。"},
        {77, Astro, 3, "　　　代表的な星はありません。"},
        {77, Astro, 5, "　　　南天の星座ですので日本からは見ることができません。"},
        {78, Astro, 3, "　　　代表的な星はありません。"},
        {78, Astro, 5, "　　　南天の星座ですので日本からは北端がわずかに確認できます。"},
        {79, Astro, 3, "　　　代表的な星はありません。"},
        {79, Astro, 5, "　　　南天の星座ですので日本からは見ることができません。"},
        {80, Myth, 0, "　　　　プトレマイオスⅢ世時代のエジプトの女王「ベレニケⅡ世」を讃えた星座です。"},
        {80, Astro, 3, "　　　NGC4565（渦巻銀河）、M64（NGC4826、渦巻銀河）"},
        {80, Astro, 5, "　　　この星座の背景は、銀河の北極となっており、宇宙の深遠が見渡せるため、"},
    };
    for (const auto& q : quoted) {
        const ConstellationRecord& rec = record(q.number);
        const char* line = q.block == Myth ? rec.StoryText[0].Lines[5 + q.row]
                                           : rec.StoryText[1 + q.row].Lines[0];
        EXPECT_EQ(text(line), text(q.text)) << q.number << (q.block == Myth ? " myth " : " astro ") << q.row + 1;
    }

    const struct {
        int number;
        int marker;
        const char* text;
    } captions[] = {
        {66, 2, "★ｱﾙﾌｪｯｶ"},
        {66, 3, "★ﾇｻﾝｶ"},
        {68, 2, "★ｶﾌﾟﾄ･ﾄﾘｱﾝｸﾞﾘ"},
        {73, 0, "★ｸﾙｻ"},
        {73, 5, "★ｻﾞｳﾗｸ"},
        {73, 23, "★ｱｶﾏﾙ"},
        {73, 23, "★ｱｹﾙﾅﾙ"},
        {73, 26, "◎NGC1535"},
        {74, 6, "★ｱｸﾙｯｸｽ"},
        {74, 7, "★ﾍﾞｸﾙｯｸｽ"},
        {74, 1, "★ｶﾞｸﾙｯｸｽ"},
        {74, 8, "○NGC4755"},
        {75, 3, "★ｱﾄﾘｱ"},
        {80, 3, "○M64"},
        {80, 5, "○NGC4565"}
    };
    std::vector<std::pair<int, QString>> expected[81], actual[81];
    for (const auto& c : captions)
        expected[c.number].push_back({c.marker, text(c.text)});
    for (const Member& m : kMembers) {
        for (const player::MarkerCaption& c : record(m.number).MarkerCaptions)
            actual[m.number].push_back({c.marker, text(c.text)});
        EXPECT_EQ(actual[m.number], expected[m.number]) << m.number;
    }
}

TEST(OtherConstellations, NoMythInTwoForms)
{
    const QString recent = text("　　　　近年になって作成された星座ですので、残念ながら神話はありません。");
    const QString old = text("　　　　古くからある星座ですが、残念ながら神話はありません。");
    const std::set<int> recentOnes{67, 69, 70, 71, 72, 74, 75, 77, 78, 79};
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.number);
        const auto& lines = record(m.number).StoryText[0].Lines;
        const QString first = text(lines[5]);
        EXPECT_EQ(first == recent, recentOnes.count(m.number) == 1);
        EXPECT_EQ(first == old, m.number == 68);
        if (first == recent || first == old) {
            EXPECT_EQ(lines.size(), 6u) << "the statement is the whole myth";
        }
    }
}

TEST(OtherConstellations, CaelumHeaderAloneFurtherLeft)
{
    OthersWindow show;
    const ConstellationRecord& caelum = record(70);
    const auto rows = caelum.StoryText.subspan(1);
    for (std::size_t j = 0; j < rows.size(); ++j)
        EXPECT_EQ(printPoint(show.form, rows[j].At).x(), j == 1 ? 15360 - 7000 : 15360 - 6500) << "row " << j + 1;

    // On the page the header's ink begins left of the rows' common edge.
    player::Set_Proc(show.form, caelum, StoryFlags{false, false, false, true});
    auto inkLeftOf = [&](float y) {
        return show.anyInked(int((15360 - 7000) / 15), int(y / 15), 500 / 15, 10);
    };
    EXPECT_TRUE(inkLeftOf(11520 - 1440));
    EXPECT_FALSE(inkLeftOf(11520 - 1260));
    EXPECT_FALSE(inkLeftOf(11520 - 720));
}

TEST(OtherConstellations, EridanusBesideTheBottomLeftOrnament)
{
    const ConstellationRecord& eridanus = record(73);
    const auto rows = eridanus.StoryText.subspan(1);
    // The rows follow the ornament, not the window's width.
    for (float width : {15360.0f, 28800.0f}) {
        OthersWindow show(width, 11520);
        EXPECT_EQ(printPoint(show.form, rows.front().At), QPointF(1560, 11520 - 2160));
        EXPECT_EQ(printPoint(show.form, rows.back().At), QPointF(1560, 11520 - 180));
        show.image("Image15").setLeft(300);
        EXPECT_EQ(printPoint(show.form, rows.back().At).x(), 1860.0f);
    }

    // Leading runs: the sub-header without one, the later astronomy rows
    // with one ideographic space, the myth with ASCII blanks in its runs.
    EXPECT_STREQ(rows[2].Lines[0], "代表的な星、星団、星雲");
    for (std::size_t j = 3; j < rows.size(); ++j) {
        const QString line = text(rows[j].Lines[0]);
        EXPECT_TRUE(line.startsWith(QChar(0x3000))) << j;
        EXPECT_FALSE(line.startsWith(QString(2, QChar(0x3000)))) << j;
    }
    const auto& myth = eridanus.StoryText[0].Lines;
    for (std::size_t i = 6; i < myth.size(); ++i) {
        const QString line = text(myth[i]);
        const QString lead = i <= 13 ? text("　　　 ") : text("　　 　");
        EXPECT_TRUE(line.startsWith(lead)) << "myth row " << i - 4;
        EXPECT_NE(line.at(lead.size()), QChar(0x3000)) << "myth row " << i - 4;
        EXPECT_NE(line.at(lead.size()), QLatin1Char(' ')) << "myth row " << i - 4;
    }

    // Marker 23 is named twice; the later name stays.
    OthersWindow show;
    player::Set_Proc(show.form, eridanus, StoryFlags{false, false, false, false});
    EXPECT_EQ(show.marker(23).Caption(), text("★ｱｹﾙﾅﾙ"));
    EXPECT_EQ(show.marker(24).Caption(), text("★"));
    EXPECT_EQ(show.marker(25).Caption(), text("★"));
    EXPECT_EQ(show.marker(26).Caption(), text("◎NGC1535"));
    for (int i = 0; i < 27; ++i)
        EXPECT_NE(show.marker(i).Caption(), text("★ｱｶﾏﾙ")) << i;
}

// Eridanus' notes on its star names: rows 9 to 11 are two sentences, the
// first ending inside row 10 and the second with row 11, and row 12 is one
// of its own. A row that runs on ends inside its clause: never on a comma
// between a clause and the noun it describes, nor on a bare connective such
// as "また、" that leaves the next row to take up a clause that does not
// follow from it.
TEST(OtherConstellations, EridanusStarNamesReadAsWholeSentences)
{
    const std::vector<QString> rows = astroRows(record(73));
    ASSERT_EQ(rows.size(), 12u);
    const QString stop = QStringLiteral("。");
    const struct {
        int row;
        int stops;
        bool ends;
    } expected[] = {{9, 0, false}, {10, 1, false}, {11, 1, true}, {12, 1, true}};
    for (const auto& e : expected) {
        const QString& line = rows[std::size_t(e.row - 1)];
        EXPECT_EQ(line.count(stop), e.stops) << "row " << e.row;
        EXPECT_EQ(line.endsWith(stop), e.ends) << "row " << e.row;
        if (!e.ends) {
            EXPECT_FALSE(line.endsWith(QStringLiteral("、"))) << "row " << e.row;
        }
    }
    for (const QString& line : rows)
        for (const char* connective : {"また、", "そして、", "さらに、"})
            EXPECT_FALSE(line.endsWith(text(connective))) << line.toStdString();
}

TEST(OtherConstellations, CruxBarsCrossInsideTheLoop)
{
    OthersWindow show;
    const ConstellationRecord& crux = record(74);
    for (int i = 0; i < 10; ++i)
        show.marker(i).setVisible(true);
    player::StarPosArray places{};
    player::Move_Proc(show.form, crux, 180, places);
    std::int16_t step = 1;
    player::Line_Proc(show.form, crux, step);

    // The segments as drawn, end offsets included.
    auto drawn = [&](const player::FigureSegment& s) {
        auto centre = [&](int i) {
            const tk::Label& m = show.marker(i);
            return QPointF(m.Left() + m.Width() / 2, m.Top() + m.Height() / 2);
        };
        return QLineF(centre(s.MarkerA) + QPointF(s.Dx1, s.Dy1), centre(s.MarkerB) + QPointF(s.Dx2, s.Dy2));
    };
    std::set<std::pair<int, int>> crossing;
    std::optional<QPointF> barsMeet;
    for (int a = 0; a < 10; ++a)
        for (int b = a + 1; b < 10; ++b) {
            QPointF at;
            if (drawn(crux.Segments[a]).intersects(drawn(crux.Segments[b]), &at) ==
                QLineF::BoundedIntersection) {
                crossing.insert({a + 1, b + 1});
                barsMeet = at;
            }
        }
    EXPECT_EQ(crossing, (std::set<std::pair<int, int>>{{9, 10}}));
    ASSERT_TRUE(barsMeet.has_value());
    // The last bar's narrow blue stroke lies over the crossing.
    const QColor c = show.pixelAt(barsMeet->x(), barsMeet->y());
    EXPECT_EQ(c.alpha(), 255);
    EXPECT_NEAR(c.red(), 0, 8);
    EXPECT_NEAR(c.green(), 128, 8);
    EXPECT_NEAR(c.blue(), 255, 8);
}

TEST(OtherConstellations, ComaBerenicesNamesItsGalaxiesAfterTheOutline)
{
    // The window reports each change before it is made: what the named
    // markers read when the outline picture is shown tells the order.
    struct Case {
        int number;
        int marker;
        const char* atOutline;
    };
    for (const Case c : {Case{80, 3, "★"}, Case{80, 5, "★"}, Case{74, 8, "○NGC4755"}}) {
        SCOPED_TRACE(c.number);
        OthersWindow show;
        const ConstellationRecord& rec = record(c.number);
        for (std::size_t i = 0; i < rec.Targets.size(); ++i)
            show.marker(int(i)).setVisible(true);
        show.form.takeDirtyRegion();
        const tk::Image& outline = show.picture(rec.FigurePicture);
        std::optional<QString> atOutline;
        show.form.onChanged = [&] {
            if (outline.Visible() && !atOutline)
                atOutline = show.marker(c.marker).Caption();
            show.form.takeDirtyRegion();
        };
        player::Set_Proc(show.form, rec, StoryFlags{});
        show.form.onChanged = nullptr;
        ASSERT_TRUE(atOutline.has_value());
        EXPECT_EQ(*atOutline, text(c.atOutline));
    }

    // With every flag off the galaxies are still named, and nothing else.
    OthersWindow show;
    player::Set_Proc(show.form, record(80), StoryFlags{false, false, false, false});
    for (int i = 0; i < 7; ++i) {
        const char* want = i == 3 ? "○M64" : i == 5 ? "○NGC4565" : "★";
        EXPECT_EQ(show.marker(i).Caption(), text(want)) << i;
    }
    EXPECT_FALSE(show.picture(record(80).FigurePicture).Visible());
    EXPECT_TRUE(show.drawingBlank());
}

} // namespace
