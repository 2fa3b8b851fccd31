#pragma once

// A file that is replaced again and again while a test runs, as a picture
// that is being copied or saved over and over: each version in turn is
// renamed over the path (a reader of the file it opened reads that one
// whole), until stop() leaves the last version in place.

#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <thread>

#include <stdio.h>
#include <unistd.h>

namespace testsupport {

class ReplacedFile {
public:
    // Starts at once with the first version, then one replacement about every
    // `everyMs` milliseconds.
    ReplacedFile(const QString& path, const QStringList& versions, int everyMs = 1)
        : path_(QFile::encodeName(path)), spare_(QFile::encodeName(path + QStringLiteral(".next")))
    {
        for (const QString& version : versions)
            versions_ << QFile::encodeName(version);
        replaceBy(0);
        thread_ = std::thread([this, everyMs] {
            for (int k = 1; !stopping_; ++k) {
                replaceBy(k % versions_.size());
                std::this_thread::sleep_for(std::chrono::milliseconds(everyMs));
            }
        });
    }
    ~ReplacedFile() { stop(); }
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;

    // No more replacements; the file is the last version from now on.
    void stop()
    {
        if (!thread_.joinable())
            return;
        stopping_ = true;
        thread_.join();
        replaceBy(versions_.size() - 1);
    }

private:
    void replaceBy(qsizetype version)
    {
        ::unlink(spare_.constData());
        if (::link(versions_.at(version).constData(), spare_.constData()) == 0)
            ::rename(spare_.constData(), path_.constData());
    }

    QByteArray path_;
    QByteArray spare_;
    QList<QByteArray> versions_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace testsupport
