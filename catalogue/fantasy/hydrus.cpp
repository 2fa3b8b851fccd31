// 21 Hydrus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Hydrus.
constexpr StarTarget kHydrusTargets[] = {
    {8820, 6900},  // 0
    {8910, 5025},  // 1
    {7890, 5265},  // 2
    {5940, 975},  // 3
    {3180, 5340},  // 4
};

constexpr FigureSegment kHydrusSegments[] = {
    {0, 1, 0, -200, 0, 200},
    {1, 2, -200, 30, 200, -30},
    {2, 3, -100, -200, 100, 200},
    {3, 4, -200, 200, 200, -200},
};

constexpr const char* kHydrusMyth[] = {
    "　　　　『水蛇座(Hydrus)』は「雄」、『海蛇座(Hydra)』は「雌」と言う事になっています。",
    "　　　　この繋がりから、神話がありそうですが、残念ながらこの星座には神話はありません。",
    "　　　　この星座は１７世紀に作成された新しい星座です。",
    "　　　　１７世紀に確立された『全天８８星座』で、あたかも『海蛇座(Hydra)』に対を成す星座として",
    "　　　　定められたようです。（１７世紀の人の遊び心なのでしょう。）",
};

constexpr const char* kHydrusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    rows::NoNotableStars,
    rows::Spacer,
    rows::SouthernSkyNotFromJapan,
};

constexpr auto kHydrusStory =
    JoinRuns(MythFlow<kHydrusMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1080, kHydrusAstro));

// The notes the settings dialog lists for Hydrus: the page's myth, and its
// astronomy rows from the heading on.

constexpr const char* kNotesAstronomy[] = {
    kHydrusAstro[2],
    kHydrusAstro[3],
    kHydrusAstro[4],
    kHydrusAstro[5],
};

constexpr ConstellationRecord kRecord{
    .Number = 21,
    .Name = "hydrus",  // as its phase methods spell it; its pictures keep the capital
    .Group = Group_Fantasy,
    .IsHero = false,
    .FigurePicture = {"Hydrus"},
    .TitleImage = {"T_Hydrus"},
    .ReducedPicture = {"HydrusC"},
    .Targets = kHydrusTargets,
    .Segments = kHydrusSegments,
    .MarkerCaptions = {},  // no marker is named: all five keep their "★"
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kHydrusStory,
    .NotesMyth = kHydrusMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* hydrus()
{
    return &kRecord;
}

} // namespace catalogue::records
