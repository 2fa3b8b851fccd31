// 54 Telescopium.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Telescopium picture.
constexpr StarTarget kTelescopiumTargets[] = {
    {3705, 5190},  // 0
    {8760, 3315},  // 1
    {9180, 1395},  // 2
};

constexpr FigureSegment kTelescopiumSegments[] = {
    {0, 1, 200, -50, -200, 50},
    {1, 2, 50, -200, -50, 200},
};

constexpr const char* kTelescopiumMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kTelescopiumAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　天体観測に使う望遠鏡をかたどった星座です。",
    "　　　南天の星座ですので、日本からは、全景を見ることはできません。",
    "　　　１８世紀には、「天体観測用の筒」という名でも呼ばれました。",
    "　　　同じ１８世紀の終わり、ウィーン天文台長ヘルが、双子座と",
    "　　　馭者座のあいだに「ハーシェルの望遠鏡座」を設けましたが、",
    "　　　今では望遠鏡座といえば、この南天の星座を指します。",
    "　　　ハーシェルはイギリスの天文学者で、１７８１年に",
    "　　　天王星を発見したことで知られています。",
};

constexpr auto kTelescopiumStory =
    JoinRuns(MythFlow<kTelescopiumMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 2340, kTelescopiumAstro));

// The notes the settings dialog lists for Telescopium.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    kTelescopiumAstro[2],
    kTelescopiumAstro[3],
    kTelescopiumAstro[4],
    kTelescopiumAstro[5],
    kTelescopiumAstro[6],
    kTelescopiumAstro[7],
    kTelescopiumAstro[8],
    kTelescopiumAstro[9],
    kTelescopiumAstro[10],
    kTelescopiumAstro[11],
    kTelescopiumAstro[12],
};

constexpr ConstellationRecord kRecord{
    .Number = 54,
    .Name = "Telescopium",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Telescopium"},
    .TitleImage = {"T_Telescopium"},
    .ReducedPicture = {"TelescopiumC"},
    .Targets = kTelescopiumTargets,
    .Segments = kTelescopiumSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kTelescopiumStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* telescopium()
{
    return &kRecord;
}

} // namespace catalogue::records
