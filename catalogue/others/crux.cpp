// 74 Crux.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(9).
constexpr StarTarget kCruxTargets[] = {
    {885, 1080},  // 0
    {3240, 1035},  // 1
    {4980, 3015},  // 2
    {5700, 7290},  // 3
    {5115, 7980},  // 4
    {4155, 7815},  // 5
    {3225, 7035},  // 6
    {1410, 3315},  // 7
    {1050, 3750},  // 8
    {3765, 4170},  // 9
};

constexpr FigureSegment kCruxSegments[] = {
    {0, 1, 200, 0, -200, 0},
    {1, 2, 200, 150, -200, -150},
    {2, 3, 50, 200, -50, -200},
    {3, 4, -150, 200, 200, -200},
    {4, 5, -200, -50, 200, 50},
    {5, 6, -200, -150, 150, 150},
    {6, 7, -150, -200, 100, 200},
    {7, 0, -50, -200, 50, 200},
    {1, 6, 0, 200, 0, -200},
    {7, 2, 200, 0, -200, 0},
};

constexpr MarkerCaption kCruxCaptions[] = {
    {6, "★ｱｸﾙｯｸｽ"},
    {7, "★ﾍﾞｸﾙｯｸｽ"},
    {1, "★ｶﾞｸﾙｯｸｽ"},
    {8, "○NGC4755"},
};

constexpr const char* kCruxMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kCruxAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　１等星：アクルックス、ベクルックス、ガクルックス",
    "　　　NGC4755（散開星団）",
    rows::Spacer,
    "　　　アクルックスは全天で１４番目に明るい星で、二重星になっています。",
    "　　　NGC4755は、全天でも特に美しく壮麗な星団の１つに数えられ、",
    "　　　ある天文学者が「色とりどりの見事な宝石を思わせる」と表現したことから、",
    "　　　この星団は「宝石箱」という美しい愛称で呼ばれるようになりました。",
};

constexpr auto kCruxStory =
    JoinRuns(MythFlow<kCruxMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kCruxAstro));

constexpr ConstellationRecord kRecord{
    .Number = 74,
    .Name = "Crux",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 9},
    .TitleImage = {"T_et_cetera", 9},
    .ReducedPicture = {"CruxC"},
    .Targets = kCruxTargets,
    .Segments = kCruxSegments,
    .MarkerCaptions = kCruxCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCruxStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kCruxMyth,
    .NotesAstronomy = std::span<const char* const>(kCruxAstro).subspan(2),
};

} // namespace

const ConstellationRecord* crux()
{
    return &kRecord;
}

} // namespace catalogue::records
