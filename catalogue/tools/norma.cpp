// 55 Norma.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Norma picture.
constexpr StarTarget kNormaTargets[] = {
    {3960, 3855},  // 0
};

constexpr const char* kNormaMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kNormaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の星座ですので、日本からは、全景を見ることはできません。",
    "　　　天の川の中にあるため、たくさんの暗い星や星団を",
    "　　　見ることができます。",
};

constexpr auto kNormaStory =
    JoinRuns(MythFlow<kNormaMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1440, kNormaAstro));

// The notes the settings dialog lists for Norma.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    kNormaAstro[2],
    kNormaAstro[3],
    kNormaAstro[4],
    kNormaAstro[5],
    kNormaAstro[6],
    kNormaAstro[7],
};

constexpr ConstellationRecord kRecord{
    .Number = 55,
    .Name = "Norma",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Norma"},
    .TitleImage = {"T_Norma"},
    .ReducedPicture = {"NormaC"},
    .Targets = kNormaTargets,
    .Segments = {},
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kNormaStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* norma()
{
    return &kRecord;
}

} // namespace catalogue::records
