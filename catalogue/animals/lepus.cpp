// 25 Lepus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Lepus.
constexpr StarTarget kLepusTargets[] = {
    {4800, 1005},  // 0
    {4920, 2715},  // 1
    {3840, 915},  // 2
    {2490, 3090},  // 3
    {3060, 4245},  // 4
    {4995, 5190},  // 5
    {1395, 1665},  // 6
    {270, 855},  // 7
    {510, 3975},  // 8
    {1695, 5085},  // 9
    {3750, 5625},  // 10
    {5370, 2115},  // 11
};

constexpr FigureSegment kLepusSegments[] = {
    {0, 1, 0, 200, 0, -200},
    {1, 2, -200, -200, 100, 200},
    {1, 3, -250, 50, 250, -50},
    {3, 4, 100, 250, -100, -250},
    {4, 5, 250, 150, -250, -150},
    {3, 6, -100, -200, 200, 200},
    {3, 8, -200, 100, 200, -100},
    {6, 7, -200, -200, 200, 200},
    {7, 8, 0, 250, -50, -250},
    {8, 9, 200, 200, -200, -200},
};

constexpr MarkerCaption kLepusCaptions[] = {
    {3, "★ｱﾙﾈﾌﾞ"},
    {4, "★ﾆﾊﾙ"},
};

constexpr const char* kLepusMyth[] = {
    "　　　　狩人オリオンが狩る野ウサギが、このウサギ座です。",
    "　　　　星座になっても、そばの大犬座に狙われています。",
};

constexpr const char* kLepusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　３等星：アルネブ、３等星：ニハル",
    "　　",
    "　　アルネブは野ウサギ、ニハルは水を飲むラクダの意味です。",
    "　　赤い「R星」は、約４３０日の周期で５．５～１１．７等に",
    "　　明るさを変える変光星です。その色がとても深い赤色なので、",
    "　　イギリスでは「ハインドの真紅の星」と呼ばれています。",
};

constexpr auto kLepusStory =
    JoinRuns(MythFlow<kLepusMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kLepusAstro));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kLepusAstro[2], kLepusAstro[3], kLepusAstro[4], kLepusAstro[5], kLepusAstro[6], kLepusAstro[7],
    kLepusAstro[8],
};

constexpr ConstellationRecord kRecord{
    .Number = 25,
    .Name = "Lepus",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Lepus"},
    .TitleImage = {"T_Lepus"},
    .ReducedPicture = {"LepusC"},
    .Targets = kLepusTargets,
    .Segments = kLepusSegments,
    .MarkerCaptions = kLepusCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kLepusStory,
    .NotesMyth = kLepusMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* lepus()
{
    return &kRecord;
}

} // namespace catalogue::records
