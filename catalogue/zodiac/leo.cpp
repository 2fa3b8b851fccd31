// 5 Leo.
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image5.
constexpr StarTarget kLeoTargets[] = {
    {10740, 3135},  // 0
    {10095, 2850},  // 1
    {9720, 1950},  // 2
    {7575, 2490},  // 3
    {7290, 3090},  // 4
    {8010, 4020},  // 5
    {4920, 3735},  // 6
    {3945, 3690},  // 7
    {1920, 5385},  // 8
    {4110, 4995},  // 9
    {3660, 5655},  // 10
    {3795, 6795},  // 11
    {3525, 8085},  // 12
    {6795, 5130},  // 13
    {7845, 4845},  // 14
    {9495, 5895},  // 15
};

constexpr FigureSegment kLeoSegments[] = {
    {0, 1, -200, -100, 200, 100},
    {1, 2, -100, -200, 100, 200},
    {2, 3, -250, 0, 250, -50},
    {3, 4, -100, 200, 100, -200},
    {4, 5, 200, 200, -200, -200},
    {5, 6, -250, 0, 250, 0},
    {5, 14, -50, 250, 50, -250},
    {6, 7, -250, 0, 250, 0},
    {7, 8, -200, 200, 200, -200},
    {8, 9, 250, -100, -250, 50},
    {9, 10, -100, 200, 100, -200},
    {10, 11, 0, 250, 0, -250},
    {11, 12, -50, 250, 50, -250},
    {9, 14, 250, 0, -250, 0},
    {13, 14, 250, -100, -250, 100},
    {13, 15, 250, 100, -250, -100},
};

constexpr MarkerCaption kLeoCaptions[] = {
    {14, "★ﾚｸﾞﾙｽ"},
    {8, "★ﾃﾞﾈﾎﾞﾗ"},
    {4, "★ｱﾙｷﾞｴﾊﾞ"},
};

constexpr const char* kLeoMyth[] = {
    "　　　　ギリシャ神話中最強の英雄ヘラクレスの",
    "　　　　十二の難事の一番目、ネメアの谷の人食いライオンが、",
    "　　　　この獅子座です。",
    "　　　　このライオンは、どんな矢も剣も通さない",
    "　　　　硬い毛皮を持ち、人々や家畜を襲っていました。",
    "　　　　ヘラクレスは、矢も棍棒も効かないと分かると、",
    "　　　　ライオンを洞窟に追い込み、素手で組みついて、",
    "　　　　長い格闘の末に首を絞めて倒しました。",
    "　　　　ライオンは天に上げられて星座となり、その毛皮は",
    "　　　　ヘラクレスの鎧となって、いつも彼の身を守りました。",
    "　　　　なお、英雄の名は、彼を憎んだ女神ヘラにちなみます。",
    "　　　　（ヘラクレス意訳：ヘラの栄光）",
};

constexpr const char* kLeoAstro[] = {
    "",
    "　　《　天文　》",
    "　　代表的な星、星団、星雲 ",
    "　　　１等星：レグルス、２等星：デネボラ、２等星：アルギエバ",
    "　　　M65(渦巻き銀河)、M66(渦巻き銀河)、M95(棒渦巻き銀河)",
    "　　　しし座流星群",
    "　　　",
    "　　　レグルスはラテン語で「小さな王」の意味で、",
    "　　　コペルニクスが名付けたと言われています。",
    "　　　",
    "　　　",
    "　　　獅子宮（７月２３日～８月２２日生）",
};

constexpr auto kLeoStory =
    JoinRuns(MythFlow<kLeoMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2160, kLeoAstro));

// The notes the settings dialog lists for Leo.

constexpr const char* kNotesMyth[] = {
    "　　　ギリシャ神話中最強の英雄ヘラクレスの「十二の難事」の最初の難事、",
    "　　　「ネメアの森の人食いライオン退治」のライオンが、この獅子座です。",
    "　　　このライオンの皮は、どんな刀や矢も通さないほど硬いものでした。",
    "　　　弓矢も棍棒も効かないと知ったヘラクレスは、素手でライオンに組み付き、",
    "　　　三日三晩の格闘の末、ついにライオンを絞め殺しました。",
    "　　　以後、ヘラクレスは、その皮を鎧として身にまとって戦いました。",
    "　　　（ヘラクレス意訳：ヘラの栄光）",
};

constexpr const char* kNotesAstronomy[] = {
    "　　代表的な星、星団、星雲 ",
    "　　　１等星：レグルス、２等星：デネボラ、２等星：アルギエバ",
    "　　　M65(渦巻き銀河)、M66(渦巻き銀河)、M95(棒渦巻き銀河)",
    "　　　しし座流星群",
    "　　　",
    "　　　レグルスは、ラテン語で「小さな王」という意味で、ライオンの心臓に輝く星です。",
    "　　　コペルニクスが名付けたとされ、古くから王の星として敬われてきました。",
    "　　　",
    "　　　",
    "　　　獅子宮（７月２３日～８月２２日生）",
};

constexpr ConstellationRecord kRecord{
    .Number = 5,
    .Name = "Leo",
    .Group = Group_Zodiac,
    .IsHero = false,
    .FigurePicture = {"Image5"},
    .TitleImage = {"T_Leo"},
    .ReducedPicture = {"leo"},
    .Targets = kLeoTargets,
    .Segments = kLeoSegments,
    .MarkerCaptions = kLeoCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kLeoStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* leo()
{
    return &kRecord;
}

} // namespace catalogue::records
