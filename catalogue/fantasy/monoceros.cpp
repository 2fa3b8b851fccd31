// 14 Monoceros.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred monoceros.
constexpr StarTarget kMonocerosTargets[] = {
    {7230, 1620},  // 0
    {7725, 2190},  // 1
    {7395, 2565},  // 2
    {8310, 2790},  // 3
    {7380, 5220},  // 4
    {8355, 5505},  // 5
    {5505, 3735},  // 6
    {4185, 5445},  // 7
    {2880, 4740},  // 8
};

constexpr FigureSegment kMonocerosSegments[] = {
    {1, 3, 150, 150, -150, -150},
    {3, 4, -50, 250, 50, -250},
    {3, 6, -200, 50, 250, -50},
    {6, 7, -150, 200, 150, -200},
    {7, 8, -250, -70, 250, 100},
};

constexpr MarkerCaption kMonocerosCaptions[] = {
    {0, "○NGC2264"},
    {2, "○NGC2244"},
};

constexpr const char* kMonocerosMyth[] = {
    "　　　　この星座は、１７世紀に作られた新しい星座で、一角獣の姿を表しています。",
    "　　　　オランダの天文学者プランシウスが、天球儀に描いたのが始まりとされています。",
    "　　　　オリオン座の東の、冬の天の川の中に、一角獣の姿が描かれています。",
    "　　　　一角獣（ユニコーン）は、ギリシャ神話ではなく、ヨーロッパの伝説に登場する",
    "　　　　想像上の生き物で、額に一本の長い角を持つ白い馬の姿をしています。",
    "　　　　一角獣は、清らかな乙女の前にだけ姿を現し、その膝で眠るといわれています。",
    "　　　　また、その角には、どんな毒も消し、病を癒す力があると信じられていました。",
    "　　　　そのため中世のヨーロッパでは、一角獣の角と称するものが、薬として珍重されました。",
};

constexpr const char* kMonocerosAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　NGC2264：散開星団",
    "　　　NGC2237～9：散光星雲、バラ星雲",
    "　　　NGC2323：散開星団",
    "　　",
    "　　目立つ星がなく、見つけにくい星座ですが、",
    "　　オリオン座のベテルギウス、大犬座の",
    "　　シリウス、小犬座のプロキオンが作る",
    "　　冬の大三角の中に、上半身があります。",
    "　　まず、オリオン座を探してみましょう。",
    "　　NGC2244は、有名なバラ星雲の中にあります。",
};

constexpr auto kMonocerosStory = JoinRuns(MythFlow<kMonocerosMyth>(),
                                          AstroRows(X_FromRight, 5500, Y_FromBottom, 2340, kMonocerosAstro));

// The notes the settings dialog lists for Monoceros: the page's rows, and two
// rows of their own.

constexpr const char* kNotesMyth[] = {
    kMonocerosMyth[0],
    kMonocerosMyth[3],
    kMonocerosMyth[4],
    kMonocerosMyth[5],
    kMonocerosMyth[6],
};

constexpr const char* kNotesAstronomy[] = {
    kMonocerosAstro[2],
    kMonocerosAstro[3],
    kMonocerosAstro[4],
    kMonocerosAstro[5],
    kMonocerosAstro[6],
    kMonocerosAstro[7],
    "　　オリオン座のベテルギウス、大犬座のシリウス、小犬座のプロキオンが作る",
    "　　「冬の大三角」の中に一角獣の上半身があるので、まずオリオン座を探しましょう。",
    kMonocerosAstro[12],
};

constexpr ConstellationRecord kRecord{
    .Number = 14,
    .Name = "Monoceros",
    .Group = Group_Fantasy,
    .IsHero = false,
    .FigurePicture = {"monoceros"},
    .TitleImage = {"T_Monoceros"},
    .ReducedPicture = {"MonocerosC"},
    .Targets = kMonocerosTargets,
    .Segments = kMonocerosSegments,
    .MarkerCaptions = kMonocerosCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kMonocerosStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* monoceros()
{
    return &kRecord;
}

} // namespace catalogue::records
