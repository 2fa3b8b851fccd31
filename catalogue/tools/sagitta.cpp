// 57 Sagitta.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Sagitta picture.
constexpr StarTarget kSagittaTargets[] = {
    {6435, 3285},  // 0
    {7890, 4005},  // 1
    {9210, 4305},  // 2
    {8910, 4935},  // 3
    {7410, 3780},  // 4
};

constexpr FigureSegment kSagittaSegments[] = {
    {0, 1, 200, 100, -200, -100},
    {1, 2, 200, 50, -200, -50},
    {3, 1, -200, -150, 200, 200},
};

constexpr MarkerCaption kSagittaCaptions[] = {
    {2, "★ｼｬﾑ"},
    {4, "○M71"},
};

// The myth runs in indents of its own: each run of lines opens with its
// own mix of ideographic spaces and ASCII blanks, and the two headings
// carry further ASCII blanks.
constexpr const char* kSagittaMyth[] = {
    "　　　　矢座には、２つの神話があります。",
    "　　　 「プロメテウスとヘラクレス」と「エロスとプシュケ」の神話です。",
    "　　　      【プロメテウスとヘラクレスの神話】",
    "　　　 ティタン族のプロメテウスは、神々の王ゼウスのいとこであり、",
    "　　　 よき友でもありました。ある日、プロメテウスはゼウスにたずねました。",
    "　　　 「なぜ人間は、裸のまま無知で、暗闇の中に置かれているのですか。",
    "　　　 　なぜ、知恵と火を与えてやらないのですか。」",
    "　　　 ゼウスは答えました。",
    "　　　 「人間は、今のままで十分に幸せなのだ。",
    "　　 　　もし火を与えれば、人間はおごり高ぶり、",
    "　　 　　やがて神々のようになりたいと望むだろう。",
    "　　 　　それは、人間のためにはならぬ。",
    "　　 　　このことは、もう二度と考えるな。」",
    "　　 　しかし、プロメテウスは納得しませんでした。",
    "　　 　彼は天上の火をひそかに盗み出し、人間に火と知恵を授けました。",
    "　　 　すると、人間はたちまち変わりました。",
    "　　 　城壁を築き、武器を作り、夜には明かりをともし、",
    "　　 　やがて、互いに戦争を始めるようになったのです。",
    "　　 　これを知ったゼウスは激しく怒り、プロメテウスを",
    "　　 　コーカサスの山頂の岩に、鎖でつないでしまいました。",
    "　　 　そして毎日、大鷲に彼の肝臓をついばませました。",
    "　　 　不死のプロメテウスの肝臓は、夜のうちに元に戻るため、",
    "　　 　この苦しみは、長い年月のあいだ続きました。",
    "　　 　やがて英雄ヘラクレスが通りかかり、大鷲を矢で射落として、",
    "　　 　プロメテウスを救いました。このときの矢が、矢座だといわれています。",
    "　　 　     【エロスとプシュケの神話】",
    "　　 　ある国に３人の王女がいて、末の王女プシュケは、たいへん美しく、",
    "　　 　人々は美の女神アフロディーテよりも、プシュケをたたえました。",
    "　　 　嫉妬したアフロディーテは、息子のエロスに、プシュケが",
    "　　 　この世でいちばん卑しい男に恋をするよう命じましたが、",
    "　　 　エロスにはそれができませんでした。理由には２つの説があります。",
    "　　 　・誤って自分の矢で、自分を傷つけてしまった",
    "　　 　・プシュケを一目見て恋をし、自分に恋の矢を射た",
    "　　 　エロスはプシュケを自分の宮殿に迎えましたが、人間は神の姿を",
    "　　 　見てはならないため、夜にだけ訪れ、決して姿を見ないよう約束させました。",
    "　　 　しかし、２人の姉にそそのかされたプシュケは、眠るエロスの姿を",
    "　　 　ランプで照らして見てしまい、目を覚ましたエロスは飛び去りました。",
    "　　 　このエロスの矢（キューピッドの矢）が、矢座だともいわれています。",
};

constexpr const char* kSagittaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　４等星：シャム",
    "　　　M71（NGC6838、球状星団）",
    rows::Spacer,
    "　　　鷲座のアルタイルの北に、４つの星が矢の形に並んでいます。",
    "　　　ギリシャでもアラビアでも矢とされていた、古くから",
    "　　　ある星座です。M71は、長いあいだ、密集した散開星団か、",
    "　　　まばらな球状星団か、議論されてきましたが、",
    "　　　現在では、球状星団とされています。",
};

constexpr auto kSagittaStory =
    JoinRuns(MythFlow<kSagittaMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1980, kSagittaAstro));

// The notes the settings dialog lists for Sagitta.

constexpr const char* kNotesMyth[] = {
    "　　　矢座には、２つの神話があります。",
    "　　　「プロメテウスとヘラクレス」と「エロスとプシュケ」の神話です。",
    "　　　【プロメテウスとヘラクレスの神話】",
    "　　　ティタン族のプロメテウスは、神々の王ゼウスのいとこで、友人でもありました。",
    "　　　ある日、プロメテウスはゼウスにたずねました。",
    "　　　「なぜ人間は、裸のまま無知で、暗闇の中に置かれているのですか。",
    "　　　　なぜ、知恵と火を与えないのですか。」",
    "　　　ゼウスは答えました。",
    "　　　「人間は今のままで幸せなのだ。火を与えれば、人間はおごり高ぶり、",
    "　　　　神々のようになりたいと望むだろう。このことは、もう考えるな。」",
    "　　　しかし、プロメテウスは納得せず、天上の火を盗んで人間に与え、",
    "　　　知恵を授けました。すると人間はたちまち変わり、城壁を築き、武器を作り、",
    "　　　夜には明かりをともし、やがて戦争を始めるようになりました。",
    "　　　怒ったゼウスは、プロメテウスをコーカサスの山頂に鎖でつなぎ、",
    "　　　毎日、大鷲に肝臓をついばませました。",
    "　　　長い年月ののち、英雄ヘラクレスが通りかかり、",
    "　　　大鷲を射落としてプロメテウスを救いました。",
    "　　　このときヘラクレスが放った矢が、矢座であるといわれています。",
    "　　　【エロスとプシュケの神話】",
    "　　　ある国に３人の王女がいて、末の王女プシュケはたいへん美しく、",
    "　　　人々は美の女神アフロディーテよりもプシュケをたたえました。",
    "　　　嫉妬したアフロディーテは、息子エロスに、プシュケが卑しい男に恋するよう",
    "　　　命じましたが、エロスにはそれができませんでした。理由には２つの説があります。",
    "　　　・誤って自分の矢で自分を傷つけてしまった",
    "　　　・プシュケを一目見て、恋の矢を自分に射た",
    "　　　エロスはプシュケを自分の宮殿に迎えましたが、人間が神の姿を見ることは",
    "　　　許されないため、夜にだけ訪れ、決して姿を見ないよう約束させました。",
    "　　　しかし、２人の姉にそそのかされたプシュケは、ある夜、ランプの明かりで",
    "　　　眠るエロスの姿を見てしまいました。",
    "　　　ランプの油のしずくで目を覚ましたエロスは、約束を破ったプシュケのもとから",
    "　　　飛び去ってしまいました。",
    "　　　（その後、多くの試練を乗り越えたプシュケは、エロスと結ばれました。）",
    "　　　このエロスの矢（キューピッドの矢）が、矢座であるともいわれています。",
};

constexpr const char* kNotesAstronomy[] = {
    kSagittaAstro[2],
    kSagittaAstro[3],
    kSagittaAstro[4],
    kSagittaAstro[5],
    kSagittaAstro[6],
    kSagittaAstro[7],
    kSagittaAstro[8],
    kSagittaAstro[9],
    kSagittaAstro[10],
};

constexpr ConstellationRecord kRecord{
    .Number = 57,
    .Name = "Sagitta",
    .Group = Group_Tools,
    .IsHero = false,
    .FigurePicture = {"Sagitta"},
    .TitleImage = {"T_Sagitta"},
    .ReducedPicture = {"SagittaC"},
    .Targets = kSagittaTargets,
    .Segments = kSagittaSegments,
    .MarkerCaptions = kSagittaCaptions,
    .TitlePlacement = Title_TopRightQuarter,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kSagittaStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* sagitta()
{
    return &kRecord;
}

} // namespace catalogue::records
