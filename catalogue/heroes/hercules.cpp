// 13 Hercules.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image18.
constexpr StarTarget kHerculesTargets[] = {
    {4575, 750},  // 0
    {3765, 600},  // 1
    {3585, 1710},  // 2
    {2355, 2100},  // 3
    {1305, 1515},  // 4
    {3660, 2400},  // 5
    {2820, 2970},  // 6
    {1320, 3135},  // 7
    {3930, 2880},  // 8
    {4425, 3450},  // 9
    {5565, 4245},  // 10
    {6225, 4560},  // 11
    {3570, 3795},  // 12
    {3735, 4740},  // 13
    {4890, 6345},  // 14
    {3195, 4770},  // 15
    {2565, 4875},  // 16
    {2100, 4770},  // 17
    {1680, 5070},  // 18
    {2265, 6330},  // 19
    {1545, 6510},  // 20
    {1200, 7185},  // 21
    {1125, 7770},  // 22
    {2250, 4185},  // 23
};

constexpr FigureSegment kHerculesSegments[] = {
    {0, 1, -200, -70, 150, 20},
    {1, 2, -50, 150, 0, -200},
    {2, 5, 0, 200, -10, -200},
    {4, 7, 0, 200, 10, -200},
    {5, 6, -150, 100, 150, -100},
    {5, 8, 100, 150, -100, -200},
    {6, 7, -200, 50, 200, 0},
    {6, 12, 200, 200, -150, -200},
    {8, 9, 100, 200, -200, -200},
    {9, 10, 150, 150, -150, -150},
    {10, 11, 200, 100, -200, -100},
    {10, 13, -200, 50, 200, -50},
    {12, 13, 50, 200, -50, -200},
    {13, 14, 100, 200, -100, -200},
    {13, 15, -200, 0, 200, 0},
    {15, 16, -200, 0, 200, -50},
    {16, 17, -200, -50, 200, 50},
    {17, 18, -200, 100, 100, -150},
    {18, 20, -50, 200, 0, -200},
    {19, 20, -200, 0, 200, -60},
    {20, 21, -110, 200, 50, -200},
    {21, 22, -50, 200, 0, -200},
};

constexpr MarkerCaption kHerculesCaptions[] = {
    {3, "○M92"},
    {8, "○M13"},
    {14, "★ﾗｽ･ｱﾙｹﾞﾃｨ"},
    {10, "★ｺﾙﾈﾌｫﾛｽ"},
};

// Lines 9-19 list the labours numbered as the page shows them: there is no
// entry 8 (the notes below give it).
constexpr const char* kHerculesMyth[] = {
    "　　　　ギリシャ神話中、最大最強の英雄",
    "　　　　ヘラクレスの姿が、この星座です。",
    "　　　　ヘラクレスは、神々の王ゼウスと",
    "　　　　人間の王女アルクメネの子です。",
    "　　　　ゼウスはこの子を、人間たちの王に",
    "　　　　するつもりでしたが、神々の女王で",
    "　　　　ゼウスの妻ヘラの嫉妬に阻まれて、",
    "　　　　「十二の難事」に挑むことになりました。",
    "　　　　　１．ネメアの森の人食いライオン退治",
    "　　　　　２．怪物ヒュドラ退治",
    "　　　　　３．ケリュネイアの鹿の生け捕り",
    "　　　　　４．エリュマントスの猪の生け捕り",
    "　　　　　５．アウゲイアス王の牛小屋の掃除",
    "　　　　　６．ステュンファロスの怪鳥退治",
    "　　　　　７．クレタの牡牛の生け捕り",
    "　　　　　９．アマゾンの女王ヒッポリュテの帯の奪取",
    "　　　　　１０．ヘスペリデスの園の黄金のリンゴの奪取",
    "　　　　　１１．怪物ゲリュオンの牛の生け捕り",
    "　　　　　１２．冥界の番犬ケルベロスの生け捕り",
    "　　　　難事を終えた後も、ヘラの嫉妬は止まず、",
    "　　　　人間である限り、彼の苦難は続きました。",
    "　　　　しかし、人間の心を深く知り、神々の試練を",
    "　　　　全て乗り越えた彼は、死後オリンポスの神となり、",
    "　　　　それからはヘラの義理の息子となりました。",
    "　　　　（ギリシャ神話でのヘラの役割は、",
    "　　　　　自然の脅威のようなものです。）",
};

constexpr const char* kHerculesAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　３等星：ラス・アルゲティ、コルネフォロス",
    "　　　M13(球状星団)、M92(球状星団)",
    "　　",
    "　　ヘラクレスの頭に輝く星ラス・アルゲティ（ひざまずく者の頭）は、",
    "　　数十日から百数十日の周期で、約３等から４等に明るさを変えます。",
    "　　ヘラクレスの腰のあたりの球状星団M13は、肉眼ではかすかな星のように",
    "　　見えますが、双眼鏡ではぼんやりと広がります。M92も同様です。",
    "　　M92は、ヘラクレスの足の付け根辺りに見えます。",
};

// The astronomy rows hang from the top of the window, 180 twips apart; the
// title stands at the bottom right, against the bottom-right ornament.
constexpr auto kHerculesStory =
    JoinRuns(MythFlow<kHerculesMyth>(), AstroRows(X_FromRight, 5500, Y_FromTop, 180, kHerculesAstro));

// The notes the settings dialog lists for Hercules; rows that the story page
// prints as well are taken from its arrays.

constexpr const char* kNotesMyth[] = {
    "　　　　ギリシャ神話中最大最強の英雄ヘラクレスが、この星座です。",
    "　　　　ヘラクレスは、神々の王ゼウスと人間の王女アルクメネの間に生まれました。",
    "　　　　ゼウスはこの子を人間の王にするつもりでしたが、妻ヘラの嫉妬に阻まれました。",
    "　　　　神々の女王ヘラの嫉妬は続き、ヘラクレスは「十二の難事」に挑むことになりました。",
    kHerculesMyth[8],
    kHerculesMyth[9],
    kHerculesMyth[10],
    kHerculesMyth[11],
    kHerculesMyth[12],
    kHerculesMyth[13],
    kHerculesMyth[14],
    "　　　　　８．ディオメデス王の人食い馬の生け捕り",
    kHerculesMyth[15],
    kHerculesMyth[16],
    kHerculesMyth[17],
    kHerculesMyth[18],
    "　　　　難事を終えた後もヘラの嫉妬は止まず、その苦難は人間である限り続きました。",
    "　　　　神々の試練を全て乗り越えたヘラクレスは、死後、オリンポスの神に迎えられ、",
    "　　　　ヘラとも和解して、その義理の息子となりました。",
};

constexpr const char* kNotesAstronomy[] = {
    kHerculesAstro[2],
    kHerculesAstro[3],
    kHerculesAstro[4],
    kHerculesAstro[5],
    kHerculesAstro[6],
    kHerculesAstro[7],
    kHerculesAstro[8],
    kHerculesAstro[9],
    kHerculesAstro[10],
};

constexpr ConstellationRecord kRecord{
    .Number = 13,
    .Name = "Hercules",
    .Group = Group_Zodiac,
    .IsHero = true,
    .FigurePicture = {"Image18"},
    .TitleImage = {"T_Hercules"},
    .ReducedPicture = {"hercules"},
    .Targets = kHerculesTargets,
    .Segments = kHerculesSegments,
    .MarkerCaptions = kHerculesCaptions,
    .TitlePlacement = Title_BottomRight,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kHerculesStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* hercules()
{
    return &kRecord;
}

} // namespace catalogue::records
