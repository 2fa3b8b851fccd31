// 3 Gemini.
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image3.
constexpr StarTarget kGeminiTargets[] = {
    {9120, 4950},  // 0
    {8655, 5235},  // 1
    {7755, 5100},  // 2
    {5805, 4275},  // 3
    {1950, 2115},  // 4
    {5280, 1770},  // 5
    {4125, 2715},  // 6
    {2850, 3390},  // 7
    {1575, 3495},  // 8
    {3570, 5685},  // 9
    {7230, 7785},  // 10
    {6645, 8715},  // 11
    {3975, 7245},  // 12
    {7665, 6375},  // 13
    {2355, 1995},  // 14
    {1710, 3120},  // 15
    {2385, 3915},  // 16
    {4920, 5880},  // 17
    {1515, 4815},  // 18
};

constexpr FigureSegment kGeminiSegments[] = {
    {0, 1, -200, 150, 200, -100},
    {1, 2, -200, 0, 200, 0},
    {2, 3, -200, -100, 200, 150},
    {3, 4, -200, -100, 200, 100},
    {1, 13, -200, 200, 200, -200},
    {5, 6, -200, 200, 200, -200},
    {6, 7, -200, 100, 200, -100},
    {9, 12, 50, 250, -50, -250},
    {8, 9, 200, 200, -200, -200},
    {9, 10, 200, 200, -200, -200},
    {10, 11, -100, 200, 100, -200},
};

constexpr MarkerCaption kGeminiCaptions[] = {
    {4, "★ｶｽﾄﾙ"},
    {8, "★ﾎﾟﾙｯｸｽ"},
    {10, "★ｱﾙﾍﾅ"},
};

constexpr const char* kGeminiMyth[] = {
    "　　　　双子の兄弟、カストルとポルックスが、この双子座です。",
    "　　　　二人はスパルタの王妃レダの子で、兄のカストルは",
    "　　　　人間の王テュンダレオスの子、弟のポルックスは",
    "　　　　ゼウスの子で、不死の体を持っていました。",
    "　　　　カストルは乗馬の名手、ポルックスは拳闘の名手で、",
    "　　　　アルゴ船の冒険でも力を合わせて活躍しました。",
    "　　　　ある時、争いの中でカストルが槍に突かれて死ぬと、",
    "　　　　ポルックスは深く嘆き悲しみ、兄のいない不死の命は",
    "　　　　いらないと、父ゼウスに願いました。",
    "　　　　ゼウスはその兄弟愛に心を打たれ、二人を",
    "　　　　天に上げて、仲良く並ぶ星にしました。",
};

constexpr const char* kGeminiAstro[] = {
    "",
    "　　　　　《　天文　》",
    "　　　　代表的な星、星団、星雲 ",
    "　　　　　２等星：カストル、１等星：ポルックス、２等星：アルヘナ",
    "　　　　　NGC2158(散開星団)、M35(散開星団)、NGC2392(惑星状星雲)",
    "　　　　　ふたご座流星群",
    "　　　　　",
    "　　　　　日本では、ポルックスを金星（きんぼし）、",
    "　　　　　カストルを銀星（ぎんぼし）と呼びました。",
    "　　　　　",
    "　　　　　",
    "　　　　　双子宮（５月２１日～６月２１日生）",
};

constexpr auto kGeminiStory =
    JoinRuns(MythFlow<kGeminiMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 2160, kGeminiAstro));

// The notes the settings dialog lists for Gemini.

constexpr const char* kNotesMyth[] = {
    "　　　双子の兄弟、カストルとポルックスが、この双子座です。",
    "　　　二人はスパルタの王妃レダの子で、兄カストルは人間の王テュンダレオスの子、",
    "　　　弟ポルックスは神々の王ゼウスの子であったため、不死の身でした。",
    "　　　カストルは馬術に、ポルックスは拳闘に優れ、アルゴ船の遠征にも加わりました。",
    "　　　ある時、従兄弟たちとの争いで、カストルは槍に突かれて命を落としました。",
    "　　　悲しんだポルックスは、兄と共にいたいと、父ゼウスに自らの死を願いました。",
    "　　　ゼウスは二人の深い兄弟愛に心を打たれ、一日おきに天上と冥界で",
    "　　　共に過ごせるようにし、二人の姿を並べて星座にしました。",
    "　　　船乗りたちは、嵐の海を鎮める神として、この兄弟を深く敬いました。",
};

constexpr const char* kNotesAstronomy[] = {
    "　　代表的な星、星団、星雲 ",
    "　　　２等星：カストル、１等星：ポルックス、２等星：アルヘナ",
    "　　　NGC2158(散開星団)、M35(散開星団)、NGC2392(惑星状星雲)",
    "　　　ふたご座流星群",
    "　　　",
    "　　　白いカストルと橙色のポルックスは、日本では「銀星・金星」や「眼鏡星」、",
    "　　　「蟹の目」などと呼ばれ、仲良く並ぶ二つの星として親しまれてきました。",
    "　　　",
    "　　　",
    "　　　双子宮（５月２１日～６月２１日生）",
};

constexpr ConstellationRecord kRecord{
    .Number = 3,
    .Name = "Gemini",
    .Group = Group_Zodiac,
    .IsHero = false,
    .FigurePicture = {"Image3"},
    .TitleImage = {"T_Gemini"},
    .ReducedPicture = {"gemini"},
    .Targets = kGeminiTargets,
    .Segments = kGeminiSegments,
    .MarkerCaptions = kGeminiCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kGeminiStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* gemini()
{
    return &kRecord;
}

} // namespace catalogue::records
