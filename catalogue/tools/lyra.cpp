// 61 Lyra.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Lyra picture.
constexpr StarTarget kLyraTargets[] = {
    {5265, 2190},  // 0
    {6525, 2640},  // 1
    {5415, 3645},  // 2
    {4020, 3900},  // 3
    {3420, 6480},  // 4
    {4755, 6045},  // 5
    {4380, 6210},  // 6
};

constexpr FigureSegment kLyraSegments[] = {
    {0, 1, 200, 100, -200, -50},
    {1, 2, -150, 200, 150, -200},
    {2, 3, -200, 0, 200, -50},
    {3, 4, -100, 200, 0, -200},
    {4, 5, 200, -50, -200, 100},
    {5, 2, 100, -200, -50, 200},
};

constexpr MarkerCaption kLyraCaptions[] = {
    {1, "★ﾍﾞｶﾞ"},
    {6, "○M57"},
};

constexpr const char* kLyraMyth[] = {
    "　　　　琴座の琴は、当代一の詩人であり音楽家でもあった",
    "　　　　オルフェウスの竪琴です。",
    "　　　　オルフェウスの妻エウリュディケは、ある日、言い寄る男から",
    "　　　　逃げる途中、毒蛇にかまれて死んでしまいました。",
    "　　　　悲しみに暮れたオルフェウスは、妻を取り戻そうと、",
    "　　　　竪琴を手に、冥界へと下っていきました。",
    "　　　　彼が竪琴を奏でて歌うと、冥界の入り口を守る",
    "　　　　番犬ケルベロスも、おとなしく道をあけました。",
    "　　　　渡し守のカロンも、生きた人間は乗せないという",
    "　　　　決まりを破って、彼を舟に乗せ、冥界の川を渡しました。",
    "　　　　こうして、ほかの番人たちのそばも次々と通り抜け、",
    "　　　　オルフェウスは、ついに冥界の王ハデスと",
    "　　　　王妃ペルセポネの玉座の前にたどり着きました。",
    "　　　　オルフェウスが、妻を返してほしいと竪琴を奏でて歌うと、",
    "　　　　その歌に心を打たれたペルセポネは、涙を流しました。",
    "　　　　ハデスも心を動かされ、妻を連れ帰ることを許しましたが、",
    "　　　　それには一つの条件がありました。",
    "　　　　「地上に出るまでは、決して後ろを振り返ってはならない。」",
    "　　　　オルフェウスは、妻を後ろに従えて、",
    "　　　　暗く長い道を地上へと急ぎました。",
    "　　　　ところが、出口の近くまで来たとき、",
    "　　　　後ろからついてくるはずの妻の足音が、",
    "　　　　聞こえなくなってしまいました。",
    "　　　　不安になったオルフェウスは、思わず",
    "　　　　振り返ってしまいました。",
    "　　　　その瞬間、エウリュディケは煙のように消え、",
    "　　　　冥界へと引き戻されてしまいました。",
    "　　　　約束を破ったオルフェウスは、もう二度と",
    "　　　　冥界に入ることは許されませんでした。",
    "　　　　オルフェウスは、ひとり絶望のうちに",
    "　　　　地上へと戻っていきました。",
};

// The notes stand at the top right, whatever the window's height: the first
// row at y 1, the next ones 180 twips apart from y 180 on.
constexpr const char* kLyraTopRow = "";

constexpr const char* kLyraAstro[] = {
    "",
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　１等星：ベガ、３等星：スラファト",
    "　　　変光星(３．３～４．３等星)：シェリアク",
    "　　　M57（NGC6720、惑星状星雲）",
    rows::Spacer,
    "　　　ベガは「織女星」とも呼ばれ、七夕伝説で有名な織姫星で、",
    "　　　天の川の西岸にあります。",
    "　　　シェリアクは、１２．９日の周期で、３．３等から４．３等まで",
    "　　　明るさを変える変光星です。",
    "　　　M57は、その形から「リング星雲」と呼ばれる惑星状星雲です。",
};

constexpr auto kLyraStory = JoinRuns(MythFlow<kLyraMyth>(),
                                   Row(At(X_FromRight, 6500, Y_FromTop, 1), kLyraTopRow),
                                   AstroRows(X_FromRight, 6500, Y_FromTop, 180, kLyraAstro));

// The notes the settings dialog lists for Lyra.

constexpr const char* kNotesMyth[] = {
    "　　　琴座の琴は、当代一の詩人であり音楽家であったオルフェウスの竪琴です。",
    "　　　オルフェウスの妻エウリュディケは、ある日、言い寄る男から逃げる途中、",
    "　　　毒蛇にかまれて死んでしまいました。",
    "　　　悲しみに暮れたオルフェウスは、妻を取り戻すため、冥界へと下りました。",
    "　　　彼が竪琴を奏でて歌うと、冥界の番犬ケルベロスもおとなしくなり、",
    "　　　渡し守カロンも、彼を舟に乗せて冥界の川を渡しました。",
    "　　　こうして、ほかの番人たちのそばも通り抜け、オルフェウスは、",
    "　　　冥界の王ハデスと王妃ペルセポネの玉座の前にたどり着きました。",
    "　　　オルフェウスの歌に心を打たれたペルセポネは涙を流し、",
    "　　　ハデスも、妻を連れ帰ることを許しました。",
    "　　　ただし、それには一つの条件がありました。",
    "　　　「冥界を出るまでは、決して後ろを振り返ってはならない。」",
    "　　　オルフェウスは妻を連れて地上を目指しましたが、出口の近くまで来たとき、",
    "　　　妻の足音が聞こえなくなり、不安になって振り返ってしまいました。",
    "　　　その瞬間、エウリュディケは煙のように消え、冥界へ引き戻されてしまいました。",
    "　　　オルフェウスは、ひとり絶望のうちに地上へ戻りました。",
    "　　　のちにオルフェウスが亡くなると、ゼウスは、ムーサたちの願いを聞き入れて、",
    "　　　彼の竪琴を天に上げました。",
    "　　　これが琴座です。",
};

constexpr const char* kNotesAstronomy[] = {
    kLyraAstro[3],
    kLyraAstro[4],
    kLyraAstro[5],
    kLyraAstro[6],
    kLyraAstro[7],
    kLyraAstro[8],
    kLyraAstro[9],
    kLyraAstro[10],
    kLyraAstro[11],
    kLyraAstro[12],
};

constexpr ConstellationRecord kRecord{
    .Number = 61,
    .Name = "Lyra",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Lyra"},
    .TitleImage = {"T_Lyra"},
    .ReducedPicture = {"LyraC"},
    .Targets = kLyraTargets,
    .Segments = kLyraSegments,
    .MarkerCaptions = kLyraCaptions,
    .TitlePlacement = Title_BottomLeftFlush,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kLyraStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* lyra()
{
    return &kRecord;
}

} // namespace catalogue::records
