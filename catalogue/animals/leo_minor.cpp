// 30 Leo Minor.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Leo_Minor.
constexpr StarTarget kLeoMinorTargets[] = {
    {3405, 3810},  // 0
    {5715, 2415},  // 1
    {8190, 2430},  // 2
};

constexpr FigureSegment kLeoMinorSegments[] = {
    {0, 1, 200, -100, -200, 100},
    {1, 2, 200, 0, -200, 0},
};

constexpr const char* kLeoMinorMyth[] = {
    "　　　　大熊座（Ursa Major）と小熊座（Ursa Minor）には母子の神話があり、",
    "　　　　この小獅子座には、残念ながら神話はありません。",
    "　　　　１７世紀に作られた新しい星座です。",
    "　　　　全天８８星座の一つで、獅子座の背中に乗っているように見えるので、",
    "　　　　小獅子と名付けられたようです。",
};

constexpr const char* kLeoMinorAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    rows::NoNotableStars,
    rows::Spacer,
    rows::StarsInBentLine,
    "　　　小さな星座ですが、その中にたくさんの銀河があります。",
};

constexpr auto kLeoMinorStory =
    JoinRuns(MythFlow<kLeoMinorMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1260, kLeoMinorAstro));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kLeoMinorAstro[2], kLeoMinorAstro[3], kLeoMinorAstro[4], kLeoMinorAstro[5], kLeoMinorAstro[6],
};

constexpr ConstellationRecord kRecord{
    .Number = 30,
    .Name = "Leo_Minor",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Leo_Minor"},
    .TitleImage = {"T_Leo_Minor"},
    .ReducedPicture = {"Leo_MinorC"},
    .Targets = kLeoMinorTargets,
    .Segments = kLeoMinorSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kLeoMinorStory,
    .NotesMyth = kLeoMinorMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* leoMinor()
{
    return &kRecord;
}

} // namespace catalogue::records
