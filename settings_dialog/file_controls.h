#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <functional>

class QAbstractScrollArea;
class QTreeWidgetItem;

namespace settings_dialog {

// A frame of the dialog: an etched border whose top runs through the middle
// of the caption, so that a control placed just under the caption lies
// inside the border.
class FrameBox : public QGroupBox {
public:
    FrameBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// An image control of the dialog: shows a picture either stretched to its box
// or unscaled, inside a single border, and reports double-clicks.
class PictureBox : public QLabel {
public:
    explicit PictureBox(QWidget* parent, bool stretch);

    void setPicture(const QImage& picture);  // a null image empties the box
    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }

    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

// A colour option of the star colour: the option's dot in the ordinary
// colours, and its caption "★" in the star colour with a thin dark outline,
// so that every colour, white included, stands out on the dialog's grey.
class StarColorOption : public QRadioButton {
public:
    StarColorOption(const QString& caption, QColor starColor, QWidget* parent);
    QColor starColor() const { return starColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor starColor_;
};

// Gives a list's scroll bars a thumb that is a solid block darker than its
// track, so that it plainly shows which part of the rows is in view.
void useSolidThumbs(QAbstractScrollArea* area);

// A list box that shows whole rows only: the rows' area is cut to a whole
// number of rows, and what is left over stays blank below the last row, so
// that no row shows cut in half.
class WholeRowListBox : public QListWidget {
public:
    explicit WholeRowListBox(QWidget* parent);

protected:
    void updateGeometries() override;
};

// A drop-down list of the dialog. It opens as a list box below it that shows
// at most maxVisibleItems rows and scrolls, instead of a menu as high as the
// screen; the open list is as wide as its longest entry, never narrower than
// the box. Closed, a text longer than the box ends in "…".
class DropDownList : public QComboBox {
public:
    explicit DropDownList(QWidget* parent);

    // The text the closed list shows.
    QString shownText() const;

    void showPopup() override;

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;
};

// A label whose caption wraps within its box: between words, and anywhere in
// a word longer than a line; a line feed starts a new line. Where the lines
// at the font's line spacing would run past the box, they close up, down to
// the font's ascent apart, the last one losing at most one pixel of its
// descent, so that every line shows.
class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(QWidget* parent);

    // The lines as painted, and the pitch from one line's top to the next.
    QStringList shownLines() const;
    int linePitch() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The file-name label under a thumbnail: the name wrapped at any character
// onto as many lines as the label holds (two under a thumbnail), the last
// line cut with "…" when the name does not fit. text() stays the whole name.
class FileNameLabel : public QLabel {
public:
    explicit FileNameLabel(QWidget* parent);

    // The lines as painted.
    QStringList shownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int lineCount() const;
};

// The drive list: the root folders of this system's mounted volumes that are
// ready and valid, shown by their root path.
class DriveListBox : public QComboBox {
public:
    explicit DriveListBox(QWidget* parent);

    // Reads the mounted volumes again; keeps the chosen drive if it is still
    // there. Does not raise onChange.
    void refresh();
    QString drive() const { return currentText(); }
    // Chooses the volume that holds `path` (adding its root when the list
    // lacks it). Does not raise onChange.
    void setDriveOf(const QString& path);

    // Raised when the user chooses another drive.
    std::function<void()> onChange;
};

// The folder list: the chain of folders from the root down to the current
// folder, then the current folder's subfolders. Double-click or Enter on an
// entry opens that folder. A folder that cannot be read lists no subfolders.
class DirListBox : public QTreeWidget {
public:
    explicit DirListBox(QWidget* parent);

    const QString& path() const { return path_; }
    // Moves to `folder` (made absolute and clean) and raises onChange.
    void setPath(const QString& folder);
    // The subfolders listed under the current folder, in list order.
    QStringList subfolders() const;

    std::function<void()> onChange;

protected:
    // The chain is always open: no expand markers.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void rebuild();
    QString path_;
};

// The file list: the plain files of one folder whose names match one of the
// patterns, compared without regard to case; hidden files are not listed.
// Like the notes lists, it shows whole rows only.
class FileListBox : public WholeRowListBox {
public:
    explicit FileListBox(QWidget* parent);

    const QString& path() const { return path_; }
    void setPath(const QString& folder);  // lists the folder's matching files
    const QString& pattern() const { return pattern_; }
    void setPattern(const QString& pattern);  // patterns joined by ';'
    // The selected file's name, or "" when none is selected.
    QString fileName() const;
    QStringList fileNames() const;

    // Raised when a file becomes selected (by the user or by code).
    std::function<void()> onClick;

private:
    void rebuild();
    QString path_;
    QString pattern_;
};

} // namespace settings_dialog
