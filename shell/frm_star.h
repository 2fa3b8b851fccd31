#pragma once

// PUBLIC API CONTRACT (the show-window owner completes this class; start-up and
// app/main.cpp rely only on what is declared in this first block).

#include "shell/settings.h"
#include "toolkit/form.h"

#include <functional>
#include <memory>

namespace shell {

// The show window: one borderless, black, full-screen form that owns every
// visual element of the show, its event handlers and the show's sequencer.
class FrmStar {
public:
    // Builds the window's description: every control with its initial
    // properties and built-in picture. Nothing is shown or run yet.
    FrmStar(const SaverSettings& settings, tk::Scheduler& scheduler);
    ~FrmStar();
    FrmStar(const FrmStar&) = delete;
    FrmStar& operator=(const FrmStar&) = delete;

    tk::Form& form();

    // The load handler: start-up calls it once, right after construction.
    void Form_Load();

    // Called by the end of show after the pointer is shown again; the real
    // program quits its event loop here. Tests record the call.
    std::function<void()> onEndProgram;
};

} // namespace shell
