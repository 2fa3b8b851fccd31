// 71 Sculptor.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(6).
constexpr StarTarget kSculptorTargets[] = {
    {2205, 2055},  // 0
    {2715, 7230},  // 1
    {4680, 7620},  // 2
};

constexpr FigureSegment kSculptorSegments[] = {
    {0, 1, 0, 200, -50, -200},
    {1, 2, 200, 100, -200, 0},
    {2, 0, -100, -200, 100, 200},
};

constexpr const char* kSculptorMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kSculptorAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南の魚座の東に位置している星座で、５等星以下の星で構成されているので、",
    "　　　肉眼で確認するのは難しい星座です。",
    "　　　最初は、「彫刻家のアトリエ座」と呼ばれていました。",
};

constexpr auto kSculptorStory =
    JoinRuns(MythFlow<kSculptorMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1440, kSculptorAstro));

constexpr ConstellationRecord kRecord{
    .Number = 71,
    .Name = "Sculptor",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 6},
    .TitleImage = {"T_et_cetera", 6},
    .ReducedPicture = {"SculptorC"},
    .Targets = kSculptorTargets,
    .Segments = kSculptorSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kSculptorStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kSculptorMyth,
    .NotesAstronomy = std::span<const char* const>(kSculptorAstro).subspan(2),
};

} // namespace

const ConstellationRecord* sculptor()
{
    return &kRecord;
}

} // namespace catalogue::records
