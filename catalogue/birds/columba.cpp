// 45 Columba.
#include "catalogue/common_rows.h"
#include "catalogue/record_files.h"

namespace catalogue::records {
namespace {

using namespace player;

// Landing places of the markers, from the top-left corner of the centred Columba.
constexpr StarTarget kColumbaTargets[] = {
    {2130, 2850},  // 0
    {4035, 3345},  // 1
    {4935, 3525},  // 2 Wazn
    {6210, 2565},  // 3 Phact
    {7365, 3525},  // 4
    {5310, 6330},  // 5
};

// A chain 0-1-2-3-4 with a branch from marker 2 to marker 5.
constexpr FigureSegment kColumbaSegments[] = {
    {0, 1, 200, 50, -200, -50},
    {1, 2, 200, 50, -200, -50},
    {2, 3, 200, -100, -200, 100},
    {3, 4, 200, 200, -200, -200},
    {2, 5, 50, 200, -50, -200},
};

constexpr MarkerCaption kColumbaCaptions[] = {
    {3, "★ﾌｧｸﾄ"},
    {2, "★ﾜｽﾞﾝ"},
};

// The two speeches of the Lord open on lines 13 and 29 and go on, indented
// by one more space, on lines 14-16 and 30-32.
constexpr const char* kColumbaMyth[] = {
    "　　　　鳩座は、近年になって作られた星座ですので、ギリシャ神話はありませんが、",
    "　　　　旧約聖書の「ノアの箱舟」に登場する鳩が、この鳩座です。",
    "　　　　大昔、地上に増えた人々は神を忘れ、争いや悪事を重ねるばかりでした。",
    "　　　　主は人々に何度も警告を与えましたが、",
    "　　　　人々は少しも耳を貸そうとはしませんでした。",
    "　　　　深く悲しんだ主は、４０日４０夜、",
    "　　　　悲しみの雨を降らせ続けて、",
    "　　　　地上のすべてを洗い清めることに決めました。",
    "　　　　けれども、地上にはただ一人、",
    "　　　　心の正しい、やさしいノアがいました。",
    "　　　　主は、ノアとその家族だけは救おうと考え、",
    "　　　　ノアにこう告げました。",
    "　　　　「長さ３００キュビト、幅５０キュビト、高さ３０キュビトの箱舟を造りなさい。",
    "　　　　　そして、おまえの家族と、すべての生き物をひとつがいずつ乗せなさい。",
    "　　　　　わたしは地上に大雨を降らせ、",
    "　　　　　命あるものをすべてぬぐい去る。」",
    "　　　　（１キュビトを約５５センチとすると、約１６５ｍ×２７．５ｍ×１６．５ｍの大きさです。）",
    "　　　　ノアは主の言葉に従って、動力も舵もない大きな箱舟を造り、",
    "　　　　家族と動物たちを乗せました。",
    "　　　　やがて雨が４０日４０夜降り続き、地上は水に覆われて、",
    "　　　　高い山々もすべて水の下に沈みました。",
    "　　　　水は１５０日のあいだ地上を覆い続け、",
    "　　　　その後、箱舟はアララト山の上に流れ着きました。",
    "　　　　ノアが鳩を放つと、鳩は足を休める場所を見つけられずに戻ってきました。",
    "　　　　７日後に再び鳩を放つと、鳩はオリーブの若葉をくわえて戻ってきました。",
    "　　　　さらに７日後に放つと、鳩はもう戻ってきませんでした。",
    "　　　　こうしてノアは、地上から水が引いたことを知りました。",
    "　　　　箱舟を出たノアが祭壇を築いて感謝のいけにえを捧げると、",
    "　　　　主は言いました。「わたしは、二度と洪水によって",
    "　　　　　生き物を滅ぼすことはしない。",
    "　　　　　おまえたちと新しい契約を結び、そのしるしとして、",
    "　　　　　雲の中に虹を置こう。」",
    "　　　　これが、主がノアと結んだ新しい契約です。",
};

// The last row only moves the print position.
constexpr const char* kColumbaAstro[] = {
    "",
    "　　《　天文　》",
    rows::StarsHeader,
    "　　　３等星：ファクト、３等星：ワズン",
    rows::Spacer,
    "　　　古い星図には、この星座を「ノアの鳩」と記したものも、",
    "　　　単に「鳩」とだけ記したものもあります。",
    "　　　ウサギ座の南にある、小さくまとまった星座ですので、",
    "　　　ウサギ座を目印にすると、すぐに見つけられます。",
    NoLine,
};

constexpr auto kColumbaStory =
    JoinRuns(MythFlow<kColumbaMyth>(), AstroRows(X_FromRight, 6500, Y_FromBottom, 1800, kColumbaAstro));

// The notes the settings dialog lists for Columba.

constexpr const char* kNotesMyth[] = {
    "　　　近年になって作られた星座ですので、ギリシャ神話はありませんが、",
    "　　　旧約聖書の「ノアの箱舟」に登場する鳩がこの星座です。",
    "　　　大昔、地上には人が増えましたが、人々は神を忘れ、争いや悪事を",
    "　　　重ねるばかりでした。",
    "　　　これを悲しんだ主は、地上のすべてを洪水で洗い流すことを決めました。",
    "　　　しかし、正しい人であったノアとその家族だけは救おうと考え、",
    "　　　ノアに言いました。",
    "　　　「長さ３００キュビト、幅５０キュビト、高さ３０キュビトの箱舟を造りなさい。",
    "　　　　そして、家族と、すべての生き物をひとつがいずつ乗せなさい。」",
    "　　　（１キュビトを約５５センチとすると、約１６５ｍ×２７．５ｍ×１６．５ｍの大きさです。）",
    "　　　ノアは主の言葉に従って、動力も舵もない大きな箱舟を造り、",
    "　　　家族と動物たちを乗せました。",
    "　　　やがて４０日４０夜、雨が降り続き、地上は水に覆われ、",
    "　　　高い山々もすべて水の下に沈んでしまいました。",
    "　　　水は１５０日のあいだ地上にとどまり、その後、箱舟はアララト山の上に",
    "　　　流れ着きました。",
    "　　　ノアは、水が引いたかどうかを確かめるため、まず烏を放ちましたが、",
    "　　　烏は行ったり来たりするばかりでした。",
    "　　　次に鳩を放ちましたが、足を休める場所が見つからず、鳩は戻ってきました。",
    "　　　７日後に再び鳩を放つと、鳩はオリーブの若葉をくわえて戻ってきました。",
    "　　　さらに７日後に放つと、鳩はもう戻ってきませんでした。",
    "　　　こうしてノアは、地上から水が引いたことを知りました。",
    "　　　箱舟を出たノアが祭壇を築いて感謝のいけにえを捧げると、主は言いました。",
    "　　　「わたしは、二度と洪水によって生き物を滅ぼすことはしない。",
    "　　　　その契約のしるしとして、雲の中に虹を置こう。」",
    "　　　これが、主がノアと結んだ新しい契約です。",
    "　　　オリーブの枝をくわえた鳩は、今でも平和のしるしとして",
    "　　　親しまれています。",
};

constexpr const char* kNotesAstronomy[] = {
    kColumbaAstro[2],
    kColumbaAstro[3],
    kColumbaAstro[4],
    "　　　１６世紀の終わりにオランダのプランシウスが設けた星座で、",
    "　　　古い星図では「ノアの鳩」と名づけられています。",
    kColumbaAstro[7],
    kColumbaAstro[8],
};

constexpr ConstellationRecord kRecord{
    .Number = 45,
    .Name = "Columba",
    .Group = Group_Bird,
    .IsHero = false,
    .FigurePicture = {"Columba"},
    .TitleImage = {"T_Columba"},
    .ReducedPicture = {"ColumbaC"},
    .Targets = kColumbaTargets,
    .Segments = kColumbaSegments,
    .MarkerCaptions = kColumbaCaptions,
    .TitlePlacement = Title_BottomLeftRaised,
    .ReducedPlacement = Reduced_AsPlaced,
    .StoryText = kColumbaStory,
    .NotesMyth = kNotesMyth,
    .NotesAstronomy = kNotesAstronomy,
};

} // namespace

const ConstellationRecord* columba()
{
    return &kRecord;
}

} // namespace catalogue::records
