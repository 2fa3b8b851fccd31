// 27 Lynx.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Lynx.
constexpr StarTarget kLynxTargets[] = {
    {1185, 585},  // 0
    {3135, 3345},  // 1
    {3255, 5220},  // 2
    {2415, 6735},  // 3
    {2505, 8175},  // 4
    {2895, 8730},  // 5
};

constexpr FigureSegment kLynxSegments[] = {
    {0, 1, 100, 200, -100, -200},
    {1, 2, -20, 200, 20, -200},
    {2, 3, -100, 200, 100, -200},
    {3, 4, 20, 200, -20, -200},
    {4, 5, 100, 200, -100, -200},
};

constexpr const char* kLynxMyth[] = {
    "　　　　この星座は、近代になって作られた星座ですので、",
    "　　　　残念ながら、神話はありません。",
    "　　　　神話の代わりではありませんが、エジプト神話では、猫は",
    "　　　　女性の守り神、また生命の神としてあがめられていました。",
};

constexpr const char* kLynxAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　４等と６．３等、５．５等と７．５等の二重星などからなり、",
    "　　　この星座だけで、その姿を見つけ出すのは、なかなか困難です。",
    "　　　大熊座と馭者座の間にあるので、その間を注意深く探せば、",
    "　　　見つけることができるでしょう。",
};

// After its last row the page moves the print position to where one more
// row would stand, and prints nothing there.
constexpr auto kLynxStory =
    JoinRuns(MythFlow<kLynxMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kLynxAstro),
             Row(At(X_FromRight, 6500, Y_FromBottom, 180)));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kLynxAstro[2], kLynxAstro[3], kLynxAstro[4], kLynxAstro[5], kLynxAstro[6], kLynxAstro[7],
    kLynxAstro[8],
};

constexpr ConstellationRecord kRecord{
    .Number = 27,
    .Name = "Lynx",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Lynx"},
    .TitleImage = {"T_Lynx"},
    .ReducedPicture = {"LynxC"},
    .Targets = kLynxTargets,
    .Segments = kLynxSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kLynxStory,
    .NotesMyth = kLynxMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* lynx()
{
    return &kRecord;
}

} // namespace catalogue::records
