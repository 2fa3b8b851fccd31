// Dispatch of the phase operations by constellation number.

#include "shell/phase_dispatch.h"

#include "catalogue/catalogue.h"

namespace shell {
namespace {

const player::ConstellationRecord* recordOf(std::int16_t number)
{
    // The range is checked before the catalogue lookup; a null from either leaves each operation
    // below doing nothing.
    if (number < 1 || number > 80)
        return nullptr;
    return catalogue::findRecord(number);
}

} // namespace

// The virtual destructor lets a replacement dispatch handed to FrmStar::setPhaseDispatch be
// destroyed through this base.
PhaseDispatch::~PhaseDispatch() = default;

void PhaseDispatch::Move_Proc(tk::Form& frmStar, std::int16_t number, const std::int16_t& step,
                              const player::StarPosArray& starPos)
{
    if (const player::ConstellationRecord* record = recordOf(number))
        player::Move_Proc(frmStar, *record, step, starPos);
}

// step is passed on by reference, so player::Line_Proc may change the caller's counter, unlike
// Move_Proc's read-only step.
void PhaseDispatch::Line_Proc(tk::Form& frmStar, std::int16_t number, std::int16_t& step)
{
    if (const player::ConstellationRecord* record = recordOf(number))
        player::Line_Proc(frmStar, *record, step);
}

void PhaseDispatch::Set_Proc(tk::Form& frmStar, std::int16_t number, const player::StoryFlags& flags)
{
    if (const player::ConstellationRecord* record = recordOf(number))
        player::Set_Proc(frmStar, *record, flags);
}

} // namespace shell
