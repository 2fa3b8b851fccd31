// 41 Ophiuchus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred
// Ophiuchus picture.
constexpr StarTarget kOphiuchusTargets[] = {
    {6600, 135},  // 0
    {5955, 465},  // 1
    {6450, 705},  // 2
    {6765, 1545},  // 3
    {6030, 2400},  // 4
    {6285, 2700},  // 5
    {6030, 2865},  // 6
    {6735, 3780},  // 7
    {5940, 4080},  // 8
    {5640, 4410},  // 9
    {5010, 3540},  // 10
    {4125, 2565},  // 11
    {2940, 1950},  // 12
    {1770, 2370},  // 13
    {1800, 3135},  // 14
    {1845, 3705},  // 15
    {1740, 5100},  // 16
    {735, 3930},  // 17
    {2970, 5670},  // 18
    {3360, 6075},  // 19
    {3855, 5625},  // 20
    {2610, 3045},  // 21
    {4290, 5760},  // 22
    {3930, 6975},  // 23
    {3615, 8145},  // 24
    {4080, 8670},  // 25
    {5325, 5370},  // 26
    {6060, 7305},  // 27
    {4560, 2145},  // 28
    {2235, 3735},  // 29
    {1200, 3510},  // 30
    {1830, 6690},  // 31
    {3765, 6255},  // 32
    {4860, 5910},  // 33
    {4290, 4845},  // 34
    {4485, 4275},  // 35
};

constexpr FigureSegment kOphiuchusSegments[] = {
    {0, 1, -200, 100, 200, -100},
    {1, 2, 200, 100, -200, -100},
    {2, 0, 30, -200, -50, 200},
    {2, 3, 30, 200, -30, -200},
    {3, 4, -150, 150, 150, -150},
    {4, 5, 100, 120, -100, -120},
    {5, 6, -120, 80, 120, -80},
    {6, 7, 100, 200, -100, -200},
    {7, 8, -200, 50, 200, -50},
    {8, 9, -100, 100, 100, -100},
    {9, 10, -100, -200, 100, 200},
    {10, 11, -200, -170, 200, 170},
    {11, 12, -200, -150, 200, 130},
    {12, 13, -200, 50, 200, -50},
    {13, 14, 0, 200, 0, -200},
    {14, 15, 0, 200, -20, -200},
    {15, 16, 0, 200, -20, -200},
    {16, 17, -200, -200, 150, 200},
    {16, 18, 200, 100, -200, -100},
    {18, 19, 150, 150, -150, -150},
    {19, 20, 200, -150, -200, 150},
    {20, 9, 200, -150, -200, 150},
    {13, 21, 200, 150, -200, -150},
    {21, 22, 110, 150, -110, -150},
    {22, 23, -70, 200, 30, -200},
    {23, 24, -70, 200, 30, -200},
    {24, 25, 100, 200, -200, -150},
    {11, 26, 70, 150, -70, -150},
    {26, 27, 70, 150, -70, -150},
};

constexpr MarkerCaption kOphiuchusCaptions[] = {
    {5, "★ｳﾇｸ･ｱﾙ･ﾊｲ"},
    {12, "★ﾗｽ･ｱﾙﾊｹﾞ"},
    {21, "★ｹﾊﾞﾙﾗｲ"},
    {31, "○M16"},
    {32, "○M9"},
    {33, "○M107"},
    {34, "○M10"},
    {35, "○M12"},
};

constexpr const char* kOphiuchusMyth[] = {
    "　　　　蛇遣座は、太陽神アポロンの息子で医術の神アスクレピオスの姿です。",
    "　　　アスクレピオスが生まれるまでは、アポロンが医術の神でもありましたが、",
    "　　　彼が生まれてからは、その役目はアスクレピオスに受け継がれました。",
    "　　　（アポロンは、芸術や医術など、多くの分野をつかさどる神です。）",
    "　　　アスクレピオスは、蛇から、死者をもよみがえらせる術を学び、",
    "　　　次々と死者を冥界から連れ戻しました。冥界の王ハデスは、その秩序を",
    "　　　守るため、神々の王ゼウスの同意を得て、アスクレピオスを雷で打たせ、",
    "　　　命を奪いました。",
    "　　　この裁きに怒ったアポロンは、ゼウスに逆らい、",
    "　　　ゼウスの雷を作るキュクロプスたちを、ことごとく射殺してしまいました。",
    rows::Spacer,
    "　　　　古代ギリシャでは、何度も脱皮する蛇は若返りの象徴として崇められ、",
    "　　　医術のシンボルとなりました。",
    "　　　医術の紋章に蛇が描かれているのは、このためです。",
};

// The notes end one row above the bottom row, which only takes the print
// position.
constexpr const char* kOphiuchusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　２等星：ラス・アルハゲ、２等星：ケバルライ",
    "　　　２等星：ウヌク・アル・ハイ",
    "　　　M9(球状星団)、M10(球状星団)、M12(球状星団)、M16(球状星団)",
    "　　　M107(球状星団)",
    rows::Spacer,
    "　　　蠍座の北にあります。ラス・アルハゲは「蛇遣いの頭」の意です。",
    "　　この星座には、球状星団がたくさんあります。",
    "　　",
    "　　　蛇座の星ウヌク・アル・ハイ（蛇の首）は、コル・セルペンティス",
    "　　（蛇の心臓）とも呼ばれています。",
    NoLine,
};

constexpr auto kOphiuchusStory =
    JoinRuns(MythFlow<kOphiuchusMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 2520, kOphiuchusAstro));

// The notes the settings dialog lists for Ophiuchus: the page's lines.

constexpr const char* kNotesAstronomy[] = {
    kOphiuchusAstro[2],
    kOphiuchusAstro[3],
    kOphiuchusAstro[4],
    kOphiuchusAstro[5],
    kOphiuchusAstro[6],
    kOphiuchusAstro[7],
    kOphiuchusAstro[8],
    kOphiuchusAstro[9],
    kOphiuchusAstro[10],
    kOphiuchusAstro[11],
    kOphiuchusAstro[12],
};

constexpr ConstellationRecord kRecord{
    .Number = 41,
    .Name = "Ophiuchus",
    .Group = Group_Person,
    .IsHero = true,
    .FigurePicture = {"Ophiuchus"},
    .TitleImage = {"T_Ophiuchus"},
    .ReducedPicture = {"OphiuchusC"},
    .Targets = kOphiuchusTargets,
    .Segments = kOphiuchusSegments,
    .MarkerCaptions = kOphiuchusCaptions,
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kOphiuchusStory,
    .NotesMyth = kOphiuchusMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* ophiuchus()
{
    return &kRecord;
}

} // namespace catalogue::records
