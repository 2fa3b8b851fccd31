// 34 Orion.
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// The dialog lists the page's astronomy rows indented by three ideographic
// spaces: a row with `n` fewer of them in front (each is three bytes of
// UTF-8) is the same text, kept once.
constexpr const char* lessIndent(const char* row, int n)
{
    return row + 3 * n;
}

// Landing places of the markers, from the top-left corner of the centred Orion.
constexpr StarTarget kOrionTargets[] = {
    {1755, 465},  // 0
    {750, 1830},  // 1
    {420, 2190},  // 2
    {1530, 3390},  // 3
    {2745, 3915},  // 4
    {3750, 5610},  // 5
    {4080, 8070},  // 6
    {6045, 7515},  // 7
    {5790, 7125},  // 8
    {4650, 5280},  // 9
    {4275, 5520},  // 10
    {4485, 3465},  // 11
    {3405, 2895},  // 12
    {5700, 1290},  // 13
    {6285, 2520},  // 14
    {6660, 3150},  // 15
    {6825, 3765},  // 16
    {6885, 4290},  // 17
    {3315, 2445},  // 18
    {4050, 5955},  // 19
    {5265, 5790},  // 20
    {4530, 6540},  // 21
    {4725, 6840},  // 22
    {5595, 7560},  // 23
    {4110, 3570},  // 24
};

constexpr FigureSegment kOrionSegments[] = {
    {0, 1, -150, 250, 150, -250},
    {1, 2, -150, 150, 150, -150},
    {2, 3, 250, 250, -250, -250},
    {3, 4, 250, 150, -250, -150},
    {4, 5, 100, 250, -100, -250},
    {4, 12, 100, -200, -150, 200},
    {5, 6, 0, 250, -50, -250},
    {5, 10, 200, -50, -200, 0},
    {6, 7, 250, -50, -250, 50},
    {7, 8, -100, -150, 100, 150},
    {8, 9, -100, -250, 100, 250},
    {9, 10, -150, 100, 150, -100},
    {9, 11, -50, -250, 50, 250},
    {11, 12, -250, -150, 250, 150},
    {11, 13, 150, -200, -150, 200},
    {13, 14, 100, 200, -100, -200},
    {14, 15, 100, 200, -100, -200},
    {15, 16, 50, 250, -50, -250},
    {16, 17, 20, 200, -20, -200},
};

constexpr MarkerCaption kOrionCaptions[] = {
    {4, "★ﾍﾞﾃﾙｷﾞｳｽ"},
    {5, "★ｱﾙﾆﾀｸ"},
    {9, "★ﾐﾝﾀｶ"},
    {10, "★ｱﾙﾆﾗﾑ"},
    {7, "★ﾘｹﾞﾙ"},
    {11, "★ﾍﾞﾗﾄﾘｸｽ"},
    {19, "○馬頭星雲"},
    {21, "○M42(ｵﾘｵﾝ大星雲)"},
};

constexpr const char* kOrionMyth[] = {
    "　　　　最高の狩人オリオンが、このオリオン座です。",
    "　　　　オリオンは海の神ポセイドンの息子で、",
    "　　　　当代一の美男子、名の知れた狩人でした。",
    "　　　　オリオンは、女性を口説くことにかけても名人で、",
    "　　　　狙った女性のほとんどを手に入れたそうです。",
    "　　　　ただ、アトラスの七人の娘たち（プレアデス）は、",
    "　　　　オリオンに追いかけられて逃げ続け、",
    "　　　　オリオンに捕まる前に、神々の王ゼウスによって",
    "　　　　星にしてもらい、難を逃れました。",
    "　　　　（牡牛座のプレアデス星団＜すばる＞は、",
    "　　　　　このアトラスの七人の娘たちです。）",
    "　　　　また、名高い狩人として、神々の中でも",
    "　　　　一番の狩りの名手、銀の矢を持つ月の女神",
    "　　　　アルテミスとも、狩りを楽しんだと言われています。",
    "　　　　オリオンは、天上でも蠍座から逃げ続けていると",
    "　　　　言われていますが、大犬座（シリウス）を連れて",
    "　　　　狩りをしているとも、今でもアトラスの七人の",
    "　　　　娘たち（プレアデス）を追いかけ続けているとも",
    "　　　　言われています。",
};

constexpr const char* kOrionAstro[] = {
    "",
    "　　《　天文　》",
    "　　　　代表的な星、星団、星雲",
    "　　　　　１等星：ベテルギウス、１等星：リゲル、２等星：ベラトリクス",
    "　　　　　２等星：アルニラム、２等星：アルニタク、２等星：ミンタカ",
    "　　　　　　　M42・M43(散光星雲：オリオン大星雲)、B33(暗黒星雲：馬頭星雲)、M78(散光星雲)",
    "　　　　　",
    "　　　　　オリオン座は、冬を代表する最も有名な星座です。",
    "　　　　　１等星と２等星が作る四角形の中に、三つ星が並んでいます。",
    "　　　　三つ星は、「からすき星」「三光」「三大星」など、たくさんの名で呼ばれています。",
    "　　　　この星座には、オリオン大星雲、馬頭星雲、三つ星の北東にあるM78など、",
    "　　　　有名な星雲がたくさんあります。オリオン大星雲の中では多くの星が生まれていて、",
    "　　　　星の誕生を研究するための貴重なデータを与えてくれます。",
    "　　　　（生まれたての星といっても、その光は約１３００光年の彼方から届いています。）",
};

// The notes stand at the left edge, their last row 900 twips above the bottom.
constexpr auto kOrionStory =
    JoinRuns(MythFlow<kOrionMyth>(),
             AstroRows(X_FromLeft, 1, Y_FromBottom, 3240, kOrionAstro));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on, each indented by three but the
// sub-header, indented by two.
constexpr const char* kNotesAstronomy[] = {
    lessIndent(kOrionAstro[2], 2),
    lessIndent(kOrionAstro[3], 2),
    lessIndent(kOrionAstro[4], 2),
    lessIndent(kOrionAstro[5], 4),
    lessIndent(kOrionAstro[6], 2),
    lessIndent(kOrionAstro[7], 2),
    lessIndent(kOrionAstro[8], 2),
    lessIndent(kOrionAstro[9], 1),
    lessIndent(kOrionAstro[10], 1),
    lessIndent(kOrionAstro[11], 1),
    lessIndent(kOrionAstro[12], 1),
    lessIndent(kOrionAstro[13], 1),
};

constexpr ConstellationRecord kRecord{
    .Number = 34,
    .Name = "Orion",
    .Group = Group_Animals,
    .IsHero = true,
    .FigurePicture = {"Orion"},
    .TitleImage = {"T_Orion"},
    .ReducedPicture = {"OrionC"},
    .Targets = kOrionTargets,
    .Segments = kOrionSegments,
    .MarkerCaptions = kOrionCaptions,
    .TitlePlacement = Title_TopRightHalf,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kOrionStory,
    .NotesMyth = kOrionMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* orion()
{
    return &kRecord;
}

} // namespace catalogue::records
