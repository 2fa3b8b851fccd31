// 51 Volans.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Volans.
constexpr StarTarget kVolansTargets[] = {
    {4530, 255},   // 0
    {5385, 1320},  // 1
    {6345, 3825},  // 2
    {5010, 2790},  // 3
    {5730, 5700},  // 4
    {3600, 3810},  // 5
};

// A tree with marker 0 at its head: 0-1-2, 0-3-4 and 0-5.
constexpr FigureSegment kVolansSegments[] = {
    {0, 1, 200, 200, -150, -200},
    {1, 2, 50, 200, -50, -200},
    {0, 3, 0, 200, -50, -200},
    {3, 4, 50, 200, -50, -200},
    {0, 5, -150, 200, 50, -200},
};

constexpr const char* kVolansMyth[] = {
    rows::NoMythModernIndented,
};

// The last row only moves the print position.
constexpr const char* kVolansAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　竜骨座の南にある星座です。",
    "　　　日本からは見ることができません。",
    "　　　最初は「ピスキス・ウォランス（飛ぶ魚）」と呼ばれていましたが、",
    "　　　のちに「ピスキス（魚）」が省かれ、今の「ウォランス」になりました。",
    NoLine,
};

constexpr auto kVolansStory =
    JoinRuns(MythFlow<kVolansMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kVolansAstro));

// The notes the settings dialog lists for Volans.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    kVolansAstro[2], kVolansAstro[3], kVolansAstro[4], kVolansAstro[5],
    kVolansAstro[6], kVolansAstro[7], kVolansAstro[8],
};

constexpr ConstellationRecord kRecord{
    .Number = 51,
    .Name = "Volans",
    .Group = Group_Sea,
    .IsHero = false,
    .FigurePicture = {"Volans"},
    .TitleImage = {"T_Volans"},
    .ReducedPicture = {"VolansC"},
    .Targets = kVolansTargets,
    .Segments = kVolansSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kVolansStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* volans()
{
    return &kRecord;
}

} // namespace catalogue::records
