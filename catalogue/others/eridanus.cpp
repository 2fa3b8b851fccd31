// 73 Eridanus.
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(8).
constexpr StarTarget kEridanusTargets[] = {
    {105, 1530},  // 0
    {735, 1500},  // 1
    {1170, 1140},  // 2
    {1530, 1125},  // 3
    {2790, 1185},  // 4
    {3720, 2100},  // 5
    {4065, 1650},  // 6
    {4425, 1530},  // 7
    {5340, 1635},  // 8
    {5280, 3975},  // 9
    {4725, 3690},  // 10
    {4260, 3630},  // 11
    {3750, 3780},  // 12
    {1875, 5040},  // 13
    {2250, 5385},  // 14
    {2820, 5325},  // 15
    {3495, 5670},  // 16
    {4890, 6705},  // 17
    {5550, 6195},  // 18
    {6390, 6180},  // 19
    {6720, 7350},  // 20
    {6915, 7905},  // 21
    {7545, 8040},  // 22
    {7530, 8835},  // 23
    {2625, 1485},  // 24
    {3480, 360},  // 25
    {3180, 1890},  // 26
};

constexpr FigureSegment kEridanusSegments[] = {
    {0, 1, 200, 0, -200, 0},
    {1, 2, 200, -150, -200, 150},
    {2, 3, 200, 0, -200, 0},
    {3, 4, 200, 0, -200, 0},
    {4, 5, 200, 200, -200, -200},
    {5, 6, 100, -150, -150, 150},
    {6, 7, 150, -40, -150, 40},
    {7, 8, 200, 0, -200, 0},
    {8, 9, 0, 200, 0, -200},
    {9, 10, -200, -100, 200, 100},
    {10, 11, -200, -20, 200, 20},
    {11, 12, -200, 50, 200, -50},
    {12, 13, -200, 150, 200, -200},
    {13, 14, 150, 150, -150, -150},
    {14, 15, 200, 0, -200, 0},
    {15, 16, 200, 100, -200, -100},
    {16, 17, 200, 200, -200, -200},
    {17, 18, 200, -150, -200, 150},
    {18, 19, 200, 0, -200, 0},
    {19, 20, 100, 200, -100, -200},
    {20, 21, 50, 200, -100, -200},
    {21, 22, 200, 50, -200, -30},
    {22, 23, 0, 200, 0, -200},
};

// Marker 23 is named twice; the later name stays.
constexpr MarkerCaption kEridanusCaptions[] = {
    {0, "★ｸﾙｻ"},
    {5, "★ｻﾞｳﾗｸ"},
    {23, "★ｱｶﾏﾙ"},
    {23, "★ｱｹﾙﾅﾙ"},
    {26, "◎NGC1535"},
};

constexpr const char* kEridanusMyth[] = {
    "　　　　エリダヌス座は諸説神話が存在します。",
    "　　　 代表的なものは、太陽神ヘリオス（アポロンとも）の息子パエトンの神話です。",
    "　　　 パエトンは、父が毎日東から西へと走らせる太陽の馬車に、",
    "　　　 一度でいいから乗ってみたいと願っていました。",
    "　　　 ある日、父に会いに行ったパエトンは、何でも願いをかなえるという",
    "　　　 父の昔の約束を盾に、太陽の馬車を走らせることを願い出ました。",
    "　　　 約束を破れない父は、しぶしぶこれを許しました。",
    "　　　 （馬車を引く馬はとても力が強く、神の力でなければ御せないのです。）",
    "　　　 父は、高く昇りすぎても低く下りすぎてもいけないと言い聞かせて、",
    "　　 　パエトンを送り出しました。",
    "　　 　はじめのうちは、パエトンも言いつけを守って空の中ほどを走っていましたが、",
    "　　 　やがて、自分の村の人々に姿を見せようと、地上近くまで下りてしまいました。",
    "　　 　すると、太陽の熱で地上は燃え上がり、",
    "　　 　森も町も火に包まれました。",
    "　　 　驚いた馬たちは暴れ出し、今度は天高く駆け上がってしまいました。",
    "　　 　太陽が遠ざかった地上は凍りつき、",
    "　　 　生き物という生き物が死に絶えてしまいました。",
    "　　 　パエトンがあわてて馬車を下ろすと、",
    "　　 　今度は氷が一気に解けて、地上は大洪水になりました。",
    "　　 　地上の人々の叫び声を聞いた神々の王ゼウスは、",
    "　　 　このままでは世界が滅びてしまうと、",
    "　　 　パエトンめがけて雷を投げつけました。",
    "　　 　雷に打たれたパエトンは、炎に包まれて馬車から落ち、",
    "　　 　エリダヌス川へと落ちていきました。",
    "　　 　このエリダヌス川が、エリダヌス座です。",
    "　　 　（パエトンの死を悲しんだ姉妹たちは、川辺でポプラの木に",
    "　　 　姿を変えたといわれています。）",
    "　　 　また、パエトンが低く駆けて焼きつくした大地が、",
    "　　 　今のサハラ砂漠であるともいわれています。",
    "　　 　二頭立ての軽四輪馬車を「フェートン」と呼ぶのは、",
    "　　 　この神話に由来しています。",
};

constexpr const char* kEridanusAstro[] = {
    "",
    "　　《　天文　》",
    "代表的な星、星団、星雲",
    "　１等星：アケルナル、２等星：クルサ、",
    "　３等星：ザウラク、アカマル",
    "　NGC1535（惑星状星雲）、NGC1300（棒渦巻銀河）",
    "　",
    "　オリオン座のリゲルのそばから、蛇行しながら地平線の下まで続いている大きな星座です。",
    "　アケルナルは「川の果て」という意味で、その名のとおり川の果てに輝く",
    "　全天で９番目に明るい星です（本州からは見えません）。クルサは「足台」という",
    "　意味で、オリオンの足もとにあることからこう呼ばれます。",
    "　ザウラクは、アラビア語の「船の明るい星」に由来する名前です。",
};

// The astronomy rows start at the right edge of the bottom-left ornament.
constexpr auto kEridanusStory =
    JoinRuns(MythFlow<kEridanusMyth>(), AstroRows(X_RightOfBottomLeft, 0, Y_FromBottom, 2160, kEridanusAstro));

constexpr ConstellationRecord kRecord{
    .Number = 73,
    .Name = "Eridanus",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 8},
    .TitleImage = {"T_et_cetera", 8},
    .ReducedPicture = {"EridanusC"},
    .Targets = kEridanusTargets,
    .Segments = kEridanusSegments,
    .MarkerCaptions = kEridanusCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kEridanusStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kEridanusMyth,
    .NotesAstronomy = std::span<const char* const>(kEridanusAstro).subspan(2),
};

} // namespace

const ConstellationRecord* eridanus()
{
    return &kRecord;
}

} // namespace catalogue::records
