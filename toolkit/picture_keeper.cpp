#include "toolkit/picture_keeper.h"

#include "toolkit/file_names.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace tk {
namespace {

// What a file was when it was read: another file under the name, or the same
// one written since, compares unequal.
struct FileState {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};  // also moves when the file's permissions change

    bool operator==(const FileState& other) const
    {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return exists == other.exists && device == other.device && inode == other.inode
            && size == other.size && same(modified, other.modified) && same(changed, other.changed);
    }
};

FileState fileStateOf(const QString& path)
{
    FileState state;
    struct stat info {};
    if (path.isEmpty() || ::stat(bytesFromText(path).constData(), &info) != 0)
        return state;
    state.exists = true;
    state.device = info.st_dev;
    state.inode = info.st_ino;
    state.size = info.st_size;
    state.modified = info.st_mtim;
    state.changed = info.st_ctim;
    return state;
}

// A decoded picture or a failure, with its file as it was before it was read.
struct Held {
    FileState file;
    PictureResult result;
};

} // namespace

// Everything the thread that decodes aside works with. The keeper and the
// thread each hold it, so the keeper may go while a decode runs on.
struct PictureKeeper::Shared {
    std::mutex mutex;
    std::condition_variable changed;  // work queued, a result in, or the end
    PictureRequest request;
    std::uint64_t generation = 0;     // counts the requests; changed on the keeper's thread only
    QHash<QString, Held> results;     // as the thread that asked or the one that decoded aside found them
    std::deque<QString> queued;
    std::optional<QString> decoding;  // the picture decoded aside now
    std::atomic<bool> abandon{false}; // ends the decode in progress
    bool ending = false;              // the keeper has gone
    bool threadStarted = false;
    // Alive while `ending` is false: set under the lock before it goes.
    QObject* receiver = nullptr;

    // The result held for `path` while its file is as it was when it was
    // read: a picture replaced, rewritten (a copy still being written when
    // it was read, say) or gone since is read again, as is a failure.
    // Called with the lock held.
    std::optional<PictureResult> held(const QString& path)
    {
        const auto found = results.find(path);
        if (found == results.end())
            return std::nullopt;
        if (fileStateOf(path) == found->file)
            return found->result;
        results.erase(found);
        return std::nullopt;
    }

    void decodeAside(const std::function<void(const QString& path, std::uint64_t generation)>& tell);
};

PictureKeeper::PictureKeeper()
    : shared_(std::make_shared<Shared>()), receiver_(std::make_unique<QObject>())
{
    shared_->receiver = receiver_.get();
}

PictureKeeper::~PictureKeeper()
{
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->ending = true;
        shared_->abandon = true;
        shared_->receiver = nullptr;
    }
    shared_->changed.notify_all();
    // receiver_ goes next, and with it any notice not yet delivered.
}

void PictureKeeper::setRequest(const PictureRequest& request)
{
    Shared& s = *shared_;
    const std::lock_guard lock(s.mutex);
    if (request.scaledTo == s.request.scaledTo && request.clipTo == s.request.clipTo)
        return;
    s.request.scaledTo = request.scaledTo;
    s.request.clipTo = request.clipTo;
    ++s.generation;
    s.results.clear();
    s.queued.clear();
    if (s.decoding) {
        s.decoding.reset();
        s.abandon = true;  // decoded for the old request: of no use now
    }
}

std::optional<PictureResult> PictureKeeper::find(const QString& path)
{
    Shared& s = *shared_;
    PictureRequest now;
    {
        const std::lock_guard lock(s.mutex);
        if (std::optional<PictureResult> held = s.held(path))
            return held;
        if (s.decoding == path || std::find(s.queued.cbegin(), s.queued.cend(), path) != s.queued.cend())
            return std::nullopt;
        now = s.request;
    }
    // Only this thread changes the request, so it still holds after the
    // decode, which runs without the lock.
    now.decodeAtMost = DecodeAtOncePixels;
    const FileState file = fileStateOf(path);
    PictureResult result = loadPicture(path, now);

    const std::lock_guard lock(s.mutex);
    if (result.status != PictureStatus::Deferred) {
        s.results.insert(path, Held{file, result});
        return result;
    }
    s.queued.push_back(path);
    if (!s.threadStarted) {
        s.threadStarted = true;
        // The thread holds the shared state, not the keeper: it ends on its
        // own once the keeper has gone. What it tells runs on the keeper's
        // thread, through the receiver, which goes with the keeper: `this`
        // is alive there.
        auto tell = [this](const QString& decoded, std::uint64_t generation) {
            if (generation == shared_->generation && onDecoded)
                onDecoded(decoded);
        };
        std::thread([shared = shared_, tell] { shared->decodeAside(tell); }).detach();
    }
    s.changed.notify_all();
    return std::nullopt;
}

PictureResult PictureKeeper::wait(const QString& path)
{
    if (std::optional<PictureResult> found = find(path))
        return *found;
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    // The result of this decode is held with the file as it was before the
    // decode read it; it is this call's answer whatever the file does now.
    s.changed.wait(lock, [&] { return s.results.contains(path); });
    return s.results.value(path).result;
}

void PictureKeeper::forget(const QString& path)
{
    Shared& s = *shared_;
    const std::lock_guard lock(s.mutex);
    s.queued.erase(std::remove(s.queued.begin(), s.queued.end(), path), s.queued.end());
}

// The thread's loop: one picture after another from the queue, each decoded
// without the lock, until the keeper goes. `tell` runs on the keeper's thread.
void PictureKeeper::Shared::decodeAside(const std::function<void(const QString& path, std::uint64_t generation)>& tell)
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return ending || !queued.empty(); });
        if (ending)
            return;
        const QString path = queued.front();
        queued.pop_front();
        decoding = path;
        abandon = false;
        const std::uint64_t decodedFor = generation;
        PictureRequest now = request;
        now.stop = &abandon;
        lock.unlock();
        const FileState file = fileStateOf(path);
        PictureResult result = loadPicture(path, now);
        lock.lock();
        if (ending)
            return;
        if (decodedFor != generation)
            continue;  // decoded for an old request
        decoding.reset();
        results.insert(path, Held{file, std::move(result)});
        changed.notify_all();
        // Told only while the result is still held: a request made since
        // has forgotten it.
        QMetaObject::invokeMethod(
            receiver, [tell, path, decodedFor] { tell(path, decodedFor); }, Qt::QueuedConnection);
    }
}

} // namespace tk
