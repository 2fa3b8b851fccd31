#pragma once

#include "toolkit/picture_file.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class QObject;

namespace tk {

// The user's pictures, each decoded once for one request (the part of them
// that a window shows, or a thumbnail's size) and kept as decoded: a picture
// shown again costs nothing, and what is kept is no larger than what is
// shown. A picture of more than DecodeAtOncePixels pixels is decoded on a
// thread of its own, one picture at a time, so that the thread that asks for
// it never waits for it; a smaller one is decoded at once, where it is asked
// for. A path that holds no picture (no such file, or none the readers know)
// is not kept: the file's first bytes tell that at little cost, and the file
// may be there later. Used from one thread, the one that makes the keeper.
class PictureKeeper {
public:
    // About a full-HD picture: decoded in some tens of milliseconds in any
    // of the formats (a GIF is the slowest).
    static constexpr qint64 DecodeAtOncePixels = 2 * 1024 * 1024;

    PictureKeeper();
    // Stops a decode in progress (at its next read of the file) and waits
    // for the thread to end.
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

    // Called on the keeper's thread, through its event loop, each time a
    // picture decoded aside is in.
    std::function<void(const QString& path)> onDecoded;

private:
    void decodeAside();

    std::mutex mutex_;
    std::condition_variable changed_;  // work queued, a picture in, or the end
    PictureRequest request_;
    std::uint64_t generation_ = 0;     // counts the requests; changed on the keeper's thread only
    QHash<QString, PictureResult> kept_;
    std::deque<QString> queued_;
    std::optional<QString> decoding_;  // the picture decoded aside now
    std::atomic<bool> abandon_{false}; // ends the decode in progress
    bool ending_ = false;
    std::unique_ptr<QObject> receiver_;  // runs onDecoded on the keeper's thread
    std::thread thread_;                 // started with the first picture decoded aside
};

} // namespace tk
