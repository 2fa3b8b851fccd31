// Loading the user's pictures from names that may change under the program.
#include "toolkit/file_names.h"
#include "toolkit/picture_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

QByteArray bytesOf(const QString& path)
{
    return tk::bytesFromText(path);
}

TEST(PictureFile, ANameThatTurnsIntoANamedPipeFailsAtOnce)
{
    // The name is a plain file when it is looked at and a named pipe, which
    // would wait for a writer, when it is opened: a second thread swaps the
    // two under the name as fast as it can while pictures are loaded from it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray plain = bytesOf(dir.filePath(QStringLiteral("plain")));
    const QByteArray pipe = bytesOf(dir.filePath(QStringLiteral("pipe")));
    const QString path = dir.filePath(QStringLiteral("sky.gif"));
    const QByteArray name = bytesOf(path);
    {
        QFile file(QString::fromUtf8(plain));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture");
    }
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    // Either of them under the name in one step: a link to it moved there.
    const auto put = [&name, &dir](const QByteArray& target) {
        const QByteArray link = bytesOf(dir.filePath(QStringLiteral("link")));
        return ::link(target.constData(), link.constData()) == 0 && ::rename(link.constData(), name.constData()) == 0;
    };
    ASSERT_TRUE(put(pipe));
    EXPECT_EQ(tk::loadPicture(path).status, tk::PictureStatus::NotAPicture);  // a pipe from the start

    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::atomic<int> loads{0};
    std::atomic<int> pictures{0};
    std::thread swapper([&] {
        while (!stop)
            if (!put(plain) || !put(pipe))
                break;
        put(plain);
    });
    std::thread loader([&] {
        while (!stop) {
            if (tk::loadPicture(path).status != tk::PictureStatus::NotAPicture)
                ++pictures;
            ++loads;
        }
        done = true;
    });

    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 2000 && loads < 20000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    stop = true;
    swapper.join();
    // The load in progress ends at once; five seconds without its end mean
    // that it waits on the pipe.
    timer.restart();
    while (!done && timer.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool stuck = !done;
    if (stuck) {
        // Lets the waiting open go: a writer comes and goes.
        const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
    }
    loader.join();
    EXPECT_FALSE(stuck) << "a load waited on the named pipe";
    EXPECT_GT(loads, 0);
    EXPECT_EQ(pictures, 0);
}

} // namespace
