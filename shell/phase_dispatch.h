#pragma once

#include "player/phases.h"

#include <cstdint>

namespace tk {
class Form;
}

namespace shell {

// Plays the three phase operations of a constellation number: the star
// flight, the figure lines and the story page. A number without a record
// (outside 1 to 80, or not built in) plays nothing.
class PhaseDispatch {
public:
    virtual ~PhaseDispatch();
    virtual void Move_Proc(tk::Form& frmStar, std::int16_t number, const std::int16_t& step,
                           const player::StarPosArray& starPos);
    virtual void Line_Proc(tk::Form& frmStar, std::int16_t number, std::int16_t& step);
    virtual void Set_Proc(tk::Form& frmStar, std::int16_t number, const player::StoryFlags& flags);
};

} // namespace shell
