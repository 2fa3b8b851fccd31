// 80 Coma Berenices.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(15).
constexpr StarTarget kComaBerenicesTargets[] = {
    {2595, 1710},  // 0
    {2520, 7470},  // 1
    {4815, 2025},  // 2
    {4470, 4860},  // 3
    {4665, 5250},  // 4
    {7110, 3000},  // 5
    {7740, 2640},  // 6
};

constexpr FigureSegment kComaBerenicesSegments[] = {
    {0, 1, 0, 200, 0, -200},
};

constexpr MarkerCaption kComaBerenicesCaptions[] = {
    {3, "○M64"},
    {5, "○NGC4565"},
};

constexpr const char* kComaBerenicesMyth[] = {
    "　　　　プトレマイオスⅢ世時代のエジプトの女王「ベレニケⅡ世」を讃えた星座です。",
    "　　　　ベレニケは、戦いに出た夫の王の無事な帰りを願い、ゼフェリウムにある",
    "　　　　アフロディーテの神殿に、自慢の美しい琥珀色の髪を捧げると誓いました。",
    "　　　　王は無事に戻り、髪は神殿に捧げられましたが、翌朝、不思議にも消えていました。",
    "　　　　王が宮廷天文学者のコノンに説明を求めると、コノンはこう答えました。",
    "　　　　「女王の美しい髪は、神の手で星座に変えられ、永遠に星々の間で輝くように",
    "　　　　天に上げられたのです。」この女王の髪が、髪座です。",
};

constexpr const char* kComaBerenicesAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　NGC4565（渦巻銀河）、M64（NGC4826、渦巻銀河）",
    rows::Spacer,
    "　　　この星座の背景は、銀河の北極となっており、宇宙の深遠が見渡せるため、",
    "　　　「宇宙ののぞき窓」や「銀河の原」と呼ばれています。",
};

constexpr auto kComaBerenicesStory =
    JoinRuns(MythFlow<kComaBerenicesMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1260, kComaBerenicesAstro));

constexpr ConstellationRecord kRecord{
    .Number = 80,
    .Name = "Coma_Berenices",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 15},
    .TitleImage = {"T_et_cetera", 15},
    .ReducedPicture = {"Coma_BerenicesC"},
    .Targets = kComaBerenicesTargets,
    .Segments = kComaBerenicesSegments,
    .MarkerCaptions = kComaBerenicesCaptions,
    .CaptionsAt = Captions_AfterOutline,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kComaBerenicesStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kComaBerenicesMyth,
    .NotesAstronomy = std::span<const char* const>(kComaBerenicesAstro).subspan(2),
};

} // namespace

const ConstellationRecord* comaBerenices()
{
    return &kRecord;
}

} // namespace catalogue::records
