#include "settings_dialog/file_controls.h"

#include "toolkit/file_names.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QStylePainter>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTextLayout>
#include <QStyle>

#include <algorithm>

namespace settings_dialog {

// ---------------------------------------------------------------------------
// FrameBox

FrameBox::FrameBox(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent)
{
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = metrics.height() / 2;
    const int right = width() - 2;
    const int bottom = height() - 2;

    // The caption, and the gap it leaves in the top border.
    int gapLeft = 0;
    int gapRight = 0;
    if (!title().isEmpty()) {
        const QRect text(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        gapLeft = text.left();
        gapRight = text.right();
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        painter.setPen(palette().color(group, QPalette::WindowText));
        painter.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter, title());
    }

    // An etched line: a dark line with a light one below and to the right.
    const QColor colors[2] = {palette().color(QPalette::Mid), palette().color(QPalette::Light)};
    for (int pass = 0; pass < 2; ++pass) {
        const int o = pass;
        painter.setPen(colors[pass]);
        if (gapRight > gapLeft) {
            painter.drawLine(o, top + o, gapLeft - 1, top + o);
            painter.drawLine(gapRight + 1, top + o, right + o, top + o);
        } else {
            painter.drawLine(o, top + o, right + o, top + o);
        }
        painter.drawLine(o, top + o, o, bottom + o);
        painter.drawLine(o, bottom + o, right + o, bottom + o);
        painter.drawLine(right + o, top + o, right + o, bottom + o);
    }
}

// ---------------------------------------------------------------------------
// PictureBox

PictureBox::PictureBox(QWidget* parent, bool stretch)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setScaledContents(stretch);
    setAlignment(Qt::AlignCenter);
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    if (picture_.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(picture_));
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onDoubleClick) {
        onDoubleClick();
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

// ---------------------------------------------------------------------------
// StarColorOption

StarColorOption::StarColorOption(const QString& caption, QColor starColor, QWidget* parent)
    : QRadioButton(caption, parent), starColor_(starColor)
{
}

void StarColorOption::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);  // the dot and the focus frame

    option.text = caption;
    const QRect area = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const QFontMetricsF metrics(font());
    const QPointF baseline(area.left() + 1, area.top() + (area.height() + metrics.ascent() - metrics.descent()) / 2);
    QPainterPath star;
    star.addText(baseline, font(), caption);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor fill = starColor_;
    QColor outline(72, 72, 72);
    if (!isEnabled()) {
        fill = fill.lighter(115);
        outline = palette().color(QPalette::Disabled, QPalette::WindowText);
    }
    painter.fillPath(star, fill);
    painter.strokePath(star, QPen(outline, 0.8));
}

// ---------------------------------------------------------------------------
// Scroll bars

namespace {

// The platform style, except that a scroll bar's thumb is a solid block
// darker than its track. The platform's own thumb is lighter than the track,
// and its light thumb beside a darker strip of free track reads the wrong
// way round: the rows at the top seemed to stand with the thumb at the
// bottom.
class SolidThumbStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider)) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The track and the arrow buttons as the platform paints them.
        QStyleOptionSlider track = *bar;
        track.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &track, painter, widget);

        const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
        if (thumb.isEmpty())
            return;
        const bool onThumb = bar->activeSubControls & SC_ScrollBarSlider;
        int shade = 125;
        if (!(bar->state & State_Enabled))
            shade = 108;
        else if (onThumb && (bar->state & State_Sunken))
            shade = 150;
        else if (onThumb && (bar->state & State_MouseOver))
            shade = 138;
        const QColor button = bar->palette.color(QPalette::Button);
        painter->save();
        painter->fillRect(thumb.adjusted(1, 1, -1, -1), button.darker(shade));
        painter->setPen(button.darker(shade + 40));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(thumb.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void useSolidThumbs(QAbstractScrollArea* area)
{
    auto* style = new SolidThumbStyle;
    style->setParent(area);  // goes with the list
    area->verticalScrollBar()->setStyle(style);
    area->horizontalScrollBar()->setStyle(style);
}

// ---------------------------------------------------------------------------
// WholeRowListBox

WholeRowListBox::WholeRowListBox(QWidget* parent)
    : QListWidget(parent)
{
    // The blank strip below the rows has the colour of the rows' ground.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    useSolidThumbs(this);
}

void WholeRowListBox::updateGeometries()
{
    QListWidget::updateGeometries();
    const int row = count() > 0 ? sizeHintForRow(0) : fontMetrics().height();
    if (row <= 0)
        return;
    // The room inside the frame, less a horizontal scroll bar when it shows.
    int room = contentsRect().height();
    if (horizontalScrollBar()->isVisibleTo(this))
        room -= horizontalScrollBar()->height();
    const int spare = std::max(0, room) % row;
    if (viewportMargins().bottom() != spare)
        setViewportMargins(0, 0, 0, spare);  // lays out again, with the same result
}

// ---------------------------------------------------------------------------
// Drop-down lists

namespace {

// The platform style, except that a drop-down list opens as a list box and
// not as a menu over the whole screen.
class ScrollingPopupStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

DropDownList::DropDownList(QWidget* parent)
    : QComboBox(parent)
{
    auto* style = new ScrollingPopupStyle;
    style->setParent(this);  // goes with the list
    setStyle(style);
    useSolidThumbs(view());
}

QString DropDownList::shownText() const
{
    QStyleOptionComboBox option;
    QComboBox::initStyleOption(&option);
    // The style draws the text one pixel inside each side of the text field.
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - 2);
}

void DropDownList::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    option->currentText = shownText();
}

void DropDownList::showPopup()
{
    // The open list takes the width its longest entry asks for, with the
    // scroll bar when it scrolls; the popup is never narrower than the box.
    QAbstractItemView* list = view();
    int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        width += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(width);
    QComboBox::showPopup();
}

// ---------------------------------------------------------------------------
// Labels of several lines

namespace {

// The pitch from one line's top to the next that sets `lines` lines of a
// font into `room` pixels: the font's line spacing where they fit, closer
// where they do not, but never closer than the font's ascent.
int fittedLinePitch(const QFontMetrics& metrics, int room, int lines)
{
    if (lines < 2)
        return metrics.lineSpacing();
    return std::clamp((room - metrics.height()) / (lines - 1), metrics.ascent(), metrics.lineSpacing());
}

// Where a label's text goes: inside its frame and its margin.
QRect textArea(const QLabel& label)
{
    const int m = label.margin();
    return label.contentsRect().adjusted(m, m, -m, -m);
}

// Paints a label's lines `pitch` pixels apart, in its colours, aligned across
// as the label is; with the label aligned to the middle, the block of lines
// is centred in its height.
void paintLines(QPainter& painter, const QLabel& label, const QStringList& lines, int pitch)
{
    const QRect area = textArea(label);
    const int height = QFontMetrics(label.font()).height();
    int top = area.top();
    if (label.alignment() & Qt::AlignVCenter && !lines.isEmpty())
        top += std::max(0, (area.height() - (static_cast<int>(lines.size()) - 1) * pitch - height) / 2);
    const Qt::Alignment across = (label.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
    for (int i = 0; i < lines.size(); ++i) {
        const QRect line(area.left(), top + i * pitch, area.width(), height);
        label.style()->drawItemText(&painter, line, across, label.palette(), label.isEnabled(), lines.at(i),
                                    label.foregroundRole());
    }
}

} // namespace

WrappedLabel::WrappedLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QStringList WrappedLabel::shownLines() const
{
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const qreal width = std::max(1, textArea(*this).width());
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font(), this);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            while (!shown.isEmpty() && shown.back().isSpace())
                shown.chop(1);  // the blank a line was broken at
            lines << shown;
        }
        layout.endLayout();
    }
    return lines;
}

int WrappedLabel::linePitch() const
{
    // The last line may lose one pixel of its descent at the bottom edge.
    return fittedLinePitch(QFontMetrics(font()), textArea(*this).height() + 1, static_cast<int>(shownLines().size()));
}

void WrappedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    paintLines(painter, *this, shownLines(), linePitch());
}

// ---------------------------------------------------------------------------
// FileNameLabel

FileNameLabel::FileNameLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int FileNameLabel::lineCount() const
{
    // A line may lose one pixel of its descent at the label's bottom edge:
    // the 25-pixel label then holds two lines of a 13-pixel font.
    const QFontMetrics metrics(font());
    return std::max(1, (contentsRect().height() + 1) / std::max(1, metrics.lineSpacing()));
}

QStringList FileNameLabel::shownLines() const
{
    QStringList lines;
    const QString name = text();
    if (name.isEmpty())
        return lines;
    const QFontMetrics metrics(font());
    const int width = std::max(1, contentsRect().width());
    const int most = lineCount();

    // A file name has no spaces to break at: break before the first
    // character that does not fit.
    qsizetype start = 0;
    while (start < name.size() && lines.size() < most - 1) {
        qsizetype end = start;
        while (end < name.size()) {
            const qsizetype next = end + (name.at(end).isHighSurrogate() && end + 1 < name.size() ? 2 : 1);
            if (metrics.horizontalAdvance(name.mid(start, next - start)) > width && end > start)
                break;
            end = next;
        }
        lines << name.mid(start, end - start);
        start = end;
    }
    if (start < name.size())
        lines << metrics.elidedText(name.mid(start), Qt::ElideRight, width);
    return lines;
}

void FileNameLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QStringList lines = shownLines();
    paintLines(painter, *this, lines,
               fittedLinePitch(QFontMetrics(font()), contentsRect().height(), static_cast<int>(lines.size())));
}

// ---------------------------------------------------------------------------
// DriveListBox

DriveListBox::DriveListBox(QWidget* parent)
    : QComboBox(parent)
{
    refresh();
    connect(this, &QComboBox::activated, this, [this](int) {
        if (onChange)
            onChange();
    });
}

void DriveListBox::refresh()
{
    const QString chosen = currentText();
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !volume.rootPath().isEmpty())
            roots << volume.rootPath();
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());

    const QSignalBlocker blocker(this);
    clear();
    addItems(roots);
    const int index = findText(chosen);
    if (index >= 0)
        setCurrentIndex(index);
}

void DriveListBox::setDriveOf(const QString& path)
{
    QString root = QStorageInfo(path).rootPath();
    if (root.isEmpty())
        root = QDir::rootPath();
    const QSignalBlocker blocker(this);
    int index = findText(root);
    if (index < 0) {
        addItem(root);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

// ---------------------------------------------------------------------------
// DirListBox

namespace {

QString cleanFolder(const QString& folder)
{
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    return path.isEmpty() ? QDir::rootPath() : path;
}

} // namespace

DirListBox::DirListBox(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(12);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(false);
    useSolidThumbs(this);
    // The list is rebuilt once the activation has been handled: the item
    // that raised it must outlive its own signal.
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        if (!item)
            return;
        const QString folder = item->data(0, Qt::UserRole).toString();
        QMetaObject::invokeMethod(this, [this, folder] { setPath(folder); }, Qt::QueuedConnection);
    });
}

void DirListBox::setPath(const QString& folder)
{
    path_ = cleanFolder(folder);
    rebuild();
    if (onChange)
        onChange();
}

QStringList DirListBox::subfolders() const
{
    QStringList names;
    const QTreeWidgetItem* current = currentItem();
    if (!current)
        return names;
    for (int i = 0; i < current->childCount(); ++i)
        names << current->child(i)->text(0);
    return names;
}

void DirListBox::rebuild()
{
    const QSignalBlocker blocker(this);
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);

    // The chain from the root to the current folder.
    const QString root = QDir::rootPath();
    QStringList parts = path_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    auto* item = new QTreeWidgetItem(this, QStringList(root));
    item->setData(0, Qt::UserRole, root);
    item->setIcon(0, openIcon);
    QString built = root;
    for (const QString& part : parts) {
        built = built.endsWith(QLatin1Char('/')) ? built + part : built + QLatin1Char('/') + part;
        auto* child = new QTreeWidgetItem(item, QStringList(tk::readableName(part)));
        child->setData(0, Qt::UserRole, built);
        child->setIcon(0, openIcon);
        item = child;
    }
    QTreeWidgetItem* current = item;

    // The current folder's subfolders (hidden ones are not listed), each
    // shown by its readable name and opened by its own.
    for (const QString& name : tk::listFolder(path_, tk::EntryKind::Folders)) {
        auto* child = new QTreeWidgetItem(current, QStringList(tk::readableName(name)));
        const QString full = path_.endsWith(QLatin1Char('/')) ? path_ + name : path_ + QLatin1Char('/') + name;
        child->setData(0, Qt::UserRole, full);
        child->setIcon(0, closedIcon);
    }
    expandAll();
    setCurrentItem(current);
    scrollToItem(current, QAbstractItemView::PositionAtTop);
}

// ---------------------------------------------------------------------------
// FileListBox

FileListBox::FileListBox(QWidget* parent)
    : WholeRowListBox(parent)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (!fileName().isEmpty() && onClick)
            onClick();
    });
}

void FileListBox::setPath(const QString& folder)
{
    path_ = cleanFolder(folder);
    rebuild();
}

void FileListBox::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    rebuild();
}

namespace {
// An entry's own file name: kept in its data when the readable name shown
// differs from it, else its text.
QString nameOf(const QListWidgetItem* entry)
{
    const QVariant own = entry->data(Qt::UserRole);
    return own.isValid() ? own.toString() : entry->text();
}
} // namespace

QString FileListBox::fileName() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : nameOf(selected.first());
}

QStringList FileListBox::fileNames() const
{
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names << nameOf(item(i));
    return names;
}

void FileListBox::rebuild()
{
    const QSignalBlocker blocker(this);
    clear();
    if (path_.isEmpty())
        return;
    // Every matching file is listed, also one whose name is not valid UTF-8
    // (shown by its readable name, chosen by its own).
    const QStringList patterns = pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& name : tk::listFolder(path_, tk::EntryKind::Files, patterns)) {
        auto* entry = new QListWidgetItem(tk::readableName(name), this);
        if (entry->text() != name)
            entry->setData(Qt::UserRole, name);
    }
    setCurrentRow(-1);
}

} // namespace settings_dialog
