// What a user sees of the dialog, checked by its pixels and its popups: the
// star colours, whole rows in the notes lists, the long drop-down list and
// the captions of disabled frames.
#include "dialog_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QWheelEvent>

using namespace dialogtest;

namespace {

// The part of the dialog's picture that a widget covers.
QRect areaIn(const QWidget& dialog, const QWidget& widget, const QRect& local)
{
    return local.translated(widget.mapTo(&dialog, QPoint(0, 0)));
}

int darkest(const QImage& image, const QRect& area)
{
    int dark = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark = std::min(dark, qGray(image.pixel(x, y)));
    return dark;
}

// The caption strip of a frame, as the frame paints it.
QRect captionOf(const QGroupBox& frame)
{
    const QFontMetrics metrics(frame.font());
    return QRect(6, 0, metrics.horizontalAdvance(frame.title()) + 4, metrics.height());
}

// A list shows whole rows: the rows' area is a whole number of rows, and no
// more than the part of a row is left blank below them.
void expectWholeRows(QListWidget& list)
{
    ASSERT_GT(list.count(), 0);
    const int row = list.sizeHintForRow(0);
    const int shown = list.viewport()->height();
    EXPECT_EQ(shown % row, 0) << shown << " pixels for rows of " << row;
    int room = list.contentsRect().height();
    if (list.horizontalScrollBar()->isVisible())
        room -= list.horizontalScrollBar()->height();
    EXPECT_LT(room - shown, row);
}

// The mean grey of a scroll bar's thumb and of the rest of its track, as the
// bar paints them (the borders of both left out).
struct ThumbAndTrack {
    double thumb;
    double track;
};

ThumbAndTrack thumbAndTrack(QScrollBar& bar)
{
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    const QRect thumb = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    const QRect groove = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
    const QImage shot = bar.grab().toImage();
    double sum[2] = {0, 0};
    int count[2] = {0, 0};
    for (int y = groove.top() + 2; y <= groove.bottom() - 2; ++y) {
        if (y >= thumb.top() - 1 && y <= thumb.top() + 1)
            continue;  // the thumb's edges
        if (y >= thumb.bottom() - 1 && y <= thumb.bottom() + 1)
            continue;
        const int part = thumb.contains(groove.center().x(), y) ? 0 : 1;
        for (int x = groove.left() + 3; x <= groove.right() - 3; ++x) {
            sum[part] += qGray(shot.pixel(x, y));
            ++count[part];
        }
    }
    return {count[0] ? sum[0] / count[0] : -1, count[1] ? sum[1] / count[1] : -1};
}

} // namespace

using LookTest = DialogTest;

TEST_F(LookTest, EveryStarColourAndItsDotStandOutOnTheDialog)
{
    auto& d = open();
    d.show();
    const int ground = qGray(d.palette().color(QPalette::Window).rgb());
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        QRadioButton& option = *d.Option4[i];
        option.click();
        const QImage shot = d.grab().toImage();
        QStyleOptionButton style;
        style.initFrom(&option);
        style.text = option.text();
        const QRect dot = option.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, &option);
        const QRect caption = option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);

        // The chosen option's dot is dark, whatever the star colour.
        const QRect middle = dot.adjusted(dot.width() / 3, dot.height() / 3, -dot.width() / 3, -dot.height() / 3);
        EXPECT_LT(darkest(shot, areaIn(d, option, middle)), 100);

        // The star shows in its own colour and is outlined in a colour far
        // from the grey around it.
        const QColor colour = tk::toQColor(settings_dialog::frmProp::Option4ForeColor(i));
        int ownColour = 0;
        int contrasting = 0;
        const QRect star = areaIn(d, option, caption);
        for (int y = star.top(); y <= star.bottom(); ++y) {
            for (int x = star.left(); x <= star.right(); ++x) {
                const QColor pixel = shot.pixelColor(x, y);
                ownColour += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                                 + std::abs(pixel.blue() - colour.blue())
                             <= 12;
                contrasting += std::abs(qGray(pixel.rgb()) - ground) > 100;
            }
        }
        EXPECT_GE(ownColour, 6);
        EXPECT_GT(contrasting, 10);
    }
}

TEST_F(LookTest, NotesListsShowWholeRowsOnly)
{
    auto& d = open();
    d.show();
    d.Combo3->setCurrentIndex(d.Combo3->findText(QStringLiteral("全て")));
    ASSERT_EQ(d.Combo1->count(), 75);
    // Every constellation: the myth lists have 1 to 33 rows, some of them
    // wider than the list (a horizontal scroll bar takes room then).
    for (int i = 0; i < d.Combo1->count(); ++i) {
        d.Combo1->setCurrentIndex(i);
        QApplication::processEvents();
        for (QListWidget* list : {d.List1, d.List2}) {
            SCOPED_TRACE(d.Combo1->itemText(i).toStdString() + " " + list->objectName().toStdString());
            expectWholeRows(*list);
        }
    }
}

TEST_F(LookTest, TheChoosersFileListShowsWholeRowsOnly)
{
    const QString pictures = dir.filePath("pics");
    ASSERT_TRUE(QDir().mkpath(pictures));
    for (int i = 0; i < 20; ++i) {
        QFile file(pictures + QStringLiteral("/sky%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto& d = open();
    d.show();
    d.Option5[7]->click();
    d.Command8->click();
    d.Image2_DblClick(0);
    d.Dir1->setPath(pictures);
    QApplication::processEvents();
    ASSERT_EQ(d.File1->count(), 20);
    expectWholeRows(*d.File1);
}

TEST_F(LookTest, TheNotesListsThumbStandsOutFromItsTrackWhereverItIs)
{
    // Monoceros, the first of the fantastic beasts, has nine astronomy rows
    // and six show: the thumb, two thirds of the track, is at the top; one
    // wheel step shows the last rows and moves it to the bottom. Either way
    // it is the dark part of the track, not the light one.
    QStringList lines = initialLines();
    lines[10] = "2";
    writeSettings(lines);
    auto& d = open();
    d.show();
    QApplication::processEvents();
    QScrollBar& bar = *d.List2->verticalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    ASSERT_EQ(bar.value(), 0);
    ThumbAndTrack looks = thumbAndTrack(bar);
    EXPECT_LT(looks.thumb, looks.track - 24) << "thumb " << looks.thumb << ", track " << looks.track;

    QWheelEvent wheel(QPointF(10, 10), d.List2->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(d.List2->viewport(), &wheel);
    QApplication::processEvents();
    ASSERT_EQ(bar.value(), bar.maximum());
    looks = thumbAndTrack(bar);
    EXPECT_LT(looks.thumb, looks.track - 24) << "thumb " << looks.thumb << ", track " << looks.track;
}

TEST_F(LookTest, TheLongConstellationListOpensAsAScrollingListOfSixteenRows)
{
    auto& d = open();
    d.show();
    d.Combo3->setCurrentIndex(d.Combo3->findText(QStringLiteral("全て")));
    d.Combo1->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = d.Combo1->view();
    ASSERT_TRUE(view->isVisible());
    const int row = view->sizeHintForRow(0);
    EXPECT_LE(view->viewport()->height(), 16 * row);
    EXPECT_GE(view->viewport()->height(), 15 * row);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    // It opens below the list, not over the screen.
    EXPECT_GE(view->window()->geometry().top(), d.Combo1->mapToGlobal(QPoint(0, 0)).y());
    d.Combo1->hidePopup();
}

TEST_F(LookTest, ALongConstellationNameEndsWithAnEllipsisAndOpensInFull)
{
    auto& d = open();
    d.show();
    const int boxWidth = d.Combo1->width();
    const QString longest = QStringLiteral("その他星座 南三角座 (Triangulum Australe)");
    for (const char* category : {"その他星座", "全て"}) {
        SCOPED_TRACE(category);
        d.Combo3->setCurrentIndex(d.Combo3->findText(QString::fromUtf8(category)));
        d.Combo1->setCurrentIndex(d.Combo1->findText(longest));
        ASSERT_EQ(d.Combo1->currentText(), longest);

        // Closed, the box keeps its width and cuts the name with "…".
        EXPECT_EQ(d.Combo1->width(), boxWidth);
        const QString shown = d.Combo1->shownText();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(longest.startsWith(shown.chopped(1))) << shown.toStdString();

        // Open, every entry shows whole.
        d.Combo1->showPopup();
        QApplication::processEvents();
        QAbstractItemView* view = d.Combo1->view();
        ASSERT_TRUE(view->isVisible());
        EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0));
        EXPECT_GE(view->viewport()->width(), QFontMetrics(view->font()).horizontalAdvance(longest));
        EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
        d.Combo1->hidePopup();
    }

    // A name that fits shows whole, and its list opens as wide as the box.
    d.Combo3->setCurrentIndex(d.Combo3->findText(QStringLiteral("海生星座")));
    EXPECT_EQ(d.Combo1->shownText(), d.Combo1->currentText());
    d.Combo1->showPopup();
    QApplication::processEvents();
    EXPECT_EQ(d.Combo1->view()->window()->width(), boxWidth);
    d.Combo1->hidePopup();
}

TEST_F(LookTest, ThePanelsHintShowsItsThreeLinesWhole)
{
    auto& d = open();
    d.show();
    d.Option5[7]->click();
    d.Command8->click();
    QApplication::processEvents();
    settings_dialog::WrappedLabel& hint = *d.Label14;
    const QStringList lines = hint.shownLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.join(QString()), hint.text());

    // The rows of red ink of the last line, as the label paints it and as
    // the line looks on its own: none of them is lost at the bottom edge.
    const auto inkRows = [](const QImage& image, int from) {
        int rows = 0;
        for (int y = from; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < image.width() && !ink; ++x) {
                const QColor c = image.pixelColor(x, y);
                ink = c.red() - c.green() > 80;
            }
            rows += ink;
        }
        return rows;
    };
    const QImage painted = hint.grab().toImage();
    QImage alone(painted.width(), 3 * QFontMetrics(hint.font()).height(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(hint.font());
        painter.setPen(Qt::red);
        painter.drawText(alone.rect(), Qt::AlignLeft | Qt::AlignTop, lines.last());
    }
    EXPECT_GT(inkRows(alone, 0), 4);
    EXPECT_EQ(inkRows(painted, 2 * hint.linePitch()), inkRows(alone, 0));
}

TEST_F(LookTest, TheNotesCaptionGreysOutWithTheOtherCaptions)
{
    auto& d = open();
    d.show();
    EXPECT_LT(darkest(d.grab().toImage(), areaIn(d, *d.Frame2, captionOf(*d.Frame2))), 40);  // black

    d.Command2->click();  // the version page disables both pages
    const QImage shot = d.grab().toImage();
    const int notes = darkest(shot, areaIn(d, *d.Frame2, captionOf(*d.Frame2)));
    const int settings = darkest(shot, areaIn(d, *d.Frame1, captionOf(*d.Frame1)));
    EXPECT_GT(notes, 80);
    EXPECT_NEAR(notes, settings, 12);
    // So do the captions of the page's own labels.
    EXPECT_NEAR(darkest(shot, areaIn(d, *d.Label2, d.Label2->rect())), settings, 12);
}
