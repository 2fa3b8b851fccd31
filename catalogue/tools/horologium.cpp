// 63 Horologium.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Horologium picture.
constexpr StarTarget kHorologiumTargets[] = {
    {1205, 345},  // 0
    {3290, 5130},  // 1
    {4985, 6615},  // 2
    {7025, 6000},  // 3
    {4145, 8025},  // 4
};

constexpr FigureSegment kHorologiumSegments[] = {
    {0, 1, 50, 200, -100, -250},
    {1, 2, 200, 200, -200, -200},
    {2, 3, 200, -50, -200, 50},
    {4, 2, 100, -200, -100, 200},
};

constexpr const char* kHorologiumMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kHorologiumAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　最初は、振り子時計をかたどって「振り子時計座」と名づけられ、",
    "　　　現在では、単に「時計座」と呼ばれています。",
    "　　　日本から見える南天の星座ですが、星は暗く、地平線の近くでは",
    "　　　大気の影響でさらに暗くなり、なかなか見ることができません。",
    "　　　エリダヌス座の南、アケルナルの東にあります。",
};

constexpr auto kHorologiumStory =
    JoinRuns(MythFlow<kHorologiumMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kHorologiumAstro));

// The notes the settings dialog lists for Horologium.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    kHorologiumAstro[2],
    kHorologiumAstro[3],
    kHorologiumAstro[4],
    kHorologiumAstro[5],
    kHorologiumAstro[6],
    kHorologiumAstro[7],
    kHorologiumAstro[8],
    kHorologiumAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 63,
    .Name = "Horologium",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Horologium"},
    .TitleImage = {"T_Horologium"},
    .ReducedPicture = {"HorologiumC"},
    .Targets = kHorologiumTargets,
    .Segments = kHorologiumSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kHorologiumStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* horologium()
{
    return &kRecord;
}

} // namespace catalogue::records
