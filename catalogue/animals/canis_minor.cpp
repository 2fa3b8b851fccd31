// 29 Canis Minor.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Canis_Minor.
constexpr StarTarget kCanisMinorTargets[] = {
    {2280, 2865},  // 0
    {4710, 1770},  // 1
};

constexpr FigureSegment kCanisMinorSegments[] = {
    {0, 1, 200, -100, -200, 100},
};

constexpr MarkerCaption kCanisMinorCaptions[] = {
    {0, "★ﾌﾟﾛｷｵﾝ"},
    {1, "★ｺﾞﾒｲｻ"},
};

constexpr const char* kCanisMinorMyth[] = {
    "　　　　悲劇の狩人アクタイオンが連れた猟犬の一匹が、",
    "　　　　この小犬座です。",
    "　　　　猟犬たちの主人アクタイオンは、狩りの途中で、",
    "　　　　月の女神アルテミスの水浴びを偶然目にしたために、",
    "　　　　鹿の姿に変えられてしまいました。",
};

constexpr const char* kCanisMinorAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    "　　　１等星：プロキオン、３等星：ゴメイサ",
    rows::Spacer,
    "　　　１等星のプロキオンは、大犬座のシリウスよりも先に昇るので、",
    "　　　「犬の先に立つもの」という意味の名前が付けられました。",
    "　　　この星座で目立つ星は、プロキオンとゴメイサの二つだけで、",
    "　　　それらを結んだ一本の線で小犬の姿を表します。",
    "　　　オリオン座のベテルギウス、大犬座のシリウス、小犬座の",
    "　　　プロキオンの三つの星を「冬の大三角」と呼びます。",
};

constexpr auto kCanisMinorStory =
    JoinRuns(MythFlow<kCanisMinorMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1980, kCanisMinorAstro));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kCanisMinorAstro[2], kCanisMinorAstro[3], kCanisMinorAstro[4], kCanisMinorAstro[5],
    kCanisMinorAstro[6], kCanisMinorAstro[7], kCanisMinorAstro[8], kCanisMinorAstro[9],
    kCanisMinorAstro[10],
};

constexpr ConstellationRecord kRecord{
    .Number = 29,
    .Name = "Canis_Minor",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Canis_Minor"},
    .TitleImage = {"T_Canis_Minor"},
    .ReducedPicture = {"Canis_MinorC"},
    .Targets = kCanisMinorTargets,
    .Segments = kCanisMinorSegments,
    .MarkerCaptions = kCanisMinorCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCanisMinorStory,
    .NotesMyth = kCanisMinorMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* canisMinor()
{
    return &kRecord;
}

} // namespace catalogue::records
