// 32 Chamaeleon.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Chamaeleon.
constexpr StarTarget kChamaeleonTargets[] = {
    {705, 2085},  // 0
    {3375, 2820},  // 1
    {6090, 5130},  // 2
};

constexpr FigureSegment kChamaeleonSegments[] = {
    {0, 1, 200, 50, -200, -50},
    {1, 2, 200, 100, -200, -100},
};

constexpr const char* kChamaeleonMyth[] = {
    "　　　　この星座は、１６世紀末に作られた新しい星座で、",
    "　　　　残念ながら神話はありません。",
};

constexpr const char* kChamaeleonAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    rows::NoNotableStars,
    rows::Spacer,
    rows::SouthernSkyNotFromJapan,
    rows::StarsInBentLine,
};

constexpr auto kChamaeleonStory =
    JoinRuns(MythFlow<kChamaeleonMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1260, kChamaeleonAstro));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kChamaeleonAstro[2], kChamaeleonAstro[3], kChamaeleonAstro[4], kChamaeleonAstro[5],
    kChamaeleonAstro[6],
};

constexpr ConstellationRecord kRecord{
    .Number = 32,
    .Name = "Chamaeleon",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Chamaeleon"},
    .TitleImage = {"T_Chamaeleon"},
    .ReducedPicture = {"ChamaeleonC"},
    .Targets = kChamaeleonTargets,
    .Segments = kChamaeleonSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kChamaeleonStory,
    .NotesMyth = kChamaeleonMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* chamaeleon()
{
    return &kRecord;
}

} // namespace catalogue::records
