#pragma once

// Writing a drawn picture as a one-frame GIF89a whose colour index 0 is
// transparent.

#include <QImage>
#include <QString>

namespace picgen {

enum class GifColours {
    TwoColour,  // index 0 black (transparent), index 1 white
    Palette256, // index 0 transparent, up to 255 colours chosen for the picture
};

// How the soft alpha of a drawing becomes the one-bit transparency of a GIF.
// Pixels at or above `threshold` (0-255) are opaque. Below it, pixels above
// `ditherFloor` are opaque in an ordered pattern that thins out toward the
// floor, so that soft glows fade out instead of ending in a hard edge; with
// `ditherFloor` at or above `threshold` there is no such band. Opaque pixels
// are composed over black.
struct Transparency {
    int threshold = 128;
    int ditherFloor = 255;
};

// Writes the picture (quantized to its own palette, or to white/black for a
// two-colour picture, where a pixel is white when its composed brightness
// reaches half). Returns false with a message in `error` when the file
// cannot be written.
bool writeGif(const QImage& picture, const QString& path, GifColours colours, Transparency transparency,
              QString* error);

} // namespace picgen
