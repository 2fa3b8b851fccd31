// The form's drawing surface (Line, Print, Cls, Picture) and how paintForm
// composes the window, checked by pixels.
#include "toolkit/fonts.h"
#include "toolkit/form.h"

#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>

namespace {

using Pixel = std::pair<int, int>;

struct Surface : ::testing::Test {
    tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
    tk::Form form{"frmTest", scheduler};
    void SetUp() override { form.setSize(40 * 15, 30 * 15); }

    // The pixels of the drawing that are not transparent.
    std::set<Pixel> painted() const
    {
        std::set<Pixel> out;
        const QImage& image = form.drawing();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    out.insert({x, y});
        return out;
    }
};

TEST_F(Surface, DrawingIsTransparentPremultipliedAtThePixelSize)
{
    EXPECT_EQ(form.drawing().size(), QSize(40, 30));
    EXPECT_EQ(form.drawing().format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(painted().empty());
    form.setScaleMode(tk::ScaleMode::Pixels);
    form.Line(3, 4, 4, 5, tk::RGB(255, 255, 255));
    form.setDevicePixelRatio(2);
    EXPECT_EQ(form.drawing().size(), QSize(80, 60));
    EXPECT_EQ(form.drawing().devicePixelRatio(), 2.0);
    // What was drawn stays at its logical place; new pixels cover 2 x 2 device pixels.
    EXPECT_EQ(painted(), (std::set<Pixel>{{6, 8}, {7, 8}, {6, 9}, {7, 9}}));
    form.Cls();
    form.Line(10, 1, 11, 2, tk::RGB(255, 255, 255));
    EXPECT_EQ(painted(), (std::set<Pixel>{{20, 2}, {21, 2}, {20, 3}, {21, 3}}));
    EXPECT_EQ(tk::renderForm(form).size(), QSize(80, 60));
}

TEST_F(Surface, OnePixelLinePaintsFromTheFirstPointUpToButNotTheLast)
{
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        std::set<Pixel> pixels;
    };
    const Case cases[] = {
        {"diagonal step paints exactly P", 5, 7, 6, 8, {{5, 7}}},
        {"step up-left paints exactly P", 5, 7, 4, 6, {{5, 7}}},
        {"step right-up", 5, 7, 6, 6, {{5, 7}}},
        {"zero length", 5, 7, 5, 7, {}},
        {"horizontal", 2, 3, 6, 3, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        {"vertical upward", 9, 6, 9, 2, {{9, 6}, {9, 5}, {9, 4}, {9, 3}}},
        {"shallow slope", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"partly outside", -2, 1, 2, 1, {{0, 1}, {1, 1}}},
        {"wholly outside", 50, 50, 51, 51, {}},
    };
    form.setScaleMode(tk::ScaleMode::Pixels);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.Cls();
        form.Line(c.x1, c.y1, c.x2, c.y2, tk::RGB(255, 255, 255));
        EXPECT_EQ(painted(), c.pixels);
        EXPECT_EQ(form.CurrentX(), c.x2);
        EXPECT_EQ(form.CurrentY(), c.y2);
    }
}

TEST_F(Surface, TwipCoordinatesRoundToPixelsAndColourComesFromForeColorOrTheCall)
{
    form.setForeColor(tk::RGB(0, 255, 255));
    form.Line(7.4f * 15, 2 * 15, 9.6f * 15, 3 * 15);  // pixels (7, 2) to (10, 3)
    form.Line(20 * 15, 20 * 15, 21 * 15, 21 * 15, tk::RGB(255, 0, 0));
    EXPECT_EQ(painted(), (std::set<Pixel>{{7, 2}, {8, 2}, {9, 3}, {20, 20}}));
    EXPECT_EQ(form.drawing().pixel(7, 2), 0xFF00FFFFu);
    EXPECT_EQ(form.drawing().pixel(20, 20), 0xFFFF0000u);
    EXPECT_EQ(form.CurrentX(), 315.0f);  // the last point, in twips
    EXPECT_EQ(form.CurrentY(), 315.0f);

    // A later opaque pixel replaces the earlier one, black included.
    form.Line(20 * 15, 20 * 15, 21 * 15, 21 * 15, tk::RGB(0, 0, 0));
    EXPECT_EQ(form.drawing().pixel(20, 20), 0xFF000000u);
}

TEST_F(Surface, WidePenIsCentredOnTheLine)
{
    form.setScaleMode(tk::ScaleMode::Pixels);
    form.setDrawWidth(5);
    form.Line(10, 15, 30, 15, tk::RGB(0, 255, 255));
    const QImage& d = form.drawing();
    for (int y = 13; y <= 17; ++y)
        EXPECT_EQ(d.pixel(20, y), 0xFF00FFFFu) << "row " << y;
    EXPECT_EQ(qAlpha(d.pixel(20, 12)), 0);
    EXPECT_EQ(qAlpha(d.pixel(20, 18)), 0);

    // A narrower core on the same line leaves the rim showing on both sides.
    form.setDrawWidth(3);
    form.Line(10, 15, 30, 15, tk::RGB(0, 128, 255));
    EXPECT_EQ(d.pixel(20, 13), 0xFF00FFFFu);
    EXPECT_EQ(d.pixel(20, 14), 0xFF0080FFu);
    EXPECT_EQ(d.pixel(20, 16), 0xFF0080FFu);
    EXPECT_EQ(d.pixel(20, 17), 0xFF00FFFFu);
}

TEST_F(Surface, PrintDrawsAtThePrintPositionAndMovesItDown)
{
    form.setSize(300 * 15, 100 * 15);
    form.setFont(tk::FacePMincho, 8.25);
    form.setForeColor(tk::RGB(217, 210, 253));
    const float line = tk::lineHeightTwips(form.font());

    form.Line(150, 300, 150, 300);  // a position step to pixel (10, 20)
    EXPECT_EQ(form.CurrentX(), 150.0f);
    form.Print(QString());          // an empty line only moves down
    EXPECT_EQ(form.CurrentX(), 0.0f);
    EXPECT_EQ(form.CurrentY(), 300 + line);
    EXPECT_TRUE(painted().empty());

    form.setCurrentX(150);
    form.setCurrentY(300);
    form.Print(QStringLiteral("　　《　天文　》"));
    EXPECT_EQ(form.CurrentX(), 0.0f);
    EXPECT_EQ(form.CurrentY(), 300 + line);
    const std::set<Pixel> ink = painted();
    ASSERT_FALSE(ink.empty());
    for (const Pixel& p : ink) {
        // Two ideographic spaces (22 px) lead; the text stays within its line.
        EXPECT_GE(p.first, 10 + 22);
        EXPECT_GE(p.second, 20);
        EXPECT_LT(p.second, 20 + line / 15);
    }

    form.setScaleMode(tk::ScaleMode::Pixels);
    form.setCurrentY(5);
    form.Print(QStringLiteral("x"));
    EXPECT_EQ(form.CurrentY(), 5 + line / 15);
}

TEST_F(Surface, ClsClearsTheDrawingKeepsThePictureAndResetsThePrintPosition)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 255));
    form.setPicture(picture);
    form.setScaleMode(tk::ScaleMode::Pixels);
    form.Line(1, 1, 9, 9, tk::RGB(255, 255, 255));
    form.setCurrentX(12);
    form.setCurrentY(34);
    form.Cls();
    EXPECT_TRUE(painted().empty());
    EXPECT_EQ(form.CurrentX(), 0.0f);
    EXPECT_EQ(form.CurrentY(), 0.0f);
    EXPECT_EQ(form.picture().size(), QSize(4, 4));
    EXPECT_EQ(tk::renderForm(form).pixel(3, 3), 0xFF0000FFu);
}

// --- paintForm: the order of the layers and their transparency.

struct Composition : Surface {
    static QImage solid(int w, int h, QColor colour)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    }
};

TEST_F(Composition, LayersPaintInOrderWithTransparencyHonoured)
{
    form.setBackColor(tk::RGB(0, 0, 64));
    form.setPicture(solid(20, 20, Qt::darkGreen));          // covers x, y < 20
    form.setScaleMode(tk::ScaleMode::Pixels);
    form.Line(0, 5, 40, 5, tk::RGB(255, 255, 255));          // row 5, over the picture

    QImage cutout = solid(10, 10, Qt::red);                  // a transparent hole
    for (int y = 4; y < 6; ++y)
        for (int x = 4; x < 6; ++x)
            cutout.setPixelColor(x, y, Qt::transparent);
    tk::Image& lower = form.addImage("lower");
    lower.setPicture(cutout);
    tk::Image& upper = form.addImage("upper");               // later: on top
    upper.setPicture(solid(10, 10, Qt::yellow));
    upper.setLeft(5 * 15);
    tk::Image& hidden = form.addImage("hidden");
    hidden.setPicture(solid(40, 30, Qt::magenta));
    hidden.setVisible(false);
    tk::Image& cropped = form.addImage("cropped");           // smaller than its picture
    cropped.setPicture(solid(10, 10, Qt::cyan));
    cropped.setLeft(25 * 15);
    cropped.setTop(20 * 15);
    cropped.setWidth(3 * 15);
    form.addTextBox("Text1");
    form.addCommandButton("Command1");

    const QImage out = tk::renderForm(form);
    ASSERT_EQ(out.size(), QSize(40, 30));
    EXPECT_EQ(out.pixelColor(30, 25), QColor(0, 0, 64));     // back colour
    EXPECT_EQ(out.pixelColor(15, 15), QColor(Qt::darkGreen)); // picture
    EXPECT_EQ(out.pixelColor(30, 5), QColor(Qt::white));     // drawing over back colour
    EXPECT_EQ(out.pixelColor(12, 5), QColor(Qt::yellow));    // upper control over drawing
    EXPECT_EQ(out.pixelColor(2, 2), QColor(Qt::red));        // lower control
    EXPECT_EQ(out.pixelColor(4, 4), QColor(Qt::darkGreen));  // through its hole
    EXPECT_EQ(out.pixelColor(4, 5), QColor(Qt::white));
    EXPECT_EQ(out.pixelColor(6, 6), QColor(Qt::yellow));     // upper covers lower
    EXPECT_EQ(out.pixelColor(27, 22), QColor(Qt::cyan));
    EXPECT_EQ(out.pixelColor(28, 22), QColor(0, 0, 64));     // cut at the control's width
}

TEST_F(Composition, LabelCaptionIsDrawnTransparentInItsColourAndAlignment)
{
    form.setSize(100 * 15, 40 * 15);
    form.setBackColor(0);
    auto inkColumns = [](const QImage& image, QColor ink) {
        std::set<int> columns;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == ink)
                    columns.insert(x);
        return columns;
    };

    tk::Label& star = form.addLabel("Label1", 0);
    star.setAutoSize(true);
    star.setFont(tk::FacePGothic, 12);
    star.setCaption(QStringLiteral("★"));
    star.setForeColor(tk::RGB(192, 192, 0));
    star.setLeft(10 * 15);
    star.setTop(5 * 15);
    QImage out = tk::renderForm(form);
    std::set<int> columns = inkColumns(out, QColor(192, 192, 0));
    ASSERT_FALSE(columns.empty());
    EXPECT_GE(*columns.begin(), 10);
    EXPECT_LT(*columns.rbegin(), 26);
    EXPECT_EQ(out.pixelColor(10, 5), QColor(0, 0, 0));  // corner of the cell: background

    // A new colour or caption shows at the next paint (nothing stale is reused).
    star.setForeColor(tk::RGB(255, 0, 0));
    EXPECT_FALSE(inkColumns(tk::renderForm(form), QColor(255, 0, 0)).empty());
    // Descenders reach below the em-high bounds; they are painted, and a move
    // repaints them too.
    star.setCaption(QStringLiteral("gy"));
    EXPECT_EQ(star.Height(), 240.0f);
    int lowest = 0;
    out = tk::renderForm(form);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (out.pixelColor(x, y).red() > 32)  // ink, anti-aliased edges included
                lowest = y;
    EXPECT_GE(lowest, 5 + 16);
    form.takeDirtyRegion();
    star.setLeft(50 * 15);
    const QRegion dirty = form.takeDirtyRegion();
    EXPECT_TRUE(dirty.contains(QRect(10, 5, 10, lowest - 5 + 1)));
    EXPECT_TRUE(dirty.contains(QRect(50, 5, 10, lowest - 5 + 1)));

    star.setVisible(false);
    tk::Label& centred = form.addLabel("Lbl_Yaku");
    centred.setFont(tk::FaceGothic, 12);
    centred.setCaption(QStringLiteral("★"));
    centred.setForeColor(tk::RGB(255, 255, 255));
    centred.setWidth(80 * 15);
    centred.setHeight(20 * 15);
    centred.setAlignment(tk::Label::Alignment::Center);
    out = tk::renderForm(form);
    columns = inkColumns(out, Qt::white);
    ASSERT_FALSE(columns.empty());
    EXPECT_NEAR((*columns.begin() + *columns.rbegin()) / 2.0, 40, 2);  // in the middle of 80 px
}

TEST_F(Composition, HugeCaptionIsPaintedWithoutABitmapOfItsSize)
{
    // A marker's font size comes from the settings file; at 2000 points its
    // em is 2667 pixels high, far larger than this 100 x 40 window.
    form.setSize(100 * 15, 40 * 15);
    form.setBackColor(0);
    const struct {
        double points;
        bool keepsBitmap;
    } cases[] = {{12, true}, {24, true}, {2000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        tk::Label& star = form.addLabel("Label1", static_cast<int>(c.points));
        star.setAutoSize(true);
        star.setFont(tk::FacePGothic, c.points);
        star.setCaption(QStringLiteral("★"));
        star.setForeColor(tk::RGB(255, 255, 255));
        // The model keeps the exact size the font gives.
        EXPECT_EQ(star.Height(), static_cast<float>(c.points * 20));
        // The middle of the star lies on the window's middle.
        star.setLeft(50 * 15 - star.Width() / 2);
        star.setTop(20 * 15 - star.Height() / 2);

        const QImage out = tk::renderForm(form);
        const QImage& bitmap = star.captionImage(1.0);
        EXPECT_EQ(!bitmap.isNull(), c.keepsBitmap);
        EXPECT_LE(static_cast<qint64>(bitmap.width()) * bitmap.height(), tk::Label::CaptionBitmapMaxPixels);
        EXPECT_EQ(out.pixelColor(50, 20), QColor(Qt::white));  // the star's body
        star.setVisible(false);
    }
}

TEST_F(Composition, PaintingStaysWithinTheClip)
{
    form.setBackColor(tk::RGB(255, 0, 0));
    QImage canvas(40, 30, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    tk::paintForm(painter, form, QRect(10, 10, 5, 5));
    painter.end();
    EXPECT_EQ(canvas.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(14, 14), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(15, 15), QColor(Qt::black));
    EXPECT_EQ(canvas.pixelColor(9, 9), QColor(Qt::black));
}

TEST_F(Composition, PaintingARegionPaintsExactlyItsPixels)
{
    // Scattered, overlapping areas make a region of many bands; each case is
    // painted red over black and must cover the region's pixels, no more.
    form.setSize(120 * 15, 80 * 15);
    form.setBackColor(tk::RGB(255, 0, 0));
    auto ring = [](int count, int w, int h) {
        QRegion r;
        for (int i = 0; i < count; ++i) {
            const double a = i * 6.283 / count;
            r += QRect(static_cast<int>(55 + 45 * std::cos(a)), static_cast<int>(35 + 28 * std::sin(a)), w, h);
        }
        return r;
    };
    const std::vector<QRegion> cases = {
        QRegion(QRect(10, 10, 5, 5)),
        QRegion(QRect(0, 0, 10, 10)) + QRect(5, 5, 10, 10) + QRect(30, 2, 4, 30),
        ring(71, 6, 6),
        ring(20, 9, 4) + ring(33, 3, 11),
        QRegion(QRect(5, 5, 10, 3)) + QRect(5, 12, 10, 3),  // one above the other, a gap between
        QRegion(QRect(100, 70, 50, 50)),  // partly outside the form
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        QImage canvas(130, 90, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        tk::paintForm(painter, form, cases[c]);
        painter.end();
        const QRegion expected = cases[c] & QRect(0, 0, 120, 80);
        int wrong = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                wrong += (canvas.pixel(x, y) == 0xFFFF0000u) != expected.contains(QPoint(x, y));
        EXPECT_EQ(wrong, 0) << "case " << c;
    }
}

TEST_F(Composition, RepaintingTheReportedAreasKeepsTheWindowEqualToAFullRender)
{
    // A window that repaints only what the model reports must look the same
    // as a fresh render after every change: markers moved by Left then Top
    // around a ring, pictures shown and hidden, a caption changed.
    form.setSize(160 * 15, 100 * 15);
    form.setBackColor(tk::RGB(0, 0, 40));
    form.setScaleMode(tk::ScaleMode::Pixels);
    for (int x = 0; x < 160; x += 7)
        form.Line(x, 0, 159 - x, 99, tk::RGB(90, 90, 255));
    std::vector<tk::Image*> pictures;
    for (int i = 0; i < 3; ++i) {
        tk::Image& image = form.addImage("Picture", i);
        const QColor colour = QColor::fromHsv(i * 100, 255, 200);
        image.setPictureLoader(QSize(30, 20), [colour] { return solid(30, 20, colour); });
        image.setLeft(static_cast<float>(i * 40 * 15 + 10 * 15));
        image.setTop(30 * 15);
        pictures.push_back(&image);
    }
    std::vector<tk::Label*> markers;
    for (int i = 0; i < 24; ++i) {
        tk::Label& marker = form.addLabel("Marker", i);
        marker.setAutoSize(true);
        marker.setForeColor(tk::RGB(255, 255, 192));
        marker.setCaption(QStringLiteral("*"));
        markers.push_back(&marker);
    }
    tk::Label& caption = form.addLabel("Caption");
    caption.setWidth(60 * 15);
    caption.setHeight(15 * 15);
    caption.setForeColor(tk::RGB(255, 255, 255));
    caption.setCaption("one");

    QImage frame = tk::renderForm(form);
    form.takeDirtyRegion();
    const std::vector<std::function<void(int)>> steps = {
        [&](int t) {  // the ring turns: Left then Top, as the show sets them
            for (std::size_t i = 0; i < markers.size(); ++i) {
                const double a = (t * 3 - static_cast<int>(i) * 15) / 57.0;
                markers[i]->setLeft(static_cast<float>((70 + 55 * std::cos(a)) * 15));
                markers[i]->setTop(static_cast<float>((42 + 35 * std::sin(a)) * 15));
            }
        },
        [&](int t) { pictures[static_cast<std::size_t>(t % 3)]->setVisible(t % 2 == 0); },
        [&](int t) {
            caption.setCaption(t % 2 ? "two" : "three");
            caption.setLeft(static_cast<float>((t % 5) * 150));
        },
    };
    for (int t = 0; t < 12; ++t) {
        for (const auto& step : steps)
            step(t);
        const QRegion dirty = form.takeDirtyRegion();
        QPainter painter(&frame);
        tk::paintForm(painter, form, dirty);
        painter.end();
        ASSERT_EQ(frame, tk::renderForm(form)) << "tick " << t;
    }
}

} // namespace
