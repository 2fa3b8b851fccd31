#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace player {

// The group codes of the settings file and of the constellation records.
// There is no code 9.
enum ConstellationGroup : std::int16_t {
    Group_All = 0,
    Group_Zodiac = 1,
    Group_Fantasy = 2,
    Group_Animals = 3,
    Group_Person = 4,
    Group_Bird = 5,
    Group_Sea = 6,
    Group_Tools = 7,
    Group_EtCetera = 8,
    Group_Hero = 10,
    Group_Random = 11,
};

// True for the eleven defined codes.
bool isGroupCode(int code);

// The dialog's name of a group ("全て", "黄道十二星座", ...), empty for an
// unknown code.
QString groupName(int code);

// The code whose dialog name is exactly `name`.
std::optional<int> groupCodeForName(const QString& name);

} // namespace player
