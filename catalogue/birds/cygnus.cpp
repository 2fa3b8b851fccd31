// 49 Cygnus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Cygnus.
constexpr StarTarget kCygnusTargets[] = {
    {9420, 6660},   // 0 Albireo
    {8160, 5805},   // 1
    {8145, 5190},   // 2
    {6540, 4110},   // 3 Sadr
    {9345, 2925},   // 4
    {10455, 1185},  // 5
    {11130, 60},    // 6
    {7920, 2085},   // 7
    {5865, 2730},   // 8 Deneb
    {4905, 3810},   // 9
    {3420, 4215},   // 10
    {3165, 4710},   // 11
    {2355, 5460},   // 12
    {930, 7275},    // 13
    {2595, 6990},   // 14
    {4575, 5640},   // 15
    {5280, 2700},   // 16 NGC 7000
    {4620, 2670},   // 17
    {3210, 1950},   // 18
    {3555, 555},    // 19
};

// Segments 1-15 chain markers 0 to 15; 16 closes the loop 3...15-3 and 17
// (3-8) divides it; 18-20 branch from 8 through 16 and 17 to 18, 21 from 8
// to 19.
constexpr FigureSegment kCygnusSegments[] = {
    {0, 1, -200, -150, 200, 150},
    {1, 2, 0, -200, 0, 200},
    {2, 3, -150, -200, 200, 150},
    {3, 4, 200, -100, -200, 100},
    {4, 5, 100, -200, -150, 200},
    {5, 6, 100, -200, -150, 200},
    {6, 7, -200, 100, 200, -100},
    {7, 8, -200, 100, 200, -100},
    {8, 9, -150, 150, 150, -150},
    {9, 10, -200, 100, 200, -100},
    {10, 11, -100, 150, 100, -150},
    {11, 12, -200, 150, 200, -150},
    {12, 13, -200, 200, 150, -250},
    {13, 14, 200, -50, -200, 50},
    {14, 15, 150, -100, -150, 100},
    {3, 15, -200, 100, 200, -100},
    {3, 8, -100, -200, 100, 200},
    {8, 16, -200, 0, 200, 20},
    {16, 17, -200, 0, 200, 0},
    {17, 18, -250, -150, 250, 100},
    {8, 19, -200, -200, 200, 200},
};

constexpr MarkerCaption kCygnusCaptions[] = {
    {0, "★ｱﾙﾋﾞｵﾚ"},
    {3, "★ｻﾄﾞﾙ"},
    {8, "★ﾃﾞﾈﾌﾞ"},
    {16, "○NGC7000"},
};

// Lines 18-20 pad each goddess's name with ideographic spaces to ten
// full-width characters, so the colons of the three offers stand in one
// column; lines 31-32 and 34 continue the bracketed remarks of lines 30 and
// 33.
constexpr const char* kCygnusMyth[] = {
    "　　　　白鳥座は、神々の王ゼウスが、恋をするときに",
    "　　　　変身した白鳥の姿です。",
    "　　　　ゼウスは白鳥の姿で、スパルタ王テュンダレオスの妃レダに近づきました。",
    "　　　　やがてレダは２つの卵を産み、そこから双子の男の子と",
    "　　　　双子の女の子が生まれました。",
    "　　　　男の子は双子座のカストルとポルックス、",
    "　　　　女の子はヘレネとクリュタイムネストラです。",
    "　　　　ヘレネは、トロイア戦争の原因となった女性です。",
    "　　　　生まれながらに美しいヘレネは、アフロディーテから",
    "　　　　愛の秘術を授かったといわれるほどでした。",
    "　　　　ヘレネがトロイアの第２王子パリスのもとへ去ったのは、",
    "　　　　ヘラ、アテナ、アフロディーテの３女神の美くらべがきっかけでした。",
    "　　　　英雄ペレウスと海の女神テティスの結婚の宴に招かれなかった",
    "　　　　争いの女神エリスが、これを恨んで、「最も美しい女神へ」と書いた",
    "　　　　黄金のりんごを宴に投げ込み、３女神を争わせたのです。",
    "　　　　誰を選んでも恨まれることを恐れたゼウスは、審判をパリスに任せました。",
    "　　　　３女神は、それぞれパリスに贈り物を約束しました。",
    "　　　　「ヘラ」　　　　　　：　王国の支配権",
    "　　　　「アテナ」　　　　　：　戦いでの完全な勝利と知恵",
    "　　　　「アフロディーテ」　：　地上で最も美しい女性を妻に",
    "　　　　パリスはアフロディーテを選び、",
    "　　　　ヘレネはパリスに連れられて、トロイアへ去りました。",
    "　　　　ヘレネの夫、スパルタ王メネラオスは激しく怒り、",
    "　　　　その怒りをトロイアに向けました。",
    "　　　　メネラオスは、ギリシャ中の英雄を集めてトロイアに攻め込み、",
    "　　　　戦いは１０年も続きました。",
    "　　　　ギリシャ軍はヘレネを返すよう求めましたが、",
    "　　　　トロイアの王家の人々は、ただ一人を除いて、",
    "　　　　ヘレネを返すことを拒み続けました。",
    "　　　　（ただ一人の例外は、トロイアの第１王子ヘクトルです。",
    "　　　　　ヘクトルは妻アンドロマケだけを愛した誠実な英雄で、",
    "　　　　　アキレウスに討たれるまで、トロイアを守り続けました。）",
    "　　　　（武装したアキレウスとは、神々でさえ戦うことを",
    "　　　　　ためらったといわれています。）",
    "　　　　トロイアが陥落した後、ヘレネはメネラオスとともに",
    "　　　　スパルタへ帰り、その後は、メネラオスの貞淑な妻として",
    "　　　　暮らしたといわれています。",
};

// The last row only moves the print position.
constexpr const char* kCygnusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　１等星：デネブ、２等星：サドル、２重星：アルビオレ（３等星、５等星）",
    "　　　NGC7000(散光星雲：北アメリカ星雲）、M83(渦巻き銀河)",
    rows::Spacer,
    "　　　この星座は、南十字星に対して「北十字星」とも呼ばれています。",
    "　　　どちらの十字にも、「石炭袋」と呼ばれる暗黒星雲があります。",
    "　　　くちばしのアルビオレは、オレンジ色の３等星と青い５等星が並ぶ",
    "　　　２重星で、トパーズとサファイアにたとえられ、「天上の宝石」とも",
    "　　　呼ばれています。",
    "　　　NGC7000は散光星雲で、形が北アメリカ大陸に似ているので",
    "　　　「北アメリカ星雲」と呼ばれています。",
    NoLine,
};

constexpr auto kCygnusStory =
    JoinRuns(MythFlow<kCygnusMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 2520, kCygnusAstro));

// The notes the settings dialog lists for Cygnus.

constexpr const char* kNotesMyth[] = {
    "　　　白鳥座は、神々の王ゼウスが、恋をするときに変身した白鳥の姿です。",
    "　　　ゼウスは白鳥の姿で、スパルタ王テュンダレオスの妃レダに近づきました。",
    "　　　やがてレダは２つの卵を産み、そこから双子の男の子と双子の女の子が",
    "　　　生まれました。男の子は双子座のカストルとポルックス、",
    "　　　女の子はヘレネとクリュタイムネストラです。",
    "　　　（ポルックスとヘレネはゼウスの子、カストルとクリュタイムネストラは",
    "　　　　テュンダレオスの子ともいわれています。）",
    rows::Spacer,
    "　　　ヘレネは、トロイア戦争の原因となった女性です。",
    "　　　生まれながらに美しいヘレネは、アフロディーテから愛の秘術を授かったと",
    "　　　いわれるほどでした。",
    "　　　ことの起こりは、英雄ペレウスと海の女神テティスの結婚の宴でした。",
    "　　　宴に招かれなかった争いの女神エリスが、これを恨み、",
    "　　　「最も美しい女神へ」と書いた黄金のりんごを投げ込んだのです。",
    "　　　ヘラ、アテナ、アフロディーテの３女神が、このりんごを巡って争い、",
    "　　　誰を選んでも恨まれることを恐れたゼウスは、審判をトロイアの第２王子",
    "　　　パリスに任せました。３女神は、それぞれパリスに贈り物を約束しました。",
    "　　　「ヘラ」　　　　　　：　王国の支配権",
    "　　　「アテナ」　　　　　：　戦いでの完全な勝利と知恵",
    "　　　「アフロディーテ」　：　地上で最も美しい女性を妻に",
    "　　　パリスはアフロディーテを選び、ヘレネはパリスのもとへ去りました。",
    "　　　ヘレネの夫であるスパルタ王メネラオスは怒り、ギリシャ中の英雄を集めて",
    "　　　トロイアに攻め込みました。これがトロイア戦争です。",
    "　　　トロイアの人々はヘレネを返すことを拒み、戦いは１０年も続きました。",
    "　　　（トロイアの第１王子ヘクトルは勇敢な英雄で、妻アンドロマケだけを愛し、",
    "　　　　ギリシャ最強の英雄アキレウスに討たれるまで、トロイアを守り続けました。）",
    "　　　（武装したアキレウスとは、神々でさえ戦うことをためらったといいます。）",
    "　　　ギリシャ軍は、巨大な木馬の中に兵士を隠して城内に入り込み、",
    "　　　ついにトロイアは陥落しました。",
    "　　　パリスも、戦いの中で命を落としました。",
    "　　　ヘレネはメネラオスとともにスパルタへ帰り、",
    "　　　その後は、メネラオスの貞淑な妻として暮らしたといわれています。",
    "　　　白鳥座は、この長い物語の始まりとなったゼウスの姿なのです。",
};

// The page's rows from the heading on, the same strings.
constexpr const char* kNotesAstronomy[] = {
    kCygnusAstro[2],  kCygnusAstro[3],  kCygnusAstro[4],  kCygnusAstro[5],
    kCygnusAstro[6],  kCygnusAstro[7],  kCygnusAstro[8],  kCygnusAstro[9],
    kCygnusAstro[10], kCygnusAstro[11], kCygnusAstro[12],
};

constexpr ConstellationRecord kRecord{
    .Number = 49,
    .Name = "Cygnus",
    .Group = Group_Bird,
    .IsHero = false,
    .FigurePicture = {"Cygnus"},
    .TitleImage = {"T_Cygnus"},
    .ReducedPicture = {"CygnusC"},
    .Targets = kCygnusTargets,
    .Segments = kCygnusSegments,
    .MarkerCaptions = kCygnusCaptions,
    .TitlePlacement = Title_TopRightFixed,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCygnusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* cygnus()
{
    return &kRecord;
}

} // namespace catalogue::records
