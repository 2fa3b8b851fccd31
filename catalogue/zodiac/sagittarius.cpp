// 9 Sagittarius.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image9.
constexpr StarTarget kSagittariusTargets[] = {
    {4425, 1005},  // 0
    {5685, 2235},  // 1
    {6105, 3540},  // 2
    {5880, 4020},  // 3
    {6300, 4755},  // 4
    {4860, 5250},  // 5
    {5295, 6810},  // 6
    {6000, 6270},  // 7
    {6210, 7515},  // 8
    {6285, 2460},  // 9
    {6780, 2370},  // 10
    {6645, 3750},  // 11
    {7935, 3705},  // 12
    {8430, 2265},  // 13
    {8010, 4830},  // 14
    {7635, 5835},  // 15
    {7860, 6960},  // 16
    {8760, 5235},  // 17
};

constexpr FigureSegment kSagittariusSegments[] = {
    {0, 1, 200, 200, -200, -200},
    {1, 2, 50, 200, -50, -200},
    {2, 3, -100, 200, 50, -200},
    {3, 4, 100, 200, -100, -200},
    {4, 5, -200, 50, 200, -50},
    {5, 6, 50, 200, -50, -200},
    {4, 7, -50, 200, 50, -200},
    {7, 8, 0, 200, -50, -200},
    {1, 9, 200, 50, -200, -50},
    {9, 10, 200, 0, -200, 50},
    {2, 11, 200, 50, -200, -50},
    {11, 12, 200, 0, -200, 0},
    {12, 13, 50, -200, -50, 200},
    {12, 14, 0, 200, 0, -200},
    {14, 15, -50, 200, 50, -200},
    {15, 16, 50, 200, -50, -200},
    {14, 17, 200, 100, -200, -100},
};

constexpr MarkerCaption kSagittariusCaptions[] = {
    {15, "★ｶｳｽ･ｱｳｽﾄﾗﾘｽ"},
    {2, "★ﾇﾝｷ"},
};

constexpr const char* kSagittariusMyth[] = {
    "　　　　射手座は、ケンタウルス族の",
    "　　　　賢者ケイロンの姿です。",
    "　　　　ケンタウルス族は、上半身が",
    "　　　　人間で下半身が馬の一族で、",
    "　　　　乱暴者ばかりでしたが、",
    "　　　　ケイロンだけは違いました。",
    "　　　　神々の王ゼウスの父である",
    "　　　　巨神クロノスの子として、神の",
    "　　　　血を引いて生まれた彼は、",
    "　　　　仲間よりはるかに賢く、",
    "　　　　音楽や医術、狩りや武術にも",
    "　　　　優れていました。英雄の師に",
    "　　　　ふさわしい彼は、ギリシャ神話の",
    "　　　　英雄の多くを育てました。弟子には",
    "　　　　最強の英雄ヘラクレスや、太陽神",
    "　　　　アポロンの子で、医術の神",
    "　　　　アスクレピオスもいました。",
};

// The astronomy block is indented deeper than most pages: its sub-header by
// four ideographic spaces, its rows by five.
constexpr const char* kSagittariusAstro[] = {
    "",
    "　　《　天文　》",
    "　　　　代表的な星、星団、星雲",
    "　　　　　２等星：カウス・アウストラリス、３等星：ヌンキ",
    "　　　　　M21(散開星団)、M24(散開星団)、M8(散光星雲)、M20(散光星雲)",
    "　　　　　M22(球状星団)、M28(球状星団)、M54(球状星団)、M55(球状星団)",
    "　　　　　M69(球状星団)、M70(球状星団)",
    "　　　　　",
    "　　　　　射手座で、ひしゃくの形に並ぶ六つの星を",
    "　　　　　「南斗六星」と呼びます。昔の中国では、",
    "　　　　　南斗六星は人の生を、大熊座の北斗七星は",
    "　　　　　死を司ると考えられました。人気漫画の",
    "　　　　　「北斗」と「南斗」も、この話からでしょうか。",
    "　　　　　",
    "　　　　　人馬宮（１１月２３日～１２月２１日生） ",
};

// The reduced picture does not stay where the scene put it: the page lifts it
// below the top-right ornament before showing it (Reduced_TopRight).
constexpr auto kSagittariusStory =
    JoinRuns(MythFlow<kSagittariusMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2700, kSagittariusAstro));

// The notes the settings dialog lists for Sagittarius; rows that the story page
// prints as well are taken from its arrays.

constexpr const char* kNotesMyth[] = {
    "　　　射手座は、ケンタウルス族の賢者ケイロンの姿と言われています。",
    "　　　ケイロンは、ゼウスの父である巨神クロノスとニンフのピリュラの間に生まれたため、",
    "　　　乱暴な他のケンタウルス族とは違い、優れた知恵と徳を備えていました。",
    "　　　音楽、医術、狩り、武術に秀で、英雄達の師として多くの英雄を育てました。",
    "　　　弟子には、ギリシャ神話中最強の英雄ヘラクレスや、太陽神アポロンの子で",
    "　　　医術の神アスクレピオス、アルゴ船の英雄イアソン、アキレウスなどがいます。",
};

constexpr const char* kNotesAstronomy[] = {
    rows::StarsHeader,
    "　　　２等星：カウス・アウストラリス、３等星：ヌンキ",
    "　　　M21(散開星団)、M24(散開星団)、M8(散光星雲)、M20(散光星雲)",
    "　　　M22(球状星団)、M28(球状星団)、M54(球状星団)、M55(球状星団)",
    "　　　M69(球状星団)、M70(球状星団)",
    rows::Spacer,
    "　　　射手座の中に、ひしゃくの形に並ぶ六つの星は、「南斗六星」と呼ばれています。",
    "　　　古い中国の言い伝えでは、南斗六星は人の生を、北斗七星は死を司るとされました。",
    "　　　有名な漫画の「北斗」と「南斗」も、この言い伝えから生まれたのでしょうか。",
    "　　　（北斗七星は、大熊座にあります。）",
    rows::Spacer,
    "　　　人馬宮（１１月２３日～１２月２１日生） ",
};

constexpr ConstellationRecord kRecord{
    .Number = 9,
    .Name = "Sagittarius",
    .Group = Group_Zodiac,
    .IsHero = false,
    .FigurePicture = {"Image9"},
    .TitleImage = {"T_Sagittarius"},
    .ReducedPicture = {"sagittarius"},
    .Targets = kSagittariusTargets,
    .Segments = kSagittariusSegments,
    .MarkerCaptions = kSagittariusCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_TopRight,
    .StoryText = kSagittariusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* sagittarius()
{
    return &kRecord;
}

} // namespace catalogue::records
