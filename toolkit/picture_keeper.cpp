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
struct Kept {
    FileState file;
    PictureResult result;
};

} // namespace

// Everything the threads that work aside share with the keeper. The keeper
// and each thread hold it, so the keeper may go while they run on. The lock
// is never held while a file is looked at or read: a file that stops
// answering holds up only the thread that reads it.
struct PictureKeeper::Shared {
    enum class Stage {
        Idle,      // nothing under way
        Looking,   // its file looked at aside (and a small picture decoded)
        Decoding,  // a large picture queued for its decode, or decoded now
    };
    struct Entry {
        Stage stage = Stage::Idle;
        bool asked = false;   // someone waits for what the work under way brings in
        bool inHand = false;  // brought in aside for one who asked, not taken yet
        std::optional<Kept> kept;
    };

    std::mutex mutex;
    std::condition_variable changed;  // work queued, a stage ended, or the end
    PictureRequest request;
    std::uint64_t generation = 0;     // counts the requests; changed on the keeper's thread only
    QHash<QString, Entry> entries;
    std::deque<QString> queued;       // large pictures, decoded one at a time
    std::optional<QString> decoding;  // the large picture decoded now
    std::atomic<bool> abandon{false}; // ends the decode in progress
    bool ending = false;              // the keeper has gone
    bool decoderStarted = false;
    // Alive while `ending` is false: set under the lock before it goes.
    QObject* receiver = nullptr;
    // Runs on the keeper's thread, through the receiver.
    std::function<void(const QString& path, std::uint64_t generation)> tell;

    // Keeps what was read of `path` and hands it to the next find() when
    // someone waits for it. Called with the lock held.
    void bringIn(const QString& path, const FileState& file, PictureResult result)
    {
        Entry& entry = entries[path];
        entry.kept = Kept{file, std::move(result)};
        entry.stage = Stage::Idle;
        entry.inHand = entry.asked;
        entry.asked = false;
        changed.notify_all();
        if (entry.inHand && receiver) {
            const std::uint64_t broughtFor = generation;
            QMetaObject::invokeMethod(
                receiver, [tell = tell, path, broughtFor] { tell(path, broughtFor); }, Qt::QueuedConnection);
        }
    }

    // Queues a large picture for the thread that decodes them, which starts
    // with the first. Called with the lock held.
    void queueDecode(const QString& path, const std::shared_ptr<Shared>& self)
    {
        entries[path].stage = Stage::Decoding;
        queued.push_back(path);
        if (!decoderStarted) {
            decoderStarted = true;
            std::thread([self] { self->decodeAside(); }).detach();
        }
        changed.notify_all();
    }

    void look(const QString& path, std::uint64_t lookedFor, const std::shared_ptr<Shared>& self);
    void decodeAside();
};

PictureKeeper::PictureKeeper(Looks looks)
    : looks_(looks), shared_(std::make_shared<Shared>()), receiver_(std::make_unique<QObject>())
{
    shared_->receiver = receiver_.get();
    // Runs on this thread, through the receiver, which goes with the keeper:
    // `this` is alive there.
    shared_->tell = [this](const QString& path, std::uint64_t generation) {
        if (generation == shared_->generation && onDecoded)
            onDecoded(path);
    };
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
    s.entries.clear();
    s.queued.clear();
    if (s.decoding) {
        s.decoding.reset();
        s.abandon = true;  // decoded for the old request: of no use now
    }
}

void PictureKeeper::setLooksAwaited(bool awaited)
{
    looksAwaited_ = awaited;
}

std::optional<PictureResult> PictureKeeper::find(const QString& path)
{
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    Shared::Entry& entry = s.entries[path];
    if (entry.inHand) {
        entry.inHand = false;
        return entry.kept->result;
    }
    if (entry.stage != Shared::Stage::Idle) {
        entry.asked = true;
    } else if (looks_ == Looks::Aside) {
        entry.stage = Shared::Stage::Looking;
        entry.asked = true;
        const std::uint64_t generation = s.generation;
        std::thread([shared = shared_, path, generation] { shared->look(path, generation, shared); }).detach();
    } else {
        // Looked at here, without the lock: only this thread starts work for
        // a path and changes the request, so the entry is still idle after.
        const std::optional<Kept> kept = entry.kept;
        PictureRequest now = s.request;
        now.decodeAtMost = DecodeAtOncePixels;
        lock.unlock();
        const FileState file = fileStateOf(path);
        if (kept && kept->file == file)
            return kept->result;
        PictureResult result = loadPicture(path, now);
        lock.lock();
        if (result.status != PictureStatus::Deferred) {
            s.entries[path].kept = Kept{file, result};
            return result;
        }
        s.entries[path].asked = true;
        s.queueDecode(path, shared_);
        return std::nullopt;
    }
    if (!looksAwaited_)
        return std::nullopt;
    const std::uint64_t generation = s.generation;
    s.changed.wait(lock, [&] {
        const auto found = s.entries.constFind(path);
        return s.generation != generation || found == s.entries.cend() || found->stage != Shared::Stage::Looking;
    });
    const auto found = s.entries.find(path);
    if (found == s.entries.end() || !found->inHand)
        return std::nullopt;
    found->inHand = false;
    return found->kept->result;
}

void PictureKeeper::readAhead(const QString& path)
{
    if (!find(path))
        return;
    // Found at once, or awaited: nobody has taken it, so the next find()
    // does, as it would take what a look aside brings in later.
    Shared& s = *shared_;
    const std::lock_guard lock(s.mutex);
    s.entries[path].inHand = true;
}

PictureResult PictureKeeper::wait(const QString& path)
{
    if (std::optional<PictureResult> found = find(path))
        return *found;
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    // What comes in is this call's answer, whatever the file does meanwhile.
    s.changed.wait(lock, [&] {
        const auto found = s.entries.constFind(path);
        return found != s.entries.cend() && found->inHand;
    });
    Shared::Entry& entry = s.entries[path];
    entry.inHand = false;
    return entry.kept->result;
}

void PictureKeeper::forget(const QString& path)
{
    Shared& s = *shared_;
    const std::lock_guard lock(s.mutex);
    const auto found = s.entries.find(path);
    if (found == s.entries.end())
        return;
    found->asked = false;
    const auto queued = std::find(s.queued.begin(), s.queued.end(), path);
    if (queued != s.queued.end()) {
        s.queued.erase(queued);
        found->stage = Shared::Stage::Idle;
    }
}

// One look at a file, on a thread of its own: its state read, then, when it
// is not the file a kept picture was read from, its picture, or for a large
// one its size, which queues the decode. The thread ends with the look.
void PictureKeeper::Shared::look(const QString& path, std::uint64_t lookedFor, const std::shared_ptr<Shared>& self)
{
    const FileState file = fileStateOf(path);
    std::unique_lock lock(mutex);
    if (ending || lookedFor != generation)
        return;
    if (const std::optional<Kept> kept = entries[path].kept; kept && kept->file == file) {
        bringIn(path, kept->file, kept->result);
        return;
    }
    PictureRequest now = request;
    now.decodeAtMost = DecodeAtOncePixels;
    lock.unlock();
    PictureResult result = loadPicture(path, now);
    lock.lock();
    if (ending || lookedFor != generation)
        return;
    if (result.status == PictureStatus::Deferred)
        queueDecode(path, self);
    else
        bringIn(path, file, std::move(result));
}

// The decoding thread's loop: one large picture after another from the
// queue, each decoded without the lock, until the keeper goes.
void PictureKeeper::Shared::decodeAside()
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
        bringIn(path, file, std::move(result));
    }
}

} // namespace tk
