// 18 Pegasus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Pegasus.
constexpr StarTarget kPegasusTargets[] = {
    {6975, 150},  // 0
    {5310, 1365},  // 1
    {3390, 1875},  // 2
    {480, 1530},  // 3
    {585, 4125},  // 4
    {4035, 3915},  // 5
    {5280, 4605},  // 6
    {5625, 4890},  // 7
    {7575, 5580},  // 8
    {8460, 4890},  // 9
    {5160, 2340},  // 10
    {5850, 2460},  // 11
    {7110, 1875},  // 12
    {7950, 1275},  // 13
    {9240, 4545},  // 14
    {10020, 5340},  // 15
    {10470, 4845},  // 16
    {10830, 4905},  // 17
    {10620, 5580},  // 18
};

constexpr FigureSegment kPegasusSegments[] = {
    {0, 1, -200, 150, 200, -150},
    {1, 2, -200, 70, 200, -70},
    {2, 3, -250, 0, 250, 0},
    {3, 4, 0, 250, 0, -250},
    {4, 5, 250, 0, -250, 0},
    {5, 6, 200, 100, -200, -100},
    {6, 7, 150, 150, -150, -150},
    {7, 8, 200, 100, -250, -50},
    {8, 9, 200, -150, -200, 150},
    {2, 5, 50, 250, -50, -250},
    {2, 10, 250, 50, -250, -50},
    {10, 11, 200, 30, -200, -30},
    {11, 12, 200, -100, -200, 100},
    {12, 13, 200, -130, -200, 130},
};

constexpr MarkerCaption kPegasusCaptions[] = {
    {5, "★ﾏﾙｶﾌﾞ"},
    {2, "★ｼｪｱﾄ"},
    {3, "★ｱﾝﾄﾞﾛﾒﾀﾞ座(ｱﾙﾌｪﾗｯﾂ)"},
    {4, "★ｱﾙｹﾞﾆﾌﾞ"},
    {14, "○NGC7078"},
};

constexpr const char* kPegasusMyth[] = {
    "　　　　翼を持つ天馬ペガサスが、この星座です。",
    "　　　　昔、英雄ペルセウスが怪物メドゥーサの首を切り落としました。",
    "　　　　すると、首からあふれた血の中から、「ペガサス」が生まれました。",
    "　　　　ペガサスはペルセウスを背に乗せて故郷へ向かい、",
    "　　　　途中、海の怪物に襲われた王女を救う手助けもしました。",
    "　　　　その後オリンポスに住み、神々の王ゼウスの馬となりました。",
    "　　　　",
    "　　　　時が流れ、ペガサスはコリントスの英雄ベレロフォンと",
    "　　　　出会いました。女神アテナの黄金の手綱で天馬を手なずけた",
    "　　　　英雄は、空から、怪物キマイラを退治しました。",
    "　　　　しかし、手柄を重ねたベレロフォンは、すっかり思い上がり、",
    "　　　　天馬に乗って、神々の住むオリンポスへ昇ろうとしました。",
    "　　　　ゼウスは怒り、「アブ」を放って、ペガサスをチクリと刺させました。",
    "　　　　驚いたペガサスが暴れ、ベレロフォンを地上へ振り落としました。",
    "　　　　こうして、天馬は、ゆっくり、ゆっくりと空を昇り、星座となりました。",
    "　　　　また、ペガサスには翼のない弟の馬がいて、伝令神ヘルメスから",
    "　　　　双子座のカストルに贈られた、この弟の馬が、",
    "　　　　すぐ隣の小馬座になりました。",
};

constexpr const char* kPegasusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　２等星：マルカブ、シェアト、アルゲニブ",
    "　　　M15(球状星団",
    "　　",
    "　　　胴体の四つの星は、「秋の四辺形」と呼ばれ、",
    "　　　日本では「ますがた星（桝形星）」と呼ばれます。",
    "　　　四辺形の西の辺の、シェアトとマルカブを結んだ",
    "　　　線を、北へ延ばしていくと、やがて北極星にたどり着きます。",
    "　　　馬の鼻先の近くには、６等級の球状星団M15があります。",
    "　　",
    "　　　ペガサスの鼻の先のそばにある、暗い小馬座は、",
    "　　　４等星より明るい星がないので、よく探してください。",
};

// The myth hangs in a column below the title, 5000 twips left of the right
// edge, its heading 360 twips below the top-right ornament; nothing is
// printed at the top left.
constexpr auto kPegasusStory =
    JoinRuns(MythRows(X_FromRight, 5000, Y_BelowTopRight, 360, kPegasusMyth),
             AstroRows(X_FromRight, 5500, Y_FromBottom, 2520, kPegasusAstro));

// The notes the settings dialog lists for Pegasus: the page's myth rows, and
// its astronomy rows from the heading on.

constexpr const char* kNotesAstronomy[] = {
    kPegasusAstro[2],
    kPegasusAstro[3],
    kPegasusAstro[4],
    kPegasusAstro[5],
    kPegasusAstro[6],
    kPegasusAstro[7],
    kPegasusAstro[8],
    kPegasusAstro[9],
    kPegasusAstro[10],
    kPegasusAstro[11],
    kPegasusAstro[12],
    kPegasusAstro[13],
};

constexpr ConstellationRecord kRecord{
    .Number = 18,
    .Name = "Pegasus",
    .Group = Group_Fantasy,
    .IsHero = false,
    .FigurePicture = {"Pegasus"},
    .TitleImage = {"T_Pegasus"},
    .ReducedPicture = {"PegasusC"},
    .Targets = kPegasusTargets,
    .Segments = kPegasusSegments,
    .MarkerCaptions = kPegasusCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kPegasusStory,
    .NotesMyth = kPegasusMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* pegasus()
{
    return &kRecord;
}

} // namespace catalogue::records
