// 62 Sextans.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Sextans picture.
constexpr StarTarget kSextansTargets[] = {
    {5460, 4065},  // 0
    {2865, 4065},  // 1
};

constexpr FigureSegment kSextansSegments[] = {
    {0, 1, -200, 0, 200, 0},
};

constexpr const char* kSextansMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kSextansAstro[] = {
    "",
    "　　　　　　　　　《　天文　》",
    "　　　　　　　代表的な星、星団、星雲",
    "　　　　　　　代表的な星はありません。",
    rows::Spacer,
    "　　　天体の高度を測る器具、六分儀をかたどった星座です。",
    "　　　暗い星ばかりで見つけにくいですが、海蛇座アルファルドの北東、",
    "　　　獅子座レグルスの南を探すと見つかります。",
    "　　　天文学者ヘベリウスが、長年愛用しながら火災で失った六分儀を",
    "　　　忘れないようにと、この星座を設けました。",
};

constexpr auto kSextansStory =
    JoinRuns(MythFlow<kSextansMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kSextansAstro));

// The notes the settings dialog lists for Sextans.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
};

constexpr const char* kNotesAstronomy[] = {
    rows::StarsHeader,
    rows::NoNotableStars,
    kSextansAstro[4],
    kSextansAstro[5],
    kSextansAstro[6],
    kSextansAstro[7],
    kSextansAstro[8],
    kSextansAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 62,
    .Name = "Sextans",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Sextans"},
    .TitleImage = {"T_Sextans"},
    .ReducedPicture = {"SextansC"},
    .Targets = kSextansTargets,
    .Segments = kSextansSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kSextansStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* sextans()
{
    return &kRecord;
}

} // namespace catalogue::records
