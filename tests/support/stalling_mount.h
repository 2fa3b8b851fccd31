#pragma once

// A picture on a mount that stops answering on demand (tests/e2e/
// stalling_fs.cpp, a FUSE file system), as on a network mount whose server
// has gone, and a watch that tells a test that waited for it from one that
// hangs.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/mount.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace testsupport {

class StallingMount {
public:
    // Mounts the file system over a fresh folder, serving the file `source`
    // under its own name. The file answers until stall().
    explicit StallingMount(const QString& source)
    {
        const QString helper = QStringLiteral(VELMORA_STALLING_FS);
        if (helper.isEmpty()) {
            whyNot_ = QStringLiteral("the stalling file system was not built (no libfuse3-dev)");
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            whyNot_ = QStringLiteral("this machine has no usable /dev/fuse");
            return;
        }
        mountPoint_ = dir_.filePath(QStringLiteral("mount"));
        marker_ = dir_.filePath(QStringLiteral("stalled"));
        file_ = mountPoint_ + QLatin1Char('/') + QFileInfo(source).fileName();
        if (!dir_.isValid() || !QDir().mkpath(mountPoint_)) {
            whyNot_ = QStringLiteral("no folder to mount on");
            return;
        }
        helper_.setProcessChannelMode(QProcess::MergedChannels);
        helper_.start(helper, {mountPoint_, source, marker_});
        if (!helper_.waitForStarted(10000)) {
            whyNot_ = QStringLiteral("the stalling file system did not start");
            return;
        }
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            struct statfs info {};
            if (::statfs(QFile::encodeName(mountPoint_).constData(), &info) == 0 && info.f_type == FuseMagic) {
                return;
            }
            if (helper_.waitForFinished(20))
                break;
        }
        helper_.waitForFinished(1000);
        whyNot_ = QStringLiteral("this machine cannot mount FUSE: ")
            + QString::fromLocal8Bit(helper_.readAll()).trimmed();
    }

    // Lets every waiting look go on, then ends the file system and takes the
    // mount away, whatever the test did.
    ~StallingMount()
    {
        release();
        if (helper_.state() != QProcess::NotRunning) {
            helper_.terminate();
            if (!helper_.waitForFinished(5000)) {
                helper_.kill();
                helper_.waitForFinished(5000);
            }
        }
        if (!mountPoint_.isEmpty())
            ::umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
    }

    StallingMount(const StallingMount&) = delete;
    StallingMount& operator=(const StallingMount&) = delete;

    // Empty once mounted; otherwise why it is not.
    const QString& whyNot() const { return whyNot_; }
    // The served picture, in the mount.
    const QString& file() const { return file_; }

    // From now on each look at the file waits.
    void stall()
    {
        QFile marker(marker_);
        marker.open(QIODevice::WriteOnly);
    }

    // The file answers again, and what waited goes on.
    void release() const
    {
        if (!marker_.isEmpty())
            QFile::remove(marker_);
    }

private:
    static constexpr long FuseMagic = 0x65735546;

    QTemporaryDir dir_;
    QString mountPoint_;
    QString marker_;
    QString file_;
    QProcess helper_;
    QString whyNot_;
};

// Releases the mount when the test's thread has not come past the watched
// steps within `seconds`: a test whose thread waits for the stalled file then
// goes on and fails instead of hanging.
class StallWatch {
public:
    StallWatch(const StallingMount& mount, int seconds)
        : thread_([this, &mount, seconds] {
              std::unique_lock lock(mutex_);
              if (!cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                  fired_ = true;
                  mount.release();
              }
          })
    {
    }
    ~StallWatch() { done(); }
    StallWatch(const StallWatch&) = delete;
    StallWatch& operator=(const StallWatch&) = delete;

    // Ends the watch; true when it had to release the mount.
    bool done()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        cv_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return fired_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool done_ = false;
    std::atomic<bool> fired_{false};
    std::thread thread_;  // last: it uses the members above
};

} // namespace testsupport
