#pragma once

// The picture controls of the show window, looked up once by role so that the
// sequencer's ticks need no search by name. Internal to the show window.

#include "shell/frm_star.h"

#include <array>
#include <vector>

namespace shell {

struct FrmStar::Pictures {
    // By constellation number 1 to 80 (entry 0 unused).
    std::array<tk::Image*, 81> outline{};
    std::array<tk::Image*, 81> reduced{};
    std::array<tk::Image*, 81> title{};
    // By group code 0 to 10 (nullptr where a code has none).
    std::array<tk::Image*, 11> groupPictureByCode{};
    std::array<tk::Image*, 11> groupTitleByCode{};
    // The nine group pictures and titles in the order the show hides them.
    std::array<tk::Image*, 9> groupPictures{};
    std::array<tk::Image*, 9> groupTitles{};
    // The control arrays et_cetera(0..15) and T_et_cetera(0..15).
    std::array<tk::Image*, 16> etCetera{};
    std::array<tk::Image*, 16> tEtCetera{};
    // Image13 top left, Image14 top right, Image15 bottom left, Image16 bottom right.
    std::array<tk::Image*, 4> ornaments{};
    // Every picture control, in z-order.
    std::vector<tk::Image*> all;

    tk::Image* groupPicture(int groupCode) const
    {
        return groupCode >= 0 && groupCode <= 10 ? groupPictureByCode[static_cast<std::size_t>(groupCode)]
                                                 : nullptr;
    }
    tk::Image* groupTitle(int groupCode) const
    {
        return groupCode >= 0 && groupCode <= 10 ? groupTitleByCode[static_cast<std::size_t>(groupCode)]
                                                 : nullptr;
    }
    tk::Image* titleOf(int number) const
    {
        return number >= 1 && number <= 80 ? title[static_cast<std::size_t>(number)] : nullptr;
    }
};

// Adds one to a 16-bit counter the way the show's counters count.
inline std::int16_t add16(std::int16_t a, int b)
{
    return static_cast<std::int16_t>(a + b);
}

} // namespace shell
