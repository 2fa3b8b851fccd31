#include "support/gif_file.h"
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

} // namespace
