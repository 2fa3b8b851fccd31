// 50 Delphinus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Delphinus.
constexpr StarTarget kDelphinusTargets[] = {
    {3225, 4710},  // 0
    {2955, 1695},  // 1 Rotanev
    {2685, 705},   // 2 Sualocin
    {1335, 555},   // 3
    {1935, 1470},  // 4
};

// The tail line 0-1 and the closed loop 1-2-3-4-1.
constexpr FigureSegment kDelphinusSegments[] = {
    {0, 1, -50, -200, 50, 200},
    {1, 2, -50, -200, 50, 200},
    {2, 3, -200, -50, 200, 50},
    {3, 4, 100, 200, -150, -200},
    {1, 4, -200, -50, 200, 50},
};

constexpr MarkerCaption kDelphinusCaptions[] = {
    {1, "★ﾛﾀﾈﾌﾞ"},
    {2, "★ｽｱﾛｷﾝ"},
};

// Line 4 continues the bracketed remark of line 3.
constexpr const char* kDelphinusMyth[] = {
    "　　　　レスボス島の音楽家アリオンは、シチリア島の音楽祭に出場して優勝し、",
    "　　　　たくさんの賞金を手にしました。",
    "　　　　（アリオンはオルフェウスに次ぐといわれる名手で、人々だけでなく、",
    "　　　　　海の魚たちまでもが、彼の演奏と歌に聴き入ったといいます。）",
    "　　　　アリオンが意気揚々と船で帰る途中、賞金に目がくらんだ船乗りたちは、",
    "　　　　彼の命を奪おうとしました。",
    "　　　　追いつめられたアリオンが、死ぬ前に一曲だけ歌わせてほしいと頼み、",
    "　　　　竪琴を弾きながら歌うと、",
    "　　　　荒くれた船乗りたちさえ、その歌に聴きほれました。",
    "　　　　歌い終えたアリオンは、殺されるよりはと、自ら海へ身を投げました。",
    "　　　　すると、その歌声に引き寄せられて集まっていたイルカの１頭が、",
    "　　　　アリオンを背中に乗せ、無事に陸地まで送り届けました。",
    "　　　　この様子を天上から見ていた神々の王ゼウスは、イルカの行いをたたえ、",
    "　　　　イルカを星座として天に上げました。",
    "　　　　アリオンを救ったイルカが、このイルカ座です。",
};

// The last row only moves the print position.
constexpr const char* kDelphinusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　４等星：スアロキン、４等星：ロタネブ",
    "　　　NGC6905（惑星状星雲）",
    rows::Spacer,
    "　　　鷲座のアルタイルの北東に、４等星が４つ、ひし形に並びます。",
    "　　　日本では「菱星（ひしぼし）」や「梭星（ひぼし）」とも呼ばれます。",
    "　　　梭（ひ）とは、機織りで縦糸の間に横糸を通す、舟形の道具です。",
    "　　　イルカの頭のガンマ星は、４等星と５等星の美しい２重星です。",
    "　　　実際の色はオレンジ色と淡い黄色ですが、色の対比によって、",
    "　　　オレンジ色と青緑色に見えます。",
    NoLine,
};

constexpr auto kDelphinusStory = JoinRuns(MythFlow<kDelphinusMyth>(),
                                          AstroRows(X_FromRight, 6500, Y_FromBottom, 2340, kDelphinusAstro));

// The notes the settings dialog lists for Delphinus.

constexpr const char* kNotesMyth[] = {
    "　　　レスボス島の音楽家アリオンは、シチリア島の音楽祭に出場して優勝し、",
    "　　　たくさんの賞金を手にしました。",
    "　　　（アリオンはオルフェウスに次ぐといわれる名手で、人々だけでなく、",
    "　　　　海の魚たちまでもが、彼の演奏と歌に聴き入ったといいます。）",
    "　　　アリオンが意気揚々と船で帰る途中、賞金に目がくらんだ船乗りたちは、",
    "　　　彼の命を奪おうとしました。",
    "　　　追いつめられたアリオンが、死ぬ前に一曲だけ歌わせてほしいと頼み、",
    "　　　竪琴を弾きながら歌うと、荒くれた船乗りたちさえ、その歌に聴きほれました。",
    "　　　歌い終えたアリオンは、殺されるよりはと、自ら海へ身を投げました。",
    "　　　すると、その歌声に引き寄せられて集まっていたイルカの１頭が、",
    "　　　アリオンを背中に乗せ、無事に陸地まで送り届けました。",
    "　　　この様子を天上から見ていた神々の王ゼウスは、イルカの行いをたたえ、",
    "　　　イルカを星座として天に上げました。",
    "　　　アリオンを救ったイルカが、このイルカ座です。",
};

constexpr const char* kNotesAstronomy[] = {
    kDelphinusAstro[2],
    kDelphinusAstro[3],
    kDelphinusAstro[4],
    kDelphinusAstro[5],
    kDelphinusAstro[6],
    kDelphinusAstro[7],
    kDelphinusAstro[8],
    "　　　スアロキンとロタネブは、パレルモ天文台の助手だった",
    "　　　ニコラウス・ベナトールの名を、逆さに綴ったものです。",
    kDelphinusAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 50,
    .Name = "Delphinus",
    .Group = Group_Sea,
    .IsHero = false,
    .FigurePicture = {"Delphinus"},
    .TitleImage = {"T_Delphinus"},
    .ReducedPicture = {"DelphinusC"},
    .Targets = kDelphinusTargets,
    .Segments = kDelphinusSegments,
    .MarkerCaptions = kDelphinusCaptions,
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kDelphinusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* delphinus()
{
    return &kRecord;
}

} // namespace catalogue::records
