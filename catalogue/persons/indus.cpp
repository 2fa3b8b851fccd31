// 40 Indus.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred
// Indus picture.
constexpr StarTarget kIndusTargets[] = {
    {1425, 3675},  // 0
    {2400, 465},  // 1
};

constexpr FigureSegment kIndusSegments[] = {
    {0, 1, 100, -200, -100, 200},
};

constexpr const char* kIndusMyth[] = {
    "　　　　この星座は、近代になって作られた星座ですので、",
    "　　　　残念ながら、神話はありません｡",
    "　　　　星座名のインディアンは、アメリカ大陸の先住民のことです。",
};

// The notes end one row above the bottom row, which only takes the print
// position.
constexpr const char* kIndusAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の深いところにある星座なので、北緯１５度よりも南でなければ、",
    "　　　星座全体を見ることはできません。",
    "　　　ラテン語名のIndusを直訳したため、日本では、はじめは「印度人座」と",
    "　　　呼んでいました。",
    NoLine,
};

constexpr auto kIndusStory =
    JoinRuns(MythFlow<kIndusMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kIndusAstro));

// The notes the settings dialog lists for Indus: the page's lines.

constexpr const char* kNotesAstronomy[] = {
    kIndusAstro[2],
    kIndusAstro[3],
    kIndusAstro[4],
    kIndusAstro[5],
    kIndusAstro[6],
    kIndusAstro[7],
    kIndusAstro[8],
};

constexpr ConstellationRecord kRecord{
    .Number = 40,
    .Name = "Indus",
    .Group = Group_Person,
    .IsHero = false,
    .FigurePicture = {"Indus"},
    .TitleImage = {"T_Indus"},
    .ReducedPicture = {"IndusC"},
    .Targets = kIndusTargets,
    .Segments = kIndusSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kIndusStory,
    .NotesMyth = kIndusMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* indus()
{
    return &kRecord;
}

} // namespace catalogue::records
