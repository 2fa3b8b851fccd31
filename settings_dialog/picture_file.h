#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace settings_dialog {

// The largest picture the dialog decodes: a side of at most 16384 pixels and
// at most 64 megapixels. A larger one would need hundreds of megabytes before
// it could be shrunk to a thumbnail.
inline constexpr int MaxPictureSide = 16384;
inline constexpr long long MaxPicturePixels = 64LL * 1024 * 1024;

enum class PictureLoadStatus {
    Loaded,    // the picture is in `image`
    Empty,     // the path is empty: an empty picture
    Failed,    // missing file, or no picture the readers understand
    TooLarge,  // a picture whose size is above the limits; not decoded
};

struct PictureLoadResult {
    PictureLoadStatus status = PictureLoadStatus::Failed;
    QImage image;
    QSize originalSize;  // the picture's own size, when its header told it
};

// Loads a BMP, JPEG or GIF picture (any format Qt reads, told by content).
// The size is checked from the file's header before anything is decoded.
// With a valid `scaledTo` the picture is decoded straight to that size
// (stretched, proportions not kept), as a thumbnail shows it.
PictureLoadResult loadPictureFile(const QString& path, QSize scaledTo = QSize());

} // namespace settings_dialog
