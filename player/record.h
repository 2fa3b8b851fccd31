#pragma once

#include "player/constellation_group.h"

#include <array>
#include <cstddef>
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
    // StartMarker value: the marker starts from its own ring position.
    static constexpr std::int8_t SameMarker = -1;

    std::int16_t Dx = 0;
    std::int16_t Dy = 0;
    // The flight makes the marker visible with an empty caption before it
    // moves it (a marker that is not on the ring).
    bool ShowBlank = false;
    // Whose ring position (row of StarPos) the flight starts from. A marker
    // that was never on the ring borrows the place of one that was.
    std::int8_t StartMarker = SameMarker;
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

// What the figure-lines phase of a record does around its segments.
enum LinesPhase : std::uint8_t {
    // Draws the segments (perhaps none) and then sets DrawWidth to 1.
    Lines_DrawAndResetPen,
    // A figure without a lines operation: the phase draws nothing and
    // leaves DrawWidth as it finds it.
    Lines_Nothing,
};

// A caption the story page gives one marker (UTF-8 text).
struct MarkerCaption {
    std::int8_t marker = 0;
    const char* text = "";
};

// ---------------------------------------------------------------------------
// Story-page fields.
// ---------------------------------------------------------------------------

// Where the story page puts the title picture T. W and H are the window's
// size; Image14, Image15 and Image16 are the top-right, bottom-left and
// bottom-right corner ornaments where the scene placed them.
enum TitleAnchor : std::uint8_t {
    Title_TopRightHalf,       // Top Image14.Height / 2, Left Image14.Left - T.Width
    Title_TopRightQuarter,    // Top Image14.Height / 4, Left Image14.Left - T.Width
    Title_TopRightInset,      // Top Image14.Height / 4,
                              // Left (Image14.Left - T.Width) + Image14.Width / 3
    Title_TopRightFixed,      // Top 200, Left ((W - T.Width) - Image14.Width) - 100
    Title_BottomLeft,         // Top (H - Image15.Height) - Image15.Height / 2,
                              // Left Image15.Width / 2
    Title_BottomLeftRaised,   // Top ((H - Image14.Height) - T.Height) - 100,
                              // Left Image14.Width / 4
    Title_BottomLeftFlush,    // Top (H - Image15.Height) - T.Height, Left Image15.Width / 4
    Title_BottomRight,        // Top (H - Image15.Height) - Image15.Height / 2,
                              // Left Image16.Left - T.Width
    Title_BottomRightRaised,  // Top (H - Image14.Height) - T.Height * 1.5,
                              // Left Image14.Left - (T.Width * 3) / 4
};

// Whether the story page moves the reduced picture before showing it.
enum ReducedAnchor : std::uint8_t {
    Reduced_AsPlaced,  // where the scene anchored it
    Reduced_TopRight,  // Top Image14.Height + 10, then Left W - its Width
};

// Where the story page sets the marker captions among its picture steps.
// Nothing is repainted while the page runs, so the finished page is the same
// either way; the order is the one each page's own procedure keeps.
enum CaptionStep : std::uint8_t {
    Captions_AfterTitle,    // title, captions, outline, reduced
    Captions_AfterOutline,  // title, outline, captions, reduced
};

// The horizontal reference of a text position.
enum XAnchor : std::uint8_t {
    X_FromLeft,           // x = XOffset
    X_FromRight,          // x = W - XOffset
    X_RightOfBottomLeft,  // x = Image15.Width + Image15.Left + XOffset
};

// The vertical reference of a text position.
enum YAnchor : std::uint8_t {
    Y_FromTop,        // y = YOffset
    Y_FromBottom,     // y = H - YOffset
    Y_BelowTopRight,  // y = Image14.Height + YOffset
    Y_AboveBottom,    // y = (H - YOffset) - Image14.Height
};

// A point of the story page, recomputed from the window and the ornaments
// every time the page is shown. Offsets are whole non-negative twips.
struct TextPosition {
    player::XAnchor XAnchor = X_FromLeft;
    std::int16_t XOffset = 0;
    player::YAnchor YAnchor = Y_FromTop;
    std::int16_t YOffset = 0;
};

// Lines printed from one point: the first at the point, each next one a text
// line lower at the window's left edge. Lines are printed exactly as stored
// (UTF-8; indents of U+3000 and trailing blanks belong to the text). A run
// without lines only moves the print position.
struct TextRun {
    TextPosition At;
    std::span<const char* const> Lines;
};

// The heading that opens the myth of every page.
inline constexpr const char* MythHeader = "　　　　　　　　　《　神話　》";

// A row of a row layout that holds no line at all (as opposed to "", an
// empty line).
inline constexpr const char* NoLine = nullptr;

// --- Builders for the text layouts. Line arrays handed to them must be
// constant arrays with static storage (the runs point into them), e.g.
//   constexpr const char* kMyth[] = {"　　　　...", ...};

constexpr TextPosition At(XAnchor x, int xOffset, YAnchor y, int yOffset)
{
    return TextPosition{x, static_cast<std::int16_t>(xOffset), y,
                        static_cast<std::int16_t>(yOffset)};
}

namespace layout_detail {

inline constexpr const char* kMythHeaderLine[] = {MythHeader};

// The lines of a flow run: `blank` empty lines, the myth heading if asked
// for, then the given lines.
template <std::size_t Blank, bool Header, std::size_t N>
constexpr std::array<const char*, Blank + (Header ? 1 : 0) + N>
flowLines(const char* const (&lines)[N])
{
    std::array<const char*, Blank + (Header ? 1 : 0) + N> out{};
    std::size_t k = 0;
    for (std::size_t i = 0; i < Blank; ++i)
        out[k++] = "";
    if constexpr (Header)
        out[k++] = MythHeader;
    for (std::size_t i = 0; i < N; ++i)
        out[k++] = lines[i];
    return out;
}

template <const auto& Lines> inline constexpr auto mythFlowLines = flowLines<4, true>(Lines);
template <const auto& Lines> inline constexpr auto astroFlowLines = flowLines<6, false>(Lines);

// Rows anchored at the bottom count their offsets down toward the bottom
// edge; rows anchored at the top count them up.
constexpr int rowPitch(YAnchor y)
{
    return (y == Y_FromBottom || y == Y_AboveBottom) ? -180 : 180;
}

constexpr std::span<const char* const> oneLine(const char* const& line)
{
    if (line == nullptr)
        return {};
    return std::span<const char* const>(&line, 1);
}

} // namespace layout_detail

// One run holding one line (or none, for NoLine) at a point.
constexpr std::array<TextRun, 1> Row(TextPosition at, const char* const& line)
{
    return {{TextRun{at, layout_detail::oneLine(line)}}};
}

// A run without lines: it only moves the print position.
constexpr std::array<TextRun, 1> Row(TextPosition at)
{
    return {{TextRun{at, {}}}};
}

// The myth printed from the top-left corner: one run at (X_FromLeft 1,
// Y_FromTop 1) of four empty lines, MythHeader, then the myth lines.
template <const auto& Lines> constexpr std::array<TextRun, 1> MythFlow()
{
    return {{TextRun{At(X_FromLeft, 1, Y_FromTop, 1), layout_detail::mythFlowLines<Lines>}}};
}

// The astronomy notes printed from the top-left corner: one run at
// (X_FromLeft 20, Y_FromTop 1) of six empty lines, then the lines.
template <const auto& Lines> constexpr std::array<TextRun, 1> AstroFlow()
{
    return {{TextRun{At(X_FromLeft, 20, Y_FromTop, 1), layout_detail::astroFlowLines<Lines>}}};
}

// Rows 180 twips apart at one x, top row first: row i at offset
// firstYOffset - 180 i from a bottom anchor (Y_FromBottom, Y_AboveBottom) or
// firstYOffset + 180 i from a top anchor (Y_FromTop, Y_BelowTopRight). Each
// row is a run of its own with its one line, or none for NoLine.
template <std::size_t N>
constexpr std::array<TextRun, N> AstroRows(XAnchor x, int xOffset, YAnchor y, int firstYOffset,
                                           const char* const (&rows)[N])
{
    std::array<TextRun, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = TextRun{At(x, xOffset, y, firstYOffset + layout_detail::rowPitch(y) * static_cast<int>(i)),
                         layout_detail::oneLine(rows[i])};
    return out;
}

// The myth in rows: MythHeader in the first row, then each myth line in a
// row of its own, 180 twips apart as in AstroRows.
template <std::size_t N>
constexpr std::array<TextRun, N + 1> MythRows(XAnchor x, int xOffset, YAnchor y, int firstYOffset,
                                              const char* const (&lines)[N])
{
    std::array<TextRun, N + 1> out{};
    out[0] = TextRun{At(x, xOffset, y, firstYOffset), layout_detail::kMythHeaderLine};
    const auto rows = AstroRows(x, xOffset, y, firstYOffset + layout_detail::rowPitch(y), lines);
    for (std::size_t i = 0; i < N; ++i)
        out[i + 1] = rows[i];
    return out;
}

// Joins the parts of a page (myth layout first, then the astronomy layout,
// with any single Row where a page leaves the pattern) into one run list.
template <std::size_t... N>
constexpr std::array<TextRun, (N + ...)> JoinRuns(const std::array<TextRun, N>&... parts)
{
    std::array<TextRun, (N + ...)> out{};
    std::size_t k = 0;
    auto append = [&](const auto& part) {
        for (const TextRun& run : part)
            out[k++] = run;
    };
    (append(parts), ...);
    return out;
}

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
    player::LinesPhase LinesPhase = Lines_DrawAndResetPen;
    std::span<const MarkerCaption> MarkerCaptions;  // applied in order; a later one wins
    CaptionStep CaptionsAt = Captions_AfterTitle;
    TitleAnchor TitlePlacement = Title_TopRightQuarter;
    ReducedAnchor ReducedPlacement = Reduced_AsPlaced;
    // The myth runs, then the astronomy runs.
    std::span<const TextRun> StoryText;
    // The settings dialog's notes on this constellation, one list row each.
    // The rows are kept here, beside the story page, so that a row the
    // notes share with the page is one string used by both.
    std::span<const char* const> NotesMyth;
    std::span<const char* const> NotesAstronomy;
};

} // namespace player
