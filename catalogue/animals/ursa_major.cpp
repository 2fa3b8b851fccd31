// 23 Ursa Major.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Ursa_Major.
constexpr StarTarget kUrsaMajorTargets[] = {
    {10665, 870},  // 0
    {8565, 1155},  // 1
    {8460, 2055},  // 2
    {9660, 3180},  // 3
    {11175, 3210},  // 4
    {11250, 3660},  // 5
    {4485, 4905},  // 6
    {5790, 5535},  // 7
    {7620, 6345},  // 8
    {7755, 5850},  // 9
    {5550, 7845},  // 10
    {5505, 8580},  // 11
    {5700, 2085},  // 12
    {5985, 3180},  // 13
    {4755, 3765},  // 14
    {4035, 2940},  // 15
    {2445, 2835},  // 16
    {1140, 3255},  // 17
    {180, 3705},  // 18
    {810, 2865},  // 19
    {180, 3015},  // 20
    {8175, 795},  // 21
    {7575, 345},  // 22
};

constexpr FigureSegment kUrsaMajorSegments[] = {
    {0, 1, -250, 0, 250, -50},
    {1, 2, -50, 250, 0, -250},
    {1, 12, -250, 50, 250, -50},
    {0, 2, -250, 150, 250, -50},
    {2, 3, 250, 250, -250, -250},
    {3, 4, 250, 0, -250, 0},
    {3, 5, 250, 100, -250, 0},
    {3, 6, -250, 100, 250, -100},
    {6, 7, 250, 150, -250, -150},
    {7, 8, 250, 150, -250, -150},
    {8, 9, 50, -200, -50, 200},
    {6, 10, 0, 250, 0, -250},
    {6, 14, 50, -250, -50, 250},
    {10, 11, 0, 200, 0, -200},
    {12, 15, -250, 100, 250, -100},
    {12, 13, 50, 250, -50, -250},
    {13, 14, -250, 100, 250, -100},
    {14, 15, -200, -250, 200, 250},
    {15, 16, -250, 0, 250, -50},
    {16, 17, -250, 50, 250, -100},
    {17, 18, -250, 100, 250, -150},
};

// The galaxies first, on unjoined markers by the neck and the tail: marker
// 21 is named twice and keeps the later name, so no marker shows M82.
constexpr MarkerCaption kUrsaMajorCaptions[] = {
    {21, "○M82"},
    {20, "○M81"},
    {21, "○M101"},
    {12, "★ﾄﾞｩﾍﾞ"},
    {13, "★ﾒﾗｸ"},
    {14, "★ﾌｪｸﾀﾞ"},
    {17, "★ﾐｻﾞｰﾙ"},
    {10, "★ｱﾙﾗ･ﾎﾞﾚｱﾘｽ"},
    {11, "★ｱﾙﾗ･ｱｳｽﾄﾗﾘｽ"},
};

constexpr const char* kUrsaMajorMyth[] = {
    "　　　　アルカディアの王女カリストは、月の女神アルテミスに仕える侍女でした。",
    "　　　　明るく美しいカリストは、やがて神々の王ゼウスの目に留まり、ゼウスの子を身ごもりました。",
    "　　　　（ゼウスは、アルテミスの姿に化けてカリストに近づいたと言われています。）",
    "　　　　これを知った神々の女王ヘラは、嫉妬からカリストを熊の姿に変えてしまいました。",
    "　　　　月日が流れ、成長したカリストの子アルカスは、森で一頭の熊に出会いました。",
    "　　　　熊（カリスト）は一目で我が子とわかり、抱きしめようと両手を広げて近づいていきましたが、",
    "　　　　アルカスには、熊が自分に襲いかかってくるようにしか見えませんでした。",
    "　　　　身を守るため、アルカスが熊に矢を放とうとしたその時、ゼウスはアルカスを",
    "　　　　小熊の姿に変え、アルカスが母を殺す罪を犯さずにすむようにしました。",
    "　　　　この熊（カリスト）が、大熊座です。",
};

constexpr const char* kUrsaMajorAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　２等星：ドゥベ、２等星：メラク、２等星：フェクダ",
    "　　　二重星：ミザール、二重星：アルラ・ボレアリス",
    "　　　二重星：アルラ・アウストラリス",
    "　　　　　M81(渦巻き銀河)、M82(不規則銀河)、M101(渦巻き銀河)",
    "　　　　　",
    "　　　この星座には北斗七星があり、ドイツでは「大きな車」、",
    "　　イギリスでは「チャールズの荷車」、中国では「帝車」と呼ばれます。",
    "　　昔の人々は、不思議とこの星の並びに車を思い浮かべたようです。",
    "　　北斗七星の星は、ドゥベ、メラクから順に、貪狼、巨門、禄存、",
    "　　文曲、廉貞、武曲、破軍で、これが七つの星です。",
    "　　ひしゃくの器の四つを「斗魁」、柄の三つを「斗柄」と言います。",
};

constexpr auto kUrsaMajorStory =
    JoinRuns(MythFlow<kUrsaMajorMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 2520, kUrsaMajorAstro));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kUrsaMajorAstro[2], kUrsaMajorAstro[3], kUrsaMajorAstro[4], kUrsaMajorAstro[5],
    kUrsaMajorAstro[6], kUrsaMajorAstro[7], kUrsaMajorAstro[8], kUrsaMajorAstro[9],
    kUrsaMajorAstro[10], kUrsaMajorAstro[11], kUrsaMajorAstro[12], kUrsaMajorAstro[13],
};

constexpr ConstellationRecord kRecord{
    .Number = 23,
    .Name = "Ursa_Major",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Ursa_Major"},
    .TitleImage = {"T_Ursa_Major"},
    .ReducedPicture = {"Ursa_MajorC"},
    .Targets = kUrsaMajorTargets,
    .Segments = kUrsaMajorSegments,
    .MarkerCaptions = kUrsaMajorCaptions,
    // Raised above the bottom-right corner; its Left ends in half a twip.
    .TitlePlacement = Title_BottomRightRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kUrsaMajorStory,
    .NotesMyth = kUrsaMajorMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* ursaMajor()
{
    return &kRecord;
}

} // namespace catalogue::records
