// 66 Corona Borealis.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(1).
constexpr StarTarget kCoronaBorealisTargets[] = {
    {1440, 5370},  // 0
    {2550, 4830},  // 1
    {3675, 4095},  // 2
    {4455, 2040},  // 3
    {3120, 510},  // 4
    {1470, 6195},  // 5
    {1455, 4665},  // 6
    {0, 3885},  // 7
};

constexpr FigureSegment kCoronaBorealisSegments[] = {
    {0, 1, 200, -100, -200, 100},
    {1, 2, 200, -100, -200, 100},
    {2, 3, 100, -200, -100, 200},
    {3, 4, -150, -150, 150, 150},
};

constexpr MarkerCaption kCoronaBorealisCaptions[] = {
    {2, "★ｱﾙﾌｪｯｶ"},
    {3, "★ﾇｻﾝｶ"},
};

constexpr const char* kCoronaBorealisMyth[] = {
    "　　　　クレタの王ミノスの長女にアリアドネがいました。",
    "　　　クレタの迷宮には、牛頭人身の怪物ミノタウロスが閉じ込められていました。",
    "　　　この迷宮は名工ダイダロスが造ったもので、一度入ると二度と出られません。",
    "　　　勇者テセウスが、ミノタウロスを退治するためにクレタへやって来ると、",
    "　　　テセウスに恋をしたアリアドネは、ダイダロスから授かった魔法の糸玉を",
    "　　　彼に渡しました。テセウスは、糸の端を入口に結んで迷宮に入り、",
    "　　　ミノタウロスを倒した後、糸をたどって無事に迷宮から抜け出しました。",
    "　　　２人はクレタから駆け落ちしましたが、テセウスはやがてアリアドネに飽きて、",
    "　　　途中のナクソス島に彼女を置き去りにしてしまいました。",
    "　　　悲しみに暮れるアリアドネの前に現れたのが、旅をしていた",
    "　　　酒と祭りの神ディオニュソスでした。",
    "　　　ディオニュソスは彼女をなぐさめ、妻に迎えて、美しい冠を贈りました。",
    "　　　アリアドネが亡くなると、ディオニュソスはその冠を天に投げ上げました。",
    "　　　その冠が、この冠座です。",
};

constexpr const char* kCoronaBorealisAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　２等星：アルフェッカ、３等星：ヌサンカ",
    rows::Spacer,
    "　　　明るい星は少ないが目に付くため、「車星」「太鼓星」「へっつい星」",
    "　　　「長者の釜」「鬼のお釜」などと呼ばれています。",
    "　　　中国では「貫索」と呼ばれ、罪人をつなぐ牢獄とされていました。",
    "　　　オーストラリアの先住民には、ブーメランと見る人々もいました。",
};

constexpr auto kCoronaBorealisStory =
    JoinRuns(MythFlow<kCoronaBorealisMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1620, kCoronaBorealisAstro));

constexpr ConstellationRecord kRecord{
    .Number = 66,
    .Name = "Corona_Borealis",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 1},
    .TitleImage = {"T_et_cetera", 1},
    .ReducedPicture = {"Corona_BorealisC"},
    .Targets = kCoronaBorealisTargets,
    .Segments = kCoronaBorealisSegments,
    .MarkerCaptions = kCoronaBorealisCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCoronaBorealisStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kCoronaBorealisMyth,
    .NotesAstronomy = std::span<const char* const>(kCoronaBorealisAstro).subspan(2),
};

} // namespace

const ConstellationRecord* coronaBorealis()
{
    return &kRecord;
}

} // namespace catalogue::records
