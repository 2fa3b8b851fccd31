// 39 Bootes.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred
// Bootes picture.
constexpr StarTarget kBootesTargets[] = {
    {2505, 660},  // 0
    {2130, 1770},  // 1
    {2040, 3420},  // 2
    {1710, 5580},  // 3
    {795, 5250},  // 4
    {225, 5895},  // 5
    {2340, 6465},  // 6
    {1950, 7500},  // 7
    {3015, 3285},  // 8
    {4230, 2205},  // 9
    {3750, 1155},  // 10
    {5460, 1575},  // 11
    {6255, 735},  // 12
    {2535, 3225},  // 13
    {1155, 4155},  // 14
    {6900, 1125},  // 15
    {8955, 1125},  // 16
    {7320, 2640},  // 17
    {5535, 5190},  // 18
    {8355, 3645},  // 19
    {9300, 3015},  // 20
};

constexpr FigureSegment kBootesSegments[] = {
    {0, 1, -50, 200, 50, -200},
    {1, 2, -10, 200, 10, -200},
    {2, 3, -10, 200, 10, -200},
    {3, 4, -200, -100, 200, 100},
    {4, 5, -200, 200, 150, -200},
    {3, 6, 200, 200, -150, -200},
    {6, 7, -100, 200, 100, -200},
    {3, 8, 200, -200, -100, 200},
    {8, 9, 200, -200, -200, 200},
    {9, 10, -100, -200, 100, 200},
    {9, 11, 200, -150, -200, 150},
    {11, 12, 200, -200, -200, 200},
    {10, 1, -200, 70, 200, -100},
    {19, 20, 200, -150, -200, 150},
};

constexpr MarkerCaption kBootesCaptions[] = {
    {2, "★ﾌﾟﾙｹﾘﾏ"},
    {3, "★ｱﾙｸﾄｩﾙｽ"},
    {9, "★ｾｷﾞﾇｽ"},
    {10, "★ﾈﾙｶ"},
    {15, "○M51"},
    {16, "○M106"},
    {17, "○M63"},
    {18, "○M3"},
    {19, "★ｺﾙ･ｶﾛﾘ"},
};

constexpr const char* kBootesMyth[] = {
    "　　　　アルカディアの王女カリストは、月と狩りの女神アルテミスにつき従う侍女でした。",
    "　　　　明るく美しいカリストは、アルテミスの姿に化けた、神々の王ゼウスに愛され、",
    "　　　　ゼウスの子を身ごもった彼女は、アルテミスのもとから離れて、アルカスを産みました。",
    "　　　　これを知った神々の女王ヘラは、嫉妬からカリストを熊の姿に変えてしまいました。",
    "　　　　やがて、成長したアルカスは、森で一頭の熊に出会いました。",
    "　　　　このアルカスが、牛飼いです。",
    "　　　　牛飼いは、二匹の猟犬（猟犬座）を連れた姿で描かれることが",
    "　　　　多いのですが、この二匹の猟犬は、はじめは大熊座の",
    "　　　　星の一部とされていました。",
    "　　　　１７世紀の終わりに、独立した星座になりました。",
};

// The notes end one row above the bottom row, which only takes the print
// position.
constexpr const char* kBootesAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　１等星：アルクトゥルス、３等星：ネカル、３等星：セギヌス",
    "　　　３等星：プルケリマ",
    "　　　３等星：コル・カロリ",
    "　　　M3(球状星団)、M51(渦巻き銀座)、M63(渦巻き銀座)、M106(渦巻き銀座)",
    rows::Spacer,
    "　　　牛飼座は、祝いの品に添える「熨斗」の形です。",
    "　　アルクトゥルス（熊の番人）は、麦刈りの頃、頭上に輝く橙色の星です。",
    "　　そのため、和名では「麦星」や「五月雨星」と呼ばれます。",
    "　　乙女座のスピカ、獅子座のデネボラ、アルクトゥルスの三つは「春の大三角」と",
    "　　呼ばれます。",
    "　　",
    "　　　猟犬座のコル・カロリと大三角が作る菱形は「春のダイヤモンド」と呼ばれ",
    "　　親しまれています。",
    NoLine,
};

constexpr auto kBootesStory =
    JoinRuns(MythFlow<kBootesMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 3060, kBootesAstro));

// The notes the settings dialog lists for Bootes: the page's lines, with
// the hunting dogs told in rows of their own.

constexpr const char* kNotesMyth[] = {
    kBootesMyth[0],
    kBootesMyth[1],
    kBootesMyth[2],
    kBootesMyth[3],
    kBootesMyth[4],
    kBootesMyth[5],
    "　　　　牛飼いは、二匹の猟犬（猟犬座）を連れた姿で描かれることが多いですが、",
    "　　　　この猟犬は、はじめは大熊座の一部とされていて、",
    "　　　　１７世紀の終わりごろに、独立した星座になりました。",
};

constexpr const char* kNotesAstronomy[] = {
    kBootesAstro[2],
    kBootesAstro[3],
    kBootesAstro[4],
    kBootesAstro[5],
    kBootesAstro[6],
    kBootesAstro[7],
    kBootesAstro[8],
    kBootesAstro[9],
    kBootesAstro[10],
    kBootesAstro[11],
    kBootesAstro[12],
    kBootesAstro[13],
    kBootesAstro[14],
    kBootesAstro[15],
};

constexpr ConstellationRecord kRecord{
    .Number = 39,
    .Name = "Bootes",
    .Group = Group_Person,
    .IsHero = false,
    .FigurePicture = {"Bootes"},
    .TitleImage = {"T_Bootes"},
    .ReducedPicture = {"BootesC"},
    .Targets = kBootesTargets,
    .Segments = kBootesSegments,
    .MarkerCaptions = kBootesCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kBootesStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* bootes()
{
    return &kRecord;
}

} // namespace catalogue::records
