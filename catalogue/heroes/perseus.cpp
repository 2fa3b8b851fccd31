// 22 Perseus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Perseus.
constexpr StarTarget kPerseusTargets[] = {
    {9675, 3135},  // 0
    {6255, 1770},  // 1
    {5940, 2340},  // 2
    {6315, 2670},  // 3
    {6285, 4215},  // 4
    {4080, 5940},  // 5
    {4095, 6735},  // 6
    {4905, 6525},  // 7
    {5220, 4620},  // 8
    {2940, 4905},  // 9
    {2445, 5670},  // 10
    {1980, 6675},  // 11
    {1875, 8085},  // 12
    {2460, 8010},  // 13
    {4800, 3360},  // 14
    {4425, 3690},  // 15
    {3750, 4020},  // 16
    {2430, 3960},  // 17
    {1935, 3645},  // 18
    {2430, 3120},  // 19
    {7395, 1410},  // 20: the double cluster, NGC884
    {8160, 1155},  // 21: the double cluster, NGC869
};

constexpr FigureSegment kPerseusSegments[] = {
    {0, 1, -200, -70, 150, 20},
    {1, 2, -200, 250, 50, -200},
    {2, 3, 150, 150, -150, -150},
    {3, 4, 0, 250, 50, -250},
    {4, 5, -150, 250, 150, -250},
    {5, 6, 0, 200, 0, -200},
    {6, 7, 200, -50, -200, 50},
    {4, 8, -250, 50, 250, -100},
    {8, 9, -250, 0, 250, 0},
    {9, 10, -150, 250, 150, -250},
    {10, 11, -150, 250, 100, -250},
    {11, 12, -50, 250, 0, -250},
    {12, 13, 250, 0, -250, 0},
    {2, 14, -250, 200, 250, -200},
    {14, 15, -250, 200, 250, -200},
    {15, 16, -250, 100, 250, -100},
    {16, 17, -250, -50, 250, 50},
    {17, 18, -200, -100, 150, 100},
    {18, 19, 150, -200, -150, 200},
};

constexpr MarkerCaption kPerseusCaptions[] = {
    {14, "★ｱﾙｹﾞﾆﾌﾞ"},
    {5, "★ｱﾙｺﾞﾙ"},
    {20, "○NGC884"},
    {21, "○NGC869"},
};

constexpr const char* kPerseusMyth[] = {
    "　　　　ギリシャ神話で最初の英雄ペルセウスが、",
    "　　　　このペルセウス座です｡この英雄は、神々の王ゼウスと",
    "　　　　ダナエとの間に生まれました。",
    "　　　　ダナエの父、アルゴス王・アクリシオスは、",
    "　　　　神託により、「孫息子の手によって命を落とす。」",
    "　　　　と警告されていました。",
    "　　　　これを恐れた、アクリシオスは、ダナエを塔の中に",
    "　　　　幽閉しました。だが、神々の王ゼウスは、",
    "　　　　「金色の日の光」に姿を変えて、ダナエの元に",
    "　　　　現れ、愛を得ました。",
    "　　　　幽閉していた娘が、子を宿したことに驚いた、",
    "　　　　アクリシオスは、ダナエとペルセウスを海に",
    "　　　　流してしまいました。",
    "　　　　母子は、セリボス島に流れ着き、ポリュデクテス王に",
    "　　　　迎えられました。",
    "　　　　ポリュデクテス王は、ダナエと強引に結婚しようと考え、",
    "　　　　邪魔なペルセウスを亡き者にしようと「メドゥーサの首」を",
    "　　　　手に入れるように命じました。",
    "　　　　（メドゥーサは、髪の毛一本一本が蛇で、その顔を直に見ると",
    "　　　　　石化してしまう。）",
    "　　　　ペルセウスは、知恵の女神アテナから、金の盾を、",
    "　　　　伝達神ヘルメスから、金の剣と金の翼の靴、",
    "　　　　ヘスペリデスの園のニンフから、かぶると姿が見えなくなる兜を",
    "　　　　手に入れ、メドゥーサ退治に出かけました。",
    "　　　　激戦の末、メドゥーサの首を切り落とした、ペルセウスは、",
    "　　　　帰る途中で、アンドロメダを助けるために、海の魔物に、",
    "　　　　メドゥーサの首を使い、魔物を石に変えました。",
};

constexpr const char* kPerseusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    "　　　２等星：アルゲニブ、２等星：アルゴル",
    "　　　NGC869(散開星団)",
    "　　　NGC884(散開星団)",
    rows::Spacer,
    "　　　アルゲニブは、別名「マルファク（プレアデスの肘）」とも呼ばれます。",
    "　　　アルゴルは、別名「ラス・アルグル（悪魔の頭）」とも呼ばれています。",
    "　　　（この星は、約３日周期で、２等星から３等星に変光する変光星です。）",
};

constexpr auto kPerseusStory =
    JoinRuns(MythFlow<kPerseusMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kPerseusAstro));

// The notes the settings dialog lists for Perseus: the page's myth, and its
// astronomy rows from the heading on.

constexpr const char* kNotesAstronomy[] = {
    kPerseusAstro[2],
    kPerseusAstro[3],
    kPerseusAstro[4],
    kPerseusAstro[5],
    kPerseusAstro[6],
    kPerseusAstro[7],
    kPerseusAstro[8],
    kPerseusAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 22,
    .Name = "Perseus",
    .Group = Group_Fantasy,
    .IsHero = true,
    .FigurePicture = {"Perseus"},
    .TitleImage = {"T_Perseus"},
    .ReducedPicture = {"PerseusC"},
    .Targets = kPerseusTargets,
    .Segments = kPerseusSegments,
    .MarkerCaptions = kPerseusCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kPerseusStory,
    .NotesMyth = kPerseusMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* perseus()
{
    return &kRecord;
}

} // namespace catalogue::records
