// 2 Taurus.
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image2.
constexpr StarTarget kTaurusTargets[] = {
    {1065, 1725},  // 0
    {2985, 2715},  // 1
    {3855, 4260},  // 2
    {4170, 3165},  // 3
    {5445, 3435},  // 4
    {6180, 3225},  // 5
    {6600, 3210},  // 6
    {6225, 3045},  // 7
    {6450, 3015},  // 8
    {6660, 2985},  // 9
    {6885, 2985},  // 10
    {390, 4125},  // 11
    {3420, 4755},  // 12
    {3795, 5070},  // 13
    {4215, 5175},  // 14
    {4080, 4725},  // 15
    {4965, 5670},  // 16
    {3330, 6015},  // 17
    {3435, 6510},  // 18
    {4305, 6585},  // 19
    {6135, 5490},  // 20
    {6075, 6120},  // 21
    {6030, 6495},  // 22
    {5265, 7095},  // 23
    {6000, 8040},  // 24
};

constexpr FigureSegment kTaurusSegments[] = {
    {0, 1, 200, 100, -200, -100},
    {1, 2, 100, 200, -100, -200},
    {2, 3, 50, -200, -50, 200},
    {3, 4, 200, 50, -200, -50},
    {4, 5, 200, -50, -200, -50},
    {5, 20, 0, 250, 0, -250},
    {20, 21, -50, 250, 0, -250},
    {21, 22, 0, 200, 0, -200},
    {22, 23, -200, 200, 200, -200},
    {23, 24, 150, 200, -150, -200},
    {2, 15, 100, 200, -100, -200},
    {11, 12, 200, 50, -200, -100},
    {12, 13, 200, 200, -200, -200},
    {13, 14, 200, 50, -200, -50},
    {14, 15, -50, -200, 50, 200},
    {14, 16, 200, 150, -200, -150},
    {16, 21, 200, 100, -200, -100},
    {16, 17, -250, 50, 250, -50},
    {17, 18, 0, 200, -50, -200},
    {18, 19, 200, 50, -200, -50},
};

constexpr MarkerCaption kTaurusCaptions[] = {
    {0, "★ｴﾙﾅﾄ"},
    {10, "★ﾌﾟﾚｱﾃﾞｽ星団"},
    {12, "★ｱﾙﾃﾞﾊﾞﾗﾝ"},
    {13, "★ﾋｱﾃﾞｽ星団"},
};

constexpr const char* kTaurusMyth[] = {
    "　　　　神々の王ゼウスが､浮気をする時に",
    "　　　　変身した白い牡牛の姿が､この牡牛座です｡",
    "　　　　フェニキアの王女エウロパに恋をしたゼウスは､",
    "　　　　妻ヘラの目を逃れるため､美しい白い牡牛に化けて､",
    "　　　　王女が侍女たちと花を摘む浜辺に現れました｡",
    "　　　　おとなしい牡牛をエウロパがなでて背に乗ると､",
    "　　　　牡牛は急に走り出し､海を渡って行きました｡",
    "　　　　たどり着いたクレタ島で､ゼウスは元の姿に戻り､",
    "　　　　エウロパに愛を打ち明けました｡",
    "　　　　二人の間には､後にクレタ島の王となる",
    "　　　　ミノスらが生まれました｡",
    "　　　　エウロパが連れて行かれた西の地は､彼女の名から",
    "　　　　ヨーロッパと呼ばれるようになったと言われています｡",
};

constexpr const char* kTaurusAstro[] = {
    "",
    "　　　　　《　天文　》",
    "　　代表的な星、星団、星雲 ",
    "　　　１等星：アルデバラン、２等星：エルナト",
    "　　　Mel.25(ヒアデス星団)、M45(散開星団：プレアデス星団＜すばる＞)",
    "　　　NGC1746(散開星団)、M1(惑星状星雲：かに星雲)",
    "　　",
    "　　　プレアデス星団は、肉眼で６～７個の星が見え、",
    "　　　ギリシャ神話の「七人姉妹」の名で呼ばれます。",
    "　　　日本では古くから「すばる」と呼ばれ、",
    "　　　枕草子にも「星はすばる」と書かれています。",
    "　　　金牛宮（４月２０日～５月２０日生）",
};

constexpr auto kTaurusStory =
    JoinRuns(MythFlow<kTaurusMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2160, kTaurusAstro));

// The notes the settings dialog lists for Taurus.

constexpr const char* kNotesMyth[] = {
    "　　　神々の王ゼウスが､浮気をする時に変身した真っ白な牡牛が、この牡牛座です｡",
    "　　　フェニキアの王女エウロパが、侍女たちと浜辺で花を摘んでいると、",
    "　　　一頭の美しい白い牡牛が近づいてきて、おとなしく足元にうずくまりました。",
    "　　　エウロパが戯れにその背に乗ると、牡牛は突然立ち上がって海へ駆け出し、",
    "　　　王女を乗せたまま海を渡って、クレタ島まで連れ去ってしまいました。",
    "　　　エウロパはクレタ島でゼウスの子ミノスを産み、ミノスは後にクレタの王となりました。",
    "　　　ヨーロッパという名は、この王女エウロパに由来すると言われています。",
};

constexpr const char* kNotesAstronomy[] = {
    "　　代表的な星、星団、星雲 ",
    "　　　１等星：アルデバラン、２等星：エルナト",
    "　　　Mel.25(ヒアデス星団)、M45(散開星団：プレアデス星団＜すばる＞)",
    "　　　NGC1746(散開星団)、M1(超新星残骸：かに星雲)",
    "　　　",
    "　　　プレアデス星団は、日本では古くから「すばる」と呼ばれ、親しまれてきました。",
    "　　　「すばる」は、星々が一つに統べ集まる様子を表す「統ばる」に由来します。",
    "　　　清少納言も『枕草子』の中で「星はすばる」と、その美しさを讃えています。",
    "　　　",
    "　　　金牛宮（４月２０日～５月２０日生）",
};

constexpr ConstellationRecord kRecord{
    .Number = 2,
    .Name = "Taurus",
    .Group = Group_Zodiac,
    .IsHero = false,
    .FigurePicture = {"Image2"},
    .TitleImage = {"T_Taurus"},
    .ReducedPicture = {"taurus"},
    .Targets = kTaurusTargets,
    .Segments = kTaurusSegments,
    .MarkerCaptions = kTaurusCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kTaurusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* taurus()
{
    return &kRecord;
}

} // namespace catalogue::records
