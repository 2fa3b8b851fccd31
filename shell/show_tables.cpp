// The show's tables by constellation number and by group code.

#include "shell/show_tables.h"

#include "toolkit/runtime.h"

#include <array>

namespace shell {
namespace {

using player::PictureRef;

// Each row holds a constellation number, three picture references and a caption, and the rows run
// from 1 to 80 in order, so the row of number n sits at index n - 1; picturesOf depends on that
// order. Rows 66 to 80 share the first and third picture names and differ only in their second
// value, 1 through 15; every other constellation row has -1 there.
constexpr std::array<ConstellationPictures, 80> kPictures{{
    {1, {"Image1", -1}, {"aries", -1}, {"T_Aries", -1}, "牡羊座『白羊宮』(Aries)"},
    {2, {"Image2", -1}, {"taurus", -1}, {"T_Taurus", -1}, "牡牛座『金牛宮』(Taurus)"},
    {3, {"Image3", -1}, {"gemini", -1}, {"T_Gemini", -1}, "双子座『双子宮』(Gemini)"},
    {4, {"Image4", -1}, {"cancer", -1}, {"T_Cancer", -1}, "蟹座『巨蟹宮』(Cancer)"},
    {5, {"Image5", -1}, {"leo", -1}, {"T_Leo", -1}, "獅子座『獅子宮』(Leo)"},
    {6, {"Image6", -1}, {"virgo", -1}, {"T_Virgo", -1}, "乙女座『処女宮』(Virgo)"},
    {7, {"Image7", -1}, {"libra", -1}, {"T_Libra", -1}, "天秤座『天秤宮』(Libra)"},
    {8, {"Image8", -1}, {"scorpius", -1}, {"T_Scorpius", -1}, "蠍座『天蠍宮』(Scorpius)"},
    {9, {"Image9", -1}, {"sagittarius", -1}, {"T_Sagittarius", -1}, "射手座『人馬宮』(Sagittarius)"},
    {10, {"Image10", -1}, {"capricornus", -1}, {"T_Capricornus", -1}, "山羊座『磨羯宮』(Capricornus)"},
    {11, {"Image11", -1}, {"aquarius", -1}, {"T_Aquarius", -1}, "水瓶座『宝瓶宮』(Aquarius)"},
    {12, {"Image12", -1}, {"pisces", -1}, {"T_Pisces", -1}, "魚座『双魚宮』(Pisces)"},
    {13, {"Image18", -1}, {"hercules", -1}, {"T_Hercules", -1}, "ヘラクレス座(Hercules)"},
    {14, {"monoceros", -1}, {"MonocerosC", -1}, {"T_Monoceros", -1}, "一角獣座(Monoceros)"},
    {15, {"draco", -1}, {"DracoC", -1}, {"T_Draco", -1}, "竜座(Draco)"},
    {16, {"cetus", -1}, {"CetusC", -1}, {"T_Cetus", -1}, "鯨座(Cetus)"},
    {17, {"phoenix", -1}, {"PhoenixC", -1}, {"T_Phoenix", -1}, "鳳凰座(Phoenix)"},
    {18, {"Pegasus", -1}, {"PegasusC", -1}, {"T_Pegasus", -1}, "ペガサス座(Pegasus)"},
    {19, {"Centaurus", -1}, {"CentaurusC", -1}, {"T_Centaurus", -1}, "ケンタウルス座(Centaurus)"},
    {20, {"Hydra", -1}, {"HydraC", -1}, {"T_Hydra", -1}, "海蛇座(Hydra)"},
    {21, {"Hydrus", -1}, {"HydrusC", -1}, {"T_Hydrus", -1}, "水蛇座(Hydrus)"},
    {22, {"Perseus", -1}, {"PerseusC", -1}, {"T_Perseus", -1}, "ペルセウス座(Perseus)"},
    {23, {"Ursa_Major", -1}, {"Ursa_MajorC", -1}, {"T_Ursa_Major", -1}, "大熊座(Ursa Major)"},
    {24, {"Canis_Major", -1}, {"Canis_MajorC", -1}, {"T_Canis_Major", -1}, "大犬座(Canis Major)"},
    {25, {"Lepus", -1}, {"LepusC", -1}, {"T_Lepus", -1}, "ウサギ座(Lepus)"},
    {26, {"Camelopardalis", -1}, {"CamelopardalisC", -1}, {"T_Camelopardalis", -1}, "キリン座(Camelopardalis)"},
    {27, {"Lynx", -1}, {"LynxC", -1}, {"T_Lynx", -1}, "山猫座(Lynx)"},
    {28, {"Ursa_Minor", -1}, {"Ursa_MinorC", -1}, {"T_Ursa_Minor", -1}, "小熊座(Ursa Minor)"},
    {29, {"Canis_Minor", -1}, {"Canis_MinorC", -1}, {"T_Canis_Minor", -1}, "小犬座(Canis Minor)"},
    {30, {"Leo_Minor", -1}, {"Leo_MinorC", -1}, {"T_Leo_Minor", -1}, "小獅子座(Leo Minor)"},
    {31, {"Vulpecula", -1}, {"VulpeculaC", -1}, {"T_Vulpecula", -1}, "小きつね座(Vulpecula)"},
    {32, {"Chamaeleon", -1}, {"ChamaeleonC", -1}, {"T_Chamaeleon", -1}, "カメレオン座(Chamaeleon)"},
    {33, {"Lacerta", -1}, {"LacertaC", -1}, {"T_Lacerta", -1}, "トカゲ座(Lacerta)"},
    {34, {"Orion", -1}, {"OrionC", -1}, {"T_Orion", -1}, "オリオン座(Orion)"},
    {35, {"Andromeda", -1}, {"AndromedaC", -1}, {"T_Andromeda", -1}, "アンドロメダ座(Andromeda)"},
    {36, {"Cassiopeia", -1}, {"CassiopeiaC", -1}, {"T_Cassiopeia", -1}, "カシオペヤ座(Cassiopeia)"},
    {37, {"Cepheus", -1}, {"CepheusC", -1}, {"T_Cepheus", -1}, "ケフェウス座(Cepheus)"},
    {38, {"Auriga", -1}, {"AurigaC", -1}, {"T_Auriga", -1}, "馭者座(Auriga)"},
    {39, {"Bootes", -1}, {"BootesC", -1}, {"T_Bootes", -1}, "牛飼座(Bootes)"},
    {40, {"Indus", -1}, {"IndusC", -1}, {"T_Indus", -1}, "インディアン座(Indus)"},
    {41, {"Ophiuchus", -1}, {"OphiuchusC", -1}, {"T_Ophiuchus", -1}, "蛇遣座(Ophiuchus)"},
    {42, {"Apus", -1}, {"ApusC", -1}, {"T_Apus", -1}, "風鳥座(Apus)"},
    {43, {"Pavo", -1}, {"PavoC", -1}, {"T_Pavo", -1}, "孔雀座(Pavo)"},
    {44, {"Tucana", -1}, {"TucanaC", -1}, {"T_Tucana", -1}, "巨嘴鳥座(Tucana)"},
    {45, {"Columba", -1}, {"ColumbaC", -1}, {"T_Columba", -1}, "鳩座(Columba)"},
    {46, {"Grus", -1}, {"GrusC", -1}, {"T_Grus", -1}, "鶴座(Grus)"},
    {47, {"Aquila", -1}, {"AquilaC", -1}, {"T_Aquila", -1}, "鷲座(Aquila)"},
    {48, {"Corvus", -1}, {"CorvusC", -1}, {"T_Corvus", -1}, "烏座(Corvus)"},
    {49, {"Cygnus", -1}, {"CygnusC", -1}, {"T_Cygnus", -1}, "白鳥座(Cygnus)"},
    {50, {"Delphinus", -1}, {"DelphinusC", -1}, {"T_Delphinus", -1}, "イルカ座(Delphinus)"},
    {51, {"Volans", -1}, {"VolansC", -1}, {"T_Volans", -1}, "飛魚座(Volans)"},
    {52, {"Drado", -1}, {"DradoC", -1}, {"T_Drado", -1}, "カジキ座(Drado)"},
    {53, {"Octans", -1}, {"OctansC", -1}, {"T_Octans", -1}, "八分儀座(Octans)"},
    {54, {"Telescopium", -1}, {"TelescopiumC", -1}, {"T_Telescopium", -1}, "望遠鏡座(Telescopium)"},
    {55, {"Norma", -1}, {"NormaC", -1}, {"T_Norma", -1}, "定規座(Norma)"},
    {56, {"Microscopium", -1}, {"MicroscopiumC", -1}, {"T_Microscopium", -1}, "顕微鏡座(Microscopium)"},
    {57, {"Sagitta", -1}, {"SagittaC", -1}, {"T_Sagitta", -1}, "矢座(Sagitta)"},
    {58, {"Scutum", -1}, {"ScutumC", -1}, {"T_Scutum", -1}, "楯座(Scutum)"},
    {59, {"Antlia", -1}, {"AntliaC", -1}, {"T_Antlia", -1}, "ポンプ座(Antlia)"},
    {60, {"Crater", -1}, {"CraterC", -1}, {"T_Crater", -1}, "コップ座(Crater)"},
    {61, {"Lyra", -1}, {"LyraC", -1}, {"T_Lyra", -1}, "琴座(Lyra)"},
    {62, {"Sextans", -1}, {"SextansC", -1}, {"T_Sextans", -1}, "六分儀座(Sextans)"},
    {63, {"Horologium", -1}, {"HorologiumC", -1}, {"T_Horologium", -1}, "時計座(Horologium)"},
    {64, {"Circinus", -1}, {"CircinusC", -1}, {"T_Circinus", -1}, "コンパス座(Circinus)"},
    {65, {"Argo", -1}, {"ArgoC", -1}, {"T_Argo", -1}, "アルゴ座(Argo)"},
    {66, {"et_cetera", 1}, {"Corona_BorealisC", -1}, {"T_et_cetera", 1}, "冠座(Corona Borealis)"},
    {67, {"et_cetera", 2}, {"Corona_AustralisC", -1}, {"T_et_cetera", 2}, "南冠座(Corona Australis)"},
    {68, {"et_cetera", 3}, {"TriangulumC", -1}, {"T_et_cetera", 3}, "三角座(Triangulum)"},
    {69, {"et_cetera", 4}, {"PictorC", -1}, {"T_et_cetera", 4}, "画架座(Pictor)"},
    {70, {"et_cetera", 5}, {"CaelumC", -1}, {"T_et_cetera", 5}, "彫刻具座(Caelum)"},
    {71, {"et_cetera", 6}, {"SculptorC", -1}, {"T_et_cetera", 6}, "彫刻室座(Sculptor)"},
    {72, {"et_cetera", 7}, {"FornaxC", -1}, {"T_et_cetera", 7}, "炉座(Fornax)"},
    {73, {"et_cetera", 8}, {"EridanusC", -1}, {"T_et_cetera", 8}, "エリダヌス座(Eridanus)"},
    {74, {"et_cetera", 9}, {"CruxC", -1}, {"T_et_cetera", 9}, "南十字座(Crux)"},
    {75, {"et_cetera", 10}, {"Triangulum_AustraleC", -1}, {"T_et_cetera", 10}, "南三角座(Triangulum Australe)"},
    {76, {"et_cetera", 11}, {"AraC", -1}, {"T_et_cetera", 11}, "祭壇座(Ara)"},
    {77, {"et_cetera", 12}, {"MensaC", -1}, {"T_et_cetera", 12}, "テーブル山座(Mensa)"},
    {78, {"et_cetera", 13}, {"ReticulumC", -1}, {"T_et_cetera", 13}, "レチクル座(Reticulum)"},
    {79, {"et_cetera", 14}, {"MuscaC", -1}, {"T_et_cetera", 14}, "蠅座(Musca)"},
    {80, {"et_cetera", 15}, {"Coma_BerenicesC", -1}, {"T_et_cetera", 15}, "髪座(Coma Berenices)"},
}};

// Counts indexed by constellation number minus one, as read by RingCount; a row that is added to
// or moved in kPictures needs the matching change here.
constexpr std::array<std::int16_t, 80> kRingCount{{
    6, 25, 19, 8, 16, 15, 5, 22, 18, 10,   // 1-10
    26, 11, 24, 9, 15, 14, 7, 19, 50, 16,  // 11-20
    5, 22, 23, 19, 12, 8, 6, 8, 2, 3,      // 21-30
    2, 3, 5, 25, 16, 9, 10, 12, 21, 2,     // 31-40
    36, 3, 11, 4, 6, 7, 10, 6, 20, 5,      // 41-50
    6, 3, 3, 3, 1, 4, 5, 5, 1, 6,          // 51-60
    7, 2, 5, 2, 71, 8, 3, 4, 3, 3,         // 61-70
    3, 2, 27, 10, 5, 8, 5, 5, 6, 7,        // 71-80
}};

// Named colors for the highlight lists below, built with tk::RGB from red, green and blue in that
// order.
constexpr tk::OleColor Cyan = tk::RGB(0, 255, 255);
constexpr tk::OleColor White = tk::RGB(255, 255, 255);
constexpr tk::OleColor Red = tk::RGB(255, 0, 0);
constexpr tk::OleColor Rust = tk::RGB(192, 64, 0);
constexpr tk::OleColor Orange = tk::RGB(255, 128, 0);
constexpr tk::OleColor Magenta = tk::RGB(255, 0, 255);
constexpr tk::OleColor Pink = tk::RGB(255, 128, 128);

// Each pair is a marker index and the color it takes; the indices start at 0, as in Canis Major's
// first pair.
constexpr MarkerHighlight kTaurus[] = {{5, Cyan}, {6, Cyan}, {7, Cyan}, {8, Cyan}, {9, Cyan}, {10, Cyan}, {12, Rust}};
constexpr MarkerHighlight kLeo[] = {{14, Red}};
constexpr MarkerHighlight kVirgo[] = {{13, White}};
constexpr MarkerHighlight kScorpius[] = {{7, Red}};
constexpr MarkerHighlight kSagittarius[] = {{2, Cyan}, {3, Cyan}, {4, Cyan}, {11, Cyan}, {12, Cyan}, {13, Cyan}};
constexpr MarkerHighlight kPegasus[] = {{2, Cyan}, {3, Cyan}, {4, Cyan}, {5, Cyan}};
constexpr MarkerHighlight kCentaurus[] = {{11, Orange}, {12, Orange}};
constexpr MarkerHighlight kHydra[] = {{9, Red}};
constexpr MarkerHighlight kPerseus[] = {{5, Cyan}, {14, Cyan}};
constexpr MarkerHighlight kUrsaMajor[] = {{12, Cyan}, {13, Cyan}, {14, Cyan}, {15, Cyan}, {16, Cyan}, {17, Cyan}, {18, Cyan}};
constexpr MarkerHighlight kCanisMajor[] = {{0, Cyan}, {14, Cyan}};
constexpr MarkerHighlight kLepus[] = {{11, Red}};
constexpr MarkerHighlight kUrsaMinor[] = {{0, Magenta}};
constexpr MarkerHighlight kCanisMinor[] = {{0, White}};
constexpr MarkerHighlight kOrion[] = {{4, White}, {5, White}, {7, White}, {9, White}, {10, White}, {11, White}, {19, Rust}, {21, Rust}};
constexpr MarkerHighlight kAndromeda[] = {{5, Cyan}, {6, Cyan}, {8, Cyan}, {9, Cyan}, {10, Cyan}};
constexpr MarkerHighlight kCassiopeia[] = {{0, Cyan}, {1, Cyan}, {2, Cyan}, {3, Cyan}, {4, Cyan}};
constexpr MarkerHighlight kAuriga[] = {{0, Cyan}, {1, Cyan}, {4, Cyan}};
constexpr MarkerHighlight kBootes[] = {{3, Orange}};
constexpr MarkerHighlight kOphiuchus[] = {{12, Cyan}};
constexpr MarkerHighlight kPavo[] = {{0, Pink}};
constexpr MarkerHighlight kAquila[] = {{1, Cyan}, {3, Cyan}, {2, Red}};
constexpr MarkerHighlight kCorvus[] = {{1, Cyan}, {2, Cyan}, {3, Cyan}, {5, Cyan}};
constexpr MarkerHighlight kCygnus[] = {{0, Cyan}, {1, Cyan}, {3, Cyan}, {4, Cyan}, {8, Cyan}, {15, Cyan}};
constexpr MarkerHighlight kDelphinus[] = {{1, Cyan}, {2, Cyan}, {3, Cyan}, {4, Cyan}};
constexpr MarkerHighlight kLyra[] = {{1, Magenta}};
constexpr MarkerHighlight kArgo[] = {{31, White}};

// Links a constellation number to its list of highlighted markers; numbers missing from
// kHighlights have no highlights.
struct HighlightEntry {
    // Constellation number, 1 to 80.
    int number;
    // A view of one of the static lists above, so it stays valid for the whole run.
    std::span<const MarkerHighlight> pairs;
};

// Each number appears at most once and the rows are sorted by number, but HighlightColors scans
// the whole table and takes the first match, so neither order nor sorting matters for lookups.
constexpr HighlightEntry kHighlights[] = {
    {2, kTaurus}, {5, kLeo}, {6, kVirgo}, {8, kScorpius}, {9, kSagittarius},
    {18, kPegasus}, {19, kCentaurus}, {20, kHydra}, {22, kPerseus}, {23, kUrsaMajor},
    {24, kCanisMajor}, {25, kLepus}, {28, kUrsaMinor}, {29, kCanisMinor}, {34, kOrion},
    {35, kAndromeda}, {36, kCassiopeia}, {38, kAuriga}, {39, kBootes}, {41, kOphiuchus},
    {43, kPavo}, {47, kAquila}, {48, kCorvus}, {49, kCygnus}, {50, kDelphinus},
    {61, kLyra}, {65, kArgo},
};

// Group pictures and group titles in the order in which the show hides them.
constexpr std::array<PictureRef, 9> kGroupPictures{{
    {"zodiac", -1}, {"fantasy", -1}, {"animal", -1}, {"Person", -1}, {"Bird", -1},
    {"Sea", -1}, {"tool", -1}, {"Hero", -1}, {"et_cetera", 0},
}};
// Must keep the group order of kGroupPictures, since groupSlot gives one index for both arrays.
constexpr std::array<PictureRef, 9> kGroupTitles{{
    {"T_Zodiac", -1}, {"T_Fantasy", -1}, {"T_animals", -1}, {"T_Person", -1}, {"T_Bird", -1},
    {"T_Sea", -1}, {"T_tools", -1}, {"T_Hero", -1}, {"T_et_cetera", 0},
}};

// Position in the two arrays above of a group code's picture and title.
int groupSlot(int groupCode)
{
    // Group codes without a slot, such as Group_All and Group_Random, give -1, and callers turn
    // that into nullptr.
    switch (groupCode) {
    case player::Group_Zodiac: return 0;
    case player::Group_Fantasy: return 1;
    case player::Group_Animals: return 2;
    case player::Group_Person: return 3;
    case player::Group_Bird: return 4;
    case player::Group_Sea: return 5;
    case player::Group_Tools: return 6;
    case player::Group_Hero: return 7;
    case player::Group_EtCetera: return 8;
    default: return -1;
    }
}

// One sun-sign period as month-day text, with the constellation number that starts the Zodiac
// group.
struct SunSignRow {
    // First day of the period, four digits MMDD, inclusive.
    const char* from;
    // Last day of the period, four digits MMDD, inclusive.
    const char* to;
    // Constellation number as text, as firstNumberText returns it.
    const char* number;
};

// Tested in this order; Capricornus wraps over the year's end.
constexpr SunSignRow kSunSigns[] = {
    {"1222", "1231", "10"}, {"0101", "0119", "10"}, {"0120", "0218", "11"},
    {"0219", "0320", "12"}, {"0321", "0419", "1"},  {"0420", "0520", "2"},
    {"0521", "0621", "3"},  {"0622", "0722", "4"},  {"0723", "0822", "5"},
    {"0823", "0922", "6"},  {"0923", "1023", "7"},  {"1024", "1122", "8"},
    {"1123", "1221", "9"},
};

// The bounds match the 80 rows of kPictures and kRingCount, so an index taken after this check is
// always in range.
bool inRange(int number) { return number >= 1 && number <= 80; }

} // namespace

// A view of the whole static table, in number order.
std::span<const ConstellationPictures> constellationPictures()
{
    return kPictures;
}

const ConstellationPictures* picturesOf(int number)
{
    // For example, number 34 gives kPictures[33], the Orion row; 0, 81 and negative numbers give
    // nullptr.
    return inRange(number) ? &kPictures[static_cast<std::size_t>(number - 1)] : nullptr;
}

std::int16_t RingCount(int number)
{
    // Numbers outside 1 to 80 give 0 and never read the table.
    return inRange(number) ? kRingCount[static_cast<std::size_t>(number - 1)] : std::int16_t{0};
}

// Linear scan of the 27 entries; a number with no entry, and any out-of-range number, gives an
// empty span.
std::span<const MarkerHighlight> HighlightColors(int number)
{
    for (const HighlightEntry& entry : kHighlights)
        if (entry.number == number)
            return entry.pairs;
    // An empty span means the constellation has no special marker colors.
    return {};
}

QString TitleCaption(int number)
{
    const ConstellationPictures* entry = picturesOf(number);
    // The caption is read as UTF-8; a number with no row gives an empty string.
    return entry ? QString::fromUtf8(entry->caption) : QString();
}

int groupOfNumber(int number)
{
    // -1 matches no group code, so groupTitleOf and groupPictureOf give nullptr for it later.
    if (!inRange(number))
        return -1;
    // Hero numbers are checked before the ranges because each one also lies inside another group's
    // range: 34 would otherwise fall into Person (34 to 40) and 65 into EtCetera.
    switch (number) {
    case 13: case 22: case 34: case 41: case 65:
        return player::Group_Hero;
    default:
        break;
    }
    // Each test takes the rest of the numbers up to its bound, so the ranges are 1-12, 13-21,
    // 22-33, 34-40, 41-49, 50-52, 53-64 and 65-80, less the hero numbers.
    if (number <= 12) return player::Group_Zodiac;
    if (number <= 21) return player::Group_Fantasy;
    if (number <= 33) return player::Group_Animals;
    if (number <= 40) return player::Group_Person;
    if (number <= 49) return player::Group_Bird;
    if (number <= 52) return player::Group_Sea;
    if (number <= 64) return player::Group_Tools;
    return player::Group_EtCetera;
}

const PictureRef* groupPictureOf(int groupCode)
{
    const int slot = groupSlot(groupCode);
    // A code without a slot gives nullptr, so callers must check before use.
    return slot < 0 ? nullptr : &kGroupPictures[static_cast<std::size_t>(slot)];
}

const PictureRef* groupTitleOf(int groupCode)
{
    const int slot = groupSlot(groupCode);
    return slot < 0 ? nullptr : &kGroupTitles[static_cast<std::size_t>(slot)];
}

// Same order as groupSlot's indices, which is the order in which the show hides them.
std::span<const PictureRef> groupPicturesInHideOrder()
{
    return kGroupPictures;
}

std::span<const PictureRef> groupTitlesInHideOrder()
{
    return kGroupTitles;
}

// Group_All and Group_Random have no title of their own, so the title of the number's own group is
// used; for example, Random with number 41 gives the Hero title "T_Hero". A number outside 1 to 80
// then gives nullptr.
const PictureRef* startGroupTitle(int groupCode, int number)
{
    if (groupCode == player::Group_All || groupCode == player::Group_Random)
        return groupTitleOf(groupOfNumber(number));
    return groupTitleOf(groupCode);
}

// Sorts each constellation into one of three placement rules; numbers on neither list, including
// out-of-range ones, get RightEdge.
ReducedRule reducedRuleOf(int number)
{
    switch (number) {
    case 13: case 23: case 27: case 28: case 65: case 66: case 68: case 69: case 70:
    case 71: case 72: case 74: case 75: case 76: case 77: case 78: case 79:
        return ReducedRule::LeftEdge;
    case 6: case 9: case 11: case 12: case 18: case 19: case 35: case 36: case 39:
    case 49: case 59:
        return ReducedRule::OwnPlace;
    default:
        return ReducedRule::RightEdge;
    }
}

// Returns the number of the Zodiac constellation whose period holds the date, as text, or nothing
// for an invalid date.
std::optional<QString> sunSignText(const QDate& date)
{
    if (!date.isValid())
        return std::nullopt;
    // Takes characters 5 to 8 of the yyyymmdd text, the month and day; fixed-width digits make a
    // plain string comparison follow calendar order.
    const QString mmdd = tk::FormatYyyymmdd(date).mid(4, 4);
    for (const SunSignRow& row : kSunSigns) {
        // The rows are tried in table order. For example, 25 December gives "1225", which lies
        // between "1222" and "1231", so the result is "10"; 29 February gives "0229", which falls
        // in the "0219" to "0320" row and gives "12".
        if (QLatin1String(row.from) <= mmdd && mmdd <= QLatin1String(row.to))
            return QString::fromLatin1(row.number);
    }
    return std::nullopt;
}

// Each fixed answer is the lowest number groupOfNumber gives to that group: Fantasy starts at 14
// and not 13, and Animals at 23 and not 22, because 13 and 22 belong to Hero. Zodiac instead
// starts at today's sun sign, so it is empty when today is invalid.
std::optional<QString> firstNumberText(int groupCode, const QDate& today)
{
    switch (groupCode) {
    case player::Group_All: return QStringLiteral("1");
    case player::Group_Zodiac: return sunSignText(today);
    case player::Group_Fantasy: return QStringLiteral("14");
    case player::Group_Animals: return QStringLiteral("23");
    case player::Group_Person: return QStringLiteral("35");
    case player::Group_Bird: return QStringLiteral("42");
    case player::Group_Sea: return QStringLiteral("50");
    case player::Group_Tools: return QStringLiteral("53");
    case player::Group_EtCetera: return QStringLiteral("66");
    case player::Group_Hero: return QStringLiteral("13");
    // Group_Random and unknown codes give no first number.
    default: return std::nullopt;
    }
}

} // namespace shell
