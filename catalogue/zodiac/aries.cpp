// 1 Aries.
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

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
    "　　　　この牡羊座です｡",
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
    "　　　　アルゴ船に多くの英雄たちと乗り込み、",
    "　　　　コルキスへの冒険の旅に出ました。",
    "　　　　（アルゴ船の乗組員は、ヘラクレス、オルフェウス、",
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

// The notes the settings dialog lists for Aries.

constexpr const char* kNotesMyth[] = {
    "　　　黄金の羊の毛皮（天空に舞う黄金の毛皮）が、この牡羊座です｡",
    "　　　ボイオティアの王アタマスには、プリクソスとヘレという兄妹がいました。",
    "　　　王が後妻に迎えたイノは、先妻の子である兄妹を疎ましく思い、",
    "　　　国中の麦の種をひそかに炒って、芽が出ないようにしてしまいました。",
    "　　　凶作に困った王が神託を求めると、イノは使者を買収して、",
    "　　　「兄妹を生贄に捧げよ。」という偽りの神託を伝えさせました。",
    "　　　兄妹の実の母、雲の精ネフェレは、子供たちを救うため、伝令神ヘルメスから",
    "　　　授かった、空を飛ぶ黄金の毛皮の牡羊を、二人のもとへ遣わしました。",
    "　　　兄妹は牡羊の背に乗って東へ逃れましたが、途中で妹のヘレは海に落ち、",
    "　　　その海は「ヘレの海（ヘレスポントス）」と呼ばれるようになりました。",
    "　　　コルキスにたどり着いたプリクソスは、牡羊を神々の王ゼウスに捧げ、",
    "　　　黄金の毛皮をコルキス王アイエテスに贈りました。",
    "　　　毛皮は眠らない竜が守る森の樫の木に掛けられ、王国の宝となりました。",
    "　　　後に、英雄イアソンがアルゴ船に乗って、この毛皮を取りに向かいました。",
    "　　　（アルゴ船の乗組員は、ギリシャ中の英雄達です。ヘラクレス、オルフェウス、",
    "　　　アスクレピオス、カストル、ポルックス等）",
};

constexpr const char* kNotesAstronomy[] = {
    "　　代表的な星、星団、星雲 ",
    "　　　２等星：ハルマ、３等星：シェラタン",
    "　　　",
    "　　　およそ２０００年前、春分点は牡羊座にありましたが、現在は、魚座にあります。",
    "　　　",
    "　　　白羊宮（３月２１日～４月１９日生）",
};

constexpr ConstellationRecord kRecord{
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
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* aries()
{
    return &kRecord;
}

} // namespace catalogue::records
