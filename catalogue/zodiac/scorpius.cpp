// 8 Scorpius.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image8.
constexpr StarTarget kScorpiusTargets[] = {
    {5205, 1140},  // 0
    {4770, 3075},  // 1
    {5175, 3405},  // 2
    {5535, 4095},  // 3
    {5760, 4980},  // 4
    {5970, 5505},  // 5
    {4380, 5055},  // 6
    {4005, 5400},  // 7
    {3600, 5835},  // 8
    {3045, 6735},  // 9
    {2730, 7455},  // 10
    {2400, 8235},  // 11
    {1575, 8460},  // 12
    {885, 8400},  // 13
    {465, 7875},  // 14
    {390, 7080},  // 15
    {840, 6990},  // 16
    {1185, 7200},  // 17
    {870, 7455},  // 18
    {630, 7395},  // 19
    {7020, 5310},  // 20
    {7275, 4770},  // 21
};

constexpr FigureSegment kScorpiusSegments[] = {
    {0, 1, -50, 250, 50, -250},
    {1, 2, 150, 100, -150, -100},
    {2, 3, 100, 150, -100, -150},
    {3, 4, 50, 200, -50, -200},
    {3, 6, -200, 150, 200, -150},
    {4, 5, 50, 200, -100, -200},
    {6, 7, -150, 150, 150, -150},
    {7, 8, -150, 150, 150, -150},
    {8, 9, -150, 200, 100, -200},
    {9, 10, -100, 200, 50, -200},
    {10, 11, -100, 200, 50, -200},
    {11, 12, -200, 100, 200, -50},
    {12, 13, -200, 0, 200, 0},
    {13, 14, -150, -200, 150, 200},
    {14, 15, -50, -200, 0, 200},
    {15, 16, 150, -50, -200, 0},
    {16, 17, 150, 0, -150, -150},
    {17, 18, -50, 150, 150, -50},
    {18, 19, -100, -50, 100, 0},
};

constexpr MarkerCaption kScorpiusCaptions[] = {
    {2, "★ｸﾞﾗﾌｨｱｽ"},
    {7, "★ｱﾝﾀﾚｽ"},
    {16, "★ｼｬｳﾗ"},
};

constexpr const char* kScorpiusMyth[] = {
    "　　　　狩人オリオンを毒針で刺し殺した蠍が、この蠍座です。",
    "　　　　狩りの名手オリオンは、自らの力を誇って慢心し、",
    "　　　　神々が最も嫌う傲慢という罪を犯してしまいました。",
    "　　　　怒った神々の女王、ゼウスの妻ヘラは、地を這う",
    "　　　　ちっぽけな生き物に殺させようと、大蠍を放ち、",
    "　　　　蠍は毒針でオリオンの足を刺して命を奪いました。",
    "　　　　オリオン座と蠍座が決して同じ空に並ばないのは、",
    "　　　　この神話のためだと言い伝えられています。",
};

constexpr const char* kScorpiusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    "　　　１等星：アンタレス、３等星：グラフィアス、２等星：シャウラ",
    "　　　M6(散開星団)、M7(散開星団)、M80(球状星団)、M4(球状星団)",
    rows::Spacer,
    "　　　蠍の心臓に輝く星アンタレスは、その赤い色から、日本では「赤星」、",
    "　　　「酒酔い星」、「豊年星」などの名前で親しまれてきました。",
    rows::Spacer,
    "　　　天蠍宮（１０月２４日～１１月２２日生）",
};

// The astronomy rows stop one row short of the bottom: the last stands at
// H - 360 and nothing is printed at H - 180.
constexpr auto kScorpiusStory =
    JoinRuns(MythFlow<kScorpiusMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 1980, kScorpiusAstro));

// The notes the settings dialog lists for Scorpius; rows that the story page
// prints as well are taken from its arrays.

constexpr const char* kNotesMyth[] = {
    "　　　狩人オリオンを毒針で刺し殺した蠍が、この蠍座です。",
    "　　　狩りの名手オリオンは、やがて「自分より強い者はいない。」と慢心しました。",
    "　　　神々が最も嫌う傲慢の罪に怒った神々の女王ヘラは、地を這う小さな生き物で",
    "　　　オリオンを懲らしめようと大蠍を放ち、蠍は毒針でオリオンの足を刺して倒しました。",
    "　　　このため、オリオン座と蠍座は、決して同じ空に並ぶことがないと言われています。",
};

constexpr const char* kNotesAstronomy[] = {
    kScorpiusAstro[2],
    kScorpiusAstro[3],
    kScorpiusAstro[4],
    kScorpiusAstro[5],
    kScorpiusAstro[6],
    kScorpiusAstro[7],
    kScorpiusAstro[8],
    kScorpiusAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 8,
    .Name = "Scorpius",
    .Group = Group_Zodiac,
    .IsHero = false,
    .FigurePicture = {"Image8"},
    .TitleImage = {"T_Scorpius"},
    .ReducedPicture = {"scorpius"},
    .Targets = kScorpiusTargets,
    .Segments = kScorpiusSegments,
    .MarkerCaptions = kScorpiusCaptions,
    .TitlePlacement = Title_TopRightHalf,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kScorpiusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* scorpius()
{
    return &kRecord;
}

} // namespace catalogue::records
