// 43 Pavo.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Pavo.
constexpr StarTarget kPavoTargets[] = {
    {690, 1080},   // 0 Peacock
    {2040, 2505},  // 1
    {975, 3090},   // 2
    {255, 3240},   // 3
    {2205, 4380},  // 4
    {5880, 3030},  // 5
    {7215, 3615},  // 6
    {5820, 3900},  // 7
    {5580, 4770},  // 8
    {7050, 4320},  // 9
    {7350, 4695},  // 10
};

// A tree around marker 1: 1-0, 1-2-3, 1-4, 1-5-6 and 1-7, which forks into
// 7-8 and 7-9-10.
constexpr FigureSegment kPavoSegments[] = {
    {0, 1, 200, 200, -200, -200},
    {1, 2, -200, 100, 200, -100},
    {2, 3, -200, 50, 200, -50},
    {1, 4, 0, 200, 0, -200},
    {1, 5, 200, -50, -200, 0},
    {5, 6, 200, 50, -200, -50},
    {1, 7, 200, 100, -200, -100},
    {7, 8, -50, 200, 50, -200},
    {7, 9, 200, 50, -200, -50},
    {9, 10, 100, 120, -100, -120},
};

constexpr MarkerCaption kPavoCaptions[] = {
    {0, "★ﾋﾟｰｺｯｸ"},
};

constexpr const char* kPavoMyth[] = {
    rows::NoMythModernIndented,
    "　　　　神話ではありませんが、孔雀は、インドでは人々が嫌う毒蛇や毒虫を食べる",
    "　　　　美しい鳥として知られ、仏教や密教では「孔雀明王」として崇められています。",
    "　　　　（孔雀明王は「孔雀仏母」「摩訶摩瑜利」とも呼ばれます。）",
    "　　　　不動明王、降三世明王、軍荼利明王、大威徳明王、金剛夜叉明王の五大明王や",
    "　　　　愛染明王が怒りの形相をしているのに対し、",
    "　　　　孔雀明王は慈悲の相をしています。",
    "　　　　その姿は一面四臂で、",
    "　　　　翼と尾羽を大きく広げた孔雀の背の",
    "　　　　蓮華座に坐り、",
    "　　　　穏やかな表情で人々を見守っています。",
};

// The last row only moves the print position.
constexpr const char* kPavoAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　２等星：ピーコック（分光連星）、２重星",
    rows::Spacer,
    "　　　ピーコックは分光連星です。ふつうの２重星は２つに見えますが、",
    "　　　分光連星は近すぎて分かれて見えず、",
    "　　　スペクトル線の周波数のずれを観測する",
    "　　　装置によって、はじめて２つの星であることがわかる連星です。",
    NoLine,
};

constexpr auto kPavoStory =
    JoinRuns(MythFlow<kPavoMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kPavoAstro));

// The notes the settings dialog lists for Pavo.

constexpr const char* kNotesMyth[] = {
    rows::NoMythModern,
    "　　　神話ではありませんが、孔雀は、インドでは人々が嫌う毒蛇や毒虫を食べる",
    "　　　美しい鳥として知られ、仏教や密教では「孔雀明王」として崇められています。",
    "　　　（孔雀明王は「孔雀仏母」「摩訶摩瑜利」とも呼ばれます。）",
    "　　　不動明王、降三世明王、軍荼利明王、大威徳明王、金剛夜叉明王の五大明王や",
    "　　　愛染明王が怒りの形相をしているのに対し、孔雀明王は慈悲の相をしています。",
    "　　　その姿は一面四臂で、",
    "　　　翼と尾羽を大きく広げた孔雀の背の",
    "　　　蓮華座に坐り、",
    "　　　穏やかな表情で人々を見守っています。",
};

constexpr const char* kNotesAstronomy[] = {
    kPavoAstro[2],
    kPavoAstro[3],
    "　　　NGC6752（球状星団）",
    kPavoAstro[4],
    kPavoAstro[5],
    "　　　分光連星は近すぎて分かれて見えず、スペクトル線の周波数のずれを観測する",
    kPavoAstro[8],
};

constexpr ConstellationRecord kRecord{
    .Number = 43,
    .Name = "Pavo",
    .Group = Group_Bird,
    .IsHero = false,
    .FigurePicture = {"Pavo"},
    .TitleImage = {"T_Pavo"},
    .ReducedPicture = {"PavoC"},
    .Targets = kPavoTargets,
    .Segments = kPavoSegments,
    .MarkerCaptions = kPavoCaptions,
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kPavoStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* pavo()
{
    return &kRecord;
}

} // namespace catalogue::records
