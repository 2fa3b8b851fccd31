// 26 Camelopardalis.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Camelopardalis.
constexpr StarTarget kCamelopardalisTargets[] = {
    {2430, 4410},  // 0
    {3315, 4575},  // 1
    {4155, 4665},  // 2
    {4170, 5550},  // 3
    {3525, 6270},  // 4
    {3225, 6615},  // 5
    {2940, 5580},  // 6
    {2130, 2445},  // 7
};

constexpr FigureSegment kCamelopardalisSegments[] = {
    {0, 1, 200, 50, -200, -50},
    {1, 2, 200, 0, -200, -50},
    {2, 3, 0, 200, 0, -200},
    {3, 4, -100, 200, 200, -200},
};

constexpr MarkerCaption kCamelopardalisCaptions[] = {
    {7, "○NGC2403"},
    {6, "○NGC1502"},
};

constexpr const char* kCamelopardalisMyth[] = {
    "　　　　この星座は１７世紀に作られた新しい星座です。",
    "　　　　はじめはラクダ座として作られる予定でしたが、",
    "　　　　ラクダを表すラテン語（カメルス）と、",
    "　　　　キリン（カメロパルダリス）がよく似ていて、",
    "　　　　混同されてキリン座になってしまったと",
    "　　　　言われています。",
    "　　　　（ラクダ座は、旧約聖書『創世記』の",
    "　　　　　リベカのラクダの話から考えられました。）",
};

constexpr const char* kCamelopardalisAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　NGC2403：渦巻き銀河",
    "　　　NGC1502：散開星団",
    "　　",
    "　　目立つ星がないため、この星座だけで探すのは",
    "　　難しいですが、北極星と馭者座の間にありますので、",
    "　　北極星から順に注意深くたどっていけば、",
    "　　見つけることができるでしょう。",
};

constexpr auto kCamelopardalisStory =
    JoinRuns(MythFlow<kCamelopardalisMyth>(),
             AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kCamelopardalisAstro));

// The notes the settings dialog lists: the page's myth lines, and its
// astronomy rows from the sub-header on.
constexpr const char* kNotesAstronomy[] = {
    kCamelopardalisAstro[2], kCamelopardalisAstro[3], kCamelopardalisAstro[4],
    kCamelopardalisAstro[5], kCamelopardalisAstro[6], kCamelopardalisAstro[7],
    kCamelopardalisAstro[8], kCamelopardalisAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 26,
    .Name = "Camelopardalis",
    .Group = Group_Animals,
    .IsHero = false,
    .FigurePicture = {"Camelopardalis"},
    .TitleImage = {"T_Camelopardalis"},
    .ReducedPicture = {"CamelopardalisC"},
    .Targets = kCamelopardalisTargets,
    .Segments = kCamelopardalisSegments,
    .MarkerCaptions = kCamelopardalisCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kCamelopardalisStory,
    .NotesMyth = kCamelopardalisMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* camelopardalis()
{
    return &kRecord;
}

} // namespace catalogue::records
