// The records of the animals and their hero Orion (23 to 34): their shape
// against the show's tables, the lines they must print as written, where the
// page puts the title and the notes, and the ways some of them leave the
// common form.

#include "assets/pictures.h"
#include "catalogue/record_support.h"
#include "shell/show_tables.h"

#include <QPointF>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

using namespace catalogue_test;
using player::StoryFlags;
using player_test::px;
using player_test::ShowForm;

// A full-HD window: 1920 x 1080 pixels.
constexpr float kW = 28800;
constexpr float kH = 16200;

// The record's three pictures at the sizes of their built-in pictures.
void addPictures(ShowForm& show, const ConstellationRecord& rec)
{
    for (const player::PictureRef& ref : {rec.FigurePicture, rec.TitleImage, rec.ReducedPicture}) {
        const assets::PictureInfo* info = assets::findPicture(text(ref.name), ref.index);
        ASSERT_NE(info, nullptr) << ref.name;
        show.addPicture(text(ref.name), info->width, info->height, ref.index);
    }
}

struct Quoted {
    int row;  // astronomy row, counted from 1
    const char* text;
};

struct Caption {
    int marker;
    const char* text;
};

struct Page {
    int number;
    const char* mythIndents;   // U+3000 before each myth line
    const char* astroIndents;  // U+3000 before each astronomy row
    std::vector<Quoted> quoted;
    std::vector<Caption> captions;
    float titleTop, titleLeft;
    float firstX, firstY;  // the first astronomy row
    float lastX, lastY;    // the last row that prints a line
};

const std::vector<Page>& pages()
{
    static const std::vector<Page> all = {
        {23, "4444444444", "02233355322222",
         {{2, "　　《　天文　》"}, {8, "　　　　　"}},
         {{21, "○M82"}, {20, "○M81"}, {21, "○M101"}, {12, "★ﾄﾞｩﾍﾞ"}, {13, "★ﾒﾗｸ"},
          {14, "★ﾌｪｸﾀﾞ"}, {17, "★ﾐｻﾞｰﾙ"}, {10, "★ｱﾙﾗ･ﾎﾞﾚｱﾘｽ"}, {11, "★ｱﾙﾗ･ｱｳｽﾄﾗﾘｽ"}},
         kH - 3855, kW - 1560 - 3712.5f, kW - 6500, kH - 2520, kW - 6500, kH - 180},
        {24, "4444444444", "0223322222",
         {{2, "　　《　天文　》"},
          {4, "　　　１等星：シリウス、２等星：ミルザム、２等星：ウェズン"},
          {5, "　　　NGC2287(散開星団)"},
          {6, "　　"}},
         {{14, "★ｼﾘｳｽ"}, {0, "★ﾐﾙｻﾞﾑ"}, {8, "★ｳｪｽﾞﾝ"}, {18, "○NGC2287"}},
         390, kW - 6585, kW - 6500, kH - 1800, kW - 6500, kH - 180},
        {25, "44", "022322222",
         {{2, "　　《　天文　》"}, {5, "　　"}},
         {{3, "★ｱﾙﾈﾌﾞ"}, {4, "★ﾆﾊﾙ"}},
         390, kW - 4230, kW - 6500, kH - 1800, kW - 6500, kH - 360},
        {26, "44444445", "0223322222",
         {{2, "　　《　天文　》"},
          {4, "　　　NGC2403：渦巻き銀河"},
          {5, "　　　NGC1502：散開星団"},
          {6, "　　"}},
         {{7, "○NGC2403"}, {6, "○NGC1502"}},
         390, kW - 7395, kW - 6500, kH - 1800, kW - 6500, kH - 180},
        {27, "4444", "022333333",
         {{2, "　　《　天文　》"}, {5, "　　　"}},
         {},
         390, kW - 3930, kW - 6500, kH - 1800, kW - 6500, kH - 360},
        {28, "4444444444", "02233332222222",
         {{2, "　　《　天文　》"}, {6, "　　　"}},
         {{0, "★ﾎﾟﾗﾘｽ(北極星)"}, {5, "★ﾌｪﾙｶﾄﾞ"}, {6, "★ｺｶﾌﾞ"}},
         390, kW - 6525, kW - 6500, kH - 2700, kW - 6500, kH - 360},
        {29, "44444", "02233333333",
         {{2, "　　《　天文　》"}, {5, "　　　"}},
         {{0, "★ﾌﾟﾛｷｵﾝ"}, {1, "★ｺﾞﾒｲｻ"}},
         390, kW - 6630, kW - 6500, kH - 1980, kW - 6500, kH - 180},
        {30, "44444", "0223333",
         {{2, "　　《　天文　》"}, {5, "　　　"}},
         {},
         390, kW - 6150, kW - 6500, kH - 1260, kW - 6500, kH - 180},
        {31, "444444", "0223333",
         {{2, "　　《　天文　》"}, {4, "　　　M27(惑星状星雲)"}, {5, "　　　"}},
         {{0, "○M27"}},
         390, kW - 5505, kW - 6500, kH - 1260, kW - 6500, kH - 180},
        {32, "44", "0223333",
         {{2, "　　《　天文　》"}, {5, "　　　"}},
         {},
         390, kW - 6045, kW - 6500, kH - 1260, kW - 6500, kH - 180},
        {33, "44", "0223333",
         {{2, "　　《　天文　》"}, {5, "　　　"}},
         {},
         390, kW - 4815, kW - 6500, kH - 1260, kW - 6500, kH - 180},
        {34, "4444444444544444444", "02455755544444",
         {{2, "　　《　天文　》"}, {7, "　　　　　"}},
         {{4, "★ﾍﾞﾃﾙｷﾞｳｽ"}, {5, "★ｱﾙﾆﾀｸ"}, {9, "★ﾐﾝﾀｶ"}, {10, "★ｱﾙﾆﾗﾑ"}, {7, "★ﾘｹﾞﾙ"},
          {11, "★ﾍﾞﾗﾄﾘｸｽ"}, {19, "○馬頭星雲"}, {21, "○M42(ｵﾘｵﾝ大星雲)"}},
         780, kW - 1560 - 2340, 1, kH - 3240, 1, kH - 900},
    };
    return all;
}

TEST(Animals, RecordsAgainstTheShowTablesTheirLinesAndTheirPlaces)
{
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.number);
        const ConstellationRecord& rec = record(page.number);
        EXPECT_EQ(rec.Group, player::Group_Animals);
        EXPECT_EQ(rec.IsHero, page.number == 34);

        // Every marker that flies was on the ring, and only those.
        const std::size_t n = rec.Targets.size();
        EXPECT_EQ(n, std::size_t(shell::RingCount(page.number)));
        for (const player::FigureSegment& s : rec.Segments) {
            EXPECT_LT(std::size_t(s.MarkerA), n);
            EXPECT_LT(std::size_t(s.MarkerB), n);
        }
        for (const player::MarkerCaption& caption : rec.MarkerCaptions)
            EXPECT_LT(std::size_t(caption.marker), n);

        // The captions as written, in the order the page sets them.
        ASSERT_EQ(rec.MarkerCaptions.size(), page.captions.size());
        for (std::size_t i = 0; i < page.captions.size(); ++i) {
            EXPECT_EQ(rec.MarkerCaptions[i].marker, page.captions[i].marker) << "caption " << i;
            EXPECT_STREQ(rec.MarkerCaptions[i].text, page.captions[i].text) << "caption " << i;
        }

        // The myth flows from the top-left corner; its lines and the rows
        // keep their indentation.
        const player::TextRun& myth = rec.StoryText[0];
        EXPECT_EQ(myth.At.XAnchor, player::X_FromLeft);
        EXPECT_EQ(myth.At.YAnchor, player::Y_FromTop);
        const std::span<const char* const> lines = storedMythLines(rec);
        ASSERT_EQ(lines.size(), std::strlen(page.mythIndents));
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(leadingIdeographicSpaces(lines[i]), page.mythIndents[i] - '0') << "myth line " << i + 1;

        std::vector<const char*> rows;
        for (const player::TextRun& run : astronomyRuns(rec)) {
            if (!run.Lines.empty())
                rows.push_back(run.Lines[0]);
        }
        ASSERT_EQ(rows.size(), std::strlen(page.astroIndents));
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(leadingIdeographicSpaces(rows[i]), page.astroIndents[i] - '0') << "row " << i + 1;
        EXPECT_STREQ(rows[0], "") << "the first row prints nothing";
        for (const Quoted& quoted : page.quoted)
            EXPECT_STREQ(rows[std::size_t(quoted.row - 1)], quoted.text) << "row " << quoted.row;

        // The title and the first and last rows at full HD.
        ShowForm show(kW, kH);
        addPictures(show, rec);
        player::Set_Proc(show.form, rec, StoryFlags{true, false, false, false});
        const tk::Image& title = show.form.image(text(rec.TitleImage.name));
        EXPECT_EQ(title.Top(), page.titleTop);
        EXPECT_EQ(title.Left(), page.titleLeft);

        const auto runs = astronomyRuns(rec);
        std::size_t last = runs.size() - 1;
        while (runs[last].Lines.empty())
            --last;
        EXPECT_EQ(printPoint(show.form, runs[0].At), QPointF(page.firstX, page.firstY));
        EXPECT_EQ(printPoint(show.form, runs[last].At), QPointF(page.lastX, page.lastY));
        EXPECT_EQ(last + 1, std::size_t(page.lastY - page.firstY) / 180 + 1)
            << "rows 180 twips apart from the first to the last";
    }
}

TEST(Animals, UrsaMajorTitleStandsRaisedAtTheBottomRightOnAHalfTwip)
{
    // 4950 x 1530 twips: its bottom 2325 twips above the window's bottom, and
    // three quarters of its width left of the top-right ornament.
    for (const auto& [width, height] : {std::pair{kW, kH}, std::pair{15360.0f, 11520.0f}}) {
        SCOPED_TRACE(width);
        ShowForm show(width, height);
        addPictures(show, record(23));
        player::Set_Proc(show.form, record(23), StoryFlags{true, false, false, false});
        const tk::Image& title = show.image("T_Ursa_Major");
        EXPECT_TRUE(title.Visible());
        EXPECT_EQ(title.Top(), height - 3855);
        EXPECT_EQ(title.Left(), width - 1560 - 3712.5f) << "the half twip is kept";
        EXPECT_EQ(title.Top() + title.Height(), height - 2325);
    }
}

TEST(Animals, UrsaMajorNamesMarker21TwiceAndTheLaterNameStays)
{
    ShowForm show(kW, kH);
    addPictures(show, record(23));
    player::Set_Proc(show.form, record(23), StoryFlags{false, false, false, false});
    EXPECT_EQ(show.marker(21).Caption(), QStringLiteral("○M101"));
    EXPECT_EQ(show.marker(20).Caption(), QStringLiteral("○M81"));
    for (int marker = 0; marker < 23; ++marker)
        EXPECT_NE(show.marker(marker).Caption(), QStringLiteral("○M82")) << marker;
    for (int marker : {19, 22, 15, 16, 18})
        EXPECT_EQ(show.marker(marker).Caption(), QStringLiteral("★")) << marker;
}

TEST(Animals, VulpeculaHasNoLinesAndLeavesThePenAsItIs)
{
    // Vulpecula's two markers stand alone; its figure phase does nothing at
    // all, where an empty figure of another record would still reset the pen.
    ShowForm show(kW, kH);
    const ConstellationRecord& vulpecula = record(31);
    addPictures(show, vulpecula);
    EXPECT_TRUE(vulpecula.Segments.empty());
    player::StarPosArray places{};
    player::Move_Proc(show.form, vulpecula, 180, places);
    show.form.setDrawWidth(3);
    std::int16_t step = 1;
    player::Line_Proc(show.form, vulpecula, step);
    EXPECT_EQ(show.form.DrawWidth(), 3);
    EXPECT_TRUE(show.drawingBlank());

    // Lacerta, one line: drawn, and the pen back at 1.
    addPictures(show, record(33));
    player::Move_Proc(show.form, record(33), 180, places);
    player::Line_Proc(show.form, record(33), step);
    EXPECT_EQ(show.form.DrawWidth(), 1);
    EXPECT_FALSE(show.drawingBlank());
}

TEST(Animals, OrionPrintsItsNotesAtTheLeftEdgeWhateverTheWidth)
{
    const ConstellationRecord& orion = record(34);
    EXPECT_EQ(orion.TitlePlacement, player::Title_TopRightHalf);
    for (float width : {kW, 15360.0f}) {
        SCOPED_TRACE(width);
        ShowForm show(width, kH);
        addPictures(show, orion);
        float y = kH - 3240;
        for (const player::TextRun& run : astronomyRuns(orion)) {
            EXPECT_EQ(printPoint(show.form, run.At), QPointF(1.0f, y));
            y += 180;
        }
        EXPECT_EQ(y, kH - 900 + 180) << "the last row stands 900 twips above the bottom";

        player::Set_Proc(show.form, orion, StoryFlags{});
        EXPECT_EQ(show.image("T_Orion").Top(), 780.0f);
        EXPECT_EQ(show.image("T_Orion").Left(), width - 1560 - 2340);
        // The rows print from the left edge, below the myth.
        const int headingRow = px(kH - 3060);
        EXPECT_TRUE(show.anyInked(0, headingRow, 40, 12)) << "the heading row";
        EXPECT_FALSE(show.anyInked(px(width - 6500), headingRow, 300, 12));
    }
}

TEST(Animals, SubHeaderForms)
{
    // The page's sub-header row, and the first row of the dialog's notes.
    const QString plain = QStringLiteral("　　代表的な星、星団、星雲");
    const QString blank = plain + QStringLiteral(" ");
    const struct {
        int number;
        QString page;
        QString notes;
    } cases[] = {
        {23, plain, plain}, {24, plain, plain}, {25, plain, plain}, {26, plain, plain},
        {27, blank, blank}, {28, plain, plain}, {29, blank, blank}, {30, blank, blank},
        {31, blank, blank}, {32, blank, blank}, {33, blank, blank},
        // Orion's page indents it by four; the dialog keeps two.
        {34, QStringLiteral("　　　　代表的な星、星団、星雲"), plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const ConstellationRecord& rec = record(c.number);
        EXPECT_EQ(text(astronomyRuns(rec)[2].Lines[0]), c.page);
        EXPECT_EQ(text(rec.NotesAstronomy[0]), c.notes);
    }
    // Where no star stands out, the row under it says so, on the page and in
    // the dialog alike.
    for (int number : {27, 30, 32, 33}) {
        EXPECT_STREQ(astronomyRuns(record(number))[3].Lines[0], "　　　代表的な星はありません。");
        EXPECT_STREQ(record(number).NotesAstronomy[1], "　　　代表的な星はありません。");
    }
}

TEST(Animals, LynxAndUrsaMinorEndWithARowThatOnlyMovesThePrintPosition)
{
    for (int number = 23; number <= 34; ++number) {
        SCOPED_TRACE(number);
        const ConstellationRecord& rec = record(number);
        ShowForm show(kW, kH);
        addPictures(show, rec);
        player::Set_Proc(show.form, rec, StoryFlags{false, false, false, true});
        const bool moveOnly = number == 27 || number == 28;
        EXPECT_EQ(rec.StoryText.back().Lines.empty(), moveOnly);
        if (moveOnly) {
            // It stands where one more row would, below the last printed one.
            EXPECT_EQ(show.form.CurrentX(), kW - 6500);
            EXPECT_EQ(show.form.CurrentY(), kH - 180);
            EXPECT_FALSE(show.anyInked(px(kW - 6500), px(kH - 180), 400, 10));
        } else {
            EXPECT_EQ(show.form.CurrentX(), 0.0f) << "the last run printed a line";
        }
    }
}

TEST(Animals, TheDialogListsThePageRows)
{
    // One text in two places: the notes are the page's own strings.
    for (int number = 23; number <= 34; ++number) {
        SCOPED_TRACE(number);
        const ConstellationRecord& rec = record(number);
        const std::span<const char* const> myth = storedMythLines(rec);
        ASSERT_EQ(rec.NotesMyth.size(), myth.size());
        for (std::size_t i = 0; i < myth.size(); ++i)
            EXPECT_EQ(rec.NotesMyth[i], myth[i]) << "myth " << i;

        const auto runs = astronomyRuns(rec);
        ASSERT_GE(runs.size(), rec.NotesAstronomy.size() + 2);
        for (std::size_t i = 0; i < rec.NotesAstronomy.size(); ++i) {
            const char* row = runs[i + 2].Lines[0];
            const char* note = rec.NotesAstronomy[i];
            if (number != 34) {
                EXPECT_EQ(note, row) << "row " << i + 3;
                continue;
            }
            // Orion's rows keep their words and lose indentation, down to
            // three ideographic spaces (two before the sub-header).
            EXPECT_GE(note, row);
            EXPECT_LT(note, row + std::strlen(row));
            EXPECT_EQ(leadingIdeographicSpaces(note), i == 0 ? 2 : 3) << "row " << i + 3;
        }
    }
}

} // namespace
