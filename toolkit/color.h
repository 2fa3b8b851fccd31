#pragma once

#include <QColor>
#include <cstdint>

namespace tk {

// A colour as the show stores it: 0x00BBGGRR, red in the low byte.
using OleColor = std::int32_t;

// Composes a colour from its components. A component above 255 counts as
// 255 and one below 0 as 0, so out-of-range data still draws.
constexpr OleColor RGB(int red, int green, int blue)
{
    auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return static_cast<OleColor>(clamp(red) | (clamp(green) << 8) | (clamp(blue) << 16));
}

constexpr int redOf(OleColor c) { return c & 0xFF; }
constexpr int greenOf(OleColor c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(OleColor c) { return (c >> 16) & 0xFF; }

inline QColor toQColor(OleColor c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline OleColor fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace tk
