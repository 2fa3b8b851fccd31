// 28 Ursa Minor.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Ursa_Minor.
constexpr StarTarget kUrsaMinorTargets[] = {
    {585, 6540},  // 0
    {1965, 5970},  // 1
    {3120, 5040},  // 2
    {3600, 3975},  // 3
    {4980, 4350},  // 4
    {5310, 2355},  // 5
    {4020, 2430},  // 6
    {3480, 2550},  // 7
};

constexpr FigureSegment kUrsaMinorSegments[] = {
    {0, 1, 200, -100, -200, 100},
    {1, 2, 200, -170, -200, 200},
    {2, 3, 100, -200, -100, 200},
    {3, 4, 200, 50, -200, -50},
    {4, 5, 50, -200, -50, 200},
    {5, 6, -200, -20, 200, 20},
    {6, 7, -200, 30, 200, -40},
};

constexpr MarkerCaption kUrsaMinorCaptions[] = {
    {0, "★ﾎﾟﾗﾘｽ(北極星)"},
    {5, "★ﾌｪﾙｶﾄﾞ"},
    {6, "★ｺｶﾌﾞ"},
};

constexpr const char* kUrsaMinorMyth[] = {
    "　　　　アルカディアの王女カリストは、月の女神アルテミスの侍女（お付きの者）でした。",
    "　　　　明るく美しいカリストは、やがて神々の王ゼウスの目に留まり、ゼウスの子を身ごもりました。",
    "　　　　（ゼウスは、アルテミスの姿に化けてカリストに近づいたと言われています。）",
    "　　　　これを知った神々の女王ヘラは、嫉妬からカリストを熊の姿に変えてしまいました。",
    "　　　　月日が流れ、成長した子のアルカスは、森で一頭の熊に出会いました。",
    "　　　　熊（カリスト）は一目で我が子とわかり、抱きしめようと、両手を広げて近づいていきました。",
    "　　　　しかし、アルカスには、熊が自分に襲いかかってくるようにしか見えませんでした。",
    "　　　　身を守るため、アルカスが熊に矢を放とうとしたその時、神々の王ゼウスは、",
    "　　　　アルカスを小熊の姿に変え、アルカスは母を殺す罪を犯さずにすみました。",
    "　　　　この小熊（アルカス）が、小熊座です。",
};

constexpr const char* kUrsaMinorAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　２等星：ポラリス（北極星）、２等星：コカブ",
    "　　　３等星：フェルカド",
    rows::Spacer,
    "　　　北極星を持つ星座として、一年中、北の空に見ることができます。",
    "　　大熊座の北斗七星のように、小さなひしゃくの形をしています。",
    "　　北斗七星を「大びしゃく」、小熊座を「小びしゃく」と呼びます。",
    "　　北極星は、北の方角を知ることのできる重要な星です。",
    "　　（実は北極星は、天の北極から１°弱ずれています。）",
    "　　１°弱ずれているとはいえ、船乗りや旅人たちは、",
    "　　北の方角を知る目印として、この星を頼りにしてきました。",
    "　　和名は、「北の一つ星」「心星」「方角星」「目当て星」など、たくさんあります。",
};

// After its last row the page moves the print position to where one more
// row would stand, and prints nothing there.
constexpr auto kUrsaMinorStory =
    JoinRuns(MythFlow<kUrsaMinorMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 2700, kUrsaMinorAstro),
             Row(At(X_FromRight, 6500, Y_FromBottom, 180)));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kUrsaMinorAstro[2], kUrsaMinorAstro[3], kUrsaMinorAstro[4], kUrsaMinorAstro[5],
    kUrsaMinorAstro[6], kUrsaMinorAstro[7], kUrsaMinorAstro[8], kUrsaMinorAstro[9],
    kUrsaMinorAstro[10], kUrsaMinorAstro[11], kUrsaMinorAstro[12], kUrsaMinorAstro[13],
};

constexpr ConstellationRecord kRecord{
    .Number = 28,
    .Name = "Ursa_Minor",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Ursa_Minor"},
    .TitleImage = {"T_Ursa_Minor"},
    .ReducedPicture = {"Ursa_MinorC"},
    .Targets = kUrsaMinorTargets,
    .Segments = kUrsaMinorSegments,
    .MarkerCaptions = kUrsaMinorCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kUrsaMinorStory,
    .NotesMyth = kUrsaMinorMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* ursaMinor()
{
    return &kRecord;
}

} // namespace catalogue::records
