// 78 Reticulum.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(13).
constexpr StarTarget kReticulumTargets[] = {
    {2835, 2070},  // 0
    {6195, 3450},  // 1
    {6420, 7020},  // 2
    {3045, 5445},  // 3
    {4770, 4515},  // 4
};

constexpr FigureSegment kReticulumSegments[] = {
    {0, 1, 200, 50, -200, -100},
    {1, 2, 0, 200, 0, -200},
    {2, 3, -200, -100, 200, 100},
    {3, 0, 0, -200, 0, 200},
};

constexpr const char* kReticulumMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kReticulumAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の星座ですので日本からは北端がわずかに確認できます。",
    "　　　最初は「菱形レクチル」または「菱形座」と呼ばれていましたが、",
    "　　　現在は「レチクル座」と呼ばれています。",
};

constexpr auto kReticulumStory =
    JoinRuns(MythFlow<kReticulumMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1440, kReticulumAstro));

constexpr ConstellationRecord kRecord{
    .Number = 78,
    .Name = "Reticulum",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 13},
    .TitleImage = {"T_et_cetera", 13},
    .ReducedPicture = {"ReticulumC"},
    .Targets = kReticulumTargets,
    .Segments = kReticulumSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kReticulumStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kReticulumMyth,
    .NotesAstronomy = std::span<const char* const>(kReticulumAstro).subspan(2),
};

} // namespace

const ConstellationRecord* reticulum()
{
    return &kRecord;
}

} // namespace catalogue::records
