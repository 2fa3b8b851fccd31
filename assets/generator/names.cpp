/*
 * Static data for the picture lettering: 80 constellation name pairs indexed by number, the member
 * lists of nine groups, and three lookups over them. Nothing is computed at run time beyond a
 * bounds check, a linear search and a chain of comparisons.
 */
#include "assets/generator/names.h"

#include <array>

namespace picgen {

namespace {

// Entry number - 1 holds constellation number; the trailing comments give that number.
constexpr std::array<ConstellationName, 80> kNames{{
    {"牡羊座", "Aries"}, // 1
    {"牡牛座", "Taurus"}, // 2
    {"双子座", "Gemini"}, // 3
    {"蟹座", "Cancer"}, // 4
    {"獅子座", "Leo"}, // 5
    {"乙女座", "Virgo"}, // 6
    {"天秤座", "Libra"}, // 7
    {"蠍座", "Scorpius"}, // 8
    {"射手座", "Sagittarius"}, // 9
    {"山羊座", "Capricornus"}, // 10
    {"水瓶座", "Aquarius"}, // 11
    {"魚座", "Pisces"}, // 12
    {"ヘラクレス座", "Hercules"}, // 13
    {"一角獣座", "Monoceros"}, // 14
    {"竜座", "Draco"}, // 15
    {"鯨座", "Cetus"}, // 16
    {"鳳凰座", "Phoenix"}, // 17
    {"ペガサス座", "Pegasus"}, // 18
    {"ケンタウルス座", "Centaurus"}, // 19
    {"海蛇座", "Hydra"}, // 20
    {"水蛇座", "Hydrus"}, // 21
    {"ペルセウス座", "Perseus"}, // 22
    {"大熊座", "Ursa Major"}, // 23
    {"大犬座", "Canis Major"}, // 24
    {"ウサギ座", "Lepus"}, // 25
    {"キリン座", "Camelopardalis"}, // 26
    {"山猫座", "Lynx"}, // 27
    {"小熊座", "Ursa Minor"}, // 28
    {"小犬座", "Canis Minor"}, // 29
    {"小獅子座", "Leo Minor"}, // 30
    {"小きつね座", "Vulpecula"}, // 31
    {"カメレオン座", "Chamaeleon"}, // 32
    {"トカゲ座", "Lacerta"}, // 33
    {"オリオン座", "Orion"}, // 34
    {"アンドロメダ座", "Andromeda"}, // 35
    {"カシオペヤ座", "Cassiopeia"}, // 36
    {"ケフェウス座", "Cepheus"}, // 37
    {"馭者座", "Auriga"}, // 38
    {"牛飼座", "Bootes"}, // 39
    {"インディアン座", "Indus"}, // 40
    {"蛇遣座", "Ophiuchus"}, // 41
    {"風鳥座", "Apus"}, // 42
    {"孔雀座", "Pavo"}, // 43
    {"巨嘴鳥座", "Tucana"}, // 44
    {"鳩座", "Columba"}, // 45
    {"鶴座", "Grus"}, // 46
    {"鷲座", "Aquila"}, // 47
    {"烏座", "Corvus"}, // 48
    {"白鳥座", "Cygnus"}, // 49
    {"イルカ座", "Delphinus"}, // 50
    {"飛魚座", "Volans"}, // 51
    {"カジキ座", "Dorado"}, // 52
    {"八分儀座", "Octans"}, // 53
    {"望遠鏡座", "Telescopium"}, // 54
    {"定規座", "Norma"}, // 55
    {"顕微鏡座", "Microscopium"}, // 56
    {"矢座", "Sagitta"}, // 57
    {"楯座", "Scutum"}, // 58
    {"ポンプ座", "Antlia"}, // 59
    {"コップ座", "Crater"}, // 60
    {"琴座", "Lyra"}, // 61
    {"六分儀座", "Sextans"}, // 62
    {"時計座", "Horologium"}, // 63
    {"コンパス座", "Circinus"}, // 64
    {"アルゴ座", "Argo"}, // 65
    {"冠座", "Corona Borealis"}, // 66
    {"南冠座", "Corona Australis"}, // 67
    {"三角座", "Triangulum"}, // 68
    {"画架座", "Pictor"}, // 69
    {"彫刻具座", "Caelum"}, // 70
    {"彫刻室座", "Sculptor"}, // 71
    {"炉座", "Fornax"}, // 72
    {"エリダヌス座", "Eridanus"}, // 73
    {"南十字座", "Crux"}, // 74
    {"南三角座", "Triangulum Australe"}, // 75
    {"祭壇座", "Ara"}, // 76
    {"テーブル山座", "Mensa"}, // 77
    {"レチクル座", "Reticulum"}, // 78
    {"蠅座", "Musca"}, // 79
    {"髪座", "Coma Berenices"}, // 80
}};

constexpr int kZodiac[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kFantasy[] = {14, 15, 16, 17, 18, 19, 20, 21};
constexpr int kAnimals[] = {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};
constexpr int kPersons[] = {35, 36, 37, 38, 39, 40};
constexpr int kBirds[] = {42, 43, 44, 45, 46, 47, 48, 49};
constexpr int kSea[] = {50, 51, 52};
constexpr int kTools[] = {53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64};
constexpr int kOthers[] = {66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80};
// The hero numbers 13, 22, 34, 41 and 65 appear in no other list. Each is the upper bound of one
// of groupOf's ranges.
constexpr int kHeroes[] = {13, 22, 34, 41, 65};

// Codes run 1 to 8 and then 10, so nothing has code 9 and groupInfo(9) returns nullptr. Each
// members span views one of the arrays above.
const GroupInfo kGroups[] = {
    {1, "黄道十二星座", "Zodiac", kZodiac},
    {2, "幻獣星座", "Fantastic Beasts", kFantasy},
    {3, "動物星座", "Animals", kAnimals},
    {4, "人物星座", "Persons", kPersons},
    {5, "鳥星座", "Birds", kBirds},
    {6, "海生星座", "Sea Creatures", kSea},
    {7, "道具星座", "Tools", kTools},
    {8, "その他の星座", "Other Constellations", kOthers},
    {10, "英雄星座", "Heroes", kHeroes},
};

} // namespace

const ConstellationName& constellationName(int number)
{
    // Out-of-range numbers, including 0 and negatives, all get this one static entry, whose two
    // fields point to empty strings rather than being null.
    static constexpr ConstellationName kNone{"", ""};
    if (number < 1 || number > 80)
        return kNone;
    return kNames[static_cast<std::size_t>(number - 1)];
}

const GroupInfo* groupInfo(int code)
{
    // A linear search over nine entries. The returned pointer points into the static table and
    // stays valid for the whole run.
    for (const GroupInfo& group : kGroups) {
        if (group.code == code)
            return &group;
    }
    return nullptr;
}

int groupOf(int number)
{
    // Upper bounds are tested in order, so any number up to 13 (including 0 and negatives) yields
    // 1, and any number above 65 (including those above 80) yields 8. Example: 41 fails <= 34 and
    // passes <= 41, giving 4, although 41 is listed under the heroes rather than in kPersons.
    if (number <= 13) return 1;
    if (number <= 22) return 2;
    if (number <= 34) return 3;
    if (number <= 41) return 4;
    if (number <= 49) return 5;
    if (number <= 52) return 6;
    if (number <= 65) return 7;
    return 8;
}

} // namespace picgen
