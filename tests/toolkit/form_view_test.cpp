// The real window of a form: size, input forwarding, repaint scheduling and
// the borderless full-screen state.
#include "toolkit/form.h"
#include "toolkit/form_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh form on a virtual-mode scheduler, which is declared first so that it is
// built before the form that takes it and outlives it.
struct View : ::testing::Test {
    tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
    tk::Form form{"frmTest", scheduler};
};

TEST_F(View, KeepsTheFormSizeAndForwardsInputInTwips)
{
    tk::FormView view(form);
    view.resize(120, 80);
    view.show();
    QApplication::processEvents();
    // Fifteen twips to the pixel: the 120 x 80 window gives a form of 1800 x 1200 twips, while the
    // drawing surface stays in pixels.
    EXPECT_EQ(form.Width(), 1800.0f);
    EXPECT_EQ(form.Height(), 1200.0f);
    EXPECT_EQ(form.drawing().size(), QSize(120, 80));

    std::vector<int> keys;
    form.onKeyPress = [&](int key) { keys.push_back(key); };
    QKeyEvent shiftOnly(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(&view, &shiftOnly);  // no character: not a key press
    QApplication::sendEvent(&view, &letter);
    QApplication::sendEvent(&view, &escape);
    // Only events that carry text reach onKeyPress, each as the code of its character: 'A' for the
    // shifted letter, 27 for Escape.
    EXPECT_EQ(keys, (std::vector<int>{'A', 27}));

    struct Mouse {
        int button, shift;
        float x, y;
    };
    std::vector<Mouse> downs;
    std::vector<Mouse> moves;
    form.onMouseDown = [&](int b, int s, float x, float y) { downs.push_back({b, s, x, y}); };
    form.onMouseMove = [&](int b, int s, float x, float y) { moves.push_back({b, s, x, y}); };
    const QPointF at(10, 20);
    QMouseEvent right(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                      Qt::ShiftModifier | Qt::ControlModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 5), view.mapToGlobal(QPointF(30, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &right);
    QApplication::sendEvent(&view, &move);
    ASSERT_EQ(downs.size(), 1u);
    // The right button arrives as 2, and Shift with Control arrives as 3.
    EXPECT_EQ(downs[0].button, 2);
    EXPECT_EQ(downs[0].shift, 3);
    // The press at pixel (10, 20) becomes (150, 300) in twips, and the move at (30, 5) below
    // becomes (450, 75).
    EXPECT_EQ(downs[0].x, 150.0f);
    EXPECT_EQ(downs[0].y, 300.0f);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].x, 450.0f);
    EXPECT_EQ(moves[0].y, 75.0f);
    // Tracking lets moves with no button held reach the form, and the opaque-paint attribute keeps
    // Qt from clearing the background before each paint.
    EXPECT_TRUE(view.hasMouseTracking());
    EXPECT_TRUE(view.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(View, RepaintsWhatTheModelReportsOnceTheEventReturns)
{
    tk::FormView view(form);
    view.resize(60, 40);
    view.show();
    QApplication::processEvents();
    // Drops what showing the view marked, so the checks below see only the picture's change.
    form.takeDirtyRegion();

    QImage red(5, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    tk::Image& picture = form.addImage("Image1");
    picture.setPicture(red);
    // 300 twips is 20 pixels, so the 5 x 5 picture covers columns 20 to 24: pixel (22, 2) is red
    // and (2, 2) keeps the black background.
    picture.setLeft(300);
    EXPECT_TRUE(form.hasDirtyRegion());  // gathered until the event loop runs
    QApplication::processEvents();
    // Returning to the event loop repaints the gathered region and empties it.
    EXPECT_FALSE(form.hasDirtyRegion());
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixelColor(22, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::black));
}

TEST_F(View, ShowsWhatTheFormBecameBeforeTheViewExisted)
{
    // A form loaded before its window: its changes raised no notice yet.
    QImage red(5, 5, QImage::Format_RGB32);
    red.fill(Qt::red);
    tk::Image& picture = form.addImage("Image1");
    picture.setPicture(red);
    picture.setLeft(300);
    form.setSize(60 * 15, 40 * 15);
    ASSERT_TRUE(form.hasDirtyRegion());

    tk::FormView view(form);
    view.show();
    QApplication::processEvents();
    // The new view picks up the region gathered before it existed and repaints it on the first
    // pass of the loop.
    EXPECT_FALSE(form.hasDirtyRegion());

    // Later changes are still repainted.
    picture.setTop(300);
    QApplication::processEvents();
    EXPECT_FALSE(form.hasDirtyRegion());
    const QImage shown = view.grab().toImage();
    // setTop(300) moves the picture down 20 pixels, so (22, 22) turns red and (22, 2), where it
    // stood, is black again.
    EXPECT_EQ(shown.pixelColor(22, 22), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(22, 2), QColor(Qt::black));
}

TEST_F(View, MaximizedIsBorderlessFullScreenAndSizesTheFormAtOnce)
{
    tk::FormView view(form);
    int resizes = 0;
    form.onResize = [&] { ++resizes; };
    // Maximizing sizes the form to the primary screen, in twips, at once and before the view is
    // shown, and raises one resize.
    form.setWindowState(tk::WindowState::Maximized);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(form.Width(), screen.width() * 15.0f);
    EXPECT_EQ(form.Height(), screen.height() * 15.0f);
    // The frameless flag is already set before show, so the full-screen window has no border.
    EXPECT_TRUE(view.windowFlags().testFlag(Qt::FramelessWindowHint));
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.isFullScreen());
    EXPECT_EQ(view.size(), screen);
    EXPECT_EQ(resizes, 1);  // showing at the same size raises no second resize
}

} // namespace
