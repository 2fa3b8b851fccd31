// 53 Octans.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Octans picture.
constexpr StarTarget kOctansTargets[] = {
    {6840, 1935},  // 0
    {6135, 8235},  // 1
    {8310, 7440},  // 2
};

constexpr FigureSegment kOctansSegments[] = {
    {0, 1, -50, 200, 30, -200},
    {1, 2, 150, -100, -150, 100},
    {0, 2, 50, 200, -50, -200},
};

constexpr const char* kOctansMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kOctansAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　天体観測や航海に使われた器具、八分儀をかたどった星座です。",
    "　　　暗い星ばかりで目立ちませんが、天の南極を含む星座で、",
    "　　　「南極星」と呼ばれる５等星のシグマ星が、天の南極の目印です。",
    "　　　１８世紀にラカイユが設けた星座で、八分儀を発明したイギリスの",
    "　　　ハドレーにちなんで「ハドレーの八分儀座」とも呼ばれました。",
};

constexpr auto kOctansStory =
    JoinRuns(MythFlow<kOctansMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kOctansAstro));

// The notes the settings dialog lists for Octans.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    kOctansAstro[2],
    kOctansAstro[3],
    kOctansAstro[4],
    kOctansAstro[5],
    kOctansAstro[6],
    kOctansAstro[7],
    kOctansAstro[8],
    kOctansAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 53,
    .Name = "Octans",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Octans"},
    .TitleImage = {"T_Octans"},
    .ReducedPicture = {"OctansC"},
    .Targets = kOctansTargets,
    .Segments = kOctansSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kOctansStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* octans()
{
    return &kRecord;
}

} // namespace catalogue::records
