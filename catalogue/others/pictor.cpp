// 69 Pictor.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(4).
constexpr StarTarget kPictorTargets[] = {
    {330, 8445},  // 0
    {4080, 4320},  // 1
    {1500, 2955},  // 2
};

constexpr FigureSegment kPictorSegments[] = {
    {0, 1, 200, -200, -200, 200},
    {1, 2, -200, -100, 200, 100},
};

constexpr const char* kPictorMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kPictorAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の星座ですので、日本からでは、南の地平線付近にすれすれに",
    "　　　現れるだけで、確認するのはとても難しい星座です。",
    "　　　最初は「三脚台とパレット」や「画家のパレット」などと",
    "　　　呼ばれていました。",
};

constexpr auto kPictorStory =
    JoinRuns(MythFlow<kPictorMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1620, kPictorAstro));

constexpr ConstellationRecord kRecord{
    .Number = 69,
    .Name = "Pictor",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 4},
    .TitleImage = {"T_et_cetera", 4},
    .ReducedPicture = {"PictorC"},
    .Targets = kPictorTargets,
    .Segments = kPictorSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kPictorStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kPictorMyth,
    .NotesAstronomy = std::span<const char* const>(kPictorAstro).subspan(2),
};

} // namespace

const ConstellationRecord* pictor()
{
    return &kRecord;
}

} // namespace catalogue::records
