// 15 Draco.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred draco.
constexpr StarTarget kDracoTargets[] = {
    {7440, 6480},  // 0
    {7800, 6375},  // 1
    {8205, 7215},  // 2
    {7365, 7095},  // 3
    {4590, 7590},  // 4
    {3765, 7680},  // 5
    {3795, 6570},  // 6
    {4740, 4995},  // 7
    {5400, 3630},  // 8
    {5205, 2430},  // 9
    {4410, 1860},  // 10
    {2655, 1590},  // 11
    {1740, 1755},  // 12
    {930, 1800},  // 13
    {4410, 6225},  // 14: the planetary nebula NGC6543
};

constexpr FigureSegment kDracoSegments[] = {
    {0, 1, 150, -50, -150, 50},
    {1, 2, 70, 200, -70, -200},
    {2, 3, -250, -50, 250, 50},
    {3, 0, 0, -200, 0, 200},
    {3, 4, -250, 0, 250, 0},
    {4, 5, -250, 50, 250, 0},
    {5, 6, 0, -250, 0, 250},
    {6, 7, 100, -250, -150, 250},
    {7, 8, 100, -250, -100, 250},
    {8, 9, 0, -250, 50, 250},
    {9, 10, -150, -150, 150, 100},
    {10, 11, -250, -50, 250, 50},
    {11, 12, -250, 50, 250, -50},
    {12, 13, -250, 0, 250, 0},
};

constexpr MarkerCaption kDracoCaptions[] = {
    {1, "★ﾗｽﾀﾊﾞﾝ"},
    {2, "★ｴﾙﾀﾆﾝ"},
    {11, "★ﾄｩﾊﾞﾝ"},
    {14, "○NGC6543"},
};

constexpr const char* kDracoMyth[] = {
    "　　　　ヘスペリデスの園で、女神ヘラの黄金のリンゴの木を守っていた竜ラドンが、",
    "　　　　この竜座です。（一説には、大蛇とも言われています。）",
    "　　　　黄金のリンゴは、ヘラがゼウスと結婚した時に、大地の女神ガイアから贈られた",
    "　　　　大切な宝で、西の果ての園で、ニンフのヘスペリデス達が世話をしていました。",
    "　　　　ラドンは百の頭を持ち、決して眠ることなく、昼も夜もリンゴを見張っていました。",
    "　　　　英雄ヘラクレスは、「十二の難事」の十番目に、黄金のリンゴを取りに向かいました。",
    "　　　　しかし、眠ることのない竜に、正面から立ち向かうのは容易ではありません。",
    "　　　　ヘラクレスは、毒矢でラドンを射倒したとも、天空を支える巨人アトラスに",
    "　　　　リンゴを取って来させたとも言われています。",
    "　　　　（アトラスが園へ行く間、ヘラクレスが代わりに天空を支えていました。）",
    "　　　　ヘラは、忠実に番をした竜の死を悲しみ、天に上げて星座にしました。",
    "　　　　竜座は、北の空で、小熊座を取り巻くように長い体を横たえています。",
    "　　　　今も、北極星のそばで、宝を見張り続けているかのようです。",
};

constexpr const char* kDracoAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　４等星：トゥバン",
    "　　　３等星：ラスタバン、エルタニン",
    "　　　NGC6543(惑星状星雲)",
    "　　",
    "　　トゥバンは、約５０００年前の北極星です。",
    "　　竜座の近くでは、毎年、二つの流星群を見ることができます。",
    "　　　竜座流星群",
    "　　　しぶんぎ座流星群",
};

// The notes stand at the top right, from 180 twips below the top edge down.
constexpr auto kDracoStory =
    JoinRuns(MythFlow<kDracoMyth>(), AstroRows(X_FromRight, 5500, Y_FromTop, 180, kDracoAstro));

// The notes the settings dialog lists for Draco: seven of the page's myth
// rows, and its astronomy rows from the heading on.

constexpr const char* kNotesMyth[] = {
    kDracoMyth[0],
    kDracoMyth[1],
    kDracoMyth[4],
    kDracoMyth[5],
    kDracoMyth[7],
    kDracoMyth[8],
    kDracoMyth[10],
};

constexpr const char* kNotesAstronomy[] = {
    kDracoAstro[2],
    kDracoAstro[3],
    kDracoAstro[4],
    kDracoAstro[5],
    kDracoAstro[6],
    kDracoAstro[7],
    kDracoAstro[8],
    kDracoAstro[9],
    kDracoAstro[10],
};

constexpr ConstellationRecord kRecord{
    .Number = 15,
    .Name = "Draco",
    .Group = Group_Fantasy,
    .IsHero = false,
    .FigurePicture = {"draco"},
    .TitleImage = {"T_Draco"},
    .ReducedPicture = {"DracoC"},
    .Targets = kDracoTargets,
    .Segments = kDracoSegments,
    .MarkerCaptions = kDracoCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kDracoStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* draco()
{
    return &kRecord;
}

} // namespace catalogue::records
