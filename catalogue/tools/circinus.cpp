// 64 Circinus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Circinus picture.
constexpr StarTarget kCircinusTargets[] = {
    {9360, 2400},  // 0
    {1305, 285},  // 1
};

constexpr FigureSegment kCircinusSegments[] = {
    {0, 1, -250, -50, 250, 50},
};

constexpr const char* kCircinusMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kCircinusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の星座ですので、日本では、沖縄など南の地方でしか",
    "　　　見ることができません。",
};

constexpr auto kCircinusStory =
    JoinRuns(MythFlow<kCircinusMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1260, kCircinusAstro));

// The notes the settings dialog lists for Circinus.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    kCircinusAstro[2],
    kCircinusAstro[3],
    kCircinusAstro[4],
    "　　　南天の星座ですので、日本では、沖縄など南の地方でしか見ることができません。",
};

constexpr ConstellationRecord kRecord{
    .Number = 64,
    .Name = "Circinus",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Circinus"},
    .TitleImage = {"T_Circinus"},
    .ReducedPicture = {"CircinusC"},
    .Targets = kCircinusTargets,
    .Segments = kCircinusSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCircinusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* circinus()
{
    return &kRecord;
}

} // namespace catalogue::records
