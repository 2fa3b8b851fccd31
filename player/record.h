#pragma once

#include "player/constellation_group.h"

#include <cstdint>
#include <span>

namespace player {

// A picture control of the show window, by name and control-array index
// (-1 for a control that is not in an array), e.g. {"Image1"},
// {"et_cetera", 3}.
struct PictureRef {
    const char* name = "";
    int index = -1;
};

// Where the star flight puts one marker: its final Left and Top, measured
// from the top-left corner of the centred figure picture.
struct StarTarget {
    std::int16_t Dx = 0;
    std::int16_t Dy = 0;
    // The flight makes the marker visible with an empty caption before it
    // moves it (a marker that is not on the ring).
    bool ShowBlank = false;
};

// A colour as red, green and blue components; a component above 255 draws as
// 255.
struct RgbComponents {
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;
};

inline constexpr RgbComponents StandardRim{0, 255, 255};   // cyan
inline constexpr RgbComponents StandardCore{0, 128, 255};  // blue

// One figure line between two markers; each end is moved from its marker's
// centre by its own offset, so the line stops short of the stars.
struct FigureSegment {
    std::int8_t MarkerA = 0;
    std::int8_t MarkerB = 0;
    std::int16_t Dx1 = 0;
    std::int16_t Dy1 = 0;
    std::int16_t Dx2 = 0;
    std::int16_t Dy2 = 0;
    RgbComponents RimColor = StandardRim;
    RgbComponents CoreColor = StandardCore;
};

// A caption the story page gives one marker (UTF-8 text).
struct MarkerCaption {
    std::int8_t marker = 0;
    const char* text = "";
};

// ---------------------------------------------------------------------------
// Story-page fields. (The story-page owner extends this section.)
// ---------------------------------------------------------------------------

// One constellation as the three phases play it. Records are constant data.
struct ConstellationRecord {
    std::int16_t Number = 0;
    const char* Name = "";  // as the phase methods spell it: "Aries", "hydrus", "Drado"
    ConstellationGroup Group = Group_Zodiac;
    bool IsHero = false;
    PictureRef FigurePicture;
    PictureRef TitleImage;
    PictureRef ReducedPicture;
    std::span<const StarTarget> Targets;
    std::span<const FigureSegment> Segments;
    std::span<const MarkerCaption> MarkerCaptions;
    // Story-page placement and text follow here.
};

} // namespace player
