// 19 Centaurus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Centaurus.
constexpr StarTarget kCentaurusTargets[] = {
    {10560, 6045},  // 0
    {10080, 6015},  // 1
    {10290, 5475},  // 2
    {9810, 4350},  // 3
    {8790, 4965},  // 4
    {8160, 5205},  // 5
    {7410, 5295},  // 6
    {7005, 5745},  // 7
    {6870, 6135},  // 8
    {6030, 5880},  // 9
    {6285, 6780},  // 10
    {6795, 8280},  // 11
    {6150, 9255},  // 12
    {5535, 6630},  // 13
    {4875, 6450},  // 14
    {4935, 6090},  // 15
    {4905, 5415},  // 16
    {4635, 5085},  // 17
    {5010, 4380},  // 18
    {5070, 3870},  // 19
    {6435, 3540},  // 20
    {3645, 6780},  // 21
    {2685, 7605},  // 22
    {3585, 5580},  // 23
    {3075, 5970},  // 24
    {2730, 5565},  // 25
    {3705, 5190},  // 26
    {4080, 6900},  // 27
    {4485, 7140},  // 28
    {4560, 7965},  // 29
    {4095, 7860},  // 30
    {3555, 7740},  // 31
    {3300, 8055},  // 32
    {3705, 8760},  // 33
    {3285, 8685},  // 34
    {2370, 8595},  // 35
    {1620, 8130},  // 36
    {840, 7485},  // 37
    {4485, 9210},  // 38
    {3930, 9075},  // 39
    {3465, 9360},  // 40
    {2970, 9045},  // 41
    {2505, 9525},  // 42
    {2205, 9150},  // 43
    {1365, 9705},  // 44
    {660, 9600},  // 45
    {525, 8760},  // 46
    {8880, 5430},  // 47
    {7560, 4890},  // 48
    {4335, 5610},  // 49
};

// Two figures that share no marker: segments 1-27 join markers 0-26,
// segments 28-48 join markers 27-46. Markers 47, 48 and 49 stand alone.
constexpr FigureSegment kCentaurusSegments[] = {
    {0, 1, -200, 0, 200, 0},
    {1, 2, 50, -200, -50, 200},
    {2, 3, -20, -200, 40, 200},
    {3, 4, -200, 130, 150, -150},
    {4, 5, -200, 60, 200, -80},
    {5, 6, -200, 50, 200, -50},
    {6, 7, -150, 150, 100, -150},
    {7, 8, -50, 150, 50, -150},
    {8, 9, -200, -50, 200, 50},
    {9, 10, 0, 200, -100, -200},
    {10, 11, 50, 170, -50, -170},
    {11, 12, -170, 200, 170, -200},
    {9, 13, -150, 200, 150, -200},
    {13, 14, -200, -50, 200, 50},
    {14, 15, 20, -200, 20, 200},
    {15, 16, 20, -200, 20, 200},
    {16, 17, -200, -200, 150, 200},
    {17, 18, 100, -200, -100, 200},
    {18, 19, -20, -150, -30, 150},
    {19, 20, 200, -100, -200, 50},
    {17, 23, -200, 20, 150, -20},
    {16, 21, -150, 200, 150, -200},
    {21, 22, -200, 150, 200, -200},
    {23, 24, -120, 100, 120, -100},
    {24, 25, -100, -100, 100, 150},
    {25, 26, 170, -100, -170, 50},
    {26, 23, -70, 200, 30, -200},
    {27, 28, 170, 100, -170, -100},
    {28, 29, 0, 200, -30, -200},
    {29, 30, -200, -50, 200, 20},
    {30, 31, -200, -50, 200, 20},
    {31, 32, -100, 130, 100, -130},
    {29, 33, -150, 180, 150, -180},
    {33, 34, -200, -20, 200, 20},
    {34, 35, -200, -20, 200, 20},
    {35, 43, -50, 200, 50, -200},
    {35, 36, -200, -100, 200, 100},
    {36, 37, -200, -150, 200, 150},
    {29, 38, 0, 200, -30, -200},
    {38, 39, -200, -50, 200, 20},
    {39, 40, -200, 100, 150, -100},
    {40, 41, -150, -100, 150, 100},
    {41, 42, -200, 170, 150, -170},
    {42, 43, -100, -150, 100, 120},
    {43, 44, -200, 100, 150, -100},
    {44, 45, -200, 0, 150, 0},
    {45, 46, -20, -200, 10, 200},
    {46, 44, 150, 200, -150, -200},
};

constexpr MarkerCaption kCentaurusCaptions[] = {
    {9, "○ω星団"},
    {12, "★ﾘｷﾞﾙ･ｹﾝﾀｳﾙｽ"},
    {11, "★ﾊﾀﾞﾙ"},
};

constexpr const char* kCentaurusMyth[] = {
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
};

// The astronomy block opens out of step: its empty first row at H - 1980,
// the heading above it at H - 2160; the rows that follow start again at
// H - 1980 and run down to H - 360.
constexpr const char* kCentaurusAstroOpening[] = {
    "",
    "　　《　天文　》",
};

constexpr const char* kCentaurusAstro[] = {
    rows::StarsHeader,
    "　　　１等星：リギル・ケンタウルス、１等星：ハダル",
    "　　　ω星団(球状星団)",
    rows::Spacer,
    "　　　ケンタウルスの前足の二つの１等星は、地球から４．３光年の距離にある、",
    "　　一番近い恒星です。",
    "　　この二つの１等星は、南十字星に届くため、「サザンポインターズ」といいます。",
    "　　この星座は、九州以南でなければ、全景を見ることはできません。",
    "　　",
    "　　　狼座には、天の川が掛かっていますので、多くの星団、星雲が存在します。",
};

constexpr auto kCentaurusStory =
    JoinRuns(MythFlow<kCentaurusMyth>(),
             Row(At(X_FromRight, 6500, Y_FromBottom, 1980), kCentaurusAstroOpening[0]),
             Row(At(X_FromRight, 6500, Y_FromBottom, 2160), kCentaurusAstroOpening[1]),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1980, kCentaurusAstro));

// The settings dialog lists the page's myth and its astronomy rows from the
// heading on.
constexpr ConstellationRecord kRecord{
    .Number = 19,
    .Name = "Centaurus",
    .Group = Group_Fantasy,
    .IsHero = false,
    .FigurePicture = {"Centaurus"},
    .TitleImage = {"T_Centaurus"},
    .ReducedPicture = {"CentaurusC"},
    .Targets = kCentaurusTargets,
    .Segments = kCentaurusSegments,
    .MarkerCaptions = kCentaurusCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCentaurusStory,
    .NotesMyth = kCentaurusMyth,
    .NotesAstronomy = kCentaurusAstro,
};

} // namespace

const ConstellationRecord* centaurus()
{
    return &kRecord;
}

} // namespace catalogue::records
