// 76 Ara.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(11).
constexpr StarTarget kAraTargets[] = {
    {1155, 1395},  // 0
    {3000, 1650},  // 1
    {4325, 3215},  // 2
    {3975, 4605},  // 3
    {4035, 6255},  // 4
    {1395, 6585},  // 5
    {2205, 4110},  // 6
    {2355, 3375},  // 7
};

constexpr FigureSegment kAraSegments[] = {
    {0, 1, 200, 20, -200, -20},
    {1, 2, 200, 150, -150, -150},
    {2, 3, 0, 200, 0, -200},
    {3, 4, 0, 200, 0, -200},
    {4, 5, -200, 0, 200, 0},
    {5, 6, 50, -200, -50, 200},
    {6, 7, 50, -200, 0, 200},
    {7, 0, -50, -200, 50, 200},
};

constexpr const char* kAraMyth[] = {
    "　　　　ギリシャ神話ではありませんが、有名なバベルの塔の上にあった",
    "　　　　祭壇が、この星座の名前の由来になったといわれています。",
    "　　　　また、ギリシャの詩人アラトスは、神々に生贄を捧げる祭壇として描いています。",
};

constexpr const char* kAraAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の星座ですので日本からは一部しか見ることができません。",
    "　　　天の川の中にあるため、星雲や星団がたくさんあります。",
};

constexpr auto kAraStory =
    JoinRuns(MythFlow<kAraMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1260, kAraAstro));

constexpr ConstellationRecord kRecord{
    .Number = 76,
    .Name = "Ara",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 11},
    .TitleImage = {"T_et_cetera", 11},
    .ReducedPicture = {"AraC"},
    .Targets = kAraTargets,
    .Segments = kAraSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kAraStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kAraMyth,
    .NotesAstronomy = std::span<const char* const>(kAraAstro).subspan(2),
};

} // namespace

const ConstellationRecord* ara()
{
    return &kRecord;
}

} // namespace catalogue::records
