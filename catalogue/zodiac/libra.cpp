// 7 Libra.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Image7.
constexpr StarTarget kLibraTargets[] = {
    {6465, 6720},  // 0
    {7005, 4260},  // 1
    {4365, 1995},  // 2
    {3045, 3045},  // 3
    {1590, 3480},  // 4
};

constexpr FigureSegment kLibraSegments[] = {
    {0, 1, 50, -250, -50, 250},
    {1, 2, -200, -200, 200, 200},
    {2, 3, -250, 200, 250, -200},
    {3, 4, -250, 50, 250, -50},
};

constexpr MarkerCaption kLibraCaptions[] = {
    {2, "★ｽﾞﾍﾞﾝ･ｴｽ･ｶﾏﾘ"},
    {1, "★ｽﾞﾍﾞﾝ･ｴﾙ･ｹﾞﾇﾋﾞ"},
};

constexpr const char* kLibraMyth[] = {
    "　　　　正義の女神アストレイアが、善悪を量るために持っていた天秤が、この天秤座です。",
    "　　　　（乙女座は、このアストレイアとも、ペルセポネとも言われています。）",
    "　　　　はるか昔の「黄金の時代」、人々は罪というものを知らず、",
    "　　　　神々と共に、争いのない平和な日々を送っていました。",
    "　　　　やがて「銀の時代」、そして「青銅の時代」になると、",
    "　　　　人々は欲に駆られ、互いに争いを始めるようになりました。",
    "　　　　さらに「鉄の時代」になると、地上には犯罪がはびこり、",
    "　　　　ついに人間同士の戦争が始まってしまいました。",
    "　　　　神々は人間に愛想を尽かし、次々と地上を去って天へ帰ってしまいました。",
    "　　　　それでも最後まで地上に残り、正義を説き続けたのは女神アストレイアでした。",
    "　　　　しかし、殺し合いと戦争が地上を覆い尽くすと、",
    "　　　　アストレイアもついに人間を見限り、天へと昇っていきました。",
    "　　　　今も「鉄の時代」が続いていると言われています。",
    "　　　　天秤の姿になったのは紀元前１世紀頃のことで、",
    "　　　　それ以前は、隣の蠍座の一部で、蠍のはさみとされていました。",
};

constexpr const char* kLibraAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeaderBlank,
    "　　　３等星：ズベン・エル・ゲヌビ、３等星：ズベン・エル・カマリ",
    rows::Spacer,
    "　　　紀元前２３００年頃から紀元前７００年頃までは、昼と夜を等しく",
    "　　　分ける秋分点がこの星座にあり、天秤が連想されました。今は乙女座に",
    "　　　移っています。",
    rows::Spacer,
    "　　　天秤宮（９月２３日～１０月２３日生）",
};

constexpr auto kLibraStory =
    JoinRuns(MythFlow<kLibraMyth>(), AstroRows(X_FromRight, 5500, Y_FromBottom, 1800, kLibraAstro));

// The notes the settings dialog lists for Libra; rows that the story page
// prints as well are taken from its arrays.

constexpr const char* kNotesMyth[] = {
    "　　　正義の女神アストレイアが、善悪を量るために持っていた天秤が、この天秤座です。",
    "　　　（乙女座は、このアストレイアとも、ペルセポネとも言われています。）",
    "　　　はるか昔の「黄金の時代」、人々は罪を知らず、神々と共に平和に暮らしていました。",
    "　　　やがて「銀の時代」「青銅の時代」になると、人々は争いを始めました。",
    "　　　そして「鉄の時代」になると、犯罪がはびこり、ついに戦争が始まりました。",
    "　　　神々は人間に愛想を尽かし、次々と地上を去って天へ帰ってしまいました。",
    "　　　最後まで地上に残り、正義を説き続けたのが、女神アストレイアでした。",
    "　　　しかし、殺し合いと戦争が地上を覆うと、アストレイアもついに天へ昇りました。",
    "　　　今も「鉄の時代」が続いていると言われています。",
    "　　　天秤の姿になったのは紀元前１世紀頃で、それ以前は蠍のはさみとされていました。",
};

constexpr const char* kNotesAstronomy[] = {
    kLibraAstro[2],
    kLibraAstro[3],
    kLibraAstro[4],
    "　　　紀元前２３００年頃から紀元前７００年頃まで、秋分点はこの星座にあり、",
    "　　　昼と夜の長さを等しく分けることから天秤とされました。現在の秋分点は乙女座です。",
    kLibraAstro[8],
    kLibraAstro[9],
};

constexpr ConstellationRecord kRecord{
    .Number = 7,
    .Name = "Libra",
    .Group = Group_Zodiac,
    .IsHero = false,
    .FigurePicture = {"Image7"},
    .TitleImage = {"T_Libra"},
    .ReducedPicture = {"libra"},
    .Targets = kLibraTargets,
    .Segments = kLibraSegments,
    .MarkerCaptions = kLibraCaptions,
    .TitlePlacement = Title_BottomLeft,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kLibraStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* libra()
{
    return &kRecord;
}

} // namespace catalogue::records
