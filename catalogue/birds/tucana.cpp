// 44 Tucana.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Tucana.
constexpr StarTarget kTucanaTargets[] = {
    {435, 3435},   // 0
    {3105, 4920},  // 1
    {6660, 1425},  // 2
    {7515, 2445},  // 3
};

// One chain 0-1-2-3.
constexpr FigureSegment kTucanaSegments[] = {
    {0, 1, 200, 100, -200, -100},
    {1, 2, 200, -200, -200, 150},
    {2, 3, 150, 200, -100, -200},
};

constexpr const char* kTucanaMyth[] = {
    rows::NoMythModernIndented,
};

// The last row only moves the print position.
constexpr const char* kTucanaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　SMC（小マゼラン星雲）",
    rows::Spacer,
    "　　　小マゼラン星雲は約２０万光年先の、天の川銀河の伴銀河です。",
    "　　　棒状の構造をもつ小さな銀河で、満月よりずっと大きく見えます。",
    "　　　大マゼラン星雲はカジキ座にあり、どちらもマゼランの世界一周で",
    "　　　記録されたことから、その名がつけられています。",
    NoLine,
};

constexpr auto kTucanaStory =
    JoinRuns(MythFlow<kTucanaMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kTucanaAstro));

// The notes the settings dialog lists for Tucana.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    kTucanaAstro[2],
    kTucanaAstro[3],
    "　　　NGC104（球状星団：巨嘴鳥座４７）",
    kTucanaAstro[4],
    kTucanaAstro[5],
    kTucanaAstro[7],
    kTucanaAstro[8],
};

constexpr ConstellationRecord kRecord{
    .Number = 44,
    .Name = "Tucana",
    .Group = Group_Bird,
    .IsHero = false,
    .FigurePicture = {"Tucana"},
    .TitleImage = {"T_Tucana"},
    .ReducedPicture = {"TucanaC"},
    .Targets = kTucanaTargets,
    .Segments = kTucanaSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kTucanaStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* tucana()
{
    return &kRecord;
}

} // namespace catalogue::records
