// 77 Mensa.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred et_cetera(12).
constexpr StarTarget kMensaTargets[] = {
    {1065, 1755},  // 0
    {3180, 2445},  // 1
    {4530, 4065},  // 2
    {2895, 5640},  // 3
    {2205, 4095},  // 4
};

constexpr FigureSegment kMensaSegments[] = {
    {0, 1, 200, 50, -200, -50},
    {1, 2, 150, 150, -100, -150},
    {2, 3, -150, 200, 150, -200},
    {3, 4, -100, -200, 50, 200},
};

constexpr const char* kMensaMyth[] = {
    rows::NoMythModernIndented,
};

constexpr const char* kMensaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    rows::NoNotableStars,
    rows::Spacer,
    "　　　南天の星座ですので日本からは見ることができません。",
    "　　　テーブル山座は、ケープタウンのモンス・メンサエ（テーブル山）の",
    "　　　ふもとで観測したラカイユが、平らな山頂にちなんで設けました。",
};

constexpr auto kMensaStory =
    JoinRuns(MythFlow<kMensaMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1440, kMensaAstro));

constexpr ConstellationRecord kRecord{
    .Number = 77,
    .Name = "Mensa",
    .Group = Group_EtCetera,
    .IsHero = false,
    .FigurePicture = {"et_cetera", 12},
    .TitleImage = {"T_et_cetera", 12},
    .ReducedPicture = {"MensaC"},
    .Targets = kMensaTargets,
    .Segments = kMensaSegments,
    .MarkerCaptions = {},
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kMensaStory,
    // The settings dialog lists the myth as the page prints it and the
    // astronomy rows from the sub-header on.
    .NotesMyth = kMensaMyth,
    .NotesAstronomy = std::span<const char* const>(kMensaAstro).subspan(2),
};

} // namespace

const ConstellationRecord* mensa()
{
    return &kRecord;
}

} // namespace catalogue::records
