#pragma once

#include "player/record.h"

#include <array>
#include <cstdint>

namespace tk {
class Form;
}

namespace player {

// Start places of the star flight: row i for marker i, column 1 its Left and
// column 2 its Top in twips at the full turn of the ring; column 0 unused.
using StarPosArray = std::array<std::array<double, 3>, 72>;

// The display settings the story page reads.
struct StoryFlags {
    bool TitleOn = true;
    bool SketchOn = true;
    bool ReducedOn = true;
    bool GuidanceOn = true;
};

// The three shared phase algorithms. Each plays one record on the show
// window `frmStar`, whose markers are the control array "Label1" and whose
// pictures are found by the record's PictureRef names.

// Star flight: puts every marker of the record at step/180 of the way from
// its StarPos start to its target. `step` is only read.
void Move_Proc(tk::Form& frmStar, const ConstellationRecord& record, const std::int16_t& step,
               const StarPosArray& starPos);

// Figure lines: draws every segment, a 5-pixel rim stroke then a 3-pixel
// core stroke, and leaves DrawWidth at 1; a record whose LinesPhase is
// Lines_Nothing draws nothing and leaves DrawWidth alone. `step` is neither
// read nor written.
void Line_Proc(tk::Form& frmStar, const ConstellationRecord& record, std::int16_t& step);

// Story page: captions, title placement, outline and reduced pictures and
// the printed text, as far as the flags allow.
void Set_Proc(tk::Form& frmStar, const ConstellationRecord& record, const StoryFlags& flags);

} // namespace player
