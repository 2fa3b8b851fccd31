#include "settings_dialog/categories.h"

#include "player/constellation_group.h"

#include <array>

namespace settings_dialog {
namespace {

// The constellations of each group: consecutive numbers, the hero (if any)
// being the highest of them.
struct GroupRange {
    int code;
    int first;
    int last;  // last member that is not a hero
    int hero;  // 0: the group has no hero
};

constexpr std::array<GroupRange, 8> kGroups{{
    {player::Group_Zodiac, 1, 12, 13},
    {player::Group_Fantasy, 14, 21, 22},
    {player::Group_Animals, 23, 33, 34},
    {player::Group_Person, 35, 40, 41},
    {player::Group_Bird, 42, 49, 0},
    {player::Group_Sea, 50, 52, 0},
    {player::Group_Tools, 53, 64, 65},
    {player::Group_EtCetera, 66, 80, 0},
}};

constexpr std::array<int, 5> kHeroes{13, 22, 34, 41, 65};

} // namespace

QStringList baseCategoryTexts()
{
    QStringList texts;
    for (int code : {player::Group_All, player::Group_Zodiac, player::Group_Fantasy, player::Group_Animals,
                     player::Group_Person, player::Group_Bird, player::Group_Sea, player::Group_Tools,
                     player::Group_EtCetera, player::Group_Random})
        texts << player::groupName(code);
    return texts;
}

QString heroCategoryText()
{
    return player::groupName(player::Group_Hero);
}

std::optional<std::vector<int>> categoryMembers(const QString& text, bool heroFixed)
{
    const std::optional<int> code = player::groupCodeForName(text);
    if (!code)
        return std::nullopt;

    std::vector<int> numbers;
    switch (*code) {
    case player::Group_All:
    case player::Group_Random:
        for (const GroupRange& group : kGroups)
            for (int n = group.first; n <= group.last; ++n)
                numbers.push_back(n);
        if (heroFixed)
            numbers.insert(numbers.end(), kHeroes.begin(), kHeroes.end());
        return numbers;
    case player::Group_Hero:
        numbers.assign(kHeroes.begin(), kHeroes.end());
        return numbers;
    default:
        for (const GroupRange& group : kGroups) {
            if (group.code != *code)
                continue;
            for (int n = group.first; n <= group.last; ++n)
                numbers.push_back(n);
            if (heroFixed && group.hero != 0)
                numbers.push_back(group.hero);
        }
        return numbers;
    }
}

} // namespace settings_dialog
