// The background-picture panel and its file chooser.
#include "dialog_fixture.h"
#include "shell/frm_star.h"
#include "support/gif_file.h"
#include "support/replaced_file.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QRadioButton>

#include <fcntl.h>
#include <unistd.h>

using namespace dialogtest;
using settings_dialog::frmProp;

namespace {

QString savePicture(const QString& path, QColor color)
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(color);
    EXPECT_TRUE(image.save(path, path.endsWith(".JPG", Qt::CaseInsensitive) ? "JPG" : "BMP")) << path.toStdString();
    return path;
}

// Qt writes no GIF: a one-pixel green GIF, byte by byte.
QString saveGreenGif(const QString& path)
{
    static const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\xff\x00\x00\x00\x00"
                              ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(gif, sizeof gif - 1);
    return path;
}

// A file that holds `bytes` and nothing else.
void saveBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A JPEG whose header claims 20000 x 20000 pixels: a small picture with the
// size fields of its frame header rewritten.
void saveHugeJpegHeader(const QString& path)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "JPG"));
    }
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    for (qsizetype field : {sof + 5, sof + 7}) {  // height, then width
        bytes[field] = static_cast<char>(20000 >> 8);
        bytes[field + 1] = static_cast<char>(20000 & 0xFF);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A 32-bit photo of 8000 x 4500 pixels (36 megapixels), as a camera takes
// it: coloured blocks of 500 x 500 pixels, so that a decoded pixel can be
// told from its neighbours'.
QColor blockColour(int x, int y)
{
    const int bx = x / 500;
    const int by = y / 500;
    return QColor((bx * 40) % 256, (by * 60) % 256, ((bx + by) * 25) % 256);
}

void savePhoto(const QString& path)
{
    QImage photo(8000, 4500, QImage::Format_RGB32);
    QPainter painter(&photo);
    for (int y = 0; y < photo.height(); y += 500)
        for (int x = 0; x < photo.width(); x += 500)
            painter.fillRect(x, y, 500, 500, blockColour(x, y));
    painter.end();
    ASSERT_TRUE(photo.save(path, "JPG", 80));
}

// A real BMP of 20000 x 14000 pixels at one bit a pixel (35 MB).
void saveHugeBmp(const QString& path)
{
    QImage huge(20000, 14000, QImage::Format_Mono);
    huge.fill(0);
    ASSERT_TRUE(huge.save(path, "BMP"));
}

// What the preview says in place of its picture, or "" when it says nothing.
QString previewSays(const frmProp& d)
{
    return d.PreviewMessage->isVisible() ? d.PreviewMessage->text() : QString();
}

void select(settings_dialog::FileListBox* files, const QString& name)
{
    const auto found = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    files->setCurrentItem(found.first());
}

} // namespace

class ChooserTest : public DialogTest {
protected:
    void SetUp() override
    {
        pictures = dir.filePath("pics");
        ASSERT_TRUE(QDir().mkpath(pictures));
        red = savePicture(pictures + "/red.bmp", Qt::red);
        green = saveGreenGif(pictures + "/green.gif");
    }

    // Opens the dialog in picture mode with the panel open and the chooser
    // on slot `slot`, in the pictures folder.
    frmProp& openChooser(int slot)
    {
        auto& d = open();
        d.show();
        d.Option5[7]->click();
        d.Command8->click();
        d.Image2_DblClick(slot);
        d.Dir1->setPath(pictures);
        return d;
    }

    QString pictures;
    QString red;
    QString green;
};

TEST_F(ChooserTest, PanelsTakeTurns)
{
    auto& d = open();
    d.show();
    d.Option5[7]->click();
    d.Command8->click();
    EXPECT_TRUE(d.Frame17->isVisible());
    EXPECT_FALSE(d.Frame18->isVisible());
    EXPECT_FALSE(d.Frame1->isEnabled());
    EXPECT_FALSE(d.Frame2->isEnabled());
    EXPECT_TRUE(d.Frame19->isEnabled());

    d.Image2_DblClick(6);  // the preview opens nothing
    EXPECT_FALSE(d.Frame18->isVisible());

    d.Image2_DblClick(4);
    EXPECT_EQ(d.EditSlot, 4);
    EXPECT_TRUE(d.Frame18->isVisible());
    EXPECT_FALSE(d.Frame19->isEnabled());
    EXPECT_FALSE(d.Command4->isEnabled());

    d.Command9->click();
    EXPECT_FALSE(d.Frame18->isVisible());
    EXPECT_TRUE(d.Frame19->isEnabled());

    d.Command5->click();
    EXPECT_FALSE(d.Frame17->isVisible());
    EXPECT_TRUE(d.Frame1->isEnabled());
    EXPECT_TRUE(d.Command1[0]->isEnabled());
}

TEST_F(ChooserTest, FileListOffersTheThreePatternsWhateverTheirCase)
{
    savePicture(pictures + "/upper.JPG", Qt::blue);
    savePicture(pictures + "/photo.jpeg", Qt::blue);
    savePicture(pictures + "/shot.png", Qt::blue);
    savePicture(pictures + "/.hidden.jpg", Qt::blue);
    ASSERT_TRUE(QDir().mkpath(pictures + "/folder.gif"));
    auto& d = openChooser(0);
    EXPECT_EQ(d.File1->fileNames(), (QStringList{"green.gif", "red.bmp", "upper.JPG"}));
    EXPECT_TRUE(d.Dir1->subfolders().contains("folder.gif"));
}

TEST_F(ChooserTest, ChooserOkEditsTheSlotAndPanelOkCommitsIt)
{
    auto& d = openChooser(2);
    select(d.File1, "red.bmp");
    EXPECT_TRUE(d.Image2[6]->hasPicture());  // the preview
    d.Command6->click();

    EXPECT_FALSE(d.Frame18->isVisible());
    EXPECT_TRUE(d.Image2[2]->hasPicture());
    EXPECT_EQ(d.Image2[2]->toolTip(), red);
    EXPECT_EQ(d.lbl_File_Name[2]->text(), "red.bmp");
    EXPECT_EQ(d.WorkFile[2], red);
    EXPECT_EQ(d.SavedFile[2], "");

    // Panel Cancel keeps the edit on screen but commits nothing...
    d.Command5->click();
    EXPECT_EQ(d.SavedFile[2], "");
    EXPECT_EQ(d.WorkFile[2], red);
    EXPECT_TRUE(d.Image2[2]->hasPicture());
    // ...and the next panel OK commits it.
    d.Command8->click();
    d.Command4->click();
    EXPECT_EQ(d.SavedFile[2], red);

    d.Command1[0]->click();
    EXPECT_TRUE(settingsContent().endsWith(("\t\t" + red + "\t\t\t\r\n").toUtf8()));
}

TEST_F(ChooserTest, ClearEmptiesTheSlotAndCancelLeavesIt)
{
    QStringList file = initialLines();
    file[12] = red;
    writeSettings(file);
    auto& d = open();
    d.show();
    d.Command8->click();

    d.Image2_DblClick(1);
    d.Dir1->setPath(pictures);
    select(d.File1, "green.gif");
    d.Command9->click();  // chooser Cancel: slot 1 unchanged
    EXPECT_EQ(d.WorkFile[1], red);
    EXPECT_EQ(d.lbl_File_Name[1]->text(), "red.bmp");
    const QImage preview = d.Image2[6]->picture();
    EXPECT_FALSE(preview.isNull());

    d.Image2_DblClick(3);
    EXPECT_EQ(d.Image2[6]->picture(), preview);  // the preview is kept
    d.Command7->click();
    EXPECT_FALSE(d.Image2[3]->hasPicture());
    EXPECT_EQ(d.Image2[3]->toolTip(), "");
    EXPECT_EQ(d.lbl_File_Name[3]->text(), "");
    EXPECT_EQ(d.WorkFile[3], "");
    EXPECT_EQ(d.WorkFile[1], red);

    d.Command4->click();
    EXPECT_EQ(d.SavedFile, (std::array<QString, 6>{red, red, red, "", red, red}));
}

TEST_F(ChooserTest, ChooserOkWithoutASelectedFileKeepsTheSlot)
{
    auto& d = openChooser(0);
    ASSERT_TRUE(d.File1->fileName().isEmpty());
    d.Command6->click();
    EXPECT_FALSE(d.Frame18->isVisible());
    EXPECT_EQ(d.WorkFile[0], "");
    EXPECT_EQ(d.Image2[0]->toolTip(), "");
}

TEST_F(ChooserTest, DriveAndFolderListsFollowOneAnother)
{
    auto& d = openChooser(0);
    ASSERT_GT(d.Drive1->count(), 0);
    const QString root = d.Drive1->itemText(0);
    d.Drive1->setCurrentIndex(0);
    d.Drive1_Change();
    EXPECT_EQ(d.Dir1->path(), QDir::cleanPath(root));
    EXPECT_EQ(d.File1->path(), d.Dir1->path());

    // A folder that cannot be read lists nothing and ends nothing.
    d.Dir1->setPath(dir.filePath("no/such/folder"));
    EXPECT_TRUE(d.Dir1->subfolders().isEmpty());
    EXPECT_EQ(d.File1->count(), 0);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(ChooserTest, FileInTheRootFolderGetsTwoSeparators)
{
    auto& d = openChooser(0);
    d.Dir1->setPath("/");
    EXPECT_EQ(d.File1->path(), "/");
    d.File1->addItem("sky.jpg");  // stands for a picture file in the root folder
    d.File1->setCurrentRow(d.File1->count() - 1);
    EXPECT_EQ(d.chosenPath(), "//sky.jpg");
    d.Command6->click();
    EXPECT_EQ(d.WorkFile[0], "//sky.jpg");
    EXPECT_EQ(d.lbl_File_Name[0]->text(), "sky.jpg");
}

TEST_F(ChooserTest, PictureThatCannotBeLoadedKeepsThePreviewButStillFillsTheSlot)
{
    saveBytes(pictures + "/broken.jpg", "not a picture");
    auto& d = openChooser(5);
    select(d.File1, "green.gif");
    const QImage shown = d.Image2[6]->picture();
    select(d.File1, "broken.jpg");
    EXPECT_EQ(d.Image2[6]->picture(), shown);
    EXPECT_TRUE(messages.isEmpty());
    d.Command6->click();
    EXPECT_FALSE(d.Image2[5]->hasPicture());
    EXPECT_EQ(d.WorkFile[5], pictures + "/broken.jpg");
    EXPECT_EQ(d.lbl_File_Name[5]->text(), "broken.jpg");
}

TEST_F(ChooserTest, PictureTooLargeToDecodeIsRefusedInThePreview)
{
    saveHugeJpegHeader(pictures + "/huge.jpg");
    auto& d = openChooser(0);
    select(d.File1, "red.bmp");
    const QImage shown = d.Image2[6]->picture();
    select(d.File1, "huge.jpg");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(previewSays(d).startsWith(QStringLiteral("この画像は大きすぎるため読み込めません。\n")));
    EXPECT_TRUE(previewSays(d).contains("huge.jpg"));
    EXPECT_EQ(d.Image2[6]->picture(), shown);
    // The words fit the preview.
    const QStringList lines = d.PreviewMessage->shownLines();
    EXPECT_LE(lines.size() * d.PreviewMessage->linePitch(), d.PreviewMessage->height());
    d.Command6->click();
    EXPECT_FALSE(d.Image2[0]->hasPicture());
}

TEST_F(ChooserTest, TheArrowKeysWalkThroughBadPicturesWithoutABox)
{
    saveHugeJpegHeader(pictures + "/huge.jpg");
    saveBytes(pictures + "/broken.gif", "GIF89a, but nothing more");
    saveBytes(pictures + "/notes.bmp", "no picture at all");
    auto& d = openChooser(0);
    ASSERT_EQ(d.File1->fileNames(), (QStringList{"broken.gif", "green.gif", "huge.jpg", "notes.bmp", "red.bmp"}));

    const struct {
        const char* says;  // the start of what the preview says, or ""
        QRgb shows;        // the colour of the picture kept in the preview
    } steps[] = {
        {"この画像は読み込めませんでした。", 0},
        {"", qRgb(0, 255, 0)},
        {"この画像は大きすぎるため読み込めません。", qRgb(0, 255, 0)},
        {"", qRgb(0, 255, 0)},  // no picture at all: nothing to say
        {"", qRgb(255, 0, 0)},
    };
    d.File1->setFocus();
    d.File1->setCurrentRow(0);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        if (i > 0) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(d.File1, &down);
        }
        SCOPED_TRACE(d.File1->fileName().toStdString());
        EXPECT_EQ(d.File1->currentRow(), static_cast<int>(i));
        EXPECT_EQ(previewSays(d).section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(steps[i].says));
        if (steps[i].shows) {
            EXPECT_EQ(d.Image2[6]->picture().pixel(0, 0), steps[i].shows);
        }
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ChooserTest, TheArrowKeysMoveOnWhileALargePreviewIsMadeAside)
{
    // Pictures of more pixels than the dialog decodes at once: stepping onto
    // one moves the selection at once and leaves the preview empty until the
    // picture is in; a picture that comes in after the selection has moved
    // on is not shown.
    const std::vector<QRgb> palette{qRgb(0, 0, 255), qRgb(255, 255, 0)};
    ASSERT_TRUE(testsupport::writeGif(pictures + "/a_blue.gif", 2400, 1200, palette, [](int, int) { return 0; }));
    ASSERT_TRUE(testsupport::writeGif(pictures + "/b_yellow.gif", 2400, 1200, palette, [](int, int) { return 1; }));
    saveBytes(pictures + "/c_notes.gif", "no picture at all");
    auto& d = openChooser(0);
    ASSERT_EQ(d.File1->fileNames(), (QStringList{"a_blue.gif", "b_yellow.gif", "c_notes.gif", "green.gif", "red.bmp"}));
    const auto shows = [&d] {
        const QImage& picture = d.Image2[6]->picture();
        return picture.isNull() ? QRgb(0) : picture.pixel(picture.width() / 2, picture.height() / 2);
    };
    const auto up = [&d] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
        QApplication::sendEvent(d.File1, &key);
    };
    d.File1->setFocus();
    d.File1->setCurrentRow(3);
    EXPECT_EQ(shows(), qRgb(0, 255, 0));
    up();  // no picture at all: the preview keeps the green one
    EXPECT_EQ(d.File1->fileName(), "c_notes.gif");
    EXPECT_EQ(shows(), qRgb(0, 255, 0));

    for (const char* name : {"b_yellow.gif", "a_blue.gif"}) {
        up();
        EXPECT_EQ(d.File1->fileName(), name);
        EXPECT_FALSE(d.Image2[6]->hasPicture());
        EXPECT_EQ(previewSays(d), "");
    }
    // The yellow picture, asked for first, comes in first, while the blue
    // one is selected.
    bool yellowShown = false;
    EXPECT_TRUE(processEventsUntil([&] {
        yellowShown = yellowShown || shows() == qRgb(255, 255, 0);
        return shows() == qRgb(0, 0, 255);
    }));
    EXPECT_FALSE(yellowShown);
    EXPECT_EQ(d.File1->fileName(), "a_blue.gif");
    EXPECT_EQ(d.Image2[6]->picture().size(), d.Image2[6]->contentsRect().size());

    // Made once, a preview is shown at once when its file is selected again.
    d.File1->setCurrentRow(3);
    d.File1->setCurrentRow(0);
    EXPECT_EQ(shows(), qRgb(0, 0, 255));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ChooserTest, ThePreviewOfTheFileStoppedOnComesBeforeThoseSteppedOver)
{
    // Five pictures decoded aside, stepped over one after another with the
    // arrow keys: of those stepped over, only the one under way is decoded
    // (there is one at a time), and the last one comes right after it.
    const std::vector<QRgb> palette{qRgb(0, 0, 255), qRgb(255, 255, 0)};
    for (const char* name : {"a.gif", "b.gif", "c.gif", "d.gif", "e.gif"})
        ASSERT_TRUE(testsupport::writeGif(pictures + "/" + name, 2400, 1200, palette, [](int, int) { return 1; }));
    auto& d = openChooser(0);
    d.File1->setFocus();
    d.File1->setCurrentRow(0);
    for (int step = 0; step < 4; ++step) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(d.File1, &down);
    }
    ASSERT_EQ(d.File1->fileName(), "e.gif");
    EXPECT_TRUE(processEventsUntil([&d] { return d.Image2[6]->hasPicture(); }));
    // Stepped onto again, a picture decoded then is shown at once.
    QStringList decoded;
    for (const int stepped : {0, 1, 2, 3}) {
        d.File1->setCurrentRow(stepped);
        if (d.Image2[6]->hasPicture())
            decoded << d.File1->fileName();
    }
    EXPECT_LE(decoded.size(), 1) << decoded.join(", ").toStdString();

    // OK makes the slot's thumbnail aside too: the dialog answers at once
    // and the thumbnail follows.
    d.File1->setCurrentRow(4);
    d.Command6->click();
    EXPECT_EQ(d.WorkFile[0], pictures + "/e.gif");
    EXPECT_FALSE(d.Image2[0]->hasPicture());
    EXPECT_TRUE(processEventsUntil([&d] { return d.Image2[0]->hasPicture(); }));
    EXPECT_EQ(d.Image2[0]->picture().pixel(10, 10), qRgb(255, 255, 0));
}

TEST_F(ChooserTest, APreviewAndAThumbnailShowTheirFileAsItStandsOnceItSettles)
{
    // A large picture replaced again and again while its preview, or its
    // thumbnail, is made aside (a file still being saved): what was made is
    // shown, and once the file settles, the picture as it then stands,
    // without stepping away and back.
    const std::vector<QRgb> palette{qRgb(0, 0, 255), qRgb(255, 255, 0)};
    const QString blue = dir.filePath("blue.gif");
    const QString yellow = dir.filePath("yellow.gif");
    ASSERT_TRUE(testsupport::writeGif(blue, 2400, 1200, palette, [](int, int) { return 0; }));
    ASSERT_TRUE(testsupport::writeGif(yellow, 2400, 1200, palette, [](int, int) { return 1; }));
    for (const bool thumbnail : {false, true}) {
        SCOPED_TRACE(thumbnail ? "thumbnail" : "preview");
        testsupport::ReplacedFile replaced(pictures + "/sky.gif", {blue, yellow});
        auto& d = openChooser(0);
        select(d.File1, "sky.gif");
        if (thumbnail)
            d.Command6->click();
        const settings_dialog::PictureBox* box = thumbnail ? d.Image2[0] : d.Image2[6];
        const QDeadlineTimer saving(300);
        while (!saving.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        replaced.stop();  // yellow from now on
        EXPECT_TRUE(processEventsUntil([box] {
            const QImage& picture = box->picture();
            return !picture.isNull() && picture.pixel(picture.width() / 2, picture.height() / 2) == qRgb(255, 255, 0);
        }));
    }
}

TEST_F(ChooserTest, APictureSavedOverAfterItIsShownIsShownAgain)
{
    // The file shown in the preview, or in a slot's thumbnail, is saved
    // over by another picture later: the new one is shown, without stepping
    // away and back.
    for (const bool thumbnail : {false, true}) {
        SCOPED_TRACE(thumbnail ? "thumbnail" : "preview");
        savePicture(red, Qt::red);
        auto& d = openChooser(0);
        select(d.File1, "red.bmp");
        if (thumbnail)
            d.Command6->click();
        const settings_dialog::PictureBox* box = thumbnail ? d.Image2[0] : d.Image2[6];
        const auto shows = [box](QRgb colour) {
            const QImage& picture = box->picture();
            return !picture.isNull() && picture.pixel(picture.width() / 2, picture.height() / 2) == colour;
        };
        ASSERT_TRUE(shows(qRgb(255, 0, 0)));
        savePicture(red, Qt::blue);
        EXPECT_TRUE(processEventsUntil([&shows] { return shows(qRgb(0, 0, 255)); }));
    }
}

TEST_F(ChooserTest, APictureTheChooserShowsIsShownByTheShow)
{
    // The chooser and the show load pictures by one rule: the thumbnail
    // appears exactly when the show can show the picture. A picture the
    // preview cannot show is told in its place, a too large one however its
    // size came to light; a file that is no picture at all is passed over.
    savePhoto(pictures + "/photo.jpg");
    saveHugeBmp(pictures + "/huge.bmp");
    saveHugeJpegHeader(pictures + "/lying.jpg");
    saveBytes(pictures + "/broken.gif", "GIF89a, but nothing more");

    const struct {
        const char* name;
        bool shown;
        const char* message;  // what the preview says, or nullptr
    } cases[] = {
        {"red.bmp", true, nullptr},
        {"photo.jpg", true, nullptr},
        {"huge.bmp", false, "（20000 × 14000 ピクセル）"},
        {"lying.jpg", false, "（20000 × 20000 ピクセル）"},
        {"broken.gif", false, "この画像は読み込めませんでした。"},
    };
    const QSize window(1920, 1080);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        auto& d = openChooser(0);
        select(d.File1, c.name);
        if (c.shown)  // the photo's preview is made aside
            processEventsUntil([&d] { return d.Image2[6]->hasPicture(); });
        const QString says = previewSays(d);
        if (c.message) {
            EXPECT_TRUE(says.contains(c.name)) << says.toStdString();
            EXPECT_TRUE(says.contains(QString::fromUtf8(c.message))) << says.toStdString();
        } else {
            EXPECT_TRUE(says.isEmpty()) << says.toStdString();
        }
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(d.Image2[6]->hasPicture(), c.shown);
        d.Command6->click();
        if (c.shown)  // so is the photo's thumbnail
            processEventsUntil([&d] { return d.Image2[0]->hasPicture(); });
        EXPECT_EQ(d.Image2[0]->hasPicture(), c.shown);
        const QImage shown = shell::loadBackgroundPicture(d.WorkFile[0], window);
        EXPECT_EQ(!shown.isNull(), c.shown);
    }

    // The show decodes only the part of the photo that the window shows.
    const QImage part = shell::loadBackgroundPicture(pictures + "/photo.jpg", window);
    ASSERT_EQ(part.size(), window);
    for (const QPoint p : {QPoint(250, 250), QPoint(1750, 250), QPoint(750, 750), QPoint(1250, 1040)}) {
        const QColor got = part.pixelColor(p);
        const QColor want = blockColour(p.x(), p.y());
        EXPECT_NEAR(got.red(), want.red(), 8) << p.x() << "," << p.y();
        EXPECT_NEAR(got.green(), want.green(), 8) << p.x() << "," << p.y();
        EXPECT_NEAR(got.blue(), want.blue(), 8) << p.x() << "," << p.y();
    }
}

TEST_F(ChooserTest, AFileWhoseNameIsNotUtf8IsListedChosenAndSaved)
{
    // "星空.bmp" in Shift_JIS, as an archive from an old Japanese system
    // leaves it.
    const QByteArray shiftJisName("\x90\xaf\x8b\xf3.bmp");
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(&buffer, "BMP"));
    }
    const QByteArray rawPath = QFile::encodeName(pictures) + '/' + shiftJisName;
    const int fd = ::open(rawPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, bmp.constData(), static_cast<size_t>(bmp.size())), bmp.size());
    ::close(fd);

    auto& d = openChooser(1);
    EXPECT_EQ(d.File1->count(), 3);  // green.gif, red.bmp and the picture
    select(d.File1, QStringLiteral("星空.bmp"));  // listed by its readable name
    EXPECT_TRUE(d.Image2[6]->hasPicture());
    d.Command6->click();
    EXPECT_TRUE(d.Image2[1]->hasPicture());
    EXPECT_EQ(d.lbl_File_Name[1]->text(), QStringLiteral("星空.bmp"));
    d.Command4->click();
    d.Command1[0]->click();

    // The settings file keeps the name's own bytes, and both the show and
    // the dialog find the picture by it.
    const QByteArray content = settingsContent();
    EXPECT_TRUE(content.endsWith("\t" + rawPath + "\t\t\t\t\r\n")) << content.toStdString();
    shell::SaverSettings settings;
    shell::ReadSettings(content, settings);
    EXPECT_FALSE(shell::loadBackgroundPicture(settings.BackgroundFile[1], QSize(1920, 1080)).isNull());
    auto& again = open();
    EXPECT_TRUE(again.Image2[1]->hasPicture());
    EXPECT_EQ(again.lbl_File_Name[1]->text(), QStringLiteral("星空.bmp"));
}

TEST_F(ChooserTest, ALongFileNameWrapsOntoTwoLinesAndEndsWithAnEllipsis)
{
    auto& d = open();
    d.show();
    d.Option5[7]->click();
    d.Command8->click();
    settings_dialog::FileNameLabel* label = d.lbl_File_Name[0];
    const QString name = QStringLiteral("a_very_long_file_name_of_a_night_sky_photo_taken_in_2024.jpg");
    label->setText(name);
    const QStringList lines = label->shownLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].endsWith(QChar(0x2026)));
    EXPECT_TRUE(name.startsWith(lines[0] + lines[1].chopped(1)));
    EXPECT_EQ(label->text(), name);

    // Both lines are painted inside the label.
    const QImage shot = label->grab().toImage();
    const auto inked = [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 96)
                    return true;
        return false;
    };
    const int middle = shot.height() / 2;
    EXPECT_TRUE(inked(0, middle));
    EXPECT_TRUE(inked(middle, shot.height()));

    label->setText(QStringLiteral("sky.jpg"));
    EXPECT_EQ(label->shownLines(), QStringList{"sky.jpg"});
}

TEST_F(ChooserTest, StarDustWritesNoPathsAndTheNextLoadHasEmptySlots)
{
    QStringList file = initialLines();
    file[12] = red + "\t" + green;
    writeSettings(file);
    {
        auto& d = open();
        d.Option5[6]->click();
        d.Command1[0]->click();
    }
    EXPECT_TRUE(settingsContent().endsWith("StarDust\r\n"));
    auto& d = open();
    EXPECT_EQ(d.SavedFile, (std::array<QString, 6>{}));
    EXPECT_FALSE(d.Image2[0]->hasPicture());
}
