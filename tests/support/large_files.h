#pragma once

// Helpers for tests of inputs far larger than any the program writes itself.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace testsupport {

// Writes `head` and extends the file with zero bytes to `size` bytes without
// writing them: a sparse file, which takes no room on the disk.
inline bool writeSparseFile(const QString& path, const QByteArray& head, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(size);
}

// Lets this process map at most `extra` bytes more than it maps now, so that
// reading a whole large file fails at once instead of taking all the memory.
// For the child of a death test: the limit holds until the process ends.
inline bool limitMemoryGrowth(qint64 extra)
{
    FILE* status = std::fopen("/proc/self/statm", "r");
    if (!status)
        return false;
    unsigned long pages = 0;
    const bool read = std::fscanf(status, "%lu", &pages) == 1;
    std::fclose(status);
    if (!read)
        return false;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + static_cast<rlim_t>(extra);
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace testsupport
