#include "show_fixture.h"
#include "support/gif_file.h"
#include "support/replaced_file.h"
#include "support/stalling_mount.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

using namespace showtest;

namespace {

enum class Scene { Stardust, Picture, Black };

bool hasDrawing(const QImage& drawing)
{
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x)
            if (qAlpha(drawing.pixel(x, y)) != 0)
                return true;
    return false;
}

Scene sceneOf(const tk::Form& f)
{
    const bool picture = !f.picture().isNull();
    const bool stars = hasDrawing(f.drawing());
    EXPECT_FALSE(picture && stars) << "a picture scene has no star field";
    return picture ? Scene::Picture : (stars ? Scene::Stardust : Scene::Black);
}

QString writePicture(const QTemporaryDir& dir, const QString& name, const QImage& image)
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return path;
}

QImage filled(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(w, h, format);
    image.fill(Qt::red);
    return image;
}

// A GIF of 2200 x 1100 pixels, more than the show decodes on its event
// thread: its left 50 columns red, the rest blue.
QString writeLargeGif(const QTemporaryDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    EXPECT_TRUE(testsupport::writeGif(path, 2200, 1100, {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)},
                                      [](int x, int) { return x < 50 ? 1 : 2; }));
    return path;
}

QByteArray bytesOf(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, format, 90));
    return bytes;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Counts the opens of one file as the kernel reports them: tells whether
// the show has begun to read a picture.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(fd_, 0);
        EXPECT_GE(::inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN), 0);
    }
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // The opens reported since the last call.
    int opens() const
    {
        alignas(inotify_event) char buffer[4096];
        int count = 0;
        ssize_t n = 0;
        while ((n = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                count += (event->mask & IN_OPEN) ? 1 : 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int fd_;
};

} // namespace

using BackgroundTest = ShowWindowTest;

TEST_F(BackgroundTest, SlotsAreTakenInTurnAndEmptySlotsGetStardust)
{
    QTemporaryDir dir;
    settings.BackgroundFile[2] = writePicture(dir, QStringLiteral("sky.bmp"), filled(40, 30));
    shell::FrmStar& w = open(100 * 15, 80 * 15);

    const Scene expected[] = {Scene::Stardust, Scene::Stardust, Scene::Picture, Scene::Stardust,
                              Scene::Stardust, Scene::Stardust, Scene::Stardust, Scene::Stardust,
                              Scene::Picture};
    const int slotAfter[] = {1, 2, 3, 4, 5, 0, 1, 2, 3};
    for (int k = 0; k < 9; ++k) {
        w.Scene_Setting();
        EXPECT_EQ(sceneOf(w.form()), expected[k]) << "scene " << k;
        EXPECT_EQ(w.state().BackgroundSlot, slotAfter[k]) << "scene " << k;
    }
    EXPECT_EQ(w.form().picture().size(), QSize(40, 30));  // unscaled
}

TEST_F(BackgroundTest, StardustModeKeepsSlotZeroAndDrawsANewFieldEachScene)
{
    settings.BackgroundMode = QStringLiteral("StarDust");
    QTemporaryDir dir;
    settings.BackgroundFile[0] = writePicture(dir, QStringLiteral("sky.bmp"), filled(8, 8));
    shell::FrmStar& w = open(100 * 15, 80 * 15);

    w.Scene_Setting();
    const QImage first = w.form().drawing();
    w.Scene_Setting();
    EXPECT_EQ(sceneOf(w.form()), Scene::Stardust);
    EXPECT_NE(w.form().drawing(), first);
    EXPECT_EQ(w.state().BackgroundSlot, 0);
}

TEST_F(BackgroundTest, APictureThatCannotBeLoadedGivesOneBlackScene)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("broken.jpg"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is no picture at all");
    }
    settings.BackgroundFile[0] = garbage;
    settings.BackgroundFile[1] = dir.filePath(QStringLiteral("missing.gif"));
    settings.BackgroundFile[2] = writePicture(dir, QStringLiteral("sky.png"), filled(8, 8));
    shell::FrmStar& w = open(100 * 15, 80 * 15);

    w.Scene_Setting();
    EXPECT_EQ(sceneOf(w.form()), Scene::Black);
    EXPECT_EQ(w.state().BackgroundSlot, 1);
    EXPECT_EQ(w.form().ForeColor(), tk::RGB(217, 210, 253));
    w.Scene_Setting();
    EXPECT_EQ(sceneOf(w.form()), Scene::Black);
    w.Scene_Setting();
    EXPECT_EQ(sceneOf(w.form()), Scene::Picture);
    // The next slot is empty: the star field, without the old picture.
    w.Scene_Setting();
    EXPECT_EQ(sceneOf(w.form()), Scene::Stardust);
}

TEST_F(BackgroundTest, APictureLargerThanTheWindowIsKeptOnlyWhereTheWindowShowsIt)
{
    // Unscaled at the top-left corner: the window shows the picture's
    // top-left part, and only that part is kept.
    QImage sky(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < sky.height(); ++y)
        for (int x = 0; x < sky.width(); ++x)
            sky.setPixel(x, y, qRgb(x % 256, y, (x / 256) * 128));
    QTemporaryDir dir;
    settings.BackgroundFile[0] = writePicture(dir, QStringLiteral("sky.bmp"), sky);
    shell::FrmStar& w = open(100 * 15, 80 * 15);
    w.Scene_Setting();
    const QImage& shown = w.form().picture();
    ASSERT_EQ(shown.size(), QSize(100, 80));
    for (const QPoint p : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 79), QPoint(99, 79), QPoint(42, 17)})
        EXPECT_EQ(shown.pixel(p) & 0xFFFFFF, sky.pixel(p) & 0xFFFFFF) << p.x() << "," << p.y();
}

TEST_F(BackgroundTest, ASlotsPictureIsReadAgainWhenItsFileHasChanged)
{
    // A picture replaced by another, and a JPEG read while it was still
    // being copied (the reader makes a picture of what was there, the rest
    // grey): the slot's next turn shows the file as it now stands.
    QImage redOverBlue(100, 80, QImage::Format_RGB32);
    redOverBlue.fill(Qt::blue);
    QPainter(&redOverBlue).fillRect(0, 0, 100, 40, Qt::red);
    const QByteArray jpeg = bytesOf(redOverBlue, "JPG");
    QImage blue(60, 50, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const struct {
        const char* name;
        QByteArray before, after;
        QPoint probe;  // blue only after the change
    } cases[] = {
        {"replaced.bmp", bytesOf(filled(40, 30), "BMP"), bytesOf(blue, "BMP"), QPoint(45, 35)},
        {"copied.jpg", jpeg.first(jpeg.size() * 2 / 3), jpeg, QPoint(50, 70)},
    };
    const auto blueAt = [](const QImage& picture, QPoint p) {
        return picture.rect().contains(p) && qBlue(picture.pixel(p)) > 200 && qRed(picture.pixel(p)) < 60;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeBytes(path, c.before));
        settings.BackgroundFile[0] = path;
        shell::FrmStar& w = open(100 * 15, 80 * 15);
        w.Scene_Setting();
        ASSERT_EQ(sceneOf(w.form()), Scene::Picture);
        ASSERT_FALSE(blueAt(w.form().picture(), c.probe));

        ASSERT_TRUE(writeBytes(path, c.after));
        for (int k = 0; k < 6; ++k)
            w.Scene_Setting();
        ASSERT_EQ(sceneOf(w.form()), Scene::Picture);
        EXPECT_TRUE(blueAt(w.form().picture(), c.probe));
    }
}

TEST_F(BackgroundTest, EachSlotsPictureIsDecodedForTheWindowSize)
{
    QTemporaryDir dir;
    settings.BackgroundFile[0] = writePicture(dir, QStringLiteral("sky.bmp"), filled(300, 200));
    shell::FrmStar& w = open(100 * 15, 80 * 15);
    w.Scene_Setting();
    EXPECT_EQ(w.form().picture().size(), QSize(100, 80));

    // Another window size shows another part: the picture is decoded anew.
    w.form().setSize(50 * 15, 40 * 15);
    for (int k = 0; k < 6; ++k)
        w.Scene_Setting();
    EXPECT_EQ(w.form().picture().size(), QSize(50, 40));
}

TEST_F(BackgroundTest, ALargePictureIsDecodedAsideWhileKeysAreAnswered)
{
    // The tick that starts a constellation returns at once while its large
    // picture is decoded aside; a key meanwhile ends the show.
    QTemporaryDir dir;
    settings.BackgroundFile[0] = writeLargeGif(dir, QStringLiteral("large.gif"));
    shell::FrmStar& w = open(100 * 15, 80 * 15);
    ASSERT_TRUE(scheduler.runNext());
    EXPECT_FALSE(w.TimerN(1).armed()) << "the scene waits for its picture";
    EXPECT_TRUE(w.TimerN(0).armed());
    w.Form_KeyPress('a');
    EXPECT_TRUE(w.ended());

    // Left alone, the show starts the constellation once the picture is in,
    // with the part of it that the window shows.
    shell::FrmStar& again = open(100 * 15, 80 * 15);
    const QDeadlineTimer deadline(60000);
    while (!again.TimerN(1).armed() && !deadline.hasExpired()) {
        ASSERT_TRUE(scheduler.runNext());
        QThread::msleep(1);
    }
    ASSERT_TRUE(again.TimerN(1).armed());
    const QImage& shown = again.form().picture();
    ASSERT_EQ(shown.size(), QSize(100, 80));
    EXPECT_EQ(shown.pixelColor(49, 79), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(50, 0), QColor(Qt::blue));
}

TEST_F(BackgroundTest, TheNextSlotsLargePictureIsReadAheadAfterAnEmptySlotToo)
{
    // While the star field of an empty slot's scene plays, the large picture
    // of the next slot is already being decoded, as after a picture's scene,
    // so that its own scene need not wait for it.
    QTemporaryDir dir;
    settings.BackgroundFile[1] = writeLargeGif(dir, QStringLiteral("large.gif"));
    shell::FrmStar& w = open(100 * 15, 80 * 15);
    const OpenWatch watch(settings.BackgroundFile[1]);
    w.Scene_Setting();
    EXPECT_EQ(sceneOf(w.form()), Scene::Stardust);
    EXPECT_GT(watch.opens(), 0) << "the next slot's picture is read before its scene";
}

TEST_F(BackgroundTest, ALargePictureThatFailsIsShownOnceItsFileIsWhole)
{
    // The slot's large GIF holds only its head at first (its size, no
    // pixels): the show goes on with a black scene, and once the whole
    // picture is in the file the slot's next turn shows it.
    QTemporaryDir dir;
    const QString path = writeLargeGif(dir, QStringLiteral("large.gif"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(testsupport::gifWithoutPixels(whole));
    file.close();
    settings.BackgroundFile[0] = path;
    shell::FrmStar& w = open(100 * 15, 80 * 15);
    ASSERT_TRUE(scheduler.runNext());
    EXPECT_FALSE(w.TimerN(1).armed()) << "the scene waits for the picture decoded aside";
    const QDeadlineTimer deadline(60000);
    while (!w.TimerN(1).armed() && !deadline.hasExpired()) {
        ASSERT_TRUE(scheduler.runNext());
        QThread::msleep(1);
    }
    ASSERT_TRUE(w.TimerN(1).armed()) << "the show goes on without the picture";
    EXPECT_EQ(sceneOf(w.form()), Scene::Black);

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(whole);
    file.close();
    for (int k = 1; k < 6; ++k)
        w.Scene_Setting();
    EXPECT_EQ(sceneOf(w.form()), Scene::Stardust);
    w.Scene_Setting();
    ASSERT_EQ(sceneOf(w.form()), Scene::Picture);
    EXPECT_EQ(w.form().picture().pixelColor(50, 0), QColor(Qt::blue));
}

TEST_F(BackgroundTest, AScenesPictureIsTheOneItWaitedForThoughItsFileKeepsBeingReplaced)
{
    // All six slots on one large GIF that is replaced, again and again, far
    // faster than it is decoded: each scene lays a whole picture as it was
    // read, and the show goes on from scene to scene.
    QTemporaryDir dir;
    QStringList versions;
    for (const QRgb colour : {qRgb(255, 0, 0), qRgb(0, 0, 255)}) {
        versions << dir.filePath(QStringLiteral("sky%1.gif").arg(versions.size()));
        ASSERT_TRUE(testsupport::writeGif(versions.last(), 2200, 1100, {qRgb(0, 0, 0), colour},
                                          [](int, int) { return 1; }));
    }
    const QString path = dir.filePath(QStringLiteral("sky.gif"));
    testsupport::ReplacedFile replaced(path, versions);
    settings.BackgroundFile.fill(path);
    shell::FrmStar& w = open(100 * 15, 80 * 15);

    int scenes = 0;
    const QDeadlineTimer deadline(30000);
    while (scenes < 3 && !deadline.hasExpired()) {
        const bool playing = w.TimerN(1).armed();
        ASSERT_TRUE(scheduler.runNext());
        if (!playing && w.TimerN(1).armed()) {
            ++scenes;
            const QImage& shown = w.form().picture();
            ASSERT_EQ(shown.size(), QSize(100, 80)) << "scene " << scenes;
            const QRgb colour = shown.pixel(0, 0);
            EXPECT_TRUE(colour == qRgb(255, 0, 0) || colour == qRgb(0, 0, 255)) << "scene " << scenes;
            for (const QPoint p : {QPoint(99, 0), QPoint(50, 40), QPoint(99, 79)})
                EXPECT_EQ(shown.pixel(p), colour) << "scene " << scenes;
        } else if (w.TimerN(0).armed()) {
            QThread::msleep(1);  // the scene waits for its picture
        }
    }
    EXPECT_EQ(scenes, 3);
}

TEST_F(BackgroundTest, AKeyEndsTheShowWhileItsBackgroundsFileStopsAnswering)
{
    // All six slots on one picture on a mount that stops answering once the
    // first scene is up, as a network mount whose server has gone: the next
    // scene lays what was read ahead, the one after waits for its look at the
    // file, and meanwhile a key ends the show and the window goes at once.
    QTemporaryDir dir;
    const QString source = writePicture(dir, QStringLiteral("sky.bmp"), filled(40, 30));
    testsupport::StallingMount mount(source);
    if (!mount.whyNot().isEmpty())
        GTEST_SKIP() << mount.whyNot().toStdString();
    settings.BackgroundFile.fill(mount.file());
    shell::FrmStar& w = open(100 * 15, 80 * 15);
    const auto playUntilTheNextStart = [&] {
        while (!w.TimerN(0).armed())
            ASSERT_TRUE(scheduler.runNext());
    };
    ASSERT_TRUE(scheduler.runNext());
    ASSERT_TRUE(w.TimerN(1).armed());
    ASSERT_EQ(sceneOf(w.form()), Scene::Picture);

    w.awaitBackgroundLooks(false);
    mount.stall();
    testsupport::StallWatch watch(mount, 5);
    playUntilTheNextStart();
    ASSERT_TRUE(scheduler.runNext());
    EXPECT_TRUE(w.TimerN(1).armed()) << "the second scene lays the picture read ahead";
    EXPECT_EQ(sceneOf(w.form()), Scene::Picture);
    playUntilTheNextStart();
    for (int k = 0; k < 10; ++k)
        ASSERT_TRUE(scheduler.runNext());
    EXPECT_FALSE(w.TimerN(1).armed()) << "the third scene waits for its look at the file";
    w.Form_KeyPress('a');
    EXPECT_TRUE(w.ended());
    frm.reset();
    EXPECT_FALSE(watch.done()) << "the show waited for the file that stopped answering";
}

TEST(BackgroundPicture, OversizedPicturesAreRefused)
{
    const QSize kWindow(1920, 1080);
    QTemporaryDir dir;
    struct Case { const char* name; QImage image; bool loads; };
    const Case cases[] = {
        {"small.bmp", filled(16, 16), true},
        {"widest.png", filled(16384, 1), true},
        {"too-wide.png", filled(16385, 1), false},
        {"too-high.png", filled(1, 16385), false},
        {"too-many.png", filled(8193, 8193, QImage::Format_Mono), false},
    };
    for (const Case& c : cases) {
        const QString path = writePicture(dir, QString::fromLatin1(c.name), c.image);
        EXPECT_EQ(!shell::loadBackgroundPicture(path, kWindow).isNull(), c.loads) << c.name;
    }
    EXPECT_TRUE(shell::loadBackgroundPicture(dir.filePath(QStringLiteral("none.bmp")), kWindow).isNull());
    EXPECT_TRUE(shell::loadBackgroundPicture(QString(), kWindow).isNull());
}
