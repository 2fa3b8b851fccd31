// 31 Vulpecula.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Vulpecula.
constexpr StarTarget kVulpeculaTargets[] = {
    {6975, 3270},  // 0
    {7335, 2490},  // 1
};

constexpr MarkerCaption kVulpeculaCaptions[] = {
    {0, "○M27"},
};

constexpr const char* kVulpeculaMyth[] = {
    "　　　　大犬座（Canis Major）の神話の狐が、この小きつね座と思われがちですが、",
    "　　　　この星座には神話はありません。",
    "　　　　１７世紀に作られた新しい星座です。",
    "　　　　作られた当初は、ガチョウをくわえた狐の星座でしたので、星座絵などでは",
    "　　　　この狐はガチョウをくわえた姿で描かれています。",
    "　　　　現在では、単に小きつね座と呼ばれています。",
};

constexpr const char* kVulpeculaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    "　　　M27(惑星状星雲)",
    rows::Spacer,
    "　　　惑星状星雲M27は形がボディビルなどで使う鉄アレイに似ているので、",
    "　　　「亜鈴状星雲」とも呼ばれています。",
};

constexpr auto kVulpeculaStory =
    JoinRuns(MythFlow<kVulpeculaMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1260, kVulpeculaAstro));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kVulpeculaAstro[2], kVulpeculaAstro[3], kVulpeculaAstro[4], kVulpeculaAstro[5],
    kVulpeculaAstro[6],
};

constexpr ConstellationRecord kRecord{
    .Number = 31,
    .Name = "Vulpecula",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Vulpecula"},
    .TitleImage = {"T_Vulpecula"},
    .ReducedPicture = {"VulpeculaC"},
    .Targets = kVulpeculaTargets,
    .Segments = {},
    // Its figure has no lines operation: the phase leaves the pen as it is.
    .LinesPhase = Lines_Nothing,
    .MarkerCaptions = kVulpeculaCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kVulpeculaStory,
    .NotesMyth = kVulpeculaMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* vulpecula()
{
    return &kRecord;
}

} // namespace catalogue::records
