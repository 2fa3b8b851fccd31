// The background-picture panel and its file chooser.
#include "dialog_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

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
    QFile broken(pictures + "/broken.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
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

TEST_F(ChooserTest, PictureTooLargeToDecodeIsRefusedWithAMessage)
{
    saveHugeJpegHeader(pictures + "/huge.jpg");
    auto& d = openChooser(0);
    select(d.File1, "red.bmp");
    const QImage shown = d.Image2[6]->picture();
    select(d.File1, "huge.jpg");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("huge.jpg"));
    EXPECT_EQ(d.Image2[6]->picture(), shown);
    d.Command6->click();
    EXPECT_FALSE(d.Image2[0]->hasPicture());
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
