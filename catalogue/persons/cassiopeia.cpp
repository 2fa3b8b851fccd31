// 36 Cassiopeia.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred
// Cassiopeia picture.
constexpr StarTarget kCassiopeiaTargets[] = {
    {1350, 2850},  // 0
    {3960, 4185},  // 1
    {5970, 2970},  // 2
    {8010, 4275},  // 3
    {9870, 1845},  // 4
    {9585, 5625},  // 5
    {6810, 4185},  // 6
    {6840, 1290},  // 7
    {3180, 4275},  // 8
};

constexpr FigureSegment kCassiopeiaSegments[] = {
    {0, 1, 200, 100, -200, -100},
    {1, 2, 200, -100, -200, 100},
    {2, 3, 200, 100, -200, -100},
    {3, 4, 200, -250, -200, 250},
    {3, 5, 200, 200, -200, -200},
};

constexpr MarkerCaption kCassiopeiaCaptions[] = {
    {3, "★ｼｪﾀﾞﾙ"},
    {4, "★ｶﾌ"},
    {8, "○NGC581"},
};

constexpr const char* kCassiopeiaMyth[] = {
    "　　　　エチオピアの王妃カシオペヤが、このカシオペヤ座です。",
    "　　　　ケフェウス王と王妃の間には、アンドロメダという美しい王女がいました。",
    "　　　　王妃は、娘の美しさを自慢するあまり、",
    "　　　　「娘は海のニンフ達よりも美しい。」と人々の前で言ってしまいました。",
    "　　　　神々はこの傲慢を許さず、侮辱されたニンフ達は、",
    "　　　　海の神ポセイドンに、怪物を使ってエチオピアを海に沈めるよう願い出ました。",
    "　　　　ポセイドンは、その願いを聞き入れ、海の怪物を放ちました。",
    "　　　　一方、ケフェウス王は、神託によって、",
    "　　　　「王女を怪物の生贄に捧げれば国は救われる。」と告げられていました。",
    "　　　　王妃は深く悔やんで神々に許しを請いましたが、聞き入れられませんでした。",
    "　　　　王はこの条件を受け入れ、",
    "　　　　王女アンドロメダを生贄として差し出しました。",
    "　　　　カシオペヤは、不用意な一言で、",
    "　　　　国と娘を危険にさらした女性として語り継がれています。",
    "　　　　王女と国が英雄ペルセウスに救われた後は、",
    "　　　　おごることなく暮らしたと言われています。",
};

constexpr const char* kCassiopeiaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　２等星：シェダル、カフ",
    "　　　M130(散開星団)",
    rows::Spacer,
    "　　　五つの星が描く「W」で知られる、秋の星座です。",
    "　　　北極星の上では「M」、下では「W」に見えるので、",
    "　　　日本では「山形星」や「錨星」と呼ばれます。",
    "　　　この「W」または「M」を見つけることが、北極星を",
    "　　　見つける最も効率の良い方法です。",
};

constexpr auto kCassiopeiaStory =
    JoinRuns(MythFlow<kCassiopeiaMyth>(),
             AstroRows(X_FromRight, 5500, Y_FromBottom, 1980, kCassiopeiaAstro));

// The notes the settings dialog lists for Cassiopeia: the page's lines with
// a few rows of their own.

constexpr const char* kNotesMyth[] = {
    kCassiopeiaMyth[0],
    kCassiopeiaMyth[1],
    kCassiopeiaMyth[2],
    kCassiopeiaMyth[3],
    kCassiopeiaMyth[4],
    kCassiopeiaMyth[5],
    kCassiopeiaMyth[6],
    "　　　　怪物は海岸を荒らし、人々は恐れおののきました。",
    kCassiopeiaMyth[7],
    kCassiopeiaMyth[8],
    "　　　　王妃は自分の言葉を深く悔やみ、神々に許しを請いましたが、",
    "　　　　その願いは聞き入れられませんでした。",
    kCassiopeiaMyth[10],
    kCassiopeiaMyth[11],
    kCassiopeiaMyth[12],
    kCassiopeiaMyth[13],
    kCassiopeiaMyth[14],
    kCassiopeiaMyth[15],
    "　　　　一説には、ポセイドンは罰として、カシオペヤを椅子に縛り付けて天に上げ、",
    "　　　　一年の半分を逆さまの姿で過ごさせているとも言われています。",
};

constexpr const char* kNotesAstronomy[] = {
    kCassiopeiaAstro[2],
    kCassiopeiaAstro[3],
    kCassiopeiaAstro[4],
    kCassiopeiaAstro[5],
    kCassiopeiaAstro[6],
    kCassiopeiaAstro[7],
    kCassiopeiaAstro[8],
    kCassiopeiaAstro[9],
    kCassiopeiaAstro[10],
};

constexpr ConstellationRecord kRecord{
    .Number = 36,
    .Name = "Cassiopeia",
    .Group = Group_Person,
    .IsHero = false,
    .FigurePicture = {"Cassiopeia"},
    .TitleImage = {"T_Cassiopeia"},
    .ReducedPicture = {"CassiopeiaC"},
    .Targets = kCassiopeiaTargets,
    .Segments = kCassiopeiaSegments,
    .MarkerCaptions = kCassiopeiaCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCassiopeiaStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* cassiopeia()
{
    return &kRecord;
}

} // namespace catalogue::records
