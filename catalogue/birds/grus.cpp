// 46 Grus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Grus.
constexpr StarTarget kGrusTargets[] = {
    {4005, 450},   // 0
    {2640, 2100},  // 1
    {2295, 3600},  // 2 Aldhanab
    {2265, 5355},  // 3
    {3780, 3390},  // 4 Alnair
    {600, 3615},   // 5
    {375, 2925},   // 6
};

// Marker 2 is the hub: 0-1-2, then branches to 3, to 4 and through 5 to 6.
constexpr FigureSegment kGrusSegments[] = {
    {0, 1, -150, 150, 150, -150},
    {1, 2, -50, 200, 50, -200},
    {2, 3, 0, 200, 0, -200},
    {2, 4, 200, 0, -200, 0},
    {2, 5, -200, 0, 200, 0},
    {5, 6, -100, -200, 50, 200},
};

constexpr MarkerCaption kGrusCaptions[] = {
    {4, "★ｱﾙﾅｲﾙ"},
    {2, "★ｱﾙﾀﾞﾅﾌﾞ"},
};

constexpr const char* kGrusMyth[] = {
    rows::NoMythModernIndented,
    "　　　　神話はありませんが、鶴は、その優雅な姿から、日本でも昔話などで",
    "　　　　親しまれている鳥です。",
};

// The last row only moves the print position.
constexpr const char* kGrusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　２等星：アルナイル、２等星：アルダナブ",
    rows::Spacer,
    "　　　南の魚座の南にあり、比較的明るい星が３つあるので、",
    "　　　見つけやすい星座です。",
    "　　　南天の星座ですので、東京より北では、地平線近くの",
    "　　　低い空にしか見ることができません。",
    NoLine,
};

constexpr auto kGrusStory =
    JoinRuns(MythFlow<kGrusMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kGrusAstro));

// The notes the settings dialog lists for Grus.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
    "　　　神話はありませんが、鶴は、その優雅な姿から、日本でも昔話などで",
    "　　　親しまれている鳥です。",
};

constexpr const char* kNotesAstronomy[] = {
    kGrusAstro[2], kGrusAstro[3], kGrusAstro[4], kGrusAstro[5], kGrusAstro[6], kGrusAstro[7], kGrusAstro[8],
};

constexpr ConstellationRecord kRecord{
    .Number = 46,
    .Name = "Grus",
    .Group = Group_Bird,
    .IsHero = false,
    .FigurePicture = {"Grus"},
    .TitleImage = {"T_Grus"},
    .ReducedPicture = {"GrusC"},
    .Targets = kGrusTargets,
    .Segments = kGrusSegments,
    .MarkerCaptions = kGrusCaptions,
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kGrusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* grus()
{
    return &kRecord;
}

} // namespace catalogue::records
