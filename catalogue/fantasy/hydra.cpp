// 20 Hydra.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Hydra.
constexpr StarTarget kHydraTargets[] = {
    {375, 6765},  // 0
    {2235, 5340},  // 1
    {2760, 5265},  // 2
    {4575, 6705},  // 3
    {5130, 6540},  // 4
    {7035, 5445},  // 5
    {8010, 6090},  // 6
    {8490, 5070},  // 7
    {9435, 5220},  // 8
    {9645, 3930},  // 9
    {9165, 2730},  // 10
    {10230, 2055},  // 11
    {11340, 1395},  // 12
    {11985, 1350},  // 13
    {12540, 2025},  // 14
    {11760, 2370},  // 15
};

constexpr FigureSegment kHydraSegments[] = {
    {0, 1, 200, -100, -200, 100},
    {1, 2, 200, -30, -200, 30},
    {2, 3, 200, 100, -200, -100},
    {3, 4, 200, -50, -200, 50},
    {4, 5, 200, -100, -200, 100},
    {5, 6, 200, 100, -200, -100},
    {6, 7, 100, -150, -100, 150},
    {7, 8, 200, 0, -200, 0},
    {8, 9, 50, -200, -50, 200},
    {9, 10, -50, -200, 50, 200},
    {10, 11, 200, -150, -200, 100},
    {11, 12, 200, -150, -200, 100},
    {12, 13, 200, 0, -200, 0},
    {13, 14, 200, 200, -150, -200},
    {12, 15, 100, 200, -100, -200},
};

constexpr MarkerCaption kHydraCaptions[] = {
    {9, "★ｱﾙﾌｧﾙﾄﾞ"},
};

constexpr const char* kHydraMyth[] = {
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
};

constexpr const char* kHydraAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    "　　　２等星：アルファルド",
    "　　　M68(球状星団）、M83(渦巻き銀河)",
    rows::Spacer,
    "　　　全天８８星座で最大の星座です。長さは、盟友の「蟹座」から",
    "　　　天秤座まで続いています。",
    "　　　アルファルドは、太陽の２００倍の輝きを放っています。",
    "　　　また、別名を「コル・ヒドレ（蛇の心臓）」といいます。",
};

constexpr auto kHydraStory =
    JoinRuns(MythFlow<kHydraMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kHydraAstro));

// The notes the settings dialog lists for Hydra: the page's myth, and its
// astronomy rows from the heading on with a remark of their own on Alphard.

constexpr const char* kNotesAstronomy[] = {
    kHydraAstro[2],
    kHydraAstro[3],
    kHydraAstro[4],
    kHydraAstro[5],
    kHydraAstro[6],
    kHydraAstro[7],
    "　　　アルファルドは「孤独なもの」という意味で、周りに明るい星がありません。",
    kHydraAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 20,
    .Name = "Hydra",
    .Group = Group_Fantasy,
    .IsHero = false,
    .FigurePicture = {"Hydra"},
    .TitleImage = {"T_Hydra"},
    .ReducedPicture = {"HydraC"},
    .Targets = kHydraTargets,
    .Segments = kHydraSegments,
    .MarkerCaptions = kHydraCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kHydraStory,
    .NotesMyth = kHydraMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* hydra()
{
    return &kRecord;
}

} // namespace catalogue::records
