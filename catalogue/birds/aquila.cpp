// 47 Aquila.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Aquila.
constexpr StarTarget kAquilaTargets[] = {
    {1170, 4545},  // 0
    {1860, 3105},  // 1 Alshain
    {2340, 2610},  // 2 Altair
    {2925, 2400},  // 3 Tarazed
    {4455, 2280},  // 4
    {5025, 2100},  // 5
    {3360, 4020},  // 6
    {5055, 6525},  // 7
    {2220, 4305},  // 8: joined by no line
    {4185, 3195},  // 9: joined by no line
};

// The chain 0-1-2-3-4-5 and the branch 2-6-7.
constexpr FigureSegment kAquilaSegments[] = {
    {0, 1, 50, -200, -100, 200},
    {1, 2, 50, -150, -150, 100},
    {2, 3, 200, -100, -200, 50},
    {3, 4, 200, 0, -200, 0},
    {4, 5, 200, -50, -200, 50},
    {2, 6, 150, 200, -100, -200},
    {6, 7, 150, 200, -100, -200},
};

constexpr MarkerCaption kAquilaCaptions[] = {
    {2, "★ｱﾙﾀｲﾙ"},
    {1, "★ｱﾙｼｬｲﾝ"},
    {3, "★ﾀﾗｾﾞﾄﾞ"},
};

constexpr const char* kAquilaMyth[] = {
    "　　　　鷲座は、神々の王ゼウスが、美少年ガニュメデスを迎えに行くときに",
    "　　　　変身した鷲の姿です。",
    "　　　　天上からトロイアの王子ガニュメデスを見て気に入ったゼウスは、",
    "　　　　鷲に姿を変えて彼をオリンポスへ連れ去り、神々の飲み物ネクタルを注ぐ",
    "　　　　役目を与えました。そして、地上に残された家族の悲しみをなぐさめるため、",
    "　　　　ガニュメデスを水瓶座に、鷲を鷲座として天に上げ、天上で幸せに暮らす",
    "　　　　彼の姿が、地上からよく見えるようにしたのです。",
};

// The list header carries three ideographic spaces here; the last row only
// moves the print position.
constexpr const char* kAquilaAstro[] = {
    "",
    "　　《　天文　》",
    "　　　代表的な星、星団、星雲",
    "　　　１等星：アルタイル、３等星：タラゼド、４等星：アルシャイン",
    "　　　NGC6709（散開星団）、NGC6755（散開星団）、NGC6790（惑星状星雲）",
    rows::Spacer,
    "　　　アルタイルは七夕の彦星（牽牛星）で、天の川の東岸に輝きます。",
    "　　　日本では「犬飼星」とも呼ばれ、中国では「牛郎星」とも",
    "　　　呼ばれています。",
    "　　　中国では、アルタイル、タラゼド、アルシャインの３つの星を、",
    "　　　天の川のほとりで打ち鳴らす太鼓に見立て、「河鼓」と呼びます。",
    "　　　七夕の織姫星ベガは、天の川の西岸、琴座にあります。",
    NoLine,
};

constexpr auto kAquilaStory =
    JoinRuns(MythFlow<kAquilaMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 2340, kAquilaAstro));

// The notes the settings dialog lists for Aquila.

constexpr const char* kNotesMyth[] = {
    "　　　鷲座は、神々の王ゼウスが、美少年ガニュメデスを迎えに行くときに",
    "　　　変身した鷲の姿です。",
    "　　　天上からトロイアの王子ガニュメデスを見て気に入ったゼウスは、",
    "　　　鷲に姿を変えて彼をオリンポスへ連れ去り、神々の飲み物ネクタルを注ぐ",
    "　　　役目を与えました。そして、地上に残された家族の悲しみをなぐさめるため、",
    "　　　ガニュメデスを水瓶座に、鷲を鷲座として天に上げ、天上で幸せに暮らす",
    "　　　彼の姿が、地上からよく見えるようにしたのです。",
};

constexpr const char* kNotesAstronomy[] = {
    kAquilaAstro[2], kAquilaAstro[3], kAquilaAstro[4], kAquilaAstro[5],  kAquilaAstro[6],
    kAquilaAstro[7], kAquilaAstro[8], kAquilaAstro[9], kAquilaAstro[10], kAquilaAstro[11],
};

constexpr ConstellationRecord kRecord{
    .Number = 47,
    .Name = "Aquila",
    .Group = Group_Bird,
    .IsHero = false,
    .FigurePicture = {"Aquila"},
    .TitleImage = {"T_Aquila"},
    .ReducedPicture = {"AquilaC"},
    .Targets = kAquilaTargets,
    .Segments = kAquilaSegments,
    .MarkerCaptions = kAquilaCaptions,
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kAquilaStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* aquila()
{
    return &kRecord;
}

} // namespace catalogue::records
