// 38 Auriga.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred
// Auriga picture.
constexpr StarTarget kAurigaTargets[] = {
    {570, 3480},  // 0
    {2490, 3330},  // 1
    {3045, 4665},  // 2
    {3885, 6930},  // 3
    {2355, 7785},  // 4
    {630, 5715},  // 5
    {1125, 5085},  // 6
    {3375, 4470},  // 7
    {3045, 3390},  // 8
    {885, 7260},  // 9
    {1920, 6705},  // 10
    {2430, 6345},  // 11
};

constexpr FigureSegment kAurigaSegments[] = {
    {0, 1, 200, 0, -200, 0},
    {1, 2, 50, 200, -50, -200},
    {2, 3, 100, 200, -100, -200},
    {3, 4, -200, 80, 200, -80},
    {4, 5, -200, -200, 200, 200},
    {5, 0, 0, -250, 0, 250},
};

constexpr MarkerCaption kAurigaCaptions[] = {
    {1, "★ｶﾍﾟﾗ"},
    {0, "★ﾒﾝｶﾘﾅﾝ"},
    {4, "★ｴﾙﾄﾅ"},
    {9, "○M37"},
    {10, "○M36"},
    {11, "○M38"},
};

constexpr const char* kAurigaMyth[] = {
    "　　　　古代アテナイの４代目の王エリクトニオスが、",
    "　　　　この馭者座です。",
    "　　　　彼は、火と鍛冶の神ヘパイストスの息子です。",
    "　　　　ある説では、生まれつき足が不自由だったとされ、",
    "　　　　別の説では、両足が蛇の尾だったと言われます。",
    "　　　　鍛冶の神の子らしく、道具を巧みに扱った彼は、",
    "　　　　四頭立て戦車を発明して足の不自由さを克服し、",
    "　　　　自らその戦車に乗って、戦場を駆け巡りました。",
    "　　　　国もよく治めて、国民に信頼されました。",
};

// The notes end one row above the bottom row, which only takes the print
// position.
constexpr const char* kAurigaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    "　　　１等星：カペラ、１等星：メンカリナン",
    "　　　M36(散開星団)、M37(散開星団)、M38(散開星団)",
    rows::Spacer,
    "　　　牡牛座の角の先に、将棋の駒のような形の五角形が",
    "　　　見つかります。その形から、和名では「五角星」、",
    "　　　または「五つ星」です。",
    "　　　中国では、「五車」と呼ばれています。",
    NoLine,
};

constexpr auto kAurigaStory =
    JoinRuns(MythFlow<kAurigaMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1980, kAurigaAstro));

// The notes the settings dialog lists for Auriga: the page's lines.

constexpr const char* kNotesAstronomy[] = {
    kAurigaAstro[2],
    kAurigaAstro[3],
    kAurigaAstro[4],
    kAurigaAstro[5],
    kAurigaAstro[6],
    kAurigaAstro[7],
    kAurigaAstro[8],
    kAurigaAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 38,
    .Name = "Auriga",
    .Group = Group_Person,
    .IsHero = false,
    .FigurePicture = {"Auriga"},
    .TitleImage = {"T_Auriga"},
    .ReducedPicture = {"AurigaC"},
    .Targets = kAurigaTargets,
    .Segments = kAurigaSegments,
    .MarkerCaptions = kAurigaCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kAurigaStory,
    .NotesMyth = kAurigaMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* auriga()
{
    return &kRecord;
}

} // namespace catalogue::records
