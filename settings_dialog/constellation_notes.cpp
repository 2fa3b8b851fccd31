#include "settings_dialog/constellation_notes.h"

#include "catalogue/catalogue.h"

#include <algorithm>
#include <array>
#include <vector>

namespace settings_dialog {

namespace {

// The display strings of the 80 constellations, by number. They are stored
// whole (never composed from other names) because they are also the exact
// keys of the notes; the spellings "磨褐宮", "(Ophiuchius)", "(Antila)" and
// "(Drado)" belong to them.
constexpr std::array<const char*, 80> kListItems = {
    "Ⅰ 白羊宮(牡羊座) (Aries)",
    "Ⅱ 金牛宮(牡牛座) (Taurus)",
    "Ⅲ 双子宮(双子座) (Gemini)",
    "Ⅳ 巨蟹宮(蟹座) (Cancer)",
    "Ⅴ 獅子宮(獅子座) (Leo)",
    "Ⅵ 処女宮(乙女座) (Virgo)",
    "Ⅶ 天秤宮(天秤座) (Libra)",
    "Ⅷ 天蠍宮(蠍座) (Scorpius)",
    "Ⅸ 人馬宮(射手座) (Sagittarius)",
    "Ⅹ 磨褐宮(山羊座) (Capricornus)",
    "ⅩⅠ 宝瓶宮(水瓶座) (Aquarius)",
    "ⅩⅡ 双魚宮(魚座) (Pisces)",
    "英雄星座　ヘラクレス座 (Hercules)",
    "幻獣星座 一角獣座 (Monoceros)",
    "幻獣星座 竜座 (Draco)",
    "幻獣星座 鯨座 (Cetus)",
    "幻獣星座 鳳凰座 (Phoenix)",
    "幻獣星座 ペガサス座 (Pegasus)",
    "幻獣星座 ケンタウルス座 (Centaurus)",
    "幻獣星座 海蛇座 (Hydra)",
    "幻獣星座 水蛇座 (Hydrus)",
    "英雄星座　ペルセウス座 (Perseus)",
    "動物星座 大熊座 (Ursa Major)",
    "動物星座 大犬座 (Canis Major)",
    "動物星座 ウサギ座 (Lepus)",
    "動物星座 キリン座 (Camelopardalis)",
    "動物星座 山猫座 (Lynx)",
    "動物星座 小熊座 (Ursa Minor)",
    "動物星座 小犬座 (Canis Minor)",
    "動物星座 小獅子座 (Leo Minor)",
    "動物星座 小きつね座 (Vulpecula)",
    "動物星座 カメレオン座 (Chamaeleon)",
    "動物星座 トカゲ座 (Lacerta)",
    "英雄星座　オリオン座 (Orion)",
    "人物星座 アンドロメダ座 (Andromeda)",
    "人物星座 カシオペヤ座 (Cassiopeia)",
    "人物星座 ケフェウス座 (Cepheus)",
    "人物星座 馭者座 (Auriga)",
    "人物星座 牛飼座 (Bootes)",
    "人物星座 インディアン座 (Indus)",
    "英雄星座　蛇遣座 (Ophiuchius)",
    "鳥星座 風鳥座 (Apus)",
    "鳥星座 孔雀座 (Pavo)",
    "鳥星座 巨嘴鳥座 (Tucana)",
    "鳥星座 鳩座 (Columba)",
    "鳥星座 鶴座 (Grus)",
    "鳥星座 鷲座 (Aquila)",
    "鳥星座 烏座 (Corvus)",
    "鳥星座 白鳥座 (Cygnus)",
    "海生星座 イルカ座 (Delphinus)",
    "海生星座 飛魚座 (Volans)",
    "海生星座 カジキ座 (Drado)",
    "道具星座 八分儀座 (Octans)",
    "道具星座 望遠鏡座 (Telescopium)",
    "道具星座 定規座 (Norma)",
    "道具星座 顕微鏡座 (Microscopium)",
    "道具星座 矢座 (Sagitta)",
    "道具星座 楯座 (Scutum)",
    "道具星座 ポンプ座 (Antila)",
    "道具星座 コップ座 (Crater)",
    "道具星座 琴座 (Lyra)",
    "道具星座 六分儀座 (Sextans)",
    "道具星座 時計座 (Horologium)",
    "道具星座 コンパス座 (Circinus)",
    "英雄星座　アルゴ座 (Argo)",
    "その他星座 冠座 (Corona Borealis)",
    "その他星座 南冠座 (Corona Australis)",
    "その他星座 三角座 (Triangulum)",
    "その他星座 画架座 (Pictor)",
    "その他星座 彫刻具座 (Caelum)",
    "その他星座 彫刻室座 (Sculptor)",
    "その他星座 炉座 (Fornax)",
    "その他星座 エリダヌス座 (Eridanus)",
    "その他星座 南十字座 (Crux)",
    "その他星座 南三角座 (Triangulum Australe)",
    "その他星座 祭壇座 (Ara)",
    "その他星座 テーブル山座 (Mensa)",
    "その他星座 レチクル座 (Reticulum)",
    "その他星座 蠅座 (Musca)",
    "その他星座 髪座 (Coma Berenices)",
};

// The display strings converted once, for the lookups by text.
const std::array<QString, 80>& listItemStrings()
{
    static const std::array<QString, 80> strings = [] {
        std::array<QString, 80> converted;
        for (std::size_t i = 0; i < kListItems.size(); ++i)
            converted[i] = QString::fromUtf8(kListItems[i]);
        return converted;
    }();
    return strings;
}

// The 80 entries once, in number order, from the notes kept with each
// constellation's record.
const std::vector<ConstellationNote>& allNotes()
{
    static const std::vector<ConstellationNote> notes = [] {
        std::vector<ConstellationNote> joined;
        joined.reserve(kListItems.size());
        for (int number = 1; number <= static_cast<int>(kListItems.size()); ++number) {
            if (const player::ConstellationRecord* record = catalogue::findRecord(number))
                joined.push_back({number, record->NotesMyth, record->NotesAstronomy});
        }
        return joined;
    }();
    return notes;
}

} // namespace

QString ListItem(int number)
{
    if (number < 1 || number > static_cast<int>(kListItems.size()))
        return {};
    return listItemStrings()[static_cast<std::size_t>(number - 1)];
}

int numberOfListItem(const QString& item)
{
    const auto& strings = listItemStrings();
    for (std::size_t i = 0; i < strings.size(); ++i) {
        if (item == strings[i])
            return static_cast<int>(i) + 1;
    }
    return 0;
}

std::span<const ConstellationNote> ConstellationNotes()
{
    return allNotes();
}

const ConstellationNote* findNote(const QString& key)
{
    // Exact comparison (QString equality: code unit by code unit, no
    // trimming, no folding of case or width), in number order.
    for (const ConstellationNote& note : allNotes()) {
        if (note.number >= 1 && note.number <= 80 && ListItem(note.number) == key)
            return &note;
    }
    return nullptr;
}

} // namespace settings_dialog
