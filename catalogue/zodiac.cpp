// The zodiac group: Aries to Virgo.
#include "catalogue/group_files.h"

#include <array>

namespace catalogue::groups {
namespace {

using namespace player;

// --- 1 Aries ----------------------------------------------------------------

// Landing places of the markers, from the top-left corner of the centred Image1.
constexpr StarTarget kAriesTargets[] = {
    {1185, 1980},  // 0
    {6720, 5070},  // 1
    {7725, 6285},  // 2
    {8040, 4710},  // 3
    {285, 6615},  // 4
    {-850, 7615},  // 5
};

constexpr FigureSegment kAriesSegments[] = {
    {0, 1, 250, 100, -250, -100},
    {1, 2, 200, 200, -200, -200},
};

constexpr MarkerCaption kAriesCaptions[] = {
    {1, "★ﾊﾙﾏ"},
    {2, "★ｼｪﾗﾀﾝ"},
};

constexpr const char* kAriesMyth[] = {
    "　　　　黄金の羊の毛皮（天空に舞う黄金の毛皮）が、",
    "　　　　この牡羊座になったと言われています。",
    "　　　　昔、ギリシャのボイオティアの王アタマスには、",
    "　　　　プリクソスとヘレという兄と妹がいました。",
    "　　　　王が後妻のイノを迎えると、イノは二人を憎み、",
    "　　　　国に飢饉を起こして、プリクソスをいけにえに",
    "　　　　ささげよという偽りの神託を王に伝えさせました。",
    "　　　　二人の実の母、雲の女神ネフェレはこれを知り、",
    "　　　　ヘルメスから授かった黄金の毛皮の空飛ぶ羊を",
    "　　　　子供たちのもとへ送りました。",
    "　　　　兄妹は羊の背に乗って東の空へ逃げましたが、",
    "　　　　途中で妹のヘレは海に落ちてしまいました。",
    "　　　　この海峡は、後にヘレスポントス（ヘレの海）と",
    "　　　　呼ばれるようになりました。",
    "　　　　兄のプリクソスは無事にコルキスの国に着くと、",
    "　　　　羊をゼウスにささげ、その黄金の毛皮を",
    "　　　　コルキスの王アイエテスに贈りました。",
    "　　　　毛皮は軍神アレスの森の樫の木に掛けられ、",
    "　　　　眠らない竜が昼も夜も見張ることになりました。",
    "　　　　ゼウスは羊の働きをたたえ、天に上げて星座にしました。",
    "　　　　後に、王子イアソンがこの黄金の毛皮を求めて、",
    "　　　　大船アルゴ号に多くの英雄たちと乗り込み、",
    "　　　　コルキスへの冒険の旅に出ました。",
    "　　　　（アルゴ号の乗組員は、ヘラクレス、オルフェウス、",
    "　　　　テセウス、ペレウス、メレアグロス、リュンケウス、",
    "　　　　アスクレピオス、カストル、ポルックス等）",
};

constexpr const char* kAriesAstro[] = {
    "",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲 ",
    "　　　２等星：ハルマ、３等星：シェラタン",
    "　　　",
    "　　　およそ２０００年前、春分点は牡羊座に",
    "　　　ありましたが、今は魚座に移っています。",
    "　　　",
    "　　　白羊宮（３月２１日～４月１９日生）",
};

constexpr auto kAriesStory =
    JoinRuns(MythFlow<kAriesMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 1620, kAriesAstro));

// --- 2 Taurus ---------------------------------------------------------------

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
    "　　　日本では古くから「すばる」と呼ばれ、枕草子",
    "　　　にも「星はすばる」と書かれています。",
    "　　　金牛宮（４月２０日～５月２０日生）",
};

constexpr auto kTaurusStory =
    JoinRuns(MythFlow<kTaurusMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2160, kTaurusAstro));

// --- 3 Gemini ---------------------------------------------------------------

// Landing places of the markers, from the top-left corner of the centred Image3.
constexpr StarTarget kGeminiTargets[] = {
    {9120, 4950},  // 0
    {8655, 5235},  // 1
    {7755, 5100},  // 2
    {5805, 4275},  // 3
    {1950, 2115},  // 4
    {5280, 1770},  // 5
    {4125, 2715},  // 6
    {2850, 3390},  // 7
    {1575, 3495},  // 8
    {3570, 5685},  // 9
    {7230, 7785},  // 10
    {6645, 8715},  // 11
    {3975, 7245},  // 12
    {7665, 6375},  // 13
    {2355, 1995},  // 14
    {1710, 3120},  // 15
    {2385, 3915},  // 16
    {4920, 5880},  // 17
    {1515, 4815},  // 18
};

constexpr FigureSegment kGeminiSegments[] = {
    {0, 1, -200, 150, 200, -100},
    {1, 2, -200, 0, 200, 0},
    {2, 3, -200, -100, 200, 150},
    {3, 4, -200, -100, 200, 100},
    {1, 13, -200, 200, 200, -200},
    {5, 6, -200, 200, 200, -200},
    {6, 7, -200, 100, 200, -100},
    {9, 12, 50, 250, -50, -250},
    {8, 9, 200, 200, -200, -200},
    {9, 10, 200, 200, -200, -200},
    {10, 11, -100, 200, 100, -200},
};

constexpr MarkerCaption kGeminiCaptions[] = {
    {4, "★ｶｽﾄﾙ"},
    {8, "★ﾎﾟﾙｯｸｽ"},
    {10, "★ｱﾙﾍﾅ"},
};

constexpr const char* kGeminiMyth[] = {
    "　　　　双子の兄弟、カストルとポルックスが、この双子座です。",
    "　　　　二人はスパルタの王妃レダの子で、兄のカストルは",
    "　　　　人間の王テュンダレオスの子、弟のポルックスは",
    "　　　　ゼウスの子で、不死の体を持っていました。",
    "　　　　カストルは乗馬の名手、ポルックスは拳闘の名手で、",
    "　　　　アルゴ号の冒険でも力を合わせて活躍しました。",
    "　　　　ある時、争いの中でカストルが槍に突かれて死ぬと、",
    "　　　　ポルックスは深く嘆き悲しみ、兄のいない不死の命は",
    "　　　　いらないと、父ゼウスに願いました。",
    "　　　　ゼウスはその兄弟愛に心を打たれ、二人を",
    "　　　　天に上げて、仲良く並ぶ星にしました。",
};

constexpr const char* kGeminiAstro[] = {
    "",
    "　　　　　《　天文　》",
    "　　　　代表的な星、星団、星雲 ",
    "　　　　　２等星：カストル、１等星：ポルックス、２等星：アルヘナ",
    "　　　　　NGC2158(散開星団)、M35(散開星団)、NGC2392(惑星状星雲)",
    "　　　　　ふたご座流星群",
    "　　　　　",
    "　　　　　日本では、ポルックスを金星（きんぼし）、",
    "　　　　　カストルを銀星（ぎんぼし）と呼びました。",
    "　　　　　",
    "　　　　　",
    "　　　　　双子宮（５月２１日～６月２１日生）",
};

constexpr auto kGeminiStory =
    JoinRuns(MythFlow<kGeminiMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2160, kGeminiAstro));

// --- 4 Cancer ---------------------------------------------------------------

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
    "　　　　十二の難業の二番目、レルネの沼に住む",
    "　　　　水蛇ヒドラ退治の時のお話です。",
    "　　　　ヘラクレスは、ゼウスと人間の女性アルクメネの",
    "　　　　間に生まれた子で、ゼウスの妻である女神ヘラに",
    "　　　　ひどく憎まれていました。（ヘラクレスは、ヘラに",
    "　　　　　狂わされて我が子を手にかけてしまい、その罪を",
    "　　　　　償うために十二の難業に挑むことになったのです）",
    "　　　　九つの首を持つヒドラは、一つの首を切り落としても、",
    "　　　　そこからすぐに二つの首が生えてくる怪物でした。",
    "　　　　ヘラクレスが甥のイオラオスと共に戦っていると、",
    "　　　　ヒドラに味方しようと、ヘラは大きな化け蟹",
    "　　　　カルキノスを沼から差し向けました。",
    "　　　　蟹はヘラクレスの足に大きなはさみで",
    "　　　　かみつきましたが、ヘラクレスは少しもひるまず、",
    "　　　　ひと踏みで蟹を踏みつぶしてしまいました。",
    "　　　　その後、イオラオスが首の切り口を松明で焼いて",
    "　　　　新しい首が生えないようにしたので、ヘラクレスは",
    "　　　　最後に残った不死の首を大岩の下に埋めて、",
    "　　　　ついにヒドラを退治しました。",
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
    "　　　ガリレオが初めて望遠鏡で星の集まりと確かめました。",
    "　　　この星団の名は、ラテン語で「飼い葉おけ」の意味で、",
    "　　　英語では「ビーハイブ（蜂の巣）星団」、中国では",
    "　　　「積尸気（ししき）」と呼ばれました。",
    "　　　巨蟹宮（６月２２日～７月２２日生）",
};

constexpr auto kCancerStory =
    JoinRuns(MythFlow<kCancerMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2160, kCancerAstro));

// --- 5 Leo ------------------------------------------------------------------

// Landing places of the markers, from the top-left corner of the centred Image5.
constexpr StarTarget kLeoTargets[] = {
    {10740, 3135},  // 0
    {10095, 2850},  // 1
    {9720, 1950},  // 2
    {7575, 2490},  // 3
    {7290, 3090},  // 4
    {8010, 4020},  // 5
    {4920, 3735},  // 6
    {3945, 3690},  // 7
    {1920, 5385},  // 8
    {4110, 4995},  // 9
    {3660, 5655},  // 10
    {3795, 6795},  // 11
    {3525, 8085},  // 12
    {6795, 5130},  // 13
    {7845, 4845},  // 14
    {9495, 5895},  // 15
};

constexpr FigureSegment kLeoSegments[] = {
    {0, 1, -200, -100, 200, 100},
    {1, 2, -100, -200, 100, 200},
    {2, 3, -250, 0, 250, -50},
    {3, 4, -100, 200, 100, -200},
    {4, 5, 200, 200, -200, -200},
    {5, 6, -250, 0, 250, 0},
    {5, 14, -50, 250, 50, -250},
    {6, 7, -250, 0, 250, 0},
    {7, 8, -200, 200, 200, -200},
    {8, 9, 250, -100, -250, 50},
    {9, 10, -100, 200, 100, -200},
    {10, 11, 0, 250, 0, -250},
    {11, 12, -50, 250, 50, -250},
    {9, 14, 250, 0, -250, 0},
    {13, 14, 250, -100, -250, 100},
    {13, 15, 250, 100, -250, -100},
};

constexpr MarkerCaption kLeoCaptions[] = {
    {14, "★ﾚｸﾞﾙｽ"},
    {8, "★ﾃﾞﾈﾎﾞﾗ"},
    {4, "★ｱﾙｷﾞｴﾊﾞ"},
};

constexpr const char* kLeoMyth[] = {
    "　　　　ギリシャ神話中最強の英雄ヘラクレスの",
    "　　　　十二の難業の一番目、ネメアの谷の人食いライオンが、",
    "　　　　この獅子座です。",
    "　　　　このライオンは、どんな矢も剣も通さない",
    "　　　　硬い毛皮を持ち、人々や家畜を襲っていました。",
    "　　　　ヘラクレスは、矢も棍棒も効かないと分かると、",
    "　　　　ライオンを洞窟に追い込み、素手で組みついて、",
    "　　　　長い格闘の末に首を絞めて倒しました。",
    "　　　　ライオンは天に上げられて星座となり、その毛皮は",
    "　　　　ヘラクレスの鎧となって、いつも彼の身を守りました。",
    "　　　　なお、英雄の名は、彼を憎んだ女神ヘラにちなみます。",
    "　　　　（ヘラクレス意訳：ヘラの栄光）",
};

constexpr const char* kLeoAstro[] = {
    "",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲 ",
    "　　　１等星：レグルス、２等星：デネボラ、２等星：アルギエバ",
    "　　　M65(渦巻き銀河)、M66(渦巻き銀河)、M95(棒渦巻き銀河)",
    "　　　しし座流星群",
    "　　　",
    "　　　レグルスはラテン語で「小さな王」の意味で、",
    "　　　コペルニクスが名付けたと言われています。",
    "　　　",
    "　　　",
    "　　　獅子宮（７月２３日～８月２２日生）",
};

constexpr auto kLeoStory =
    JoinRuns(MythFlow<kLeoMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2160, kLeoAstro));

// --- 6 Virgo ----------------------------------------------------------------

// Landing places of the markers, from the top-left corner of the centred Image6.
constexpr StarTarget kVirgoTargets[] = {
    {960, 2925},  // 0
    {3375, 3195},  // 1
    {4815, 3870},  // 2
    {7215, 3375},  // 3
    {7335, 2025},  // 4
    {9990, 2430},  // 5
    {11325, 2610},  // 6
    {11115, 3735},  // 7
    {8925, 4305},  // 8
    {7755, 4350},  // 9
    {6120, 4920},  // 10
    {2085, 5070},  // 11
    {660, 5130},  // 12
    {5565, 6240},  // 13
    {2040, 5970},  // 14
};

constexpr FigureSegment kVirgoSegments[] = {
    {0, 1, 250, 0, -250, 0},
    {1, 2, 250, 100, -250, -100},
    {2, 3, 250, 0, -250, 0},
    {3, 4, 0, -250, -50, 250},
    {3, 9, 100, 250, -100, -250},
    {4, 5, 250, 50, -250, -50},
    {5, 6, 250, 50, -250, -50},
    {6, 7, -50, 250, 50, -250},
    {7, 8, -250, 50, 250, -50},
    {8, 9, -250, 0, 250, 0},
    {9, 10, -250, 50, 250, -50},
    {10, 11, -250, 0, 250, 0},
    {11, 12, -250, 0, 250, 0},
    {10, 13, -100, 250, 100, -250},
    {13, 14, -250, -50, 250, 50},
};

constexpr MarkerCaption kVirgoCaptions[] = {
    {13, "★ｽﾋﾟｶ"},
    {9, "★ﾎﾟﾘﾏ"},
};

constexpr const char* kVirgoMyth[] = {
    "　　　　乙女座は、諸説ありますが、代表的な説は、天秤座の持ち主「女神アストレイア」と「女神デメテルまたは、女神ペルセポネ」です。",
    "　　　　ここでは、デメテルとペルセポネの母と娘のお話を紹介します。",
    "　　　　",
    "　　　　豊穣の女神デメテルには、ペルセポネという美しい一人娘がいました。",
    "　　　　ある日、野原で花を摘んでいたペルセポネを見初めた冥界の王ハデスは、",
    "　　　　大地を割って黒い馬の引く車で現れ、彼女を冥界へと連れ去ってしまいました。",
    "　　　　娘を失ったデメテルは、悲しみのあまり、たいまつを手に地上をさまよい歩き、",
    "　　　　女神の仕事を忘れたので、作物は実らず、大地はすっかり枯れ果ててしまいました。",
    "　　　　困ったゼウスは、ヘルメスを冥界に送り、娘を母のもとに返すよう命じましたが、",
    "　　　　ペルセポネは、冥界でザクロの実を四粒食べてしまっていました。",
    "　　　　冥界の食べ物を口にした者は、冥界から離れることができない決まりです。",
    "　　　　そこで、ペルセポネは一年のうち四か月を冥界で過ごし、",
    "　　　　残りの月日を地上の母のもとで過ごすことになりました。",
    "　　　　娘が冥界にいる間、デメテルは悲しみに沈み、大地は実りを失います。",
    "　　　　これが冬の始まりだと言われています。",
    "　　　　そして娘が地上に戻ると、デメテルは喜び、大地には再び春が訪れるのです。",
    "　　　　乙女座が手に持つ麦の穂（スピカ）は、豊穣の女神のしるしです。",
};

constexpr const char* kVirgoAstro[] = {
    "",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲 ",
    "　　　１等星：スピカ、２等星：ポリマ",
    "　　　M49(楕円銀河)、M87(楕円銀河)、M107(渦巻き銀河)",
    "　　　",
    "　　　スピカはラテン語で「麦の穂」という意味です。",
    "　　　日本では、白く輝く姿から「真珠星」とも",
    "　　　呼ばれています。",
    "　　　M87は乙女座銀河団の中心にある巨大な楕円銀河です。",
    "　　　ウルトラマンの故郷「M78星雲」は、当初M87とする",
    "　　　予定が、誤植でM78になったと言われています。",
    "　　　（M78は、オリオン座にある散光星雲です）",
    "　　　",
    "　　　処女宮（８月２３日～９月２２日生）",
};

constexpr auto kVirgoStory =
    JoinRuns(MythFlow<kVirgoMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2700, kVirgoAstro));

constexpr std::array kZodiac{
    ConstellationRecord{
        .Number = 1,
        .Name = "Aries",
        .Group = Group_Zodiac,
        .IsHero = false,
        .FigurePicture = {"Image1"},
        .TitleImage = {"T_Aries"},
        .ReducedPicture = {"aries"},
        .Targets = kAriesTargets,
        .Segments = kAriesSegments,
        .MarkerCaptions = kAriesCaptions,
        .TitlePlacement = Title_TopRightHalf,
        .ReducedPlacement = Reduced_AsPlaced,
        .StoryText = kAriesStory,
    },
    ConstellationRecord{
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
    },
    ConstellationRecord{
        .Number = 3,
        .Name = "Gemini",
        .Group = Group_Zodiac,
        .IsHero = false,
        .FigurePicture = {"Image3"},
        .TitleImage = {"T_Gemini"},
        .ReducedPicture = {"gemini"},
        .Targets = kGeminiTargets,
        .Segments = kGeminiSegments,
        .MarkerCaptions = kGeminiCaptions,
        .TitlePlacement = Title_BottomLeft,
        .ReducedPlacement = Reduced_AsPlaced,
        .StoryText = kGeminiStory,
    },
    ConstellationRecord{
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
    },
    ConstellationRecord{
        .Number = 5,
        .Name = "Leo",
        .Group = Group_Zodiac,
        .IsHero = false,
        .FigurePicture = {"Image5"},
        .TitleImage = {"T_Leo"},
        .ReducedPicture = {"leo"},
        .Targets = kLeoTargets,
        .Segments = kLeoSegments,
        .MarkerCaptions = kLeoCaptions,
        .TitlePlacement = Title_BottomLeft,
        .ReducedPlacement = Reduced_AsPlaced,
        .StoryText = kLeoStory,
    },
    ConstellationRecord{
        .Number = 6,
        .Name = "Virgo",
        .Group = Group_Zodiac,
        .IsHero = false,
        .FigurePicture = {"Image6"},
        .TitleImage = {"T_Virgo"},
        .ReducedPicture = {"virgo"},
        .Targets = kVirgoTargets,
        .Segments = kVirgoSegments,
        .MarkerCaptions = kVirgoCaptions,
        .TitlePlacement = Title_BottomLeft,
        .ReducedPlacement = Reduced_AsPlaced,
        .StoryText = kVirgoStory,
    },
};

} // namespace

std::span<const ConstellationRecord> zodiacRecords()
{
    return kZodiac;
}

} // namespace catalogue::groups
