// The background-picture panel and its file chooser: six slots edited in
// WorkFile and committed to SavedFile by the panel's OK.
#include "settings_dialog/frm_prop.h"
#include "toolkit/file_names.h"
#include "toolkit/picture_file.h"
#include "toolkit/picture_keeper.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include <optional>

namespace settings_dialog {
namespace {

// What the preview tells about a picture it cannot show, or an empty text
// when there is nothing to tell: a file that is no picture at all is passed
// over silently, as a thumbnail passes it over.
QString cannotShowMessage(const QString& path, const tk::PictureResult& picture)
{
    const QString shownPath = QDir::toNativeSeparators(tk::readableName(path));
    switch (picture.status) {
    case tk::PictureStatus::TooLarge:
        return QStringLiteral("この画像は大きすぎるため読み込めません。\n%1\n（%2 × %3 ピクセル）")
            .arg(shownPath)
            .arg(picture.originalSize.width())
            .arg(picture.originalSize.height());
    case tk::PictureStatus::CannotDecode:
        return QStringLiteral("この画像は読み込めませんでした。\n%1").arg(shownPath);
    default:
        return QString();
    }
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
    previews_->setRequest({target, {}});
    // The preview of a file stepped over is wanted no more: it is not made,
    // and the file the user stops on comes next.
    if (!awaitedPreview_.isEmpty() && awaitedPreview_ != path)
        previews_->forget(awaitedPreview_);
    awaitedPreview_.clear();
    watchPictureFiles();
    if (const std::optional<tk::PictureResult> picture = previews_->find(path)) {
        showPreview(path, *picture);
        return;
    }
    // A large picture is decoded aside, so that the arrow keys move on at
    // once; until it is in the preview stays empty rather than show the
    // picture of another file (previewDecoded).
    awaitedPreview_ = path;
    preview->setPicture(QImage());
    PreviewMessage->hide();
}

void frmProp::showPreview(const QString& path, const tk::PictureResult& picture)
{
    if (picture.status == tk::PictureStatus::Loaded) {
        Image2[6]->setPicture(picture.image);
        PreviewMessage->hide();
        return;
    }
    // The preview keeps the picture it had. Of a picture it cannot show, too
    // large or failing to decode, however the reader found out, it says so in
    // the picture's place: no message box stops the user who walks through
    // the list with the arrow keys.
    const QString message = cannotShowMessage(path, picture);
    PreviewMessage->setText(message);
    PreviewMessage->setVisible(!message.isEmpty());
}

// A preview made aside is in: it is shown only while its file is still the
// one selected, so a picture that comes in late never covers a newer choice.
// It is shown though its file changed while it was read (a copy still being
// written, say); the file is then looked at again, and a file that has moved
// on is read again and waited for in turn, so the preview ends on the file
// as it stands.
void frmProp::previewDecoded(const QString& path)
{
    if (awaitedPreview_ != path || chosenPath() != path)
        return;
    awaitedPreview_.clear();
    for (int look = 0; look < 2; ++look) {
        const std::optional<tk::PictureResult> picture = previews_->find(path);
        if (!picture) {
            awaitedPreview_ = path;
            return;
        }
        showPreview(path, *picture);
    }
}

// Watches the selected file and the slots' files, and no others.
void frmProp::watchPictureFiles()
{
    QStringList shown;
    if (!File1->fileName().isEmpty())
        shown << chosenPath();
    for (const QString& file : WorkFile)
        if (!file.isEmpty() && !shown.contains(file))
            shown << file;
    if (!pictureFiles_) {
        pictureFiles_ = new QFileSystemWatcher(this);
        connect(pictureFiles_, &QFileSystemWatcher::fileChanged, this,
                [this](const QString& path) { pictureFileChanged(path); });
    }
    for (const QString& watched : pictureFiles_->files())
        if (!shown.contains(watched))
            pictureFiles_->removePath(watched);
    const QStringList watched = pictureFiles_->files();
    for (const QString& file : shown)
        if (!watched.contains(file))
            pictureFiles_->addPath(file);
}

// A file the preview or a thumbnail shows has changed, been replaced or
// gone: it is watched anew under its name, and shown as it now stands; while
// its picture is being made aside, that picture's arrival looks again.
void frmProp::pictureFileChanged(const QString& path)
{
    pictureFiles_->removePath(path);
    pictureFiles_->addPath(path);
    if (path == chosenPath() && awaitedPreview_ != path) {
        if (const std::optional<tk::PictureResult> picture = previews_->find(path))
            showPreview(path, *picture);
        else
            awaitedPreview_ = path;
    }
    std::optional<tk::PictureResult> picture;
    bool looked = false;
    for (int slot = 0; slot < 6; ++slot) {
        if (WorkFile[slot] != path || awaitedThumbnail_[slot] == path)
            continue;
        if (!looked) {
            picture = thumbnails_->find(path);
            looked = true;
        }
        if (picture)
            showThumbnail(slot, *picture);
        else
            awaitedThumbnail_[slot] = path;
    }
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
    // A picture that cannot be loaded leaves the thumbnail as it was; the
    // slot still takes the file (the preview has told the user already). A
    // large one is made aside, as the load makes it.
    const QString path = chosenPath();
    showSlot(k, path);
    WorkFile[k] = path;
    watchPictureFiles();
}

void frmProp::Command7_Click()
{
    Frame18->hide();
    Frame19->setEnabled(true);
    const int k = EditSlot;
    if (k < 0 || k > 5)
        return;
    stopAwaitingThumbnail(k);
    Image2[k]->setPicture(QImage());
    Image2[k]->setToolTip(QString());
    lbl_File_Name[k]->setText(QString());
    WorkFile[k] = QString();
    watchPictureFiles();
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
