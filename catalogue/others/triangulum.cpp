// 68 Triangulum.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(3).
constexpr StarTarget kTriangulumTargets[] = {
    {1785, 3375},  // 0
    {3825, 1695},  // 1
    {8070, 7830},  // 2
    {2415, 5880},  // 3
};

constexpr FigureSegment kTriangulumSegments[] = {
    {0, 1, 200, -200, -200, 200},
    {1, 2, 100, 200, -100, -200},
    {2, 0, -200, -100, 200, 100},
};

constexpr MarkerCaption kTriangulumCaptions[] = {
    {2, "★ｶﾌﾟﾄ･ﾄﾘｱﾝｸﾞﾘ"},
};

constexpr const char* kTriangulumMyth[] = {
    rows::NoMythOld,
};

constexpr const char* kTriangulumAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　３等星：カプト・トリアングリ",
    "　　　M33（NGC598、渦巻銀河）",
    rows::Spacer,
    "　　　アンドロメダ座の足元に位置している小さな星座ですが、三角の形から、",
    "　　　よく目に付きます。エジプトでは、ナイル川の三角洲に見立てて",
    "　　　「ナイルの三角洲」と呼ばれ、ギリシャでは、文字のデルタ（⊿）に",
    "　　　似ていることから「デルトトン（デルタ座）」と呼ばれました。",
};

constexpr auto kTriangulumStory =
    JoinRuns(MythFlow<kTriangulumMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kTriangulumAstro));

constexpr ConstellationRecord kRecord{
    .Number = 68,
    .Name = "Triangulum",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 3},
    .TitleImage = {"T_et_cetera", 3},
    .ReducedPicture = {"TriangulumC"},
    .Targets = kTriangulumTargets,
    .Segments = kTriangulumSegments,
    .MarkerCaptions = kTriangulumCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kTriangulumStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kTriangulumMyth,
    .NotesAstronomy = std::span<const char* const>(kTriangulumAstro).subspan(2),
};

} // namespace

const ConstellationRecord* triangulum()
{
    return &kRecord;
}

} // namespace catalogue::records
