#include "player/constellation_group.h"

#include <array>

namespace player {
namespace {

struct GroupNameEntry {
    int code;
    const char* name;
};

constexpr std::array<GroupNameEntry, 11> kGroupNames{{
    {Group_All, "全て"},
    {Group_Zodiac, "黄道十二星座"},
    {Group_Fantasy, "幻獣星座"},
    {Group_Animals, "動物星座"},
    {Group_Person, "人物星座"},
    {Group_Bird, "鳥星座"},
    {Group_Sea, "海生星座"},
    {Group_Tools, "道具星座"},
    {Group_EtCetera, "その他星座"},
    {Group_Hero, "英雄星座"},
    {Group_Random, "ランダム"},
}};

} // namespace

bool isGroupCode(int code)
{
    for (const auto& entry : kGroupNames)
        if (entry.code == code)
            return true;
    return false;
}

QString groupName(int code)
{
    for (const auto& entry : kGroupNames)
        if (entry.code == code)
            return QString::fromUtf8(entry.name);
    return {};
}

std::optional<int> groupCodeForName(const QString& name)
{
    for (const auto& entry : kGroupNames)
        if (name == QString::fromUtf8(entry.name))
            return entry.code;
    return std::nullopt;
}

} // namespace player
