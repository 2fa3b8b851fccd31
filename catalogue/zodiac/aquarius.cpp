// 11 Aquarius.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image11.
constexpr StarTarget kAquariusTargets[] = {
    {5625, 2760},  // 0
    {5370, 2655},  // 1
    {4185, 2325},  // 2
    {3225, 1620},  // 3
    {2655, 1950},  // 4
    {2085, 1815},  // 5
    {1800, 2040},  // 6
    {360, 3675},  // 7
    {375, 4365},  // 8
    {420, 4980},  // 9
    {465, 5685},  // 10
    {1590, 7335},  // 11
    {1710, 7680},  // 12
    {2595, 7950},  // 13
    {3825, 8160},  // 14
    {2145, 7035},  // 15
    {870, 5835},  // 16
    {1410, 4995},  // 17
    {1605, 4410},  // 18
    {1320, 3360},  // 19
    {2190, 1380},  // 20
    {2790, 2850},  // 21
    {3390, 4140},  // 22
    {4950, 2970},  // 23
    {2580, 5055},  // 24
    {1275, 7905},  // 25
};

constexpr FigureSegment kAquariusSegments[] = {
    {0, 1, -100, -50, 100, 50},
    {1, 2, -200, -50, 200, 50},
    {2, 3, -200, -100, 200, 100},
    {3, 4, -200, 50, 200, -100},
    {4, 5, -200, -50, 200, 50},
    {5, 6, -150, 100, 150, -100},
    {6, 7, -200, 100, 150, -150},
    {6, 19, -50, 200, 50, -200},
    {7, 8, 0, 200, 0, -200},
    {8, 9, 0, 200, -50, -200},
    {9, 10, 0, 200, -50, -200},
    {10, 11, 50, 200, -200, -200},
    {11, 12, 50, 150, -50, -150},
    {12, 13, 200, 50, -200, -50},
    {13, 14, 200, 50, -200, 0},
    {14, 15, -200, -100, 200, 100},
    {15, 11, -200, 100, 200, -100},
    {11, 16, -100, -200, 100, 200},
    {16, 17, 100, -200, -100, 200},
    {17, 18, 50, -200, -50, 200},
    {18, 19, -50, -200, 50, 200},
    {5, 20, 50, -200, -50, 200},
    {3, 21, -50, 200, 50, -200},
    {21, 22, 0, 200, -100, -200},
};

constexpr MarkerCaption kAquariusCaptions[] = {
    {3, "★ｻﾀﾞﾙﾒﾘｸ"},
    {2, "★ｻﾀﾞﾙｽｳﾄﾞ"},
    {11, "★ﾌｫｰﾏﾙﾊﾙﾄ"},
};

constexpr const char* kAquariusMyth[] = {
    "　　　　神々の王ゼウスは、ある日、",
    "　　　　天上からトロイアの国を",
    "　　　　眺めていました。そこで、",
    "　　　　羊の番をしていた美しい",
    "　　　　王子ガニュメデスを見つけ、",
    "　　　　すっかり心を奪われました。",
    "　　　　ゼウスは大鷲に姿を変えて",
    "　　　　舞い降り、少年をオリンポスへ",
    "　　　　連れ去ると、神々の酒ネクタルを",
    "　　　　ゼウスの杯に注ぐ役目を与えました。",
    "　　　　水瓶を抱えたこの少年の姿が、",
    "　　　　水瓶座になったと言われています。",
    "　　　　水瓶からあふれ出た水は、",
    "　　　　南の魚座の魚の口へと",
    "　　　　注がれていて、二つの星座は",
    "　　　　昔から一緒に描かれてきました。",
    "　　　　また、ガニュメデスをさらった",
    "　　　　大鷲は、鷲座になりました。",
};

constexpr const char* kAquariusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    "　　　３等星：サダルメリク、３等星：サダルスウド",
    "　　　M2(球状星団)、M72(球状星団)、NGC7293(惑星状星雲)",
    "　　　NGC7009(惑星状星雲)",
    rows::Spacer,
    "　　　明るい星はありませんが、古くからある星座です。",
    "　　　ガニュメデスの右肩に輝く星サダルメリクは、",
    "　　　「王の幸運」という意味です。そして、左肩の星",
    "　　　サダルスウドは「幸運の中の幸運」の意味です。",
    rows::Spacer,
    "　　　宝瓶宮（１月２０日～２月１８日生）",
};

constexpr auto kAquariusStory =
    JoinRuns(MythFlow<kAquariusMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2340, kAquariusAstro));

// The notes the settings dialog lists for Aquarius; rows that the story page
// prints as well are taken from its arrays.

constexpr const char* kNotesMyth[] = {
    "　　　神々の王ゼウスは、ある日、天上からトロイアの国を眺めていました。",
    "　　　そこで、羊の番をしていた美しい王子ガニュメデスを見つけ、心を奪われました。",
    "　　　ゼウスは大鷲に姿を変えて舞い降り、ガニュメデスをオリンポスへ連れ去りました。",
    "　　　そして、神々の酒「ネクタル」をゼウスの杯に注ぐ役目を与えました。",
    "　　　この美少年が水瓶から酒を注ぐ姿が、この水瓶座です。",
    "　　　水瓶から流れ出た水は、南の魚座の魚の口へと注がれています。",
    "　　　このため、水瓶座と南の魚座は、昔から一緒に描かれてきました。",
    "　　　また、ガニュメデスを連れ去った大鷲は、鷲座になったと言われています。",
    "　　　（ゼウスは、息子を失ったトロイア王に、神馬を贈って慰めたそうです。）",
};

constexpr const char* kNotesAstronomy[] = {
    kAquariusAstro[2],
    kAquariusAstro[3],
    kAquariusAstro[4],
    kAquariusAstro[5],
    kAquariusAstro[6],
    kAquariusAstro[7],
    "　　　ガニュメデスの右肩の星サダルメリクは「王の幸運」、",
    "　　　左肩の星サダルスウドは「幸運の中の幸運」という意味です。",
    kAquariusAstro[11],
    kAquariusAstro[12],
};

constexpr ConstellationRecord kRecord{
    .Number = 11,
    .Name = "Aquarius",
    .Group = Group_Zodiac,
    .IsHero = false,
    .FigurePicture = {"Image11"},
    .TitleImage = {"T_Aquarius"},
    .ReducedPicture = {"aquarius"},
    .Targets = kAquariusTargets,
    .Segments = kAquariusSegments,
    .MarkerCaptions = kAquariusCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kAquariusStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* aquarius()
{
    return &kRecord;
}

} // namespace catalogue::records
