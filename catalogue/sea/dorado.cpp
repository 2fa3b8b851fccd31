// 52 Dorado; the program spells its record, pictures and phases "Drado".
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Drado.
// Marker 1's Dx is the one value that is not a whole pixel.
constexpr StarTarget kDradoTargets[] = {
    {4365, 5820},  // 0
    {6400, 3300},  // 1
    {7410, 1890},  // 2
};

// One open chain 0-1-2.
constexpr FigureSegment kDradoSegments[] = {
    {0, 1, 200, -200, -200, 200},
    {1, 2, 100, -200, -150, 200},
};

constexpr const char* kDradoMyth[] = {
    rows::NoMythModernIndented,
};

// The last row only moves the print position.
constexpr const char* kDradoAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　LMC（大マゼラン星雲）",
    rows::Spacer,
    "　　　大マゼラン星雲は約１６万光年先の、天の川銀河の伴銀河で、",
    "　　　近年の研究では、棒渦巻銀河の一種と考えられています。",
    "　　　その中には、タランチュラ星雲と呼ばれる散光星雲があります。",
    "　　　小マゼラン星雲は、巨嘴鳥座にあります。",
    NoLine,
};

constexpr auto kDradoStory =
    JoinRuns(MythFlow<kDradoMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kDradoAstro));

// The notes the settings dialog lists for Dorado.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    kDradoAstro[2],
    kDradoAstro[3],
    "　　　NGC2070（散光星雲：タランチュラ星雲）",
    kDradoAstro[4],
    kDradoAstro[5],
    "　　　１９８７年には、肉眼でも見える超新星が現れました。",
    kDradoAstro[8],
};

constexpr ConstellationRecord kRecord{
    .Number = 52,
    .Name = "Drado",
    .Group = Group_Sea,
    .IsHero = false,
    .FigurePicture = {"Drado"},
    .TitleImage = {"T_Drado"},
    .ReducedPicture = {"DradoC"},
    .Targets = kDradoTargets,
    .Segments = kDradoSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kDradoStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* dorado()
{
    return &kRecord;
}

} // namespace catalogue::records
