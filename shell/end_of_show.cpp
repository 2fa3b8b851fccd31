// The end of the show: a character key, a mouse button, or a pointer move
// after the first reported position shows the pointer and ends the program.

#include "shell/frm_star.h"
#include "toolkit/platform.h"

namespace shell {

void FrmStar::Form_KeyPress(int /*keyAscii*/)
{
    endShow();
}

void FrmStar::Form_MouseDown(int /*button*/, int /*shift*/, float /*x*/, float /*y*/)
{
    endShow();
}

void FrmStar::Form_MouseMove(int /*button*/, int /*shift*/, float x, float y)
{
    ShowState& s = state_;
    if (s.LastMouseX == 0 && s.LastMouseY == 0) {
        // The first report only records where the pointer is.
        s.LastMouseX = x;
        s.LastMouseY = y;
        return;
    }
    if (x == s.LastMouseX && y == s.LastMouseY)
        return;
    endShow();
}

// Closes the window: the timers stop and the program ends.
void FrmStar::Command2_Click()
{
    if (ended_)
        return;
    ended_ = true;
    for (tk::Timer* timer : timers_)
        timer->setInterval(0);
    if (onEndProgram)
        onEndProgram();
}

void FrmStar::endShow()
{
    if (ended_)
        return;
    tk::ShowCursor(true);
    ended_ = true;
    // Nothing more of the show runs once it has ended.
    for (tk::Timer* timer : timers_)
        timer->setInterval(0);
    if (onEndProgram)
        onEndProgram();
}

} // namespace shell
