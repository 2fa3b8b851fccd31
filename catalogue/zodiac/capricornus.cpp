// 10 Capricornus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image10.
constexpr StarTarget kCapricornusTargets[] = {
    {7410, 2895},  // 0
    {7335, 3975},  // 1
    {6045, 7485},  // 2
    {5340, 8010},  // 3
    {2100, 7170},  // 4
    {1110, 5820},  // 5
    {1980, 5970},  // 6
    {3225, 5535},  // 7
    {4635, 4935},  // 8
    {1320, 7620},  // 9
};

constexpr FigureSegment kCapricornusSegments[] = {
    {0, 1, 0, 250, 0, -250},
    {1, 2, -50, 250, 50, -250},
    {2, 3, -200, 200, 250, -150},
    {3, 4, -250, -100, 250, 100},
    {4, 5, -200, -200, 50, 200},
    {5, 6, 200, 0, -200, 0},
    {6, 7, 200, -50, -200, 50},
    {7, 8, 200, -100, -200, 100},
    {8, 1, 200, -50, -200, 50},
};

constexpr MarkerCaption kCapricornusCaptions[] = {
    {0, "★ｱﾙｹﾞﾃﾞｨ"},
    {1, "★ﾀﾞﾋﾞｰ"},
    {6, "★ﾅﾗｼ"},
    {5, "★ﾃﾞﾈﾌﾞ･ｱﾙｹﾞﾃﾞｨ"},
};

// Lines 4-5 and 17 continue a bracketed aside one space deeper; line 12 ends
// with an ordinary blank.
constexpr const char* kCapricornusMyth[] = {
    "　　　　神々がナイル川のほとりで宴を開いていると、",
    "　　　　突然、怪物テュフォンが襲ってきました。",
    "　　　　（テュフォンはエジプトを震え上がらせた、",
    "　　　　　百の頭を持つ怪物で、その叫び声は雷よりも",
    "　　　　　大きく、あらゆる怪物の父と言われています。）",
    "　　　　驚いた神々は、様々な動物に姿を変えて",
    "　　　　逃げ出しました。牧神パンも、魚に化けて",
    "　　　　川に飛び込もうとしましたが、あまりに",
    "　　　　慌てていたので変身がうまくいかず、",
    "　　　　水に浸かった下半身だけが魚になって、",
    "　　　　上半身は山羊のままになってしまいました。",
    "　　　　この失敗した姿が、山羊座になったのです。 ",
    "　　　　英語で大慌てすることを「パニック」と",
    "　　　　言いますが、この言葉は牧神パンの名から",
    "　　　　生まれたと言われています。",
    "　　　　（日本語に直訳すると、さしずめ",
    "　　　　　「パンの大慌て」でしょうか。）",
};

// The astronomy block stands far indented: its headings by nine and ten
// ideographic spaces, its rows by eleven.
constexpr const char* kCapricornusAstro[] = {
    "",
    "　　　　　　　　　《　天文　》",
    "　　　　　　　　　　代表的な星、星団、星雲 ",
    "　　　　　　　　　　　４等星：アルケディ、３等星：ダビー、４等星：ナシラ",
    "　　　　　　　　　　　３等星：デネブ・アルゲディ",
    "　　　　　　　　　　　M30(球状星団)",
    "　　　　　　　　　　　",
    "　　　　　　　　　　　紀元前６～７世紀の頃、冬至点は山羊座にありました。",
    "　　　　　　　　　　　現在、冬至点は射手座にあります。",
    "　　　　　　　　　　　",
    "　　　　　　　　　　　磨羯宮（１２月２１日～１月１９日生）",
};

constexpr auto kCapricornusStory =
    JoinRuns(MythFlow<kCapricornusMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 1980, kCapricornusAstro));

// The notes the settings dialog lists for Capricornus; rows that the story page
// prints as well are taken from its arrays.

constexpr const char* kNotesMyth[] = {
    "　　　神々がナイル川のほとりで宴を開いていると、そこへ怪物テュフォンが現れました。",
    "　　　（テュフォンは百の頭を持ち、雷より大きな声でほえる、あらゆる怪物の父です。）",
    "　　　神々は様々な動物に姿を変えて逃げ出し、牧神パンも魚になって川へ飛び込みました。",
    "　　　ところが、慌てていたパンは、川に浸かった下半身だけが魚になり、",
    "　　　上半身は山羊のままという、おかしな姿になってしまいました。",
    "　　　この姿が山羊座です。英語の「パニック」は、この話に由来すると言われています。",
    "　　　（日本語に直訳すると、さしずめ「パンの大慌て」でしょうか。）",
};

constexpr const char* kNotesAstronomy[] = {
    rows::StarsHeaderBlank,
    "　　　４等星：アルケディ、３等星：ダビー、４等星：ナシラ",
    "　　　３等星：デネブ・アルゲディ",
    "　　　M30(球状星団)",
    rows::Spacer,
    "　　　紀元前６～７世紀頃、冬至点はこの山羊座にありました。",
    "　　　現在、冬至点は歳差運動によって移動し、射手座にあります。",
    rows::Spacer,
    "　　　磨羯宮（１２月２１日～１月１９日生）",
};

constexpr ConstellationRecord kRecord{
    .Number = 10,
    .Name = "Capricornus",
    .Group = Group_Zodiac,
    .IsHero = false,
    .FigurePicture = {"Image10"},
    .TitleImage = {"T_Capricornus"},
    .ReducedPicture = {"capricornus"},
    .Targets = kCapricornusTargets,
    .Segments = kCapricornusSegments,
    .MarkerCaptions = kCapricornusCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCapricornusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* capricornus()
{
    return &kRecord;
}

} // namespace catalogue::records
