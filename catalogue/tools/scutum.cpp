// 58 Scutum.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Scutum picture.
constexpr StarTarget kScutumTargets[] = {
    {1470, 720},  // 0
    {1290, 1740},  // 1
    {3750, 3990},  // 2
    {615, 2520},  // 3
    {2400, 5025},  // 4
};

constexpr FigureSegment kScutumSegments[] = {
    {0, 1, -50, 200, 0, -200},
    {1, 2, 150, 200, -150, -200},
};

constexpr MarkerCaption kScutumCaptions[] = {
    {3, "○M11"},
    {4, "○M26"},
};

constexpr const char* kScutumMyth[] = {
    "　　　　この星座は、ギリシャ神話ではなく、ヨーロッパの歴史に由来しています。",
    "　　　　１７世紀のポーランド王ヤン３世ソビエスキの楯をかたどったもので、",
    "　　　　王は、ウィーンを包囲したトルコの大軍を、少ない兵で打ち破りました。",
    "　　　　天文学者ヘベリウスが、その功績をたたえてこの星座を設けました。",
};

constexpr const char* kScutumAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　M11（NGC6705、散開星団）",
    "　　　M26（NGC6694、散開星団）",
    rows::Spacer,
    "　　　４等星以下の星でかたちどられた星座ですので、確認しにくい星座ですが、",
    "　　　射手座の南斗六星の北にあり、射手座を目印に探してください。",
    "　　　M11には数千個の星が集まり、「野鴨星団」とも呼ばれます。",
    "　　　M26は、M11よりも暗く、星もまばらな散開星団です。",
};

constexpr auto kScutumStory =
    JoinRuns(MythFlow<kScutumMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kScutumAstro));

// The notes the settings dialog lists for Scutum.

constexpr const char* kNotesMyth[] = {
    "　　　ギリシャ神話ではなく、ヨーロッパの歴史に由来する星座です。",
    "　　　１７世紀のポーランド王ヤン３世ソビエスキの楯をかたどったもので、",
    "　　　王は、ウィーンを包囲したトルコ軍を打ち破りました。",
    "　　　その功績をたたえて、天文学者ヘベリウスがこの星座を設けました。",
};

constexpr const char* kNotesAstronomy[] = {
    kScutumAstro[2],
    kScutumAstro[3],
    kScutumAstro[4],
    kScutumAstro[5],
    kScutumAstro[6],
    kScutumAstro[7],
    kScutumAstro[8],
    kScutumAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 58,
    .Name = "Scutum",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Scutum"},
    .TitleImage = {"T_Scutum"},
    .ReducedPicture = {"ScutumC"},
    .Targets = kScutumTargets,
    .Segments = kScutumSegments,
    .MarkerCaptions = kScutumCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kScutumStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* scutum()
{
    return &kRecord;
}

} // namespace catalogue::records
