// The background-picture panel and its file chooser: six slots edited in
// WorkFile and committed to SavedFile by the panel's OK.
#include "settings_dialog/frm_prop.h"
#include "settings_dialog/picture_file.h"

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

namespace settings_dialog {
namespace {

QString tooLargeMessage(const QString& path, QSize size)
{
    return QStringLiteral("この画像は大きすぎるため読み込めません。\n%1\n（%2 × %3 ピクセル）")
        .arg(QDir::toNativeSeparators(path))
        .arg(size.width())
        .arg(size.height());
}

} // namespace

QString frmProp::chosenPath() const
{
    return File1->path() + QLatin1Char('/') + File1->fileName();
}

void frmProp::Command8_Click()
{
    Frame1->setEnabled(false);
    Frame2->setEnabled(false);
    Frame17->show();
    Frame17->raise();
}

void frmProp::Image2_DblClick(int Index)
{
    if (Index < 0 || Index > 5)
        return;  // the preview opens nothing
    Frame19->setEnabled(false);
    Frame18->show();
    Frame18->raise();
    EditSlot = static_cast<std::int16_t>(Index);
}

void frmProp::Drive1_Change()
{
    // Moving the folder list runs Dir1_Change, which moves the file list.
    // A drive that cannot be read lists no folders and no files.
    Dir1->setPath(Drive1->drive());
}

void frmProp::Dir1_Change()
{
    File1->setPath(Dir1->path());
}

void frmProp::File1_Click()
{
    const QString path = chosenPath();
    PictureBox* preview = Image2[6];
    const QSize target = preview->contentsRect().size() * preview->devicePixelRatioF();
    const PictureLoadResult picture = loadPictureFile(path, target);
    if (picture.status == PictureLoadStatus::Loaded)
        preview->setPicture(picture.image);
    else if (picture.status == PictureLoadStatus::TooLarge)
        messageBox(tooLargeMessage(path, picture.originalSize));
    // Any other failure keeps the picture the preview had.
}

void frmProp::Command6_Click()
{
    Frame18->hide();
    Frame19->setEnabled(true);
    const int k = EditSlot;
    if (k < 0 || k > 5)
        return;
    // Without a selected file there is nothing to take: the slot stays.
    const QString name = File1->fileName();
    if (name.isEmpty())
        return;
    const QString path = chosenPath();
    // A picture that cannot be loaded leaves the thumbnail as it was; the
    // slot still takes the file (the preview has told the user already).
    PictureBox* thumbnail = Image2[k];
    const QSize target = thumbnail->contentsRect().size() * thumbnail->devicePixelRatioF();
    const PictureLoadResult picture = loadPictureFile(path, target);
    if (picture.status == PictureLoadStatus::Loaded)
        thumbnail->setPicture(picture.image);
    thumbnail->setToolTip(path);
    lbl_File_Name[k]->setText(name);
    WorkFile[k] = path;
}

void frmProp::Command7_Click()
{
    Frame18->hide();
    Frame19->setEnabled(true);
    const int k = EditSlot;
    if (k < 0 || k > 5)
        return;
    Image2[k]->setPicture(QImage());
    Image2[k]->setToolTip(QString());
    lbl_File_Name[k]->setText(QString());
    WorkFile[k] = QString();
}

void frmProp::Command9_Click()
{
    Frame18->hide();
    Frame19->setEnabled(true);
}

void frmProp::Command4_Click()
{
    Frame1->setEnabled(true);
    Frame2->setEnabled(true);
    Frame17->hide();
    SavedFile = WorkFile;
}

void frmProp::Command5_Click()
{
    Frame1->setEnabled(true);
    Frame2->setEnabled(true);
    Frame17->hide();
}

} // namespace settings_dialog
