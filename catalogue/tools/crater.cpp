// 60 Crater.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Crater picture.
constexpr StarTarget kCraterTargets[] = {
    {5265, 1710},  // 0
    {4905, 3225},  // 1
    {8325, 5820},  // 2
    {6105, 8790},  // 3
    {4230, 4215},  // 4
    {1830, 5520},  // 5
};

constexpr FigureSegment kCraterSegments[] = {
    {0, 1, -50, 200, 0, -200},
    {1, 2, 150, 200, -150, -200},
    {2, 3, -150, 200, 150, -200},
    {3, 4, -150, -200, 100, 200},
    {4, 5, -250, 100, 200, -150},
};

constexpr MarkerCaption kCraterCaptions[] = {
    {2, "★ｱﾙｹｽ"},
};

constexpr const char* kCraterMyth[] = {
    "　　　　コップ座のコップには諸説ありますが、代表的なものは、",
    "　　　　酒と祭りの神ディオニュソスの杯です。ディオニュソスは、人間の母から",
    "　　　　生まれましたが、オリンポスの１２神の１人で、１２神は次のとおりです。",
    "　　　　・アレス（戦いの神）",
    "　　　　・ヘパイストス（鍛冶の神）",
    "　　　　・ディオニュソス（酒と祭りの神）",
    "　　　　・アフロディーテ（愛と美の女神）",
    "　　　　・アポロン（太陽と音楽、医術の神）",
    "　　　　・アルテミス（月と狩りの女神）",
    "　　　　・デメテル（豊穣の女神）",
    "　　　　・アテナ（知恵と戦いの女神）",
    "　　　　・ポセイドン（海の神）",
    "　　　　・ヘルメス（伝令神）",
    "　　　　・ヘラ（結婚の女神、神々の女王）",
    "　　　　・ゼウス（神々の王）",
    "　　　　ディオニュソスは、酒と祭りの神として、多くの人々に愛されました。",
};

constexpr const char* kCraterAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　４等星：アルケス",
    rows::Spacer,
    "　　　４等星以下の星でかたちどられた星座ですので、確認しにくい星座ですが、",
    "　　　海蛇座のほぼ中央の背にあり、海蛇座を目印に探してください。",
};

constexpr auto kCraterStory =
    JoinRuns(MythFlow<kCraterMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1260, kCraterAstro));

// The notes the settings dialog lists for Crater.

constexpr const char* kNotesMyth[] = {
    "　　　コップ座のコップには諸説ありますが、代表的なものは、酒と祭りの神",
    "　　　ディオニュソスの杯です。ディオニュソスは人間の母から生まれましたが、",
    "　　　オリンポス１２神の１人に数えられています。１２神は次のとおりです。",
    "　　　・アレス（戦いの神）",
    "　　　・ヘパイストス（鍛冶の神）",
    "　　　・ディオニュソス（酒と祭りの神）",
    "　　　・アフロディーテ（愛と美の女神）",
    "　　　・アポロン（太陽と音楽、医術の神）",
    "　　　・アルテミス（月と狩りの女神）",
    "　　　・デメテル（豊穣の女神）",
    "　　　・アテナ（知恵と戦いの女神）",
    "　　　・ポセイドン（海の神）",
    "　　　・ヘルメス（伝令神）",
    "　　　・ヘラ（結婚の女神、神々の女王）",
    "　　　・ゼウス（神々の王）",
    "　　　ディオニュソスは、酒と祭りの神として、多くの人々に愛されました。",
};

constexpr const char* kNotesAstronomy[] = {
    kCraterAstro[2],
    kCraterAstro[3],
    kCraterAstro[4],
    kCraterAstro[5],
    kCraterAstro[6],
};

constexpr ConstellationRecord kRecord{
    .Number = 60,
    .Name = "Crater",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Crater"},
    .TitleImage = {"T_Crater"},
    .ReducedPicture = {"CraterC"},
    .Targets = kCraterTargets,
    .Segments = kCraterSegments,
    .MarkerCaptions = kCraterCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCraterStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* crater()
{
    return &kRecord;
}

} // namespace catalogue::records
