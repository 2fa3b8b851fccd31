// The retained form model: label measurement, lookups, change reporting and
// the routing of input events.
#include "toolkit/fonts.h"
#include "toolkit/form.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct FormFixture : ::testing::Test {
    tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
    tk::Form form{"frmTest", scheduler};
    int changes = 0;
    void SetUp() override
    {
        form.setSize(400 * 15, 300 * 15);
        form.onChanged = [this] { ++changes; };
        form.takeDirtyRegion();
    }
};

using FormModel = FormFixture;

TEST(Fonts, JapaneseFacesResolveToTheIpaFonts)
{
    struct Case {
        QString face;
        QString family;
    };
    const Case cases[] = {{tk::FacePGothic, "IPAPGothic"},
                          {tk::FaceGothic, "IPAGothic"},
                          {tk::FacePMincho, "IPAPMincho"},
                          {tk::FaceMincho, "IPAMincho"}};
    tk::installFontSubstitutions();  // a second call changes nothing
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family.toStdString());
        EXPECT_EQ(QFont::substitute(c.face).compare(c.family, Qt::CaseInsensitive), 0);
        EXPECT_EQ(QFont::substitutes(c.face).size(), 1);
        EXPECT_EQ(QFontInfo(tk::makeFont(c.face, 12)).family(), c.family);
    }
}

TEST(Fonts, MeasuresAtNinetySixDpi)
{
    const QFont star = tk::makeFont(tk::FacePGothic, 12);
    EXPECT_EQ(tk::measureCaption(star, QStringLiteral("★")), QSizeF(240, 240));
    // A full-width glyph advances one em of the fixed-pitch face: 24 pt -> 32 px.
    EXPECT_EQ(tk::measureCaption(tk::makeFont(tk::FaceGothic, 24), QStringLiteral("★★")), QSizeF(960, 480));
    EXPECT_EQ(tk::measureCaption(star, QString()), QSizeF(0, 240));
    const float line = tk::lineHeightTwips(tk::makeFont(tk::FacePMincho, 8.25));
    EXPECT_GE(line, 11 * 15);  // 8.25 pt is 11 px; its line is at least that
    EXPECT_EQ(std::fmod(line, 15.0f), 0.0f);
    // Drawn on a 192-dpi device, the converted font has the same pixel size.
    EXPECT_DOUBLE_EQ(tk::fontForDevice(star, 192).pointSizeF(), 6.0);
    EXPECT_DOUBLE_EQ(tk::fontForDevice(star, 96).pointSizeF(), 12.0);
}

TEST_F(FormModel, AutoSizeLabelMeasuresItsCaptionAndFixedLabelKeepsItsSize)
{
    tk::Label& marker = form.addLabel("Label1", 0);
    marker.setAutoSize(true);
    marker.setFont(tk::FacePGothic, 12);
    marker.setCaption(QStringLiteral("★"));
    EXPECT_EQ(marker.Width(), 240.0f);
    EXPECT_EQ(marker.Height(), 240.0f);
    marker.setFontSize(24);  // a new size is measured again
    EXPECT_EQ(marker.Width(), 480.0f);
    EXPECT_EQ(marker.Height(), 480.0f);
    marker.setCaption(QStringLiteral("★★"));
    EXPECT_EQ(marker.Width(), 960.0f);

    tk::Label& fixed = form.addLabel("Lbl_Yaku");
    fixed.setWidth(1665.5f);
    fixed.setHeight(300.25f);
    fixed.setCaption(QStringLiteral("a much longer caption than the label"));
    fixed.setFontSize(20);
    EXPECT_EQ(fixed.Width(), 1665.5f);
    EXPECT_EQ(fixed.Height(), 300.25f);
}

TEST_F(FormModel, PositionsAndSizesReadBackExactly)
{
    tk::Image& picture = form.addImage("Image1");
    picture.setPicture(QImage(206, 138, QImage::Format_ARGB32));
    EXPECT_EQ(picture.Width(), 3090.0f);
    EXPECT_EQ(picture.Height(), 2070.0f);
    picture.setLeft(1665.5f);
    picture.setTop(-0.125f);
    picture.setWidth(100.75f);
    EXPECT_EQ(picture.Left(), 1665.5f);
    EXPECT_EQ(picture.Top(), -0.125f);
    EXPECT_EQ(picture.Width(), 100.75f);

    int decoded = 0;
    tk::Image& lazy = form.addImage("lazy");
    lazy.setPictureLoader(QSize(52, 40), [&] {
        ++decoded;
        return QImage(52, 40, QImage::Format_ARGB32);
    });
    EXPECT_EQ(lazy.Width(), 780.0f);
    EXPECT_EQ(lazy.Height(), 600.0f);
    EXPECT_EQ(decoded, 0);
    EXPECT_EQ(lazy.picture().size(), QSize(52, 40));
    lazy.picture();
    EXPECT_EQ(decoded, 1);
}

TEST_F(FormModel, LookupFindsByNameAndIndexAndThrowsWhenMissing)
{
    tk::Label& zero = form.addLabel("Label1", 0);
    tk::Label& one = form.addLabel("Label1", 1);
    tk::TextBox& text = form.addTextBox("Text1");
    tk::Timer& timer = form.addTimer("Timer0");
    EXPECT_EQ(&form.label("Label1", 0), &zero);
    EXPECT_EQ(&form.label("Label1", 1), &one);
    EXPECT_EQ(&form.textBox("Text1"), &text);
    EXPECT_EQ(&form.timer("Timer0"), &timer);
    EXPECT_EQ(form.find("Label1", 2), nullptr);
    EXPECT_THROW(form.label("Label1", 2), std::out_of_range);
    EXPECT_THROW(form.label("Label1"), std::out_of_range);
    EXPECT_THROW(form.image("Label1", 0), std::out_of_range);  // wrong kind
    EXPECT_THROW(form.timer("Timer9"), std::out_of_range);
    EXPECT_THROW(form.addLabel("Label1", 1), std::logic_error);
}

TEST_F(FormModel, ChangesReportOldAndNewAreaAndRepeatsReportNothing)
{
    tk::Label& label = form.addLabel("L");
    label.setWidth(150);   // 10 px
    label.setHeight(150);
    label.setLeft(300);    // at pixel 20
    label.setTop(300);
    form.takeDirtyRegion();
    changes = 0;

    label.setLeft(1500);   // to pixel 100
    const QRegion moved = form.takeDirtyRegion();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(moved.contains(QRect(20, 20, 10, 10)));
    EXPECT_TRUE(moved.contains(QRect(100, 20, 10, 10)));
    EXPECT_FALSE(moved.contains(QPoint(60, 25)));  // not the whole stretch between

    // The same values again, and changes to invisible or never-painted controls.
    label.setLeft(1500);
    label.setTop(300);
    label.setCaption(QString());
    label.setForeColor(0);
    label.setVisible(true);
    tk::TextBox& text = form.addTextBox("T");
    text.setLeft(999);
    text.setText("7");
    label.setVisible(false);
    form.takeDirtyRegion();
    changes = 0;
    label.setLeft(3000);
    label.setCaption("x");
    label.setForeColor(255);
    EXPECT_FALSE(form.hasDirtyRegion());
    EXPECT_EQ(changes, 0);

    // Showing it reports its area; one notice until the region is taken.
    label.setVisible(true);
    label.setForeColor(0xFF00);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(form.takeDirtyRegion().contains(QRect(200, 20, 10, 10)));
}

TEST_F(FormModel, ControlChangedSeveralTimesRepaintsWhereItWasAndWhereItEndsOnly)
{
    tk::Label& label = form.addLabel("L");
    label.setWidth(150);   // 10 px
    label.setHeight(150);
    label.setLeft(300);    // at pixel (20, 20)
    label.setTop(300);
    form.takeDirtyRegion();
    changes = 0;

    // Left, then top, then the caption: the corner (100, 20) it passed through
    // never showed it.
    label.setLeft(1500);
    label.setTop(1500);
    label.setCaption("x");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(form.hasDirtyRegion());
    const QRegion moved = form.takeDirtyRegion();
    EXPECT_TRUE(moved.contains(QRect(20, 20, 10, 10)));
    EXPECT_TRUE(moved.contains(QRect(100, 100, 10, 10)));
    EXPECT_FALSE(moved.contains(QPoint(105, 25)));
    EXPECT_FALSE(form.hasDirtyRegion());

    // Hidden, moved and shown again before the take: the old and new places.
    label.setVisible(false);
    label.setLeft(3000);
    label.setVisible(true);
    const QRegion shown = form.takeDirtyRegion();
    EXPECT_TRUE(shown.contains(QRect(100, 100, 10, 10)));
    EXPECT_TRUE(shown.contains(QRect(200, 100, 10, 10)));
    EXPECT_FALSE(shown.contains(QPoint(150, 105)));

    // Moved, then hidden: only where it showed.
    label.setLeft(4500);
    label.setVisible(false);
    const QRegion hidden = form.takeDirtyRegion();
    EXPECT_TRUE(hidden.contains(QRect(200, 100, 10, 10)));
    EXPECT_FALSE(hidden.contains(QPoint(305, 105)));

    // Changed while the form is empty, then the form gets its size: the
    // new area is reported at the take (a window created later finds it).
    tk::Form fresh("frmFresh", scheduler);
    tk::Label& late = fresh.addLabel("L");
    late.setWidth(150);
    late.setHeight(150);
    late.setLeft(150);
    fresh.setSize(100 * 15, 100 * 15);
    EXPECT_TRUE(fresh.hasDirtyRegion());
    EXPECT_TRUE(fresh.takeDirtyRegion().contains(QRect(10, 0, 10, 10)));
}

TEST_F(FormModel, LazyPictureIsDecodedOnlyWhileItShows)
{
    int loads = 0;
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    tk::Image& lazy = form.addImage("Lazy");
    lazy.setPictureLoader(QSize(4, 3), [&] {
        ++loads;
        return red;
    });
    EXPECT_EQ(lazy.Width(), 60.0f);
    EXPECT_FALSE(lazy.pictureDecoded());
    EXPECT_EQ(loads, 0);

    auto shownPixel = [&] { return tk::renderForm(form).pixelColor(1, 1); };
    EXPECT_EQ(shownPixel(), QColor(Qt::red));
    EXPECT_EQ(shownPixel(), QColor(Qt::red));
    EXPECT_EQ(loads, 1);  // decoded once while it shows
    EXPECT_TRUE(lazy.pictureDecoded());

    // Hidden and shown again before the repaint: kept.
    lazy.setVisible(false);
    lazy.setVisible(true);
    form.takeDirtyRegion();
    EXPECT_TRUE(lazy.pictureDecoded());

    // Hidden through a repaint: dropped, and decoded again when shown.
    lazy.setVisible(false);
    EXPECT_TRUE(lazy.pictureDecoded());  // until the view takes the area
    form.takeDirtyRegion();
    EXPECT_FALSE(lazy.pictureDecoded());
    EXPECT_EQ(shownPixel(), QColor(Qt::black));
    lazy.setVisible(true);
    EXPECT_EQ(shownPixel(), QColor(Qt::red));
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(lazy.picture().size(), QSize(4, 3));

    // A picture given outright cannot be decoded again: it is kept.
    tk::Image& eager = form.addImage("Eager");
    eager.setPicture(red);
    eager.setLeft(150);
    eager.setVisible(false);
    form.takeDirtyRegion();
    eager.setVisible(true);
    EXPECT_TRUE(eager.pictureDecoded());
    EXPECT_EQ(tk::renderForm(form).pixelColor(11, 1), QColor(Qt::red));

    // A loader that yields nothing is not asked again on every paint.
    tk::Image& broken = form.addImage("Broken");
    int failures = 0;
    broken.setPictureLoader(QSize(2, 2), [&] {
        ++failures;
        return QImage();
    });
    tk::renderForm(form);
    tk::renderForm(form);
    EXPECT_EQ(failures, 1);
}

TEST_F(FormModel, SetSizeRaisesResizeOnlyOnAChangeAndKeepsTheDrawing)
{
    int resizes = 0;
    form.onResize = [&] { ++resizes; };
    form.setScaleMode(tk::ScaleMode::Pixels);
    form.Line(10, 10, 11, 11, tk::RGB(255, 0, 0));
    form.setSize(400 * 15, 300 * 15);
    EXPECT_EQ(resizes, 0);
    form.setSize(500 * 15, 200 * 15);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(form.Width(), 7500.0f);
    EXPECT_EQ(form.drawing().size(), QSize(500, 200));
    EXPECT_EQ(form.drawing().pixel(10, 10), 0xFFFF0000u);

    std::vector<tk::WindowState> states;
    form.onWindowStateChanged = [&](tk::WindowState s) { states.push_back(s); };
    form.setWindowState(tk::WindowState::Maximized);
    form.setWindowState(tk::WindowState::Maximized);
    EXPECT_EQ(states, std::vector<tk::WindowState>{tk::WindowState::Maximized});
}

TEST_F(FormModel, MouseEventsOverAVisibleControlDoNotReachTheForm)
{
    tk::Image& picture = form.addImage("Image1");
    picture.setPicture(QImage(10, 10, QImage::Format_ARGB32));
    picture.setLeft(1500);
    picture.setTop(1500);
    tk::Label& label = form.addLabel("Label1", 0);  // above the picture
    label.setWidth(75);
    label.setHeight(75);
    label.setLeft(1500);
    label.setTop(1500);

    int downs = 0;
    int moves = 0;
    form.onMouseDown = [&](int, int, float, float) { ++downs; };
    form.onMouseMove = [&](int, int, float, float) { ++moves; };

    EXPECT_EQ(form.controlAt(1500, 1500), &label);
    EXPECT_EQ(form.controlAt(1600, 1600), &picture);
    EXPECT_EQ(form.controlAt(1649.5f, 1500), &picture);
    EXPECT_EQ(form.controlAt(1650, 1500), nullptr);  // the right edge is outside
    EXPECT_EQ(form.controlAt(1499, 1500), nullptr);
    EXPECT_FALSE(form.raiseMouseDown(1, 0, 1550, 1550));
    EXPECT_FALSE(form.raiseMouseMove(0, 0, 1600, 1600));
    EXPECT_TRUE(form.raiseMouseDown(1, 0, 100, 100));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(moves, 0);

    label.setVisible(false);
    picture.setVisible(false);
    EXPECT_EQ(form.controlAt(1550, 1550), nullptr);
    EXPECT_TRUE(form.raiseMouseMove(0, 0, 1550, 1550));
    EXPECT_EQ(moves, 1);

    int keys = 0;
    EXPECT_FALSE(form.raiseKeyPress('a'));  // no handler
    form.onKeyPress = [&](int key) { keys = key; };
    EXPECT_TRUE(form.raiseKeyPress('a'));
    EXPECT_EQ(keys, 'a');
}

} // namespace
