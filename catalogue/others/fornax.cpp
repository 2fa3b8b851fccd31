// 72 Fornax.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(7).
constexpr StarTarget kFornaxTargets[] = {
    {1365, 5385},  // 0
    {3075, 6645},  // 1
};

constexpr FigureSegment kFornaxSegments[] = {
    {0, 1, 200, 200, -200, -200},
};

constexpr const char* kFornaxMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kFornaxAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　炉座銀河団",
    rows::Spacer,
    "　　　エリダヌス座に隣接している星座で、４等星以下の星で構成されています。",
    "　　　炉座銀河団は、私たちに最も近い銀河団の１つです。",
    "　　　最初は「Fornax Chemica」（化学実験用の炉）と呼ばれました。",
};

constexpr auto kFornaxStory =
    JoinRuns(MythFlow<kFornaxMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1440, kFornaxAstro));

constexpr ConstellationRecord kRecord{
    .Number = 72,
    .Name = "Fornax",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 7},
    .TitleImage = {"T_et_cetera", 7},
    .ReducedPicture = {"FornaxC"},
    .Targets = kFornaxTargets,
    .Segments = kFornaxSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kFornaxStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kFornaxMyth,
    .NotesAstronomy = std::span<const char* const>(kFornaxAstro).subspan(2),
};

} // namespace

const ConstellationRecord* fornax()
{
    return &kRecord;
}

} // namespace catalogue::records
