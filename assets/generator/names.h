#pragma once

// Names that the pictures letter: the Japanese name of every constellation
// and group as the show captions it, with the Latin name beside it.

#include <span>

namespace picgen {

struct ConstellationName {
    const char* japanese;  // e.g. "牡羊座"
    const char* latin;     // e.g. "Aries"
};

// The names of constellation `number` (1 to 80).
const ConstellationName& constellationName(int number);

struct GroupInfo {
    int code;               // 1-8, 10 for the heroes
    const char* japanese;   // e.g. "黄道十二星座"
    const char* latin;      // e.g. "Zodiac"
    std::span<const int> members;  // constellation numbers, in order
};

// The group with this code, or nullptr.
const GroupInfo* groupInfo(int code);

// The group (1-8) a constellation belongs to by its number; heroes belong to
// the group whose end they close.
int groupOf(int number);

} // namespace picgen
