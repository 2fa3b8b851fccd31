// 79 Musca.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(14).
constexpr StarTarget kMuscaTargets[] = {
    {1275, 2145},  // 0
    {2130, 2535},  // 1
    {3300, 1260},  // 2
    {5445, 180},  // 3
    {5025, 3720},  // 4
    {2865, 4410},  // 5
};

constexpr FigureSegment kMuscaSegments[] = {
    {0, 1, 200, 50, -200, -50},
    {1, 2, 150, -150, -150, 150},
    {2, 3, 200, -100, -200, 100},
    {3, 4, 0, 200, 0, -200},
    {4, 5, -200, 50, 200, -50},
    {5, 0, -100, -200, 50, 200},
};

constexpr const char* kMuscaMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kMuscaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の星座ですので日本からは見ることができません。",
    "　　　この星座は、最初は「蜜蜂」とされていましたが、その後、",
    "　　　「蜜蜂または蠅」、さらに「蜂蠅」と呼び名が移り変わり、",
    "　　　最後に「蠅」となりました。",
};

constexpr auto kMuscaStory =
    JoinRuns(MythFlow<kMuscaMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1620, kMuscaAstro));

constexpr ConstellationRecord kRecord{
    .Number = 79,
    .Name = "Musca",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 14},
    .TitleImage = {"T_et_cetera", 14},
    .ReducedPicture = {"MuscaC"},
    .Targets = kMuscaTargets,
    .Segments = kMuscaSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kMuscaStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kMuscaMyth,
    .NotesAstronomy = std::span<const char* const>(kMuscaAstro).subspan(2),
};

} // namespace

const ConstellationRecord* musca()
{
    return &kRecord;
}

} // namespace catalogue::records
