// 37 Cepheus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred
// Cepheus picture.
constexpr StarTarget kCepheusTargets[] = {
    {7665, 7830},  // 0
    {7515, 7275},  // 1
    {7200, 5190},  // 2
    {5430, 4290},  // 3
    {2595, 3705},  // 4
    {4575, 5895},  // 5
    {7140, 7620},  // 6
    {8205, 6555},  // 7
    {7320, 6300},  // 8
    {3750, 2220},  // 9
};

constexpr FigureSegment kCepheusSegments[] = {
    {0, 1, -50, -150, 50, 150},
    {1, 2, -50, -200, 50, 200},
    {2, 3, -200, -100, 200, 100},
    {3, 4, -250, -50, 250, 50},
    {4, 5, 200, 200, -200, -200},
    {5, 1, 250, 150, -250, -150},
    {1, 6, -100, 100, 100, -100},
};

constexpr MarkerCaption kCepheusCaptions[] = {
    {2, "★ｱﾙﾃﾞﾐﾗﾝ"},
    {3, "★ｱﾙﾌｨﾙｸ"},
    {4, "★ｴﾗｲ"},
    {6, "★ｾﾌｧｲﾄﾞ(ｹﾌｪｳｽ型変光星)"},
};

// The myth stands in rows above the bottom ornaments at the left edge,
// heading first; the notes stand in rows below the top-right ornament.
constexpr const char* kCepheusMyth[] = {
    "　　　　エチオピアのケフェウス王が、このケフェウス座です。",
    "　　　　王とカシオペヤ王妃の間には、アンドロメダという美しい王女がいました。",
    "　　　　王妃が娘の美しさを自慢して、海のニンフ達の怒りを買ったため、",
    "　　　　海の神ポセイドンが放った怪物が、国を襲いました。",
    "　　　　王妃の不用意な一言により、王は最も辛い選択を迫られることになりました。",
    "　　　　《国を滅ぼすか、それとも娘を怪物の生贄に捧げるか》",
    "　　　　王は苦悩の末、良き父としてではなく、良き王として決断しました。",
    "　　　　王は娘に許しを請い、",
    "　　　　国と国民のために、",
    "　　　　アンドロメダを怪物の生贄として差し出しました。",
    "　　　　海辺の岩に鎖でつながれた王女に、怪物が襲いかかろうとした時、",
    "　　　　絶望に沈む王と国民は、英雄にしか起こせない",
    "　　　　奇跡を目の当たりにしました。",
    "　　　　《天馬ペガサスに乗り、メドゥーサの首を掲げた英雄ペルセウス》",
    "　　　　英雄は怪物を石に変え、王女と国の両方を救いました。",
    "　　　　王は誰よりも喜び、",
    "　　　　ペルセウスとアンドロメダは、国中の祝福を受けて",
    "　　　　結婚しました。",
};

constexpr const char* kCepheusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　２等星：アルデミラン",
    "　　　３等星：エライ",
    "　　　変光星(３．３～７．９等星)：アルフィルク",
    "　　　変光星(３．５～４．４等星)：（セファイド（ケフェウス型変光星））",
    rows::Spacer,
    "　　　明るい星が少なく、おもに３等星で描かれているので、",
    "　　　少し見つけにくい星座ですが、小熊座とカシオペヤ座の",
    "　　　中間あたりに、細長い五角形の姿を見つけられます。",
    "　　　「セファイド」とは、ケフェウス座δ星のように",
    "　　　規則正しく明るさを変える脈動変光星の呼び名で、",
    "　　　δ星の変光周期は、約５日８時間４７分です。",
};

constexpr auto kCepheusStory =
    JoinRuns(MythRows(X_FromLeft, 1, Y_AboveBottom, 3420, kCepheusMyth),
             AstroRows(X_FromRight, 5500, Y_BelowTopRight, 180, kCepheusAstro));

// The notes the settings dialog lists for Cepheus: the page's lines.

constexpr const char* kNotesAstronomy[] = {
    kCepheusAstro[2],
    kCepheusAstro[3],
    kCepheusAstro[4],
    kCepheusAstro[5],
    kCepheusAstro[6],
    kCepheusAstro[7],
    kCepheusAstro[8],
    kCepheusAstro[9],
    kCepheusAstro[10],
    kCepheusAstro[11],
    kCepheusAstro[12],
    kCepheusAstro[13],
};

constexpr ConstellationRecord kRecord{
    .Number = 37,
    .Name = "Cepheus",
    .Group = Group_Person,
    .IsHero = false,
    .FigurePicture = {"Cepheus"},
    .TitleImage = {"T_Cepheus"},
    .ReducedPicture = {"CepheusC"},
    .Targets = kCepheusTargets,
    .Segments = kCepheusSegments,
    .MarkerCaptions = kCepheusCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCepheusStory,
    .NotesMyth = kCepheusMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* cepheus()
{
    return &kRecord;
}

} // namespace catalogue::records
