// The choice of the next constellation by the group rules.

#include "shell/next_number.h"

#include "player/constellation_group.h"
#include "toolkit/random.h"
#include "toolkit/runtime.h"

namespace shell {
namespace {

// A group whose run a hero closes: first and last regular member, the hero
// and the chance of the hero draw (the member count plus one).
struct HeroGroup {
    std::int16_t first;
    std::int16_t last;
    std::int16_t hero;
    int draw;
};

// Five groups run their regular members in one block with the hero right after it. Every other
// code gets nullptr and goes on to the switch below.
const HeroGroup* heroGroup(int groupCode)
{
    static constexpr HeroGroup kZodiac{1, 12, 13, 13};
    static constexpr HeroGroup kFantasy{14, 21, 22, 9};
    static constexpr HeroGroup kAnimals{23, 33, 34, 12};
    static constexpr HeroGroup kPerson{35, 40, 41, 7};
    static constexpr HeroGroup kTools{53, 64, 65, 13};
    switch (groupCode) {
    case player::Group_Zodiac: return &kZodiac;
    case player::Group_Fantasy: return &kFantasy;
    case player::Group_Animals: return &kAnimals;
    case player::Group_Person: return &kPerson;
    case player::Group_Tools: return &kTools;
    default: return nullptr;
    }
}

} // namespace

// For n = 13, r = 0.95 gives 13.35, whose whole part 13 matches; r = 0.5 gives 7.5 and fails.
bool HeroDraw(int n, tk::RandomSource& random)
{
    const double r = random.next();
    return tk::Int(r * n + 1.0) == n;
}

std::int16_t NextConstellationNo(std::int16_t m, std::int16_t groupCode, bool heroFixed,
                                 tk::RandomSource& random)
{
    if (const HeroGroup* group = heroGroup(groupCode)) {
        // The hero number itself passes, so the zodiac plays 12, then 13, and m = 14 wraps to 1.
        if (heroFixed)
            return m > group->hero ? group->first : m;
        // Any m past the last member, the hero's own successor included, draws: zodiac m = 13 or
        // 14 gives 13 on success, else 1.
        if (m > group->last)
            return HeroDraw(group->draw, random) ? group->hero : group->first;
        return m;
    }

    switch (groupCode) {
    // These groups have no hero: past 49, 52 or 80 they wrap to 42, 50 or 66.
    case player::Group_Bird:
        return m > 49 ? std::int16_t{42} : m;
    case player::Group_Sea:
        return m > 52 ? std::int16_t{50} : m;
    case player::Group_EtCetera:
        return m > 80 ? std::int16_t{66} : m;
    case player::Group_All:
        if (heroFixed)
            return m > 80 ? std::int16_t{1} : m;
        // Otherwise a draw is made as each hero number comes up; a failed draw skips to the next
        // member, and 81 wraps to 1.
        switch (m) {
        case 13: return HeroDraw(13, random) ? std::int16_t{13} : std::int16_t{14};
        case 22: return HeroDraw(9, random) ? std::int16_t{22} : std::int16_t{23};
        case 34: return HeroDraw(12, random) ? std::int16_t{34} : std::int16_t{35};
        case 41: return HeroDraw(7, random) ? std::int16_t{41} : std::int16_t{42};
        case 65: return HeroDraw(13, random) ? std::int16_t{65} : std::int16_t{66};
        case 81: return 1;
        default: return m;
        }
    case player::Group_Hero:
        // Only heroes play: each hero's successor jumps to the next hero (14 to 22, 42 to 65), and
        // anything past 65 goes back to 13.
        if (m > 65)
            return 13;
        switch (m) {
        case 14: return 22;
        case 23: return 34;
        case 35: return 41;
        case 42: return 65;
        default: return m;
        }
    default:
        return m;
    }
}

} // namespace shell
