// The records of the fantastic beasts and Perseus (14 to 22): their shapes,
// the lines their pages quote, and each way a page leaves the common form.

#include "catalogue/record_support.h"
#include "shell/show_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace catalogue_test;
using player::StoryFlags;
using player_test::PictureSize;
using player_test::px;
using player_test::ShowForm;

// The lines each page quotes word for word, in the order they are printed,
// and the captions of its markers.
constexpr const char* kQuoted14[] = {
    "　　　　　　　　　《　神話　》",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲",
    "　　　NGC2264：散開星団",
    "　　　NGC2237～9：散光星雲、バラ星雲",
    "　　　NGC2323：散開星団",
    "　　",
};
constexpr player::MarkerCaption kCaptions14[] = {
    {0, "○NGC2264"},
    {2, "○NGC2244"},
};
constexpr const char* kQuoted15[] = {
    "　　　　　　　　　《　神話　》",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲",
    "　　　４等星：トゥバン",
    "　　　３等星：ラスタバン、エルタニン",
    "　　　NGC6543(惑星状星雲)",
    "　　",
    "　　　竜座流星群",
};
constexpr player::MarkerCaption kCaptions15[] = {
    {1, "★ﾗｽﾀﾊﾞﾝ"},
    {2, "★ｴﾙﾀﾆﾝ"},
    {11, "★ﾄｩﾊﾞﾝ"},
    {14, "○NGC6543"},
};
constexpr const char* kQuoted16[] = {
    "　　　　　　　　　《　神話　》",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲",
    "　　　３等星：メンカル",
    "　　　２等星：デネブ・カイトス",
    "　　　２～１０等星：ミラ",
    "　　　NGC246(惑星状星雲)",
    "　　　M77(NGC1068(渦巻き銀河)",
    "　　",
};
constexpr player::MarkerCaption kCaptions16[] = {
    {1, "★ﾒﾝｶﾙ"},
    {5, "★ﾐﾗ"},
    {12, "★ﾃﾞﾈﾌﾞ･ｶｲﾄｽ"},
};
constexpr const char* kQuoted17[] = {
    "　　　　　　　　　《　神話　》",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲",
    "　　　３等星：ザウラク",
    "　　　",
};
constexpr player::MarkerCaption kCaptions17[] = {
    {5, "★ｻﾞｳﾗｸ"},
};
constexpr const char* kQuoted18[] = {
    "　　　　　　　　　《　神話　》",
    "　　　　",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲",
    "　　　２等星：マルカブ、シェアト、アルゲニブ",
    "　　　M15(球状星団",
    "　　",
    "　　",
};
constexpr player::MarkerCaption kCaptions18[] = {
    {5, "★ﾏﾙｶﾌﾞ"},
    {2, "★ｼｪｱﾄ"},
    {3, "★ｱﾝﾄﾞﾛﾒﾀﾞ座(ｱﾙﾌｪﾗｯﾂ)"},
    {4, "★ｱﾙｹﾞﾆﾌﾞ"},
    {14, "○NGC7078"},
};
constexpr const char* kQuoted19[] = {
    "　　　　ギリシャ神話に登場する、半人半馬の種族が、このケンタウルスです。",
    "　　　　この種族は、好色、粗野な種族で、テッサリアの平原を駆け回っていた",
    "　　　　として知られています。",
    "　　　　近年の仮説では、乗馬の上手な人種を見間違えて、半人半馬の種族を",
    "　　　　想像したと言われています。",
    "　　　　ギリシャ神話上最大最強の英雄ヘラクレスに致命傷を与えたのは、",
    "　　　　ケンタウルス族です。",
    "　　　　（この星座のケンタウルスではありませんが、名を「ネッソス」といいます。）",
    "　　　　（ネッソスは、ヘラクレスの妻「ディアネイラ」を騙し、猛毒を染込ませた服を",
    "　　　　　ヘラクレスに着させてヘラクレスを毒殺しました。）",
    "　　　　　狼座は、古代ギリシャでは、セリオン（野獣）といわれています。",
    "　　　　ケンタウルスの槍に突かれている姿から、ヴィクティマ・ケンタウリ",
    "　　　　（ケンタウルスの犠牲）といわれています。",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲",
    "　　　１等星：リギル・ケンタウルス、１等星：ハダル",
    "　　　ω星団(球状星団)",
    "　　　",
    "　　　ケンタウルスの前足の二つの１等星は、地球から４．３光年の距離にある、",
    "　　一番近い恒星です。",
    "　　この二つの１等星は、南十字星に届くため、「サザンポインターズ」といいます。",
    "　　この星座は、九州以南でなければ、全景を見ることはできません。",
    "　　",
    "　　　狼座には、天の川が掛かっていますので、多くの星団、星雲が存在します。",
};
constexpr player::MarkerCaption kCaptions19[] = {
    {9, "○ω星団"},
    {12, "★ﾘｷﾞﾙ･ｹﾝﾀｳﾙｽ"},
    {11, "★ﾊﾀﾞﾙ"},
};
constexpr const char* kQuoted20[] = {
    "　　　　　　　　　《　神話　》",
    "　　　　ギリシャ神話中最強の英雄ヘラクレスの「十二の難事」の二番目の難事の",
    "　　　　「怪物ヒュドラ退治」のヒュドラがこの海蛇座です。",
    "　　　　（ヒュドラについては諸説ありますが、一致した内容は、「不死身の首はひとつ」と",
    "　　　　　「切り落とした首の切り口からは２つの首が生える」ということです。）",
    "　　　　英雄ヘラクレスは、ヒュドラに斬りかかり、首を斬りおとしました。すると、切り口から、",
    "　　　　首が２つ生えてきました。これに驚いたヘラクレスは、これに対抗する方法を戦いながら考えていました。",
    "　　　　方法を思いついたヘラクレスは、一緒に来ていた甥の「イオラオス」に一本の木に火をつけさせました。",
    "　　　　この木を根こそぎ引抜き、「たいまつ」として使い、斬りおとした首の切り口を焼付け、新たな首が",
    "　　　　生えてくるのを防ぎ、最後の首を斬りおとして、岩の下に埋めて退治しました。",
    "　　　　この時、神々の女王ヘラが大蟹を送り込みましたが失敗し、大蟹は命を落としました。",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲 ",
    "　　　２等星：アルファルド",
    "　　　M68(球状星団）、M83(渦巻き銀河)",
    "　　　",
    "　　　全天８８星座で最大の星座です。長さは、盟友の「蟹座」から",
    "　　　天秤座まで続いています。",
    "　　　アルファルドは、太陽の２００倍の輝きを放っています。",
    "　　　また、別名を「コル・ヒドレ（蛇の心臓）」といいます。",
};
constexpr player::MarkerCaption kCaptions20[] = {
    {9, "★ｱﾙﾌｧﾙﾄﾞ"},
};
constexpr const char* kQuoted21[] = {
    "　　　　　　　　　《　神話　》",
    "　　　　『水蛇座(Hydrus)』は「雄」、『海蛇座(Hydra)』は「雌」と言う事になっています。",
    "　　　　この繋がりから、神話がありそうですが、残念ながらこの星座には神話はありません。",
    "　　　　この星座は１７世紀に作成された新しい星座です。",
    "　　　　１７世紀に確立された『全天８８星座』で、あたかも『海蛇座(Hydra)』に対を成す星座として",
    "　　　　定められたようです。（１７世紀の人の遊び心なのでしょう。）",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲 ",
    "　　　代表的な星はありません。",
    "　　　",
    "　　　この星座は南天にある星座ですので、日本からは見ることができません。",
};
constexpr const char* kQuoted22[] = {
    "　　　　ギリシャ神話で最初の英雄ペルセウスが、",
    "　　　　このペルセウス座です｡この英雄は、神々の王ゼウスと",
    "　　　　ダナエとの間に生まれました。",
    "　　　　ダナエの父、アルゴス王・アクリシオスは、",
    "　　　　神託により、「孫息子の手によって命を落とす。」",
    "　　　　と警告されていました。",
    "　　　　これを恐れた、アクリシオスは、ダナエを塔の中に",
    "　　　　幽閉しました。だが、神々の王ゼウスは、",
    "　　　　「金色の日の光」に姿を変えて、ダナエの元に",
    "　　　　現れ、愛を得ました。",
    "　　　　幽閉していた娘が、子を宿したことに驚いた、",
    "　　　　アクリシオスは、ダナエとペルセウスを海に",
    "　　　　流してしまいました。",
    "　　　　母子は、セリボス島に流れ着き、ポリュデクテス王に",
    "　　　　迎えられました。",
    "　　　　ポリュデクテス王は、ダナエと強引に結婚しようと考え、",
    "　　　　邪魔なペルセウスを亡き者にしようと「メドゥーサの首」を",
    "　　　　手に入れるように命じました。",
    "　　　　（メドゥーサは、髪の毛一本一本が蛇で、その顔を直に見ると",
    "　　　　　石化してしまう。）",
    "　　　　ペルセウスは、知恵の女神アテナから、金の盾を、",
    "　　　　伝達神ヘルメスから、金の剣と金の翼の靴、",
    "　　　　ヘスペリデスの園のニンフから、かぶると姿が見えなくなる兜を",
    "　　　　手に入れ、メドゥーサ退治に出かけました。",
    "　　　　激戦の末、メドゥーサの首を切り落とした、ペルセウスは、",
    "　　　　帰る途中で、アンドロメダを助けるために、海の魔物に、",
    "　　　　メドゥーサの首を使い、魔物を石に変えました。",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲 ",
    "　　　２等星：アルゲニブ、２等星：アルゴル",
    "　　　NGC869(散開星団)",
    "　　　NGC884(散開星団)",
    "　　　",
    "　　　アルゲニブは、別名「マルファク（プレアデスの肘）」とも呼ばれます。",
    "　　　アルゴルは、別名「ラス・アルグル（悪魔の頭）」とも呼ばれています。",
    "　　　（この星は、約３日周期で、２等星から３等星に変光する変光星です。）",
};
constexpr player::MarkerCaption kCaptions22[] = {
    {14, "★ｱﾙｹﾞﾆﾌﾞ"},
    {5, "★ｱﾙｺﾞﾙ"},
    {20, "○NGC884"},
    {21, "○NGC869"},
};

// A 1920 x 1080 window, the size every position of the table below is given for.
constexpr float kW = 28800;
constexpr float kH = 16200;

struct Point {
    float x, y;
};

struct Page {
    int number;
    const char* name;
    bool hero;
    PictureSize figure, title, reduced;  // pixels
    std::size_t segments;
    std::size_t mythLines;  // after the myth heading
    std::size_t astroRows;
    player::TitleAnchor anchor;
    Point titlePlace;
    Point firstRow, firstAstroRow, lastRow;  // where the print position is set
    std::span<const char* const> quoted;
    std::span<const player::MarkerCaption> captions;
};

constexpr Point kTopLeft{1, 1};
constexpr Point kBottomLeftTitle{780, kH - 2340};

const Page kPages[] = {
    {14, "Monoceros", false, {"monoceros", 611, 576}, {"T_Monoceros", 302, 99}, {"MonocerosC", 188, 177},
     5, 8, 13, player::Title_BottomLeft, kBottomLeftTitle,
     kTopLeft, {kW - 5500, kH - 2340}, {kW - 5500, kH - 180}, kQuoted14, kCaptions14},
    {15, "Draco", false, {"draco", 582, 596}, {"T_Draco", 171, 99}, {"DracoC", 158, 316},
     14, 13, 11, player::Title_BottomLeft, kBottomLeftTitle,
     kTopLeft, {kW - 5500, 180}, {kW - 5500, 1980}, kQuoted15, kCaptions15},
    {16, "Cetus", false, {"cetus", 591, 515}, {"T_Cetus", 151, 93}, {"CetusC", 245, 191},
     14, 15, 14, player::Title_BottomLeft, kBottomLeftTitle,
     kTopLeft, {kW - 5500, 180}, {kW - 5500, 2520}, kQuoted16, kCaptions16},
    {17, "Phoenix", false, {"phoenix", 787, 599}, {"T_Phoenix", 221, 99}, {"PhoenixC", 206, 279},
     6, 10, 8, player::Title_TopRightQuarter, {kW - 1560 - 3315, 390},
     kTopLeft, {kW - 5500, kH - 1440}, {kW - 5500, kH - 180}, kQuoted17, kCaptions17},
    {18, "Pegasus", false, {"Pegasus", 735, 591}, {"T_Pegasus", 227, 100}, {"PegasusC", 236, 164},
     14, 18, 14, player::Title_TopRightQuarter, {kW - 1560 - 3405, 390},
     {kW - 5000, 1560 + 360}, {kW - 5500, kH - 2520}, {kW - 5500, kH - 180}, kQuoted18, kCaptions18},
    {19, "Centaurus", false, {"Centaurus", 800, 669}, {"T_Centaurus", 264, 94}, {"CentaurusC", 245, 206},
     48, 13, 12, player::Title_TopRightQuarter, {kW - 1560 - 3960, 390},
     kTopLeft, {kW - 6500, kH - 1980}, {kW - 6500, kH - 360}, kQuoted19, kCaptions19},
    {20, "Hydra", false, {"Hydra", 859, 525}, {"T_Hydra", 182, 108}, {"HydraC", 227, 141},
     15, 10, 10, player::Title_TopRightQuarter, {kW - 1560 - 2730, 390},
     kTopLeft, {kW - 6500, kH - 1800}, {kW - 6500, kH - 180}, kQuoted20, kCaptions20},
    {21, "hydrus", false, {"Hydrus", 652, 520}, {"T_Hydrus", 205, 105}, {"HydrusC", 176, 140},
     4, 5, 6, player::Title_TopRightQuarter, {kW - 1560 - 3075, 390},
     kTopLeft, {kW - 6500, kH - 1080}, {kW - 6500, kH - 180}, kQuoted21, {}},
    {22, "Perseus", true, {"Perseus", 681, 608}, {"T_Perseus", 217, 100}, {"PerseusC", 148, 306},
     19, 27, 10, player::Title_BottomLeft, kBottomLeftTitle,
     kTopLeft, {kW - 6500, kH - 1800}, {kW - 6500, kH - 180}, kQuoted22, kCaptions22},
};

const Page& page(int number)
{
    for (const Page& p : kPages)
        if (p.number == number)
            return p;
    throw std::runtime_error("no page " + std::to_string(number));
}

// The show window with the pictures of one page added at their sizes.
struct PageForm : ShowForm {
    explicit PageForm(const Page& p, float width = kW, float height = kH) : ShowForm(width, height)
    {
        for (const PictureSize& size : {p.figure, p.title, p.reduced})
            addPicture(size);
    }
};

// Where the page sets the print position for a run at `at`, on a window of
// its own.
Point printPositionFor(const Page& p, const player::TextPosition& at)
{
    PageForm show(p);
    const QPointF point = printPoint(show.form, at);
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

TEST(FantasyRecords, ShapesQuotedLinesAndPlacesOfEveryPage)
{
    for (const Page& p : kPages) {
        SCOPED_TRACE(p.number);
        const ConstellationRecord& rec = record(p.number);
        EXPECT_STREQ(rec.Name, p.name);
        EXPECT_EQ(rec.Group, player::Group_Fantasy);
        EXPECT_EQ(rec.IsHero, p.hero);
        EXPECT_STREQ(rec.FigurePicture.name, p.figure.name);
        EXPECT_STREQ(rec.TitleImage.name, p.title.name);
        EXPECT_STREQ(rec.ReducedPicture.name, p.reduced.name);

        // Every marker the flight moves was on the ring, and every marker the
        // figure or the captions name is one of them.
        const std::size_t n = rec.Targets.size();
        EXPECT_EQ(n, std::size_t(shell::RingCount(p.number)));
        for (const player::StarTarget& t : rec.Targets) {
            EXPECT_FALSE(t.ShowBlank);
            EXPECT_EQ(t.StartMarker, player::StarTarget::SameMarker);
        }
        EXPECT_EQ(rec.Segments.size(), p.segments);
        for (const player::FigureSegment& s : rec.Segments) {
            EXPECT_LT(std::size_t(s.MarkerA), n);
            EXPECT_LT(std::size_t(s.MarkerB), n);
        }
        ASSERT_EQ(rec.MarkerCaptions.size(), p.captions.size());
        for (std::size_t i = 0; i < p.captions.size(); ++i) {
            EXPECT_LT(std::size_t(rec.MarkerCaptions[i].marker), n);
            EXPECT_EQ(rec.MarkerCaptions[i].marker, p.captions[i].marker);
            EXPECT_STREQ(rec.MarkerCaptions[i].text, p.captions[i].text);
        }

        // The myth: its heading, then its lines; the astronomy rows last.
        ASSERT_GT(rec.StoryText.size(), p.astroRows);
        std::vector<std::string> myth;
        for (const player::TextRun& run : rec.StoryText.first(rec.StoryText.size() - p.astroRows))
            for (const char* line : run.Lines)
                myth.emplace_back(line);
        std::size_t afterHeader = 0;
        while (afterHeader < myth.size() && myth[afterHeader] != player::MythHeader)
            ++afterHeader;
        EXPECT_EQ(myth.size() - afterHeader - 1, p.mythLines);

        // Every quoted line, byte for byte, in its order on the page.
        const std::vector<std::string> lines = pageLines(rec);
        auto next = lines.begin();
        for (const char* quoted : p.quoted) {
            next = std::find(next, lines.end(), std::string(quoted));
            ASSERT_NE(next, lines.end()) << "missing or out of order: " << quoted;
            ++next;
        }

        // The title and the first and last rows at 1920 x 1080.
        EXPECT_EQ(rec.TitlePlacement, p.anchor);
        EXPECT_EQ(rec.ReducedPlacement, player::Reduced_AsPlaced);
        PageForm show(p);
        player::Set_Proc(show.form, rec, StoryFlags{});
        const tk::Image& title = show.form.image(QString::fromUtf8(rec.TitleImage.name));
        EXPECT_TRUE(title.Visible());
        EXPECT_EQ(title.Left(), p.titlePlace.x);
        EXPECT_EQ(title.Top(), p.titlePlace.y);
        // The last row prints one line, after which the print position is at
        // the left edge one line lower.
        EXPECT_EQ(show.form.CurrentX(), 0.0f);
        EXPECT_EQ(show.form.CurrentY(), p.lastRow.y + show.lineHeight());

        const auto position = [&](std::size_t run) {
            return printPositionFor(p, rec.StoryText[run].At);
        };
        const std::size_t astroStart = rec.StoryText.size() - p.astroRows;
        for (const auto& [run, want] : {std::pair{std::size_t{0}, p.firstRow},
                                        std::pair{astroStart, p.firstAstroRow},
                                        std::pair{rec.StoryText.size() - 1, p.lastRow}}) {
            const Point got = position(run);
            EXPECT_EQ(got.x, want.x) << "run " << run;
            EXPECT_EQ(got.y, want.y) << "run " << run;
        }
        EXPECT_EQ(rec.StoryText[astroStart].Lines.size(), 1u);
        EXPECT_STREQ(rec.StoryText[astroStart].Lines[0], "") << "the notes open with an empty row";
    }
}

// The notes of the settings dialog tell the page's own rows: a row of the
// notes is one of the page's strings unless it is one of the few the notes
// word for themselves.
TEST(FantasyRecords, NotesShareThePageRows)
{
    const struct {
        int number;
        std::size_t mythRows, astronomyRows;
        int ownAstronomyRows;
    } cases[] = {
        {14, 5, 9, 2}, {15, 7, 9, 0},  {16, 12, 11, 1}, {17, 7, 5, 0},  {18, 18, 12, 0},
        {19, 13, 10, 0}, {20, 10, 8, 1}, {21, 5, 4, 0},  {22, 27, 8, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const ConstellationRecord& rec = record(c.number);
        std::set<const char*> pageRows;
        for (const player::TextRun& run : rec.StoryText)
            pageRows.insert(run.Lines.begin(), run.Lines.end());
        EXPECT_EQ(rec.NotesMyth.size(), c.mythRows);
        EXPECT_EQ(rec.NotesAstronomy.size(), c.astronomyRows);
        for (const char* row : rec.NotesMyth)
            EXPECT_EQ(pageRows.count(row), 1u) << row;
        int own = 0;
        for (const char* row : rec.NotesAstronomy)
            own += pageRows.count(row) == 0 ? 1 : 0;
        EXPECT_EQ(own, c.ownAstronomyRows);
    }
}

// Pegasus prints its myth in a column of rows hanging from the top-right
// ornament, 5000 twips left of the right edge; nothing at the top left.
TEST(FantasyRecords, PegasusHangsItsMythBelowTheTopRightOrnament)
{
    const Page& p = page(18);
    const ConstellationRecord& rec = record(18);
    ASSERT_EQ(rec.StoryText.size(), 19u + 14u);
    for (std::size_t i = 0; i < 19; ++i) {
        const player::TextRun& run = rec.StoryText[i];
        EXPECT_EQ(run.At.XAnchor, player::X_FromRight);
        EXPECT_EQ(run.At.XOffset, 5000);
        EXPECT_EQ(run.At.YAnchor, player::Y_BelowTopRight);
        EXPECT_EQ(run.At.YOffset, 360 + 180 * int(i)) << "row " << i;
        ASSERT_EQ(run.Lines.size(), 1u);
    }
    EXPECT_STREQ(rec.StoryText[0].Lines[0], player::MythHeader);

    // The rows the page words for itself have the lengths given them,
    // ideographic indent included.
    const std::map<std::size_t, int> mythLengths{
        {1, 23}, {2, 33}, {3, 35}, {4, 27},  {5, 30},  {6, 32},  {8, 29},  {9, 31},  {10, 26},
        {11, 32}, {12, 31}, {13, 36}, {14, 34}, {15, 37}, {16, 33}, {17, 25}, {18, 18}};
    const std::map<std::size_t, int> astroLengths{{25, 24}, {26, 26}, {27, 25}, {28, 31},
                                                  {29, 30}, {31, 25}, {32, 28}};
    for (const auto* lengths : {&mythLengths, &astroLengths})
        for (const auto& [run, length] : *lengths) {
            const QString line = QString::fromUtf8(rec.StoryText[run].Lines[0]);
            EXPECT_EQ(line.size(), length) << "run " << run;
            EXPECT_TRUE(line.startsWith(QString(lengths == &mythLengths ? 4 : 3, QChar(0x3000))));
            if (lengths == &mythLengths) {
                for (QChar c : line)
                    EXPECT_GE(c.unicode(), 0x3000) << "the myth is written in full-width characters";
                // Commas close a clause, a topic or an opening word; none
                // stands between a verb and the object or adverb leading into it.
                for (const char* cut : {"を、", "ひとり、", "ゆっくりと、", "とうとう、"})
                    EXPECT_FALSE(line.contains(QString::fromUtf8(cut))) << "run " << run;
            }
        }

    // On screen: the heading stands below the title, the top-left corner is
    // bare; a taller ornament moves the whole column down.
    PageForm show(p);
    player::Set_Proc(show.form, rec, StoryFlags{});
    EXPECT_FALSE(show.anyInked(0, 0, px(kW - 5000), px(1900)));
    EXPECT_TRUE(show.anyInked(px(kW - 5000), px(1920), 300, px(show.lineHeight())));
    EXPECT_EQ(printPositionFor(p, rec.StoryText[18].At).y, 1560 + 3600);
    PageForm tall(p);
    tall.image("Image14").setHeight(3000);
    ConstellationRecord lastMythRow = rec;
    lastMythRow.StoryText = rec.StoryText.subspan(18, 1);
    player::Set_Proc(tall.form, lastMythRow, StoryFlags{});
    EXPECT_EQ(tall.form.CurrentY(), 3000 + 3600 + tall.lineHeight());
}

// On a 1024 x 768 window every row of these pages ends inside the window:
// a row starts where its run sets the print position, a flowing line at the
// left edge, and runs on for the width of its text in the window's font.
TEST(FantasyRecords, EveryRowEndsInsideA1024By768Window)
{
    constexpr float width = 15360;
    constexpr float height = 11520;
    for (const Page& p : kPages) {
        SCOPED_TRACE(p.number);
        const ConstellationRecord& rec = record(p.number);
        PageForm show(p, width, height);
        expectEveryRowEndsInside(show.form, rec, width);
    }
}

// Draco and Cetus print their notes from the top edge down: the rows keep
// their places on any window height.
TEST(FantasyRecords, DracoAndCetusPrintTheirNotesFromTheTop)
{
    for (int number : {15, 16}) {
        SCOPED_TRACE(number);
        const ConstellationRecord& rec = record(number);
        const std::size_t rows = page(number).astroRows;
        const auto notes = rec.StoryText.last(rows);
        for (std::size_t i = 0; i < rows; ++i) {
            EXPECT_EQ(notes[i].At.XAnchor, player::X_FromRight);
            EXPECT_EQ(notes[i].At.XOffset, 5500);
            EXPECT_EQ(notes[i].At.YAnchor, player::Y_FromTop);
            EXPECT_EQ(notes[i].At.YOffset, 180 * int(i + 1));
        }
        for (float height : {9000.0f, 11520.0f, 16200.0f}) {
            PageForm show(page(number), kW, height);
            player::Set_Proc(show.form, rec, StoryFlags{});
            EXPECT_EQ(show.form.CurrentY(), 180.0f * rows + show.lineHeight()) << height;
            EXPECT_TRUE(show.anyInked(px(kW - 5500), px(360), 300, 12)) << "the heading row";
        }
    }
}

// Centaurus: 48 lines in two figures that share no marker, and notes whose
// empty first row lies below their heading.
TEST(FantasyRecords, CentaurusDrawsTwoFiguresAndPrintsItsRowsOutOfStep)
{
    const ConstellationRecord& rec = record(19);
    std::vector<int> parent(rec.Targets.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int m) {
        while (parent[std::size_t(m)] != m)
            m = parent[std::size_t(m)];
        return m;
    };
    std::map<int, int> degree;
    for (const player::FigureSegment& s : rec.Segments) {
        parent[std::size_t(root(s.MarkerA))] = root(s.MarkerB);
        ++degree[s.MarkerA];
        ++degree[s.MarkerB];
    }
    std::map<int, std::set<int>> figures;
    for (const auto& [m, lines] : degree)
        figures[root(m)].insert(m);
    ASSERT_EQ(figures.size(), 2u);
    std::set<int> first, second;
    for (int m = 0; m <= 26; ++m)
        first.insert(m);
    for (int m = 27; m <= 46; ++m)
        second.insert(m);
    EXPECT_EQ(figures[root(0)], first);
    EXPECT_EQ(figures[root(27)], second);
    for (int m : {47, 48, 49})
        EXPECT_EQ(degree.count(m), 0u) << m;
    EXPECT_EQ(degree[29], 4);

    const auto notes = rec.StoryText.last(12);
    const std::vector<int> offsets{1980, 2160, 1980, 1800, 1620, 1440, 1260, 1080, 900, 720, 540, 360};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].At.XAnchor, player::X_FromRight);
        EXPECT_EQ(notes[i].At.XOffset, 6500);
        EXPECT_EQ(notes[i].At.YAnchor, player::Y_FromBottom);
        EXPECT_EQ(notes[i].At.YOffset, offsets[i]) << "row " << i;
        ASSERT_EQ(notes[i].Lines.size(), 1u);
    }
    EXPECT_STREQ(notes[0].Lines[0], "");
    EXPECT_STREQ(notes[1].Lines[0], "　　《　天文　》");

    PageForm show(page(19));
    player::Set_Proc(show.form, rec, StoryFlags{});
    const int x = px(kW - 6500);
    EXPECT_TRUE(show.anyInked(x, px(kH - 2160), 300, 12)) << "the heading above the first row";
    EXPECT_TRUE(show.anyInked(x, px(kH - 1980), 300, 12)) << "the sub-heading in the first row's place";
    EXPECT_TRUE(show.anyInked(x, px(kH - 360), 300, 12));
    EXPECT_FALSE(show.anyInked(x, px(kH - 180) + 2, 300, 10)) << "nothing at the usual last row";
}

// The story page of 21 is hydrus_Set_Proc: the name in lower case, the
// pictures with the capital, and no marker named.
TEST(FantasyRecords, HydrusIsNamedInLowerCaseAndNamesNoMarker)
{
    const ConstellationRecord& rec = record(21);
    EXPECT_STREQ(rec.Name, "hydrus");
    EXPECT_STREQ(rec.FigurePicture.name, "Hydrus");
    EXPECT_TRUE(rec.MarkerCaptions.empty());
    PageForm show(page(21));
    player::Set_Proc(show.form, rec, StoryFlags{});
    for (int m = 0; m < 5; ++m)
        EXPECT_EQ(show.marker(m).Caption(), QStringLiteral("★")) << m;
}

// Clusters and nebulae are named with a ring, stars with a star; the ringed
// markers stand off the figure lines, but for Centaurus' ω cluster.
TEST(FantasyRecords, ClustersAndNebulaeAreCaptionedWithARing)
{
    const std::set<std::pair<int, int>> ringed{{14, 0}, {14, 2}, {15, 14}, {18, 14},
                                               {19, 9}, {22, 20}, {22, 21}};
    std::set<std::pair<int, int>> found;
    for (const Page& p : kPages) {
        const ConstellationRecord& rec = record(p.number);
        const std::set<int> joined = joinedMarkers(rec);
        for (const player::MarkerCaption& caption : rec.MarkerCaptions) {
            const QString text = QString::fromUtf8(caption.text);
            if (text.startsWith(QStringLiteral("○"))) {
                found.insert({p.number, caption.marker});
                EXPECT_EQ(joined.count(caption.marker) == 1, p.number == 19) << caption.text;
            } else {
                EXPECT_TRUE(text.startsWith(QStringLiteral("★"))) << caption.text;
            }
        }
    }
    EXPECT_EQ(found, ringed);
}

// Perseus, the group's hero, puts its title by the bottom-left ornament: the
// place follows the ornament's size, not the title's.
TEST(FantasyRecords, PerseusPlacesItsTitleByTheBottomLeftOrnament)
{
    const ConstellationRecord& rec = record(22);
    for (const auto& [ornament, titleWidth] : {std::pair{1560.0f, 217}, std::pair{2400.0f, 217},
                                               std::pair{1560.0f, 400}}) {
        SCOPED_TRACE(ornament);
        Page p = page(22);
        p.title.width = titleWidth;
        PageForm show(p);
        show.image("Image15").setWidth(ornament);
        show.image("Image15").setHeight(ornament);
        player::Set_Proc(show.form, rec, StoryFlags{});
        EXPECT_EQ(show.image("T_Perseus").Top(), kH - ornament - ornament / 2);
        EXPECT_EQ(show.image("T_Perseus").Left(), ornament / 2);
    }
}

} // namespace
