// 24 Canis Major.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Canis_Major.
constexpr StarTarget kCanisMajorTargets[] = {
    {3915, 2370},  // 0
    {3030, 2385},  // 1
    {2130, 3165},  // 2
    {3255, 3180},  // 3
    {1770, 4470},  // 4
    {2235, 5565},  // 5
    {3180, 5730},  // 6
    {3525, 5235},  // 7
    {1260, 4275},  // 8
    {450, 4635},  // 9
    {1395, 3375},  // 10
    {1695, 1590},  // 11
    {1245, 1080},  // 12
    {1755, 360},  // 13
    {2460, 1185},  // 14
    {1685, 4310},  // 15: between pixels
    {945, 4095},  // 16
    {795, 3570},  // 17
    {2505, 2460},  // 18
};

constexpr FigureSegment kCanisMajorSegments[] = {
    {0, 1, -200, 0, 200, 0},
    {1, 2, -200, 150, 200, -150},
    {1, 11, -200, -150, 200, 150},
    {2, 3, 200, 50, -200, -50},
    {2, 4, -100, 250, 100, -250},
    {4, 5, 100, 200, -100, -200},
    {5, 6, 200, 100, -200, 0},
    {4, 7, 200, 100, -200, -100},
    {4, 8, -200, -50, 200, 100},
    {8, 9, -200, 100, 200, -100},
    {8, 10, 0, -200, -50, 200},
    {10, 11, 0, -200, -50, 200},
    {11, 12, -200, -200, 150, 200},
    {12, 13, 100, -200, -200, 200},
    {12, 14, 200, 50, -250, 0},
    {13, 14, 200, 200, -200, -250},
};

constexpr MarkerCaption kCanisMajorCaptions[] = {
    {14, "★ｼﾘｳｽ"},
    {0, "★ﾐﾙｻﾞﾑ"},
    {8, "★ｳｪｽﾞﾝ"},
    {18, "○NGC2287"},
};

constexpr const char* kCanisMajorMyth[] = {
    "　　　　大犬座には諸説ありますが、代表的なものは、狩人オリオンの猟犬か、狩人アクタイオンの猟犬、",
    "　　　　または、月の女神アルテミスに仕えるプロクリスの飼っている犬です。",
    "　　　　ここでは、大犬座を狩人オリオンの猟犬として紹介します。",
    "　　　　",
    "　　　　最高の狩人オリオンの猟犬シリウスは、とても賢く、足が速いことで知られていました。",
    "　　　　ある時、誰にも捕まえることのできない狐が現れました。",
    "　　　　困った人々は、オリオンに、シリウスを連れて狐を捕まえてくれるよう頼み、",
    "　　　　オリオンとシリウスは、狐を捕まえに出かけました。",
    "　　　　激しい追いかけっこはいつまでも続き、これを見ていた神々の王ゼウスは、",
    "　　　　シリウスの賢さと足の速さに感心し、勝負がつく前にシリウスを星座にしました。",
};

constexpr const char* kCanisMajorAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　１等星：シリウス、２等星：ミルザム、２等星：ウェズン",
    "　　　NGC2287(散開星団)",
    "　　",
    "　　全天で一番明るい恒星シリウスは、日本では「大星」や「青星」、",
    "　　中国では「天狼星」と呼ばれています。",
    "　　大犬座のシリウス、小犬座のプロキオン、オリオン座のベテルギウスを",
    "　　結んでできる三角形を「冬の大三角」と呼びます。",
};

constexpr auto kCanisMajorStory =
    JoinRuns(MythFlow<kCanisMajorMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kCanisMajorAstro));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kCanisMajorAstro[2], kCanisMajorAstro[3], kCanisMajorAstro[4], kCanisMajorAstro[5],
    kCanisMajorAstro[6], kCanisMajorAstro[7], kCanisMajorAstro[8], kCanisMajorAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 24,
    .Name = "Canis_Major",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Canis_Major"},
    .TitleImage = {"T_Canis_Major"},
    .ReducedPicture = {"Canis_MajorC"},
    .Targets = kCanisMajorTargets,
    .Segments = kCanisMajorSegments,
    .MarkerCaptions = kCanisMajorCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCanisMajorStory,
    .NotesMyth = kCanisMajorMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* canisMajor()
{
    return &kRecord;
}

} // namespace catalogue::records
