#pragma once

// A show window loaded and laid out at 1920 x 1080 on a virtual clock, with
// the group of all constellations and the default random sequence.

#include "shell/frm_star.h"
#include "shell/settings.h"
#include "toolkit/random.h"
#include "toolkit/scheduler.h"

#include <memory>

namespace bench_support {

inline constexpr float FullHdWidth = 1920 * 15.0f;
inline constexpr float FullHdHeight = 1080 * 15.0f;

inline std::unique_ptr<shell::FrmStar> loadFullHdShow(shell::SaverSettings& settings,
                                                      tk::Scheduler& scheduler)
{
    settings.GroupCode = player::Group_All;
    tk::setRandomSource(nullptr);
    tk::Screen::setSize(FullHdWidth, FullHdHeight);
    auto frm = std::make_unique<shell::FrmStar>(settings, scheduler);
    frm->Form_Load();
    frm->form().setSize(FullHdWidth, FullHdHeight);
    return frm;
}

} // namespace bench_support
