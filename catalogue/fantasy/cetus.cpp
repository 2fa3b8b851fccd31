// 16 Cetus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred cetus.
constexpr StarTarget kCetusTargets[] = {
    {2085, 1530},  // 0
    {1440, 1290},  // 1
    {2100, 375},  // 2
    {3345, 600},  // 3
    {2490, 2220},  // 4
    {3060, 3105},  // 5
    {2670, 5160},  // 6
    {4200, 4215},  // 7
    {4695, 5490},  // 8
    {4470, 6165},  // 9
    {5445, 4245},  // 10
    {6030, 4650},  // 11
    {6720, 6435},  // 12
    {8025, 4530},  // 13
};

constexpr FigureSegment kCetusSegments[] = {
    {0, 1, -200, -70, 150, 20},
    {1, 2, 150, -250, -150, 250},
    {2, 3, 200, 50, -200, -50},
    {3, 0, -200, 100, 200, -100},
    {3, 4, -150, 250, 150, -250},
    {4, 5, 100, 250, -150, -250},
    {5, 6, -50, 200, 50, -200},
    {5, 7, 200, 200, -200, -200},
    {7, 8, 100, 250, -100, -250},
    {8, 9, -50, 200, 50, -200},
    {7, 10, 250, 50, -250, -50},
    {10, 11, 200, 100, -200, -150},
    {11, 12, 100, 250, -100, -250},
    {12, 13, 150, -250, -150, 250},
};

constexpr MarkerCaption kCetusCaptions[] = {
    {1, "★ﾒﾝｶﾙ"},
    {5, "★ﾐﾗ"},
    {12, "★ﾃﾞﾈﾌﾞ･ｶｲﾄｽ"},
};

constexpr const char* kCetusMyth[] = {
    "　　　　エチオピアの国を襲った海の怪物（化け鯨）が、この鯨座です。",
    "　　　　（この怪物は、バビロニア神話の海の怪物ティアマトに由来するとも言われています。）",
    "　　　　エチオピアのケフェウス王とカシオペヤ王妃には、美しい王女アンドロメダがいました。",
    "　　　　王妃は「娘は海のニンフ達より美しい。」と、人々の前で自慢しました。",
    "　　　　これを聞いた海のニンフ達は、ひどく腹を立てました。",
    "　　　　傲慢を嫌う神々は怒り、ニンフ達の願いを聞いた海の神ポセイドンは、",
    "　　　　国を海に沈めるため、怪物ケートスをエチオピアへ送りました。",
    "　　　　荒れ狂う怪物を鎮めるには、王女アンドロメダを生贄に捧げるしかないと",
    "　　　　神託が下り、アンドロメダは海辺の岩に鎖でつながれました。",
    "　　　　王女は、ただ一人、恐ろしい怪物が来るのを待つしかありませんでした。",
    "　　　　怪物が王女に襲いかかろうとしたその時、天馬ペガサスに乗った",
    "　　　　英雄ペルセウスが通りかかりました。",
    "　　　　ペルセウスは、退治したばかりのメドゥーサの首を怪物に向け、",
    "　　　　怪物をたちまち石に変えてしまいました。",
    "　　　　その後、ペルセウスはアンドロメダを妻に迎えました。",
};

constexpr const char* kCetusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　３等星：メンカル",
    "　　　２等星：デネブ・カイトス",
    "　　　２～１０等星：ミラ",
    "　　　NGC246(惑星状星雲)",
    "　　　M77(NGC1068(渦巻き銀河)",
    "　　",
    "　　鯨座は全天で４番目に大きな星座ですが、明るい星が少ないので、",
    "　　探すのは容易ではありません。",
    "　　まず、２等星のデネブ・カイトスを探しましょう。",
    "　　鯨の心臓に輝くミラは、約３３２日の周期で、",
    "　　２等星から１０等星まで明るさを変える変光星です。",
};

// The notes stand at the top right, from 180 twips below the top edge down.
constexpr auto kCetusStory =
    JoinRuns(MythFlow<kCetusMyth>(), AstroRows(X_FromRight, 5500, Y_FromTop, 180, kCetusAstro));

// The notes the settings dialog lists for Cetus: twelve of the page's myth
// rows, and its astronomy rows with one row of their own.

constexpr const char* kNotesMyth[] = {
    kCetusMyth[0],
    kCetusMyth[2],
    kCetusMyth[3],
    kCetusMyth[5],
    kCetusMyth[6],
    kCetusMyth[7],
    kCetusMyth[8],
    kCetusMyth[10],
    kCetusMyth[11],
    kCetusMyth[12],
    kCetusMyth[13],
    kCetusMyth[14],
};

constexpr const char* kNotesAstronomy[] = {
    kCetusAstro[2],
    kCetusAstro[3],
    kCetusAstro[4],
    kCetusAstro[5],
    kCetusAstro[6],
    kCetusAstro[7],
    kCetusAstro[8],
    kCetusAstro[9],
    "　　探すのは容易ではありません。まず２等星のデネブ・カイトスを探しましょう。",
    kCetusAstro[12],
    kCetusAstro[13],
};

constexpr ConstellationRecord kRecord{
    .Number = 16,
    .Name = "Cetus",
    .Group = Group_Fantasy,
    .IsHero = false,
    .FigurePicture = {"cetus"},
    .TitleImage = {"T_Cetus"},
    .ReducedPicture = {"CetusC"},
    .Targets = kCetusTargets,
    .Segments = kCetusSegments,
    .MarkerCaptions = kCetusCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCetusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* cetus()
{
    return &kRecord;
}

} // namespace catalogue::records
