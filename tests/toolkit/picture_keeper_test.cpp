#include "support/gif_file.h"
#include "support/stalling_mount.h"
#include "toolkit/picture_keeper.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

tk::PictureRequest windowOf(int width, int height)
{
    tk::PictureRequest request;
    request.clipTo = QRect(0, 0, width, height);
    return request;
}

TEST(PictureKeeper, ALargePictureIsDecodedAsideForTheLatestRequestOnly)
{
    // 2200 x 1100 pixels: more than is decoded at once.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString large = dir.filePath("large.gif");
    ASSERT_TRUE(testsupport::writeGif(large, 2200, 1100, {qRgb(0, 0, 0), qRgb(0, 128, 255)},
                                      [](int, int) { return 1; }));

    tk::PictureKeeper keeper;
    QStringList decoded;
    keeper.onDecoded = [&decoded](const QString& path) { decoded << path; };
    keeper.setRequest(windowOf(300, 200));
    EXPECT_FALSE(keeper.find(large).has_value());
    EXPECT_FALSE(keeper.find(large).has_value());  // still on its way, asked for once

    // Another request while the decode runs: what comes in is decoded for it.
    keeper.setRequest(windowOf(40, 30));
    const tk::PictureResult picture = keeper.wait(large);
    ASSERT_EQ(picture.status, tk::PictureStatus::Loaded);
    EXPECT_EQ(picture.image.size(), QSize(40, 30));
    EXPECT_EQ(picture.image.pixelColor(20, 15), QColor(0, 128, 255));

    // The keeper's thread hears of it through its event loop, once.
    const QDeadlineTimer deadline(60000);
    while (decoded.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(decoded, QStringList{large});
}

TEST(PictureKeeper, AFailedPictureIsToldUntilItsFileChangesAndThenTriedAgain)
{
    // A GIF of 2200 x 1100 pixels, decoded aside. At first the file holds
    // only its head: the header tells the size, no pixels follow.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("sky.gif");
    ASSERT_TRUE(testsupport::writeGif(path, 2200, 1100, {qRgb(0, 0, 0), qRgb(0, 128, 255)},
                                      [](int, int) { return 1; }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const auto write = [&path](const QByteArray& bytes) {
        QFile out(path);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(testsupport::gifWithoutPixels(whole)));

    tk::PictureKeeper keeper;
    keeper.setRequest(windowOf(40, 30));
    EXPECT_FALSE(keeper.find(path).has_value());
    EXPECT_EQ(keeper.wait(path).status, tk::PictureStatus::CannotDecode);
    // Unchanged, the file is not decoded again: the failure is told at once.
    const std::optional<tk::PictureResult> again = keeper.find(path);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->status, tk::PictureStatus::CannotDecode);

    // The whole picture under the same name: it is decoded and kept.
    ASSERT_TRUE(write(whole));
    const tk::PictureResult picture = keeper.wait(path);
    ASSERT_EQ(picture.status, tk::PictureStatus::Loaded);
    EXPECT_EQ(picture.image.pixelColor(20, 15), QColor(0, 128, 255));
    ASSERT_TRUE(keeper.find(path).has_value());
    EXPECT_EQ(keeper.find(path)->status, tk::PictureStatus::Loaded);
}

TEST(PictureKeeper, AKeptPictureIsReadAgainOnlyOnceItsFileHasChanged)
{
    // Each time a picture is asked for its file is looked at: where it is
    // asked for, which answers at once, or aside, where the first ask only
    // starts the look and what it brings in is waited for.
    for (const auto looks : {tk::PictureKeeper::Looks::AtOnce, tk::PictureKeeper::Looks::Aside}) {
        SCOPED_TRACE(looks == tk::PictureKeeper::Looks::AtOnce ? "at once" : "aside");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath("sky.bmp");
        const auto save = [&path](QColor colour, int width) {
            QImage image(width, 30, QImage::Format_RGB32);
            image.fill(colour);
            return image.save(path, "BMP");
        };
        tk::PictureKeeper keeper(looks);
        const auto ask = [&] {
            std::optional<tk::PictureResult> found = keeper.find(path);
            EXPECT_EQ(found.has_value(), looks == tk::PictureKeeper::Looks::AtOnce);
            return found ? *found : keeper.wait(path);
        };
        ASSERT_TRUE(save(Qt::red, 40));
        keeper.setRequest(windowOf(100, 80));
        const tk::PictureResult first = ask();
        ASSERT_EQ(first.status, tk::PictureStatus::Loaded);

        // Unchanged, the file is not read again: the very picture kept is told.
        EXPECT_EQ(ask().image.cacheKey(), first.image.cacheKey());

        // Replaced by another picture, then gone: each is read as it now stands.
        ASSERT_TRUE(save(Qt::blue, 50));
        const tk::PictureResult replaced = ask();
        ASSERT_EQ(replaced.status, tk::PictureStatus::Loaded);
        EXPECT_EQ(replaced.image.size(), QSize(50, 30));
        EXPECT_EQ(replaced.image.pixelColor(0, 0), QColor(Qt::blue));
        ASSERT_TRUE(QFile::remove(path));
        EXPECT_EQ(ask().status, tk::PictureStatus::NotAPicture);
    }
}

TEST(PictureKeeper, APictureNobodyWaitsForIsNotDecoded)
{
    // Three pictures decoded aside, one at a time: the second is forgotten
    // while the first is decoded, so the third comes right after the first.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList paths;
    for (const char* name : {"a.gif", "b.gif", "c.gif"}) {
        paths << dir.filePath(name);
        ASSERT_TRUE(testsupport::writeGif(paths.last(), 2200, 1100, {qRgb(0, 0, 0), qRgb(0, 128, 255)},
                                          [](int, int) { return 1; }));
    }
    tk::PictureKeeper keeper;
    QStringList decoded;
    keeper.onDecoded = [&decoded](const QString& path) { decoded << path; };
    keeper.setRequest(windowOf(40, 30));
    EXPECT_FALSE(keeper.find(paths[0]).has_value());
    EXPECT_FALSE(keeper.find(paths[1]).has_value());
    keeper.forget(paths[1]);
    EXPECT_FALSE(keeper.find(paths[2]).has_value());
    EXPECT_EQ(keeper.wait(paths[2]).status, tk::PictureStatus::Loaded);
    QCoreApplication::processEvents();
    EXPECT_EQ(decoded, (QStringList{paths[0], paths[2]}));

    // Asked for again, the forgotten one is decoded then.
    EXPECT_FALSE(keeper.find(paths[1]).has_value());
    EXPECT_EQ(keeper.wait(paths[1]).status, tk::PictureStatus::Loaded);
}

TEST(PictureKeeper, AFileThatStopsAnsweringHoldsUpNeitherTheAskerNorTheOtherPictures)
{
    // One picture on a mount that has stopped answering, one on a disk that
    // answers: the keeper answers at once, the other picture comes, and the
    // keeper goes while the look at the stalled file still waits.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString near = dir.filePath("near.bmp");
    const QString source = dir.filePath("far.bmp");
    ASSERT_TRUE(image.save(near, "BMP") && image.save(source, "BMP"));
    testsupport::StallingMount mount(source);
    if (!mount.whyNot().isEmpty())
        GTEST_SKIP() << mount.whyNot().toStdString();
    mount.stall();

    testsupport::StallWatch watch(mount, 5);
    {
        tk::PictureKeeper keeper(tk::PictureKeeper::Looks::Aside);
        keeper.setRequest(windowOf(100, 80));
        EXPECT_FALSE(keeper.find(mount.file()).has_value());
        EXPECT_FALSE(keeper.find(mount.file()).has_value());
        EXPECT_EQ(keeper.wait(near).status, tk::PictureStatus::Loaded);
        EXPECT_FALSE(keeper.find(mount.file()).has_value());
    }
    EXPECT_FALSE(watch.done()) << "the keeper waited for the file that stopped answering";
}

} // namespace
