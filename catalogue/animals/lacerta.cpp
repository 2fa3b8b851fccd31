// 33 Lacerta.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Lacerta.
constexpr StarTarget kLacertaTargets[] = {
    {7335, 2805},  // 0
    {2985, 5025},  // 1
    {6450, 3900},  // 2
    {5055, 3405},  // 3
    {4170, 4815},  // 4
};

constexpr FigureSegment kLacertaSegments[] = {
    {0, 1, -200, 100, 200, -100},
};

constexpr const char* kLacertaMyth[] = {
    "　　　　この星座は、１７世紀に作られた新しい星座です。",
    "　　　　残念ながら神話はありません。",
};

constexpr const char* kLacertaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　この星座を作る時、トカゲにするかイモリにするか迷った末に、",
    "　　　トカゲに落ち着いたと言われています。",
};

constexpr auto kLacertaStory =
    JoinRuns(MythFlow<kLacertaMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1260, kLacertaAstro));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kLacertaAstro[2], kLacertaAstro[3], kLacertaAstro[4], kLacertaAstro[5], kLacertaAstro[6],
};

constexpr ConstellationRecord kRecord{
    .Number = 33,
    .Name = "Lacerta",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Lacerta"},
    .TitleImage = {"T_Lacerta"},
    .ReducedPicture = {"LacertaC"},
    .Targets = kLacertaTargets,
    .Segments = kLacertaSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kLacertaStory,
    .NotesMyth = kLacertaMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* lacerta()
{
    return &kRecord;
}

} // namespace catalogue::records
