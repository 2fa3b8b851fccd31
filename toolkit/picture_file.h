#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <atomic>

// Loading the user's pictures (BMP, JPEG, GIF, told by content). The settings
// dialog's chooser and the show load them through this one function, under
// one rule, so a picture that the chooser shows is one the show can show.
namespace tk {

// The largest picture that is decoded: a side of at most 16384 pixels and at
// most 64 megapixels. A larger one would need hundreds of megabytes.
inline constexpr int MaxPictureSide = 16384;
inline constexpr qint64 MaxPicturePixels = 64LL * 1024 * 1024;

enum class PictureStatus {
    Loaded,        // the picture is in `image`
    Empty,         // the path is empty: an empty picture
    NotAPicture,   // no such file, or nothing the readers understand
    TooLarge,      // a picture above the limits; not decoded
    CannotDecode,  // a picture the readers know, within the limits, that fails to decode
    Deferred,      // more pixels than the request decodes now (decodeAtMost); not decoded
};

struct PictureResult {
    PictureStatus status = PictureStatus::NotAPicture;
    QImage image;
    QSize originalSize;  // the picture's own size, when its header tells it
};

// How much of the picture to decode: all of it, all of it scaled straight to
// `scaledTo` (stretched, proportions not kept: a thumbnail), or only the part
// inside `clipTo` (in the picture's pixels: the part a window shows when the
// picture lies unscaled at its top-left corner). A JPEG is then decoded only
// as far as that part reaches, so even a large photo costs no more memory
// than the window.
struct PictureRequest {
    QSize scaledTo;
    QRect clipTo;
    // Above 0: a picture of more pixels than this is not decoded but
    // reported Deferred, for the caller to decode where the wait does no harm.
    qint64 decodeAtMost = 0;
    // Once *stop is set, a decode in progress reads no more of the file and
    // ends, reported CannotDecode.
    const std::atomic<bool>* stop = nullptr;
};

// Loads a picture. Only a plain file is read, and what is checked is what was
// opened: a name that has meanwhile become a named pipe or a device fails at
// once, without waiting for it. The size is checked from the file's header
// before anything is decoded; the limits are the same whatever is requested.
PictureResult loadPicture(const QString& path, const PictureRequest& request = {});

} // namespace tk
