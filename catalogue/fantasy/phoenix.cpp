// 17 Phoenix.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred phoenix.
constexpr StarTarget kPhoenixTargets[] = {
    {1050, 4470},  // 0
    {1575, 5820},  // 1
    {2985, 5850},  // 2
    {4005, 3720},  // 3
    {3015, 7260},  // 4
    {5820, 5100},  // 5
    {5520, 6270},  // 6
};

constexpr FigureSegment kPhoenixSegments[] = {
    {0, 1, 100, 250, -100, -250},
    {1, 2, 250, 0, -250, 0},
    {2, 3, 50, -250, -100, 250},
    {2, 4, 0, 250, 0, -250},
    {2, 5, 250, -50, -250, 50},
    {5, 6, -50, 250, 50, -250},
};

constexpr MarkerCaption kPhoenixCaptions[] = {
    {5, "★ｻﾞｳﾗｸ"},
};

constexpr const char* kPhoenixMyth[] = {
    "　　　　この星座は、１７世紀の初めに星図に描かれた星座で、ギリシャ神話の生き物ではなく、",
    "　　　　エジプトの伝説に登場する霊鳥フェニックス（不死鳥）の姿を表しています。",
    "　　　　フェニックスは、太陽の鳥とも呼ばれ、金色と紅の美しい羽を持っています。",
    "　　　　フェニックスはアラビアの砂漠に住み、５００年ごとに自らの巣に火を放ち、",
    "　　　　炎の中から再び若い姿でよみがえると言われています。",
    "　　　　そのため、フェニックスは、不死と再生のしるしとされています。",
    "　　　　和名の「鳳凰」は中国の伝説の霊鳥で、竜や麒麟など全ての生き物の特徴を",
    "　　　　併せ持つ、鳥の姿をした最高の生き物とされています。",
    "　　　　鳳凰は、徳の高い天子が世を治める時に現れる、めでたい鳥とされ、",
    "　　　　雄を「鳳」、雌を「凰」と呼びます。",
};

constexpr const char* kPhoenixAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　３等星：ザウラク",
    rows::Spacer,
    "　　南天の星座ですので、日本からは、",
    "　　南の地平線の上に、一部しか見えません。",
    "　　見ごろは秋の宵で、南の低い空に姿を見せます。",
};

constexpr auto kPhoenixStory =
    JoinRuns(MythFlow<kPhoenixMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 1440, kPhoenixAstro));

// The notes the settings dialog lists for Phoenix: seven of the page's myth
// rows, and its astronomy rows from the heading to the second remark.

constexpr const char* kNotesMyth[] = {
    kPhoenixMyth[0],
    kPhoenixMyth[1],
    kPhoenixMyth[3],
    kPhoenixMyth[4],
    kPhoenixMyth[6],
    kPhoenixMyth[7],
    kPhoenixMyth[9],
};

constexpr const char* kNotesAstronomy[] = {
    kPhoenixAstro[2],
    kPhoenixAstro[3],
    kPhoenixAstro[4],
    kPhoenixAstro[5],
    kPhoenixAstro[6],
};

constexpr ConstellationRecord kRecord{
    .Number = 17,
    .Name = "Phoenix",
    .Group = Group_Fantasy,
    .IsHero = false,
    .FigurePicture = {"phoenix"},
    .TitleImage = {"T_Phoenix"},
    .ReducedPicture = {"PhoenixC"},
    .Targets = kPhoenixTargets,
    .Segments = kPhoenixSegments,
    .MarkerCaptions = kPhoenixCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kPhoenixStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* phoenix()
{
    return &kRecord;
}

} // namespace catalogue::records
