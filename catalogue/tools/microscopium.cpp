// 56 Microscopium.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Microscopium picture.
constexpr StarTarget kMicroscopiumTargets[] = {
    {3750, 1980},  // 0
    {2355, 2475},  // 1
    {915, 2985},  // 2
    {3300, 5865},  // 3
};

constexpr FigureSegment kMicroscopiumSegments[] = {
    {0, 1, -200, 50, 200, -100},
    {1, 2, -200, 50, 200, -50},
    {2, 3, 150, 200, -200, -200},
    {3, 1, -50, -200, 50, 200},
};

constexpr const char* kMicroscopiumMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kMicroscopiumAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の星座ですが、日本からも南の地平線近くに見えます。",
    "　　　５等星以下の星ばかりで見つけにくいので、山羊座を見つけて、",
    "　　　その南を注意深く探してみてください。",
};

constexpr auto kMicroscopiumStory =
    JoinRuns(MythFlow<kMicroscopiumMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1440, kMicroscopiumAstro));

// The notes the settings dialog lists for Microscopium.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    kMicroscopiumAstro[2],
    kMicroscopiumAstro[3],
    kMicroscopiumAstro[4],
    kMicroscopiumAstro[5],
    kMicroscopiumAstro[6],
    kMicroscopiumAstro[7],
};

constexpr ConstellationRecord kRecord{
    .Number = 56,
    .Name = "Microscopium",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Microscopium"},
    .TitleImage = {"T_Microscopium"},
    .ReducedPicture = {"MicroscopiumC"},
    .Targets = kMicroscopiumTargets,
    .Segments = kMicroscopiumSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightInset,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kMicroscopiumStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* microscopium()
{
    return &kRecord;
}

} // namespace catalogue::records
