// 75 Triangulum Australe.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(10).
constexpr StarTarget kTriangulumAustraleTargets[] = {
    {1800, 1635},  // 0
    {4680, 1700},  // 1
    {8505, 1710},  // 2
    {4575, 7380},  // 3
    {1080, 3000},  // 4
};

constexpr FigureSegment kTriangulumAustraleSegments[] = {
    {0, 1, 200, 0, -200, 0},
    {1, 2, 200, 0, -200, 0},
    {2, 3, -50, 200, 100, -200},
    {3, 0, -100, -200, 100, 200},
};

constexpr MarkerCaption kTriangulumAustraleCaptions[] = {
    {3, "★ｱﾄﾘｱ"},
};

constexpr const char* kTriangulumAustraleMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kTriangulumAustraleAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　２等星：アトリア",
    rows::Spacer,
    "　　　南天の星座で北天には、三角座があります。",
    "　　　アトリアの名は、アルファ（α）と、学名を４文字に縮めた",
    "　　　「TriA」を組み合わせたものといわれています。",
};

constexpr auto kTriangulumAustraleStory =
    JoinRuns(MythFlow<kTriangulumAustraleMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1440, kTriangulumAustraleAstro));

constexpr ConstellationRecord kRecord{
    .Number = 75,
    .Name = "Triangulum_Australe",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 10},
    .TitleImage = {"T_et_cetera", 10},
    .ReducedPicture = {"Triangulum_AustraleC"},
    .Targets = kTriangulumAustraleTargets,
    .Segments = kTriangulumAustraleSegments,
    .MarkerCaptions = kTriangulumAustraleCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kTriangulumAustraleStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kTriangulumAustraleMyth,
    .NotesAstronomy = std::span<const char* const>(kTriangulumAustraleAstro).subspan(2),
};

} // namespace

const ConstellationRecord* triangulumAustrale()
{
    return &kRecord;
}

} // namespace catalogue::records
