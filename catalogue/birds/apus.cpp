// 42 Apus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Apus.
constexpr StarTarget kApusTargets[] = {
    {5025, 6480},  // 0
    {4050, 6225},  // 1
    {6240, 4215},  // 2
};

// A closed triangle 0-1-2-0.
constexpr FigureSegment kApusSegments[] = {
    {0, 1, -200, -50, 200, 50},
    {1, 2, 200, -200, -250, 150},
    {2, 0, -50, 200, 50, -200},
};

constexpr const char* kApusMyth[] = {
    rows::NoMythModernIndented,
    "　　　　風鳥は、日本では「極楽鳥」とも呼ばれる、美しい羽をもつ鳥です。",
    "　　　　パプアニューギニアの国鳥で、同国の国旗にも描かれています。",
};

// One row shorter than the other pages of the group, so it starts one row
// lower; the last row only moves the print position.
constexpr const char* kApusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    rows::SouthernSkyNotFromJapan,
    "　　　南三角座のさらに南にあり、４等星がいくつか集まって、",
    "　　　小さな三角形をつくっています。",
    NoLine,
};

constexpr auto kApusStory =
    JoinRuns(MythFlow<kApusMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1620, kApusAstro));

// The notes the settings dialog lists for Apus.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
    "　　　風鳥は、日本では「極楽鳥」とも呼ばれる、美しい羽をもつ鳥です。",
    "　　　パプアニューギニアの国鳥で、同国の国旗にも描かれています。",
};

constexpr const char* kNotesAstronomy[] = {
    kApusAstro[2], kApusAstro[3], kApusAstro[4], kApusAstro[5], kApusAstro[6], kApusAstro[7],
};

constexpr ConstellationRecord kRecord{
    .Number = 42,
    .Name = "Apus",
    .Group = Group_Bird,
    .IsHero = false,
    .FigurePicture = {"Apus"},
    .TitleImage = {"T_Apus"},
    .ReducedPicture = {"ApusC"},
    .Targets = kApusTargets,
    .Segments = kApusSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kApusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* apus()
{
    return &kRecord;
}

} // namespace catalogue::records
