#include "toolkit/picture_keeper.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>

namespace tk {

PictureKeeper::PictureKeeper() : receiver_(std::make_unique<QObject>()) {}

PictureKeeper::~PictureKeeper()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        abandon_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void PictureKeeper::setRequest(const PictureRequest& request)
{
    const std::lock_guard lock(mutex_);
    if (request.scaledTo == request_.scaledTo && request.clipTo == request_.clipTo)
        return;
    request_.scaledTo = request.scaledTo;
    request_.clipTo = request.clipTo;
    ++generation_;
    kept_.clear();
    queued_.clear();
    if (decoding_) {
        decoding_.reset();
        abandon_ = true;  // decoded for the old request: of no use now
    }
}

std::optional<PictureResult> PictureKeeper::find(const QString& path)
{
    PictureRequest now;
    {
        const std::lock_guard lock(mutex_);
        if (const auto kept = kept_.constFind(path); kept != kept_.cend())
            return *kept;
        if (decoding_ == path || std::find(queued_.cbegin(), queued_.cend(), path) != queued_.cend())
            return std::nullopt;
        now = request_;
    }
    // Only this thread changes the request, so it still holds after the
    // decode, which runs without the lock.
    now.decodeAtMost = DecodeAtOncePixels;
    PictureResult result = loadPicture(path, now);

    const std::lock_guard lock(mutex_);
    if (result.status == PictureStatus::NotAPicture)
        return result;  // found out from the first bytes; the file may still come
    if (result.status != PictureStatus::Deferred) {
        kept_.insert(path, result);
        return result;
    }
    queued_.push_back(path);
    if (!thread_.joinable())
        thread_ = std::thread([this] { decodeAside(); });
    changed_.notify_all();
    return std::nullopt;
}

PictureResult PictureKeeper::wait(const QString& path)
{
    if (std::optional<PictureResult> found = find(path))
        return *found;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return kept_.contains(path); });
    return kept_.value(path);
}

void PictureKeeper::decodeAside()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !queued_.empty(); });
        if (ending_)
            return;
        const QString path = queued_.front();
        queued_.pop_front();
        decoding_ = path;
        abandon_ = false;
        const std::uint64_t generation = generation_;
        PictureRequest request = request_;
        request.stop = &abandon_;
        lock.unlock();
        PictureResult result = loadPicture(path, request);
        lock.lock();
        if (ending_ || generation != generation_)
            continue;  // given up, or decoded for an old request
        decoding_.reset();
        kept_.insert(path, std::move(result));
        changed_.notify_all();
        // Told only while the picture is still kept: a request made since
        // has forgotten it.
        QMetaObject::invokeMethod(
            receiver_.get(),
            [this, path, generation] {
                if (generation == generation_ && onDecoded)
                    onDecoded(path);
            },
            Qt::QueuedConnection);
    }
}

} // namespace tk
