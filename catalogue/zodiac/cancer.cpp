// 4 Cancer.
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image4.
constexpr StarTarget kCancerTargets[] = {
    {2730, 1770},  // 0
    {2805, 4875},  // 1
    {900, 6225},  // 2
    {4800, 8235},  // 3
    {3240, 3540},  // 4
    {3975, 4155},  // 5
    {3885, 5265},  // 6
    {5490, 2805},  // 7
    {3205, 4475, true, 1},  // 8: off the ring; flies unseen from marker 1's place
};

constexpr FigureSegment kCancerSegments[] = {
    {0, 1, 0, 250, 0, -250},
    {1, 2, -250, 200, 250, -200},
    {1, 3, 200, 250, -200, -250},
};

constexpr MarkerCaption kCancerCaptions[] = {
    {2, "★ｱｸﾍﾞﾝｽ"},
    {3, "★ｱﾙﾀﾙﾌ"},
    {8, "ﾌﾟﾚｾﾍﾞ星団"},
};

constexpr const char* kCancerMyth[] = {
    "　　　　ギリシャ神話中最強の英雄ヘラクレスの",
    "　　　　十二の難事の二番目、レルネの沼に住む",
    "　　　　水蛇ヒュドラ退治の時のお話です。",
    "　　　　ヘラクレスは、ゼウスと人間の女性アルクメネの",
    "　　　　間に生まれた子で、ゼウスの妻である女神ヘラに",
    "　　　　ひどく憎まれていました。（ヘラクレスは、ヘラに",
    "　　　　　狂わされて我が子を手にかけてしまい、その罪を",
    "　　　　　償うために十二の難事に挑むことになったのです）",
    "　　　　九つの首を持つヒュドラは、一つの首を切り落としても、",
    "　　　　そこからすぐに二つの首が生えてくる怪物でした。",
    "　　　　ヘラクレスが甥のイオラオスと共に戦っていると、",
    "　　　　ヒュドラに味方しようと、ヘラは大きな化け蟹",
    "　　　　カルキノスを沼から差し向けました。",
    "　　　　蟹は大きなはさみでヘラクレスの足を",
    "　　　　挟みつけましたが、ヘラクレスは少しもひるまず、",
    "　　　　ひと踏みで蟹を踏みつぶしてしまいました。",
    "　　　　その後、イオラオスが首の切り口を松明で焼いて",
    "　　　　新しい首が生えないようにしたので、ヘラクレスは",
    "　　　　最後に残った不死の首を大岩の下に埋めて、",
    "　　　　ついにヒュドラを退治しました。",
    "　　　　ヘラは、自分の命令に従って勇敢に戦い、",
    "　　　　あっけなく命を落とした蟹をあわれに思い、",
    "　　　　その働きに報いるため、天に上げて",
    "　　　　星座にしました。",
    "　　　　それがこの蟹座だと言われています。",
};

constexpr const char* kCancerAstro[] = {
    "",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲 ",
    "　　　４等星：アクベンス、４等星：アルタルフ",
    "　　　M44(散開星団：プレセベ星団）、M67(散開星団)",
    "　　　",
    "　　　M44は、肉眼でもぼんやりした光の雲に見え、",
    "　　　ガリレオが望遠鏡で、星の集まりと確かめました。",
    "　　　星団の名は、ラテン語で「飼い葉おけ」の意味で、",
    "　　　英語では「ビーハイブ（蜂の巣）星団」、中国では",
    "　　　「積尸気（ししき）」と呼ばれました。",
    "　　　巨蟹宮（６月２２日～７月２２日生）",
};

constexpr auto kCancerStory =
    JoinRuns(MythFlow<kCancerMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2160, kCancerAstro));

// The notes the settings dialog lists for Cancer.

constexpr const char* kNotesMyth[] = {
    "　　　ギリシャ神話中最強の英雄ヘラクレスの「十二の難事」の二番目、",
    "　　　「怪物ヒュドラ退治」に登場する大蟹が、この蟹座です。",
    "　　　ヘラクレスは、神々の王ゼウスと人間の王女アルクメネの間に生まれたため、",
    "　　　ゼウスの妻、神々の女王ヘラに激しく憎まれていました。",
    "　　　ヘラクレスがレルネの沼で、九つの頭を持つ水蛇ヒュドラと戦っていた時、",
    "　　　ヘラは、ヒュドラに加勢させるため、一匹の大蟹を送り込みました。",
    "　　　（大蟹の名は「カルキノス」といい、ヒュドラの友であったとも",
    "　　　言われています。）",
    "　　　大蟹はヘラクレスの足をはさみで挟みましたが、あっけなく踏み潰されてしまいました。",
    "　　　ヘラは、自分のために命を落とした大蟹をあわれみ、",
    "　　　その忠義を讃えて、天に上げて星座にしました。",
};

constexpr const char* kNotesAstronomy[] = {
    "　　代表的な星、星団、星雲 ",
    "　　　４等星：アクベンス、４等星：アルタルフ",
    "　　　M44(散開星団：プレセペ星団)、M67(散開星団)",
    "　　　",
    "　　　M44は、肉眼でもぼんやりとした光の雲のように見える散開星団です。",
    "　　　プレセペとは、ラテン語で「飼い葉桶」という意味です。",
    "　　　中国では「積尸気（ししき）」と呼ばれ、死者の魂が立ち昇る所とされました。",
    "　　　また、その姿から「蜂の巣星団」とも呼ばれています。",
    "　　　",
    "　　　巨蟹宮（６月２２日～７月２２日生）",
};

constexpr ConstellationRecord kRecord{
    .Number = 4,
    .Name = "Cancer",
    .Group = Group_Zodiac,
    .IsHero = false,
    .FigurePicture = {"Image4"},
    .TitleImage = {"T_Cancer"},
    .ReducedPicture = {"cancer"},
    .Targets = kCancerTargets,
    .Segments = kCancerSegments,
    .MarkerCaptions = kCancerCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCancerStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* cancer()
{
    return &kRecord;
}

} // namespace catalogue::records
