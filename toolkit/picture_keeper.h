#pragma once

#include "toolkit/picture_file.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace tk {

// The user's pictures, each decoded once for one request (the part of them
// that a window shows, or a thumbnail's size) and kept as decoded: a picture
// shown again costs nothing while its file stays as it was, and what is kept
// is no larger than what is shown. A picture of more than DecodeAtOncePixels
// pixels is decoded on a thread of its own, one picture at a time, so that
// the thread that asks for it never waits for it; a smaller one is decoded at
// once, where it is asked for. What is kept, a picture or a failure (no such
// file, nothing the readers know, too large, a broken picture), is told as it
// stands while the file stays as it was, and read again once the file has
// changed, been replaced, gone or appeared. Used from one thread, the one
// that makes the keeper.
class PictureKeeper {
public:
    // About a full-HD picture: decoded in some tens of milliseconds in any
    // of the formats (a GIF is the slowest).
    static constexpr qint64 DecodeAtOncePixels = 2 * 1024 * 1024;

    PictureKeeper();
    // Returns at once. A decode in progress is abandoned, not waited for: the
    // thread gives up at its next read of the file, or when the decode is
    // done (a GIF reader may not read for seconds), and then ends on its own;
    // what it works on is its own until then.
    ~PictureKeeper();
    PictureKeeper(const PictureKeeper&) = delete;
    PictureKeeper& operator=(const PictureKeeper&) = delete;

    // The request every picture is decoded for (its size or its part; the
    // rest of it is the keeper's). Another one forgets every kept picture.
    void setRequest(const PictureRequest& request);

    // The decoded picture of `path`, or std::nullopt while it is decoded
    // aside; the first call for a path starts that.
    std::optional<PictureResult> find(const QString& path);

    // The decoded picture of `path`, waiting for it when it is decoded aside.
    PictureResult wait(const QString& path);

    // Nobody waits for the picture of `path` any more: a decode of it that
    // has not begun is dropped, so that the pictures still asked for come
    // sooner. One in progress runs on and its picture is kept.
    void forget(const QString& path);

    // Called on the keeper's thread, through its event loop, each time a
    // picture decoded aside is in (or has failed).
    std::function<void(const QString& path)> onDecoded;

private:
    struct Shared;

    std::shared_ptr<Shared> shared_;     // shared with the thread that decodes aside
    std::unique_ptr<QObject> receiver_;  // runs onDecoded on the keeper's thread
};

} // namespace tk
