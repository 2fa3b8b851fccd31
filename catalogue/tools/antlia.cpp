// 59 Antlia.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Antlia picture.
constexpr StarTarget kAntliaTargets[] = {
    {6585, 1710},  // 0
};

constexpr const char* kAntliaMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kAntliaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の星座ですので、日本からは、南の低い空に見えます。",
    "　　　真空をつくる実験装置の星座で、日本では「空気ポンプ座」",
    "　　　「排気器座」とも呼ばれていました。",
};

constexpr auto kAntliaStory =
    JoinRuns(MythFlow<kAntliaMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1440, kAntliaAstro));

// The notes the settings dialog lists for Antlia.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    kAntliaAstro[2],
    kAntliaAstro[3],
    kAntliaAstro[4],
    kAntliaAstro[5],
    kAntliaAstro[6],
    kAntliaAstro[7],
};

constexpr ConstellationRecord kRecord{
    .Number = 59,
    .Name = "Antlia",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Antlia"},
    .TitleImage = {"T_Antlia"},
    .ReducedPicture = {"AntliaC"},
    .Targets = kAntliaTargets,
    .Segments = {},
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kAntliaStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* antlia()
{
    return &kRecord;
}

} // namespace catalogue::records
