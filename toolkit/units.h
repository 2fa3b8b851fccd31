#pragma once

namespace tk {

// Positions and sizes of the form model are twips: 1/1440 inch, always 15 to
// the (logical) pixel. Only painting rounds them to whole pixels.
inline constexpr float TwipsPerPixel = 15.0f;

// Points to twips: one point is 20 twips.
inline constexpr float TwipsPerPoint = 20.0f;

// The logical resolution at which text is measured and drawn, so that a font of
// P points is P * 4 / 3 logical pixels high whatever the screen reports.
inline constexpr double LogicalDpi = 96.0;

enum class ScaleMode { Twips = 1, Pixels = 3 };

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

} // namespace tk
