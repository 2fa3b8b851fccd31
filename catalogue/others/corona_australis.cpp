// 67 Corona Australis.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(2).
constexpr StarTarget kCoronaAustralisTargets[] = {
    {2895, 2010},  // 0
    {2430, 3315},  // 1
    {2565, 4770},  // 2
};

constexpr FigureSegment kCoronaAustralisSegments[] = {
    {0, 1, -100, 200, 0, -200},
    {1, 2, 0, 200, 0, -200},
};

constexpr const char* kCoronaAustralisMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kCoronaAustralisAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　冠座とよく似た星座で、区別するために、「南の冠」とされています。",
    "　　　そのため、冠座も、正式には「北の冠」という名前になっています。",
    "　　　また、射手座の足もとにあり「射手の冠」と呼ばれ、その射手が",
    "　　　ケンタウロスの姿なので「ケンタウロスの冠」とも呼ばれました。",
};

constexpr auto kCoronaAustralisStory =
    JoinRuns(MythFlow<kCoronaAustralisMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1620, kCoronaAustralisAstro));

constexpr ConstellationRecord kRecord{
    .Number = 67,
    .Name = "Corona_Australis",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 2},
    .TitleImage = {"T_et_cetera", 2},
    .ReducedPicture = {"Corona_AustralisC"},
    .Targets = kCoronaAustralisTargets,
    .Segments = kCoronaAustralisSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCoronaAustralisStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kCoronaAustralisMyth,
    .NotesAstronomy = std::span<const char* const>(kCoronaAustralisAstro).subspan(2),
};

} // namespace

const ConstellationRecord* coronaAustralis()
{
    return &kRecord;
}

} // namespace catalogue::records
