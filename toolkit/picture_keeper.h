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
// is no larger than what is shown.
//
// Each time a picture is asked for, its file is looked at: a kept picture
// whose file is as it was when it was read is told as it is; one whose file
// has changed, been replaced, gone or appeared since is read again. Where the
// look happens is the keeper's kind (Looks): where the picture is asked for,
// or aside, on a thread of its own, so that the asking thread never touches
// the file at all. A picture of more than DecodeAtOncePixels pixels is always
// decoded aside, on one thread, one picture at a time.
//
// What is brought in aside, a picture or a failure (no such file, nothing the
// readers know, too large, a broken picture), is handed as it is to the next
// find() of its path, though its file may have moved on while it was read:
// the one who asked gets what was read for it, and the change is seen at the
// next look. Used from one thread, the one that makes the keeper.
class PictureKeeper {
public:
    // About a full-HD picture: decoded in some tens of milliseconds in any
    // of the formats (a GIF is the slowest).
    static constexpr qint64 DecodeAtOncePixels = 2 * 1024 * 1024;

    // AtOnce: the file is looked at, and a picture of at most
    // DecodeAtOncePixels decoded, where it is asked for, which answers at
    // once. Aside: both happen on a thread of their own (one for each look,
    // so that a file that stops answering holds up no other), and the
    // asking thread never waits for a file.
    enum class Looks { AtOnce, Aside };

    explicit PictureKeeper(Looks looks = Looks::AtOnce);
    // Returns at once. A look or a decode in progress is abandoned, not
    // waited for: a decode gives up at its next read of the file, or when it
    // is done (a GIF reader may not read for seconds), and a look when its
    // file answers; their threads then end on their own, and what they work
    // on is their own until then.
    ~PictureKeeper();
    PictureKeeper(const PictureKeeper&) = delete;
    PictureKeeper& operator=(const PictureKeeper&) = delete;

    // The request every picture is decoded for (its size or its part; the
    // rest of it is the keeper's). Another one forgets every kept picture.
    void setRequest(const PictureRequest& request);

    // The picture of `path`, or std::nullopt while it is looked at or
    // decoded aside; the first call for a path starts that, and a later one
    // takes what it brought in.
    std::optional<PictureResult> find(const QString& path);

    // Starts what find() would for `path`, without taking anything: what it
    // brings in is handed to the next find(), as it is, though the file may
    // change in between.
    void readAhead(const QString& path);

    // The picture of `path`, waiting for what is brought in aside.
    PictureResult wait(const QString& path);

    // Nobody waits for the picture of `path` any more: a decode of it that
    // has not begun is dropped, so that the pictures still asked for come
    // sooner. One in progress runs on and its picture is kept, to be told
    // while its file stays as it was.
    void forget(const QString& path);

    // For tests of an Aside keeper: find() waits for the look that it starts
    // or finds under way (not for a large picture's decode), so that what it
    // answers does not depend on the pace of the threads.
    void setLooksAwaited(bool awaited);

    // Called on the keeper's thread, through its event loop, each time what
    // was brought in aside for a path that is still asked for is in hand.
    std::function<void(const QString& path)> onDecoded;

private:
    struct Shared;

    const Looks looks_;
    bool looksAwaited_ = false;
    std::shared_ptr<Shared> shared_;     // shared with the threads that work aside
    std::unique_ptr<QObject> receiver_;  // runs onDecoded on the keeper's thread
};

} // namespace tk
