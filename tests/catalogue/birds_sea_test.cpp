// The records of the birds and sea creatures (42 to 52): their shapes, their
// quoted lines and their story pages on a show window.

#include "catalogue/record_support.h"
#include "toolkit/fonts.h"

#include <QFontMetricsF>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace catalogue_test;
using player::StoryFlags;
using player_test::PictureSize;
using player_test::ShowForm;

struct Quoted {
    int row;  // 1-based: myth line, or astronomy row counted from the empty first row
    const char* text;
};

struct Page {
    int number;
    const char* name;
    int ringCount;
    std::size_t segments;
    std::vector<player::MarkerCaption> captions;
    PictureSize outline, title, reduced;
    std::size_t mythLines;
    std::size_t astroRows;  // printed rows, the empty first row included
    int firstRow;           // Y_FromBottom offset of the first row
    // Where the title stands on a window of 1920 x 1080 pixels.
    float titleTop, titleLeft;
    std::vector<Quoted> myth;
    std::vector<Quoted> astro;
};

const char* const kNoMyth = "　　　　近年になって作成された星座ですので、残念ながら神話はありません。";
const char* const kNoStars = "　　　代表的な星はありません。";
const char* const kSpacer = "　　　";

// A window of 1920 x 1080 pixels, the size the table's title places are for.
constexpr float kW = 28800, kH = 16200;
// Above the bottom-left ornament: the title's bottom edge 100 twips above
// its top, its left edge a quarter of its width in.
constexpr float raised(int titleHeightPx)
{
    return kH - 1560 - titleHeightPx * 15.0f - 100;
}

const std::vector<Page>& pages()
{
    static const std::vector<Page> table = {
        {42, "Apus", 3, 3, {},
         {"Apus", 601, 547}, {"T_Apus", 155, 100}, {"ApusC", 97, 156},
         3, 8, 1620, raised(100), 390,
         {{1, kNoMyth}},
         {{4, kNoStars}, {5, kSpacer}, {6, "　　　この星座は南天にある星座ですので、日本からは見ることができません。"}}},
        {43, "Pavo", 11, 10, {{0, "★ﾋﾟｰｺｯｸ"}},
         {"Pavo", 800, 489}, {"T_Pavo", 149, 100}, {"PavoC", 164, 119},
         11, 9, 1800, raised(100), 390,
         {{1, kNoMyth}},
         {{4, "　　　２等星：ピーコック（分光連星）、２重星"}, {5, kSpacer}}},
        {44, "Tucana", 4, 3, {},
         {"Tucana", 800, 368}, {"T_Tucana", 191, 96}, {"TucanaC", 164, 106},
         1, 9, 1800, raised(96), 390,
         {{1, kNoMyth}},
         {{4, "　　　SMC（小マゼラン星雲）"}, {5, kSpacer}}},
        {45, "Columba", 6, 5, {{3, "★ﾌｧｸﾄ"}, {2, "★ﾜｽﾞﾝ"}},
         {"Columba", 594, 600}, {"T_Columba", 225, 94}, {"ColumbaC", 180, 86},
         33, 9, 1800, raised(94), 390,
         {},
         {{4, "　　　３等星：ファクト、３等星：ワズン"}, {5, kSpacer}}},
        {46, "Grus", 7, 6, {{4, "★ｱﾙﾅｲﾙ"}, {2, "★ｱﾙﾀﾞﾅﾌﾞ"}},
         {"Grus", 387, 548}, {"T_Grus", 134, 92}, {"GrusC", 111, 156},
         3, 9, 1800, raised(92), 390,
         {{1, kNoMyth}},
         {{4, "　　　２等星：アルナイル、２等星：アルダナブ"}, {5, kSpacer}}},
        {47, "Aquila", 10, 7, {{2, "★ｱﾙﾀｲﾙ"}, {1, "★ｱﾙｼｬｲﾝ"}, {3, "★ﾀﾗｾﾞﾄﾞ"}},
         {"Aquila", 491, 600}, {"T_Aquila", 193, 104}, {"AquilaC", 144, 126},
         7, 12, 2340, raised(104), 390,
         {},
         {{3, "　　　代表的な星、星団、星雲"},
          {4, "　　　１等星：アルタイル、３等星：タラゼド、４等星：アルシャイン"},
          {5, "　　　NGC6709（散開星団）、NGC6755（散開星団）、NGC6790（惑星状星雲）"}, {6, kSpacer}}},
        {48, "Corvus", 6, 6, {{0, "★ｱﾙｷﾊﾞ"}, {2, "★ｸﾗｽﾞ"}, {5, "★ｷﾞｴﾅ"}},
         {"Corvus", 680, 488}, {"T_Corvus", 187, 93}, {"CorvusC", 162, 76},
         22, 12, 2340, raised(93), 390,
         {},
         {{4, "　　　３等星：クラズ、３等星：ギエナ、４等星：アルキバ"},
          {5, "　　　重星：アルゴブラ（３等星－８等星）"}, {6, kSpacer}}},
        {49, "Cygnus", 20, 21, {{0, "★ｱﾙﾋﾞｵﾚ"}, {3, "★ｻﾄﾞﾙ"}, {8, "★ﾃﾞﾈﾌﾞ"}, {16, "○NGC7000"}},
         {"Cygnus", 800, 546}, {"T_Cygnus", 193, 98}, {"CygnusC", 152, 106},
         37, 13, 2520, 200, kW - 2895 - 1560 - 100,
         {},
         {{4, "　　　１等星：デネブ、２等星：サドル、２重星：アルビオレ（３等星、５等星）"},
          {5, "　　　NGC7000(散光星雲：北アメリカ星雲）、M83(渦巻き銀河)"}, {6, kSpacer}}},
        {50, "Delphinus", 5, 5, {{1, "★ﾛﾀﾈﾌﾞ"}, {2, "★ｽｱﾛｷﾝ"}},
         {"Delphinus", 378, 579}, {"T_Delphinus", 263, 99}, {"DelphinusC", 104, 156},
         15, 12, 2340, raised(99), 390,
         {},
         {{4, "　　　４等星：スアロキン、４等星：ロタネブ"}, {5, "　　　NGC6905（惑星状星雲）"}, {6, kSpacer}}},
        {51, "Volans", 6, 5, {},
         {"Volans", 595, 509}, {"T_Volans", 197, 99}, {"VolansC", 146, 126},
         1, 9, 1800, raised(99), 390,
         {{1, kNoMyth}},
         {{4, kNoStars}, {5, kSpacer}}},
        {52, "Drado", 3, 2, {},
         {"Drado", 630, 522}, {"T_Drado", 202, 98}, {"DradoC", 164, 106},
         1, 9, 1800, raised(98), 390,
         {{1, kNoMyth}},
         {{4, "　　　LMC（大マゼラン星雲）"}, {5, kSpacer}}},
    };
    return table;
}

// A show window that also holds the pictures of 42 to 52, the reduced ones
// placed as the scene places them (CygnusC 500 twips higher than the rule).
class BirdsAndSeaWindow {
public:
    BirdsAndSeaWindow(float width, float height) : show(width, height)
    {
        for (const Page& page : pages())
            for (const PictureSize& size : {page.outline, page.title, page.reduced})
                show.addPicture(size);
        for (const Page& page : pages())
            show.placeReduced(page.reduced.name, page.number == 49 ? 500 : 100);
    }

    ShowForm show;
};

TEST(BirdsAndSea, EveryRecordKeepsItsShapeAndItsQuotedLines)
{
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.number);
        const ConstellationRecord& rec = record(page.number);
        EXPECT_STREQ(rec.Name, page.name);
        EXPECT_EQ(rec.Group, page.number <= 49 ? player::Group_Bird : player::Group_Sea);
        EXPECT_FALSE(rec.IsHero);
        EXPECT_STREQ(rec.FigurePicture.name, page.outline.name);
        EXPECT_STREQ(rec.TitleImage.name, page.title.name);
        EXPECT_STREQ(rec.ReducedPicture.name, page.reduced.name);
        EXPECT_EQ(rec.ReducedPlacement, player::Reduced_AsPlaced);

        // Every marker that flies stood on the ring, and every line joins two
        // of them, in the standard cyan rim and blue core.
        const std::size_t n = rec.Targets.size();
        EXPECT_EQ(n, std::size_t(page.ringCount));
        EXPECT_EQ(rec.Segments.size(), page.segments);
        for (const player::StarTarget& target : rec.Targets) {
            EXPECT_FALSE(target.ShowBlank);
            EXPECT_EQ(target.StartMarker, player::StarTarget::SameMarker);
            EXPECT_GE(target.Dx, 0);
            EXPECT_LE(target.Dx, page.outline.width * 15);
            EXPECT_LE(target.Dy, page.outline.height * 15);
        }
        for (const player::FigureSegment& s : rec.Segments) {
            EXPECT_LT(std::size_t(s.MarkerA), n);
            EXPECT_LT(std::size_t(s.MarkerB), n);
            EXPECT_EQ(std::vector<int>({s.RimColor.red, s.RimColor.green, s.RimColor.blue}),
                      std::vector<int>({0, 255, 255}));
            EXPECT_EQ(std::vector<int>({s.CoreColor.red, s.CoreColor.green, s.CoreColor.blue}),
                      std::vector<int>({0, 128, 255}));
        }
        ASSERT_EQ(rec.MarkerCaptions.size(), page.captions.size());
        for (std::size_t i = 0; i < page.captions.size(); ++i) {
            EXPECT_EQ(rec.MarkerCaptions[i].marker, page.captions[i].marker);
            EXPECT_LT(std::size_t(rec.MarkerCaptions[i].marker), n);
            EXPECT_EQ(text(rec.MarkerCaptions[i].text), text(page.captions[i].text));
        }

        // The myth flows from the top-left corner; the astronomy rows stand
        // 180 twips apart at W - 6500 from the page's first row down to
        // H - 360, and one more row at H - 180 holds no line.
        ASSERT_EQ(rec.StoryText.size(), 1 + page.astroRows + 1);
        const player::TextRun& myth = rec.StoryText[0];
        EXPECT_EQ(myth.At.XAnchor, player::X_FromLeft);
        EXPECT_EQ(myth.At.XOffset, 1);
        EXPECT_EQ(myth.At.YAnchor, player::Y_FromTop);
        EXPECT_EQ(myth.At.YOffset, 1);
        ASSERT_EQ(myth.Lines.size(), 5 + page.mythLines);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(text(myth.Lines[std::size_t(i)]), QString());
        EXPECT_EQ(text(myth.Lines[4]), text(player::MythHeader));

        const auto rows = rec.StoryText.subspan(1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].At.XAnchor, player::X_FromRight);
            EXPECT_EQ(rows[i].At.XOffset, 6500);
            EXPECT_EQ(rows[i].At.YAnchor, player::Y_FromBottom);
            EXPECT_EQ(rows[i].At.YOffset, page.firstRow - 180 * int(i)) << "row " << i + 1;
            EXPECT_EQ(rows[i].Lines.size(), i + 1 < rows.size() ? 1u : 0u) << "row " << i + 1;
        }
        EXPECT_EQ(rows[rows.size() - 2].At.YOffset, 360);

        const std::vector<QString> lines = mythLines(rec);
        const std::vector<QString> astro = astroRows(rec);
        EXPECT_EQ(astro[0], QString());
        EXPECT_FALSE(astro[0].isNull()) << "the first row prints an empty line";
        EXPECT_EQ(astro[1], text("　　《　天文　》"));
        for (const Quoted& q : page.myth)
            EXPECT_EQ(lines[std::size_t(q.row - 1)], text(q.text)) << "myth line " << q.row;
        for (const Quoted& q : page.astro)
            EXPECT_EQ(astro[std::size_t(q.row - 1)], text(q.text)) << "astronomy row " << q.row;

        // The notes show the quoted rows as the page prints them.
        for (const Quoted& q : page.astro) {
            bool inNotes = false;
            for (const char* row : rec.NotesAstronomy)
                inNotes = inNotes || text(row) == text(q.text);
            EXPECT_TRUE(inNotes) << "astronomy row " << q.row << " in the notes";
        }
    }
}

TEST(BirdsAndSea, StoryPagesOnAFullHdWindow)
{
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.number);
        BirdsAndSeaWindow window(kW, kH);
        ShowForm& show = window.show;
        const ConstellationRecord& rec = record(page.number);
        tk::Image& reduced = show.image(page.reduced.name);
        const float reducedLeft = reduced.Left(), reducedTop = reduced.Top();

        player::Set_Proc(show.form, rec, StoryFlags{});

        const tk::Image& title = show.image(page.title.name);
        EXPECT_TRUE(title.Visible());
        EXPECT_EQ(title.Top(), page.titleTop);
        EXPECT_EQ(title.Left(), page.titleLeft);
        EXPECT_TRUE(show.image(page.outline.name).Visible());
        EXPECT_TRUE(reduced.Visible());
        EXPECT_EQ(reduced.Left(), reducedLeft) << "shown where the scene put it";
        EXPECT_EQ(reduced.Top(), reducedTop);

        // The myth heading four lines below the top; the first row at
        // W - 6500 is empty, the heading prints on the next one, and the last
        // text stands at H - 360.
        const float lineHeight = show.lineHeight();
        EXPECT_TRUE(show.textIn(0, 1 + 4 * lineHeight, 300));
        const float x = kW - 6500;
        EXPECT_FALSE(show.textIn(x, kH - page.firstRow, 300));
        EXPECT_TRUE(show.textIn(x, kH - page.firstRow + 180, 60));
        EXPECT_TRUE(show.textIn(x, kH - 360, 60));
        EXPECT_FALSE(show.anyInked(static_cast<int>(x / 15) - 60, static_cast<int>((kH - 360) / 15), 60, 10))
            << "no row starts left of its x";
    }
}

// Columba's page and notes give the ark one size: the same cubit note,
// the notes' row one ideographic space less indented.
TEST(BirdsAndSea, ColumbaGivesTheArkOneSize)
{
    const ConstellationRecord& rec = record(45);
    const auto cubitNotes = [](const auto& lines) {
        std::vector<QString> found;
        for (const auto& line : lines)
            if (QString(line).contains(QStringLiteral("１キュビト")))
                found.push_back(QString(line).mid(leadingIdeographicSpaces(QString(line))));
        return found;
    };
    const std::vector<QString> page = cubitNotes(mythLines(rec));
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(cubitNotes(std::vector<QString>(rec.NotesMyth.begin(), rec.NotesMyth.end())), page);
}

// These pages end with a move of the print position and print nothing there,
// where the pages of Aries to Virgo print their last row at H - 180.
TEST(BirdsAndSea, TheLastRowOnlyMovesThePrintPosition)
{
    for (const auto& [width, height] : {std::pair{kW, kH}, std::pair{15360.0f, 11520.0f}}) {
        for (const Page& page : pages()) {
            SCOPED_TRACE(page.number);
            BirdsAndSeaWindow window(width, height);
            player::Set_Proc(window.show.form, record(page.number), StoryFlags{});
            EXPECT_EQ(window.show.form.CurrentX(), width - 6500);
            EXPECT_EQ(window.show.form.CurrentY(), height - 180);
            EXPECT_FALSE(window.show.anyInked(0, static_cast<int>((height - 180) / 15),
                                              static_cast<int>(width / 15), 12));
        }
    }
}

// Cygnus' title stands 200 twips below the top edge, right of centre and
// 100 twips left of the top-right ornament, on any window; every other title
// stands 100 twips above the bottom-left ornament, so it follows the height
// and a taller title stands higher.
TEST(BirdsAndSea, OnlyCygnusPutsItsTitleAtTheTopRight)
{
    for (const Page& page : pages())
        EXPECT_EQ(record(page.number).TitlePlacement,
                  page.number == 49 ? player::Title_TopRightFixed : player::Title_BottomLeftRaised)
            << page.number;

    for (const float height : {16200.0f, 11520.0f}) {
        BirdsAndSeaWindow window(20000, height);
        for (int number : {49, 50, 52})
            player::Set_Proc(window.show.form, record(number), StoryFlags{true, false, false, false});
        const tk::Image& cygnus = window.show.image("T_Cygnus");
        EXPECT_EQ(cygnus.Top(), 200.0f);
        EXPECT_EQ(cygnus.Left() + cygnus.Width(), 20000.0f - 1560 - 100);
        const tk::Image& delphinus = window.show.image("T_Delphinus");
        const tk::Image& drado = window.show.image("T_Drado");
        EXPECT_EQ(delphinus.Top() + delphinus.Height(), height - 1660);
        EXPECT_EQ(drado.Top() + drado.Height(), height - 1660);
        EXPECT_EQ(drado.Top() - delphinus.Top(), 15.0f);
        EXPECT_EQ(delphinus.Left(), 390.0f);
    }
}

// Dorado's record, its pictures and its phases are all spelled "Drado".
TEST(BirdsAndSea, DoradoIsSpelledDrado)
{
    const ConstellationRecord& dorado = record(52);
    EXPECT_STREQ(dorado.Name, "Drado");
    EXPECT_STREQ(dorado.FigurePicture.name, "Drado");
    EXPECT_STREQ(dorado.TitleImage.name, "T_Drado");
    EXPECT_STREQ(dorado.ReducedPicture.name, "DradoC");
    // Its one target off the pixel grid.
    std::vector<int> offGrid;
    for (std::size_t i = 0; i < dorado.Targets.size(); ++i)
        if (dorado.Targets[i].Dx % 15 != 0 || dorado.Targets[i].Dy % 15 != 0)
            offGrid.push_back(int(i));
    EXPECT_EQ(offGrid, std::vector<int>{1});
}

// Four ideographic spaces open each myth line; five continue a bracketed
// remark or a speech. Corvus lists three versions of the crow's report, and
// Cygnus lines up the colons of the goddesses' offers.
TEST(BirdsAndSea, MythIndentsAndTheirListedLines)
{
    const std::vector<std::pair<int, std::set<int>>> fiveSpaces = {
        {42, {}}, {43, {}}, {44, {}}, {45, {14, 15, 16, 30, 31, 32}}, {46, {}}, {47, {}},
        {48, {12}}, {49, {31, 32, 34}}, {50, {4}}, {51, {}}, {52, {}},
    };
    for (const auto& [number, deeper] : fiveSpaces) {
        SCOPED_TRACE(number);
        const std::vector<QString> lines = mythLines(record(number));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const int line = int(i) + 1;
            EXPECT_EQ(leadingIdeographicSpaces(lines[i]), deeper.count(line) ? 5 : 4) << "line " << line;
            EXPECT_GT(lines[i].size(), 5) << "line " << line;
        }
    }

    const std::vector<QString> corvus = mythLines(record(48));
    for (int line = 1; line <= 22; ++line)
        EXPECT_EQ(corvus[std::size_t(line - 1)].mid(4, 1) == QStringLiteral("・"), line >= 14 && line <= 16)
            << "Corvus line " << line;

    // The colons stand within half an ideographic space of each other in the
    // page's font.
    const std::vector<QString> cygnus = mythLines(record(49));
    const QFontMetricsF metrics(tk::makeFont(tk::FacePMincho, 8.25), &tk::logicalPaintDevice());
    const double space = metrics.horizontalAdvance(kIdeographicSpace);
    std::vector<double> colonX;
    for (int line = 18; line <= 20; ++line) {
        const QString& offer = cygnus[std::size_t(line - 1)];
        const qsizetype colon = offer.indexOf(QStringLiteral("："));
        ASSERT_GT(colon, 0) << line;
        EXPECT_EQ(offer.mid(4, 1), QStringLiteral("「")) << line;
        EXPECT_EQ(offer.mid(offer.indexOf(QStringLiteral("」")) + 1, 1), QString(kIdeographicSpace)) << line;
        EXPECT_EQ(offer.mid(colon + 1, 1), QString(kIdeographicSpace)) << line;
        colonX.push_back(metrics.horizontalAdvance(offer.left(colon)));
    }
    const auto [low, high] = std::minmax_element(colonX.begin(), colonX.end());
    EXPECT_LT(*high - *low, space / 2);
}

// Cygnus' notes tell the page's remark on Achilles in the page's words: the
// gods shrank from fighting him ("とは"), not from something he had.
TEST(BirdsAndSea, CygnusNotesWordTheRemarkOnAchillesAsThePage)
{
    const ConstellationRecord& cygnus = record(49);
    const QString page = mythLines(cygnus)[32];
    const QString opening = page.mid(leadingIdeographicSpaces(page));
    ASSERT_TRUE(opening.startsWith(QStringLiteral("（武装したアキレウス"))) << opening.toStdString();
    int found = 0;
    for (const char* row : cygnus.NotesMyth) {
        const QString line = text(row);
        if (!line.contains(QStringLiteral("武装したアキレウス")))
            continue;
        ++found;
        EXPECT_TRUE(line.mid(leadingIdeographicSpaces(line)).startsWith(opening)) << row;
    }
    EXPECT_EQ(found, 1);
}

// Aquila indents its list header by three ideographic spaces, the others by
// two; none of these pages ends it with a blank.
TEST(BirdsAndSea, ListHeaderVariants)
{
    for (const Page& page : pages()) {
        const QString header = astroRows(record(page.number))[2];
        EXPECT_EQ(header, QString(page.number == 47 ? 3 : 2, kIdeographicSpace) + QStringLiteral("代表的な星、星団、星雲"))
            << page.number;
    }
}

// A name is spelled one way on the page and in the notes, as the quoted rows
// spell it.
TEST(BirdsAndSea, NamesSpelledAsTheQuotedRows)
{
    const char* const otherSpellings[] = {"アルビレオ", "アルゴラブ", "ケンタウロス", "兎座", "ヒドラ",
                                          "伝達神",     "南の三角座", "難業"};
    for (const Page& page : pages()) {
        const ConstellationRecord& rec = record(page.number);
        std::vector<const char*> all(rec.NotesMyth.begin(), rec.NotesMyth.end());
        all.insert(all.end(), rec.NotesAstronomy.begin(), rec.NotesAstronomy.end());
        for (const player::TextRun& run : rec.StoryText)
            all.insert(all.end(), run.Lines.begin(), run.Lines.end());
        for (const char* line : all)
            for (const char* other : otherSpellings)
                EXPECT_FALSE(text(line).contains(text(other))) << page.number << ": " << line;
    }
}

} // namespace
