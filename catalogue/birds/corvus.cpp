// 48 Corvus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Corvus.
constexpr StarTarget kCorvusTargets[] = {
    {9600, 5715},  // 0 Alchiba
    {8685, 4500},  // 1
    {4920, 5520},  // 2 Kraz
    {3615, 1845},  // 3
    {2715, 1065},  // 4
    {6060, 1545},  // 5 Gienah
};

// The closed four-sided figure 1-2-3-5-1 with the spurs 0-1 and 3-4.
constexpr FigureSegment kCorvusSegments[] = {
    {0, 1, -150, -200, 150, 200},
    {1, 2, -200, 50, 200, -50},
    {2, 3, -100, -200, 0, 200},
    {3, 4, -200, -100, 200, 200},
    {3, 5, 200, -50, -200, 50},
    {1, 5, -150, -200, 150, 200},
};

constexpr MarkerCaption kCorvusCaptions[] = {
    {0, "★ｱﾙｷﾊﾞ"},
    {2, "★ｸﾗｽﾞ"},
    {5, "★ｷﾞｴﾅ"},
};

// Line 12 continues the bracketed remark of line 11; lines 14-16 list the
// versions of the crow's report.
constexpr const char* kCorvusMyth[] = {
    "　　　　烏座は、太陽神であり、金の矢を持つアポロンに",
    "　　　　仕えていた白い烏です。",
    "　　　　（神話の時代には、烏はすべて白い鳥でした。）",
    "　　　　アポロンは、テッサリアの王フレギアスの娘コロニスを",
    "　　　　愛していましたが、彼女が子を身ごもっても旅を続け、",
    "　　　　白い烏に彼女を見守らせていました。",
    "　　　　ある日、おしゃべりな烏は、コロニスが浮気を",
    "　　　　しているとアポロンに告げました。",
    "　　　　怒ったアポロンは弓を引き絞り、",
    "　　　　コロニスを射抜いてしまいました。",
    "　　　　（アポロンは、神々の中で最も優れた弓の名手で、",
    "　　　　　その矢は決して的を外しませんでした。）",
    "　　　　烏の知らせについては、いくつかの説があります。",
    "　　　　・烏が作り話をした",
    "　　　　・烏が早合点をした",
    "　　　　・本当のことだったが、烏が大げさに告げた",
    "　　　　我に返ったアポロンは、コロニスを失った悲しみから",
    "　　　　烏を責め、烏から言葉を奪い、",
    "　　　　すべての烏を黒い姿に変えてしまいました。",
    "　　　　コロニスのお腹の子は、伝令神ヘルメスに救い出され、",
    "　　　　賢いケンタウルスのケイロンに預けられました。",
    "　　　　その子こそ、のちに医術の神となるアスクレピオスです。",
};

// The last row only moves the print position.
constexpr const char* kCorvusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　３等星：クラズ、３等星：ギエナ、４等星：アルキバ",
    "　　　重星：アルゴブラ（３等星－８等星）",
    rows::Spacer,
    "　　　くちばしのアルキバの名は「テント」の意味で、４つの星がつくる",
    "　　　台形を、砂漠に張られたテントに見立てたことに由来しています。",
    "　　　乙女座のスピカと結んだ形を、イギリスの船乗りたちは",
    "　　　「スピカのスパンカー」（帆船の最後尾の縦帆）と呼びました。",
    "　　　日本では、その形から「帆かけ星」や「四つ星」など、",
    "　　　地方ごとにさまざまな名前で呼ばれてきました。",
    NoLine,
};

constexpr auto kCorvusStory =
    JoinRuns(MythFlow<kCorvusMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 2340, kCorvusAstro));

// The notes the settings dialog lists for Corvus.

constexpr const char* kNotesMyth[] = {
    "　　　烏座は、太陽神であり、金の矢を持つアポロンに仕えていた白い烏です。",
    "　　　（神話の時代には、烏はすべて白い鳥でした。）",
    "　　　アポロンは、テッサリアの王フレギアスの娘コロニスを愛していましたが、",
    "　　　彼女が子を身ごもっても旅を続け、白い烏に彼女を見守らせていました。",
    "　　　ある日、おしゃべりな烏は、コロニスが浮気をしているとアポロンに告げました。",
    "　　　怒ったアポロンは弓を引き絞り、",
    "　　　コロニスを射抜いてしまいました。",
    "　　　（アポロンは、神々の中で最も優れた弓の名手で、",
    "　　　　その矢は決して的を外しませんでした。）",
    "　　　烏の知らせについては、いくつかの説があります。",
    "　　　・烏が作り話をした",
    "　　　・烏が早合点をした",
    "　　　・本当のことだったが、烏が大げさに告げた",
    "　　　我に返ったアポロンは、コロニスを失った悲しみから烏を責め、",
    "　　　烏から言葉を奪い、すべての烏を黒い姿に変えてしまいました。",
    "　　　コロニスのお腹の子は、伝令神ヘルメスに救い出され、",
    "　　　賢いケンタウルスのケイロンに預けられました。",
    "　　　その子こそ、のちに医術の神となるアスクレピオスです。",
    "　　　（烏がコップ座の水を飲めないように、海蛇が見張っているという神話もあります。）",
};

constexpr const char* kNotesAstronomy[] = {
    kCorvusAstro[2],
    kCorvusAstro[3],
    kCorvusAstro[4],
    kCorvusAstro[5],
    "　　　春の夜空、乙女座のスピカの西に見える、台形の小さな星座です。",
    kCorvusAstro[6],
    kCorvusAstro[7],
    kCorvusAstro[8],
    kCorvusAstro[9],
    "　　　日本では、その形から「帆かけ星」や「四つ星」などと呼ばれています。",
};

constexpr ConstellationRecord kRecord{
    .Number = 48,
    .Name = "Corvus",
    .Group = Group_Bird,
    .IsHero = false,
    .FigurePicture = {"Corvus"},
    .TitleImage = {"T_Corvus"},
    .ReducedPicture = {"CorvusC"},
    .Targets = kCorvusTargets,
    .Segments = kCorvusSegments,
    .MarkerCaptions = kCorvusCaptions,
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCorvusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* corvus()
{
    return &kRecord;
}

} // namespace catalogue::records
