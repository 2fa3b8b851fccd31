// 35 Andromeda.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred
// Andromeda picture.
constexpr StarTarget kAndromedaTargets[] = {
    {9810, 1260},  // 0
    {9495, 1575},  // 1
    {9675, 1905},  // 2
    {8085, 3240},  // 3
    {7155, 5220},  // 4
    {7080, 6435},  // 5
    {10200, 6330},  // 6
    {8325, 8400},  // 7
    {5565, 5865},  // 8
    {3960, 3825},  // 9
    {1635, 3105},  // 10
    {5415, 4455},  // 11
    {5250, 3360},  // 12
    {4425, 2415},  // 13
    {2880, 1590},  // 14
    {6240, 3480},  // 15
};

constexpr FigureSegment kAndromedaSegments[] = {
    {0, 1, -150, 150, 150, -150},
    {1, 2, 100, 150, -100, -150},
    {2, 3, -200, 200, 200, -200},
    {3, 4, -100, 200, 100, -200},
    {4, 5, -20, 200, 20, -200},
    {5, 6, 250, 0, -250, 0},
    {5, 7, 100, 200, -100, -200},
    {5, 8, -250, -70, 250, 70},
    {8, 9, -150, -200, 150, 200},
    {9, 10, -250, -100, 250, 100},
    {8, 11, -20, -200, 20, 200},
    {11, 12, -20, -200, 20, 200},
    {12, 13, -150, -200, 150, 200},
    {13, 14, -200, -150, 200, 150},
};

constexpr MarkerCaption kAndromedaCaptions[] = {
    {6, "★ｱﾙﾌｪﾗｯﾂ"},
    {8, "★ﾐﾗｸ"},
    {10, "★ｱﾙﾏｸ"},
    {15, "○ｱﾝﾄﾞﾛﾒﾀﾞ銀河"},
};

// The myth stands in rows above the bottom ornaments at the left edge,
// heading first; the notes flow from the top-left corner.
constexpr const char* kAndromedaMyth[] = {
    "　　　　エチオピアのケフェウス王とカシオペヤ王妃の間には、",
    "　　　　アンドロメダという美しい王女がいました。",
    "　　　　王妃カシオペヤは、娘の美しさを自慢するあまり、",
    "　　　　「娘は海のニンフ達よりも美しい。」と、",
    "　　　　人々の前で言ってしまいました。",
    "　　　　これに神々は怒り、侮辱されたニンフ達は、",
    "　　　　海の神ポセイドンに、怪物を使って",
    "　　　　エチオピアの国を海に沈めるよう願い出ました。",
    "　　　　ポセイドンは、その願いを聞き入れ、海の怪物を放ちました。",
    "　　　　一方、ケフェウス王は、神託によって、",
    "　　　　「王女アンドロメダを怪物の生贄に捧げれば、",
    "　　　　国は救われる。」と告げられていました。",
    "　　　　王は悩んだ末に、この条件を受け入れ、",
    "　　　　アンドロメダを海辺の岩に鎖でつなぎ、生贄として捧げました。",
    "　　　　こうして生贄に捧げられた王女が、このアンドロメダ座です。",
    "　　　　その後は有名な話で、メドゥーサを退治した帰りの英雄ペルセウスが、",
    "　　　　天馬ペガサスに乗って通りかかり、間一髪で王女を救い出して、",
    "　　　　アンドロメダを妻に迎えました。",
};

constexpr const char* kAndromedaAstro[] = {
    "　　　　《　天文　》",
    "　　　　代表的な星、星団、星雲",
    "　　　２等星：アルフェラッツ、ミラク",
    "　　　変光星(２～５等星)：アルマク",
    "　　　M31(渦巻き銀河(アンドロメダ銀河))",
    rows::Spacer,
    "　　　この星座には、有名なアンドロメダ銀河（M31）があります。",
    "　　　アンドロメダの頭に輝くアルフェラッツは、ペガサス座の四辺形を作る",
    "　　　星の一つとしても数えられます。",
    "　　　アルフェラッツとは「馬のへそ」という意味です。",
    "　　　アルフェラッツ、ミラク、アルマクと、ほぼ一直線に並ぶ星の列が、",
    "　　　升に盛った穀物をならす棒「斗掻き（とかき）」に似ていることから、",
    "　　　日本では「斗掻き星（とかきぼし）」と呼ばれています。",
};

constexpr auto kAndromedaStory =
    JoinRuns(MythRows(X_FromLeft, 1, Y_AboveBottom, 3420, kAndromedaMyth),
             AstroFlow<kAndromedaAstro>());

// The notes the settings dialog lists for Andromeda: the page's myth, and
// its astronomy lines under the dialog's own heading.

constexpr const char* kNotesAstronomy[] = {
    rows::StarsHeader,
    kAndromedaAstro[2],
    kAndromedaAstro[3],
    kAndromedaAstro[4],
    kAndromedaAstro[5],
    kAndromedaAstro[6],
    kAndromedaAstro[7],
    kAndromedaAstro[8],
    kAndromedaAstro[9],
    kAndromedaAstro[10],
    kAndromedaAstro[11],
    kAndromedaAstro[12],
};

constexpr ConstellationRecord kRecord{
    .Number = 35,
    .Name = "Andromeda",
    .Group = Group_Person,
    .IsHero = false,
    .FigurePicture = {"Andromeda"},
    .TitleImage = {"T_Andromeda"},
    .ReducedPicture = {"AndromedaC"},
    .Targets = kAndromedaTargets,
    .Segments = kAndromedaSegments,
    .MarkerCaptions = kAndromedaCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kAndromedaStory,
    .NotesMyth = kAndromedaMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* andromeda()
{
    return &kRecord;
}

} // namespace catalogue::records
