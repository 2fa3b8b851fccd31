// 70 Caelum.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(5).
constexpr StarTarget kCaelumTargets[] = {
    {2730, 3810},  // 0
    {5625, 3840},  // 1
    {8775, 7800},  // 2
};

constexpr FigureSegment kCaelumSegments[] = {
    {0, 1, 200, 0, -200, 0},
    {1, 2, 100, 200, -100, -200},
};

constexpr const char* kCaelumMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kCaelumAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の星座ですので、日本からでは、南の地平線付近に現れ、５等星以下の星で",
    "　　　構成されているため、実際に見つけるのはとても難しい星座です。",
    "　　　最初は「Les Burins」（レ・ビュラン：金属細工用の彫刻刀）や、",
    "　　　「Caelum Sculptoris」（彫刻用のノミ）と呼ばれていました。",
};

// The astronomy rows stand 6500 twips left of the right edge, all but the
// header, which stands 500 twips further left.
constexpr const char* kCaelumAstroBody[] = {
    kCaelumAstro[2], kCaelumAstro[3], kCaelumAstro[4], kCaelumAstro[5],
    kCaelumAstro[6], kCaelumAstro[7], kCaelumAstro[8],
};

constexpr auto kCaelumStory = JoinRuns(
    MythFlow<kCaelumMyth>(),
    Row(At(X_FromRight, 6500, Y_FromBottom, 1620), kCaelumAstro[0]),
    Row(At(X_FromRight, 7000, Y_FromBottom, 1440), kCaelumAstro[1]),
    AstroRows(X_FromRight, 6500, Y_FromBottom, 1260, kCaelumAstroBody));

constexpr ConstellationRecord kRecord{
    .Number = 70,
    .Name = "Caelum",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 5},
    .TitleImage = {"T_et_cetera", 5},
    .ReducedPicture = {"CaelumC"},
    .Targets = kCaelumTargets,
    .Segments = kCaelumSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCaelumStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kCaelumMyth,
    .NotesAstronomy = std::span<const char* const>(kCaelumAstro).subspan(2),
};

} // namespace

const ConstellationRecord* caelum()
{
    return &kRecord;
}

} // namespace catalogue::records
