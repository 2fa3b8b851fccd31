// 12 Pisces.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image12.
constexpr StarTarget kPiscesTargets[] = {
    {3165, 2775},  // 0
    {1500, 5415},  // 1
    {180, 7590},  // 2
    {4650, 7515},  // 3
    {7695, 6615},  // 4
    {8955, 6480},  // 5
    {9810, 5790},  // 6
    {10560, 6270},  // 7
    {3945, 7335},  // 8
    {5400, 2085},  // 9
    {7140, 2610},  // 10
};

constexpr FigureSegment kPiscesSegments[] = {
    {0, 1, -200, 250, 150, -250},
    {1, 2, -200, 250, 150, -250},
    {2, 3, 250, 0, -250, 0},
    {3, 4, 250, 0, -250, 0},
    {4, 5, 250, -50, -250, 0},
    {5, 6, 200, -100, -200, 100},
    {6, 7, 200, 100, -200, -100},
};

constexpr MarkerCaption kPiscesCaptions[] = {
    {2, "★ｱﾙ･ﾚｼｬ"},
    {7, "★ﾌﾙ･ｱﾙ･ｻﾏｶｰ"},
};

// Lines 4 and 5 continue the bracketed aside one space deeper.
constexpr const char* kPiscesMyth[] = {
    "　　　　神々がナイル川のほとりで宴を開いていると、",
    "　　　　突然、怪物テュフォンが現れました。",
    "　　　　（テュフォンは百の頭を持つ恐ろしい怪物で、",
    "　　　　　神々でさえ、その姿を見ると逃げ出すほどでした。",
    "　　　　　あらゆる怪物の父と言われています。）",
    "　　　　美の女神アフロディーテと息子のエロスは、",
    "　　　　魚に姿を変えて、川の中へ逃げ込みました。",
    "　　　　その時、二人ははぐれてしまわないように、",
    "　　　　お互いの尾をリボンで結び付けていました。",
    "　　　　こうして、二人は無事に逃げ延びることができました。",
    "　　　　この二匹の魚の姿が、魚座になったと言われています。",
    "　　　　二匹の魚を結ぶリボンは、",
    "　　　　母と子の固い絆を表しているのです。",
};

constexpr const char* kPiscesAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    "　　　５等星：アル・レシャ、５等星：フム・アル・サマカー",
    "　　　M74(渦巻き銀河)",
    rows::Spacer,
    "　　　明るい星はありませんが、古代から知られている星座です。",
    "　　　目が慣れてくると、ペガサス座の四辺形に寄り添う",
    "　　　L字形の星の列が見えます。約２０００年前、",
    "　　　牡羊座にあった春分点は、現在この魚座にあります。",
    rows::Spacer,
    "　　　双魚宮（２月１９日～３月２０日）",
};

// The astronomy rows hang from the top of the window, 180 twips apart, so
// they keep their places whatever the window's height.
constexpr auto kPiscesStory =
    JoinRuns(MythFlow<kPiscesMyth>(), AstroRows(X_FromRight, 5500, Y_FromTop, 180, kPiscesAstro));

// The notes the settings dialog lists for Pisces; rows that the story page
// prints as well are taken from its arrays.

constexpr const char* kNotesMyth[] = {
    "　　　神々がナイル川のほとりで宴を開いていると、怪物テュフォンが襲ってきました。",
    "　　　美の女神アフロディーテと息子エロスは、魚に姿を変えて川へ逃げ込みました。",
    "　　　二人は、はぐれないように、お互いの尾をリボンで結び付けていました。",
    "　　　この二匹の魚の姿が、この魚座です。",
    "　　　二匹の魚を結ぶリボンは、母と子の固い絆を表していると言われています。",
    "　　　（テュフォンは、山羊座の神話にも登場する、あらゆる怪物の父です。）",
};

constexpr const char* kNotesAstronomy[] = {
    kPiscesAstro[2],
    kPiscesAstro[3],
    kPiscesAstro[4],
    kPiscesAstro[5],
    kPiscesAstro[6],
    "　　　目が慣れてくると、ペガサス座の四辺形に寄り添うL字形の星の列が見えます。",
    "　　　約２０００年前に牡羊座にあった春分点は、現在、この魚座にあります。",
    kPiscesAstro[10],
    kPiscesAstro[11],
};

constexpr ConstellationRecord kRecord{
    .Number = 12,
    .Name = "Pisces",
    .Group = Group_Zodiac,
    .IsHero = false,
    .FigurePicture = {"Image12"},
    .TitleImage = {"T_Pisces"},
    .ReducedPicture = {"pisces"},
    .Targets = kPiscesTargets,
    .Segments = kPiscesSegments,
    .MarkerCaptions = kPiscesCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kPiscesStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* pisces()
{
    return &kRecord;
}

} // namespace catalogue::records
