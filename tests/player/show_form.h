#pragma once

// A show window with just what the three phases touch: the 72 star markers,
// the pictures of constellations 1 to 6 at their built-in sizes, and the four
// corner ornaments placed in the corners as the scene leaves them.

#include "toolkit/color.h"
#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "toolkit/scheduler.h"
#include "toolkit/units.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <ostream>

// Readable QString values in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace player_test {

struct PictureSize {
    const char* name;
    int width;   // pixels
    int height;
};

inline constexpr PictureSize kOutlines[] = {
    {"Image1", 578, 600}, {"Image2", 631, 600}, {"Image3", 615, 600},
    {"Image4", 476, 599}, {"Image5", 800, 555}, {"Image6", 802, 496},
};
inline constexpr PictureSize kTitles[] = {
    {"T_Aries", 163, 109}, {"T_Taurus", 185, 106}, {"T_Gemini", 185, 95},
    {"T_Cancer", 179, 90}, {"T_Leo", 117, 110},    {"T_Virgo", 163, 105},
};
inline constexpr PictureSize kReduced[] = {
    {"aries", 206, 138}, {"taurus", 139, 145}, {"gemini", 136, 187},
    {"cancer", 206, 165}, {"leo", 206, 145},   {"virgo", 138, 270},
};

inline constexpr tk::OleColor kStoryTextColor = tk::RGB(217, 210, 253);

// The pixel a position in twips falls in.
inline int px(double twips)
{
    return static_cast<int>(twips / tk::TwipsPerPixel);
}

// Whether anything is drawn in a rectangle of a drawing given in pixels;
// what lies outside the drawing counts as blank.
inline bool anyInked(const QImage& drawing, int x, int y, int width, int height)
{
    for (int row = std::max(y, 0); row < std::min(y + height, drawing.height()); ++row)
        for (int column = std::max(x, 0); column < std::min(x + width, drawing.width()); ++column)
            if (drawing.pixelColor(column, row).alpha() != 0)
                return true;
    return false;
}

class ShowForm {
public:
    explicit ShowForm(float width = 15360, float height = 11520)
    {
        form.setFont(tk::FacePMincho, 8.25);
        for (const auto& size : kOutlines)
            addPicture(size);
        // The window layout gives the Gemini outline the size of Taurus's.
        form.image(QStringLiteral("Image3")).setWidth(form.image(QStringLiteral("Image2")).Width());
        for (const auto& size : kReduced)
            addPicture(size);
        for (const auto& size : kTitles)
            addPicture(size);
        for (const char* ornament : {"Image13", "Image14", "Image15", "Image16"})
            addPicture({ornament, 104, 104});
        for (int i = 0; i < 72; ++i) {
            tk::Label& marker = form.addLabel(QStringLiteral("Label1"), i);
            marker.setAutoSize(true);
            marker.setFont(tk::FacePGothic, 12);
            marker.setCaption(QStringLiteral("★"));
            marker.setVisible(false);
        }
        resize(width, height);
        form.setAutoRedraw(true);
        form.setForeColor(kStoryTextColor);
    }

    // A new window size, with the ornaments and reduced pictures placed again
    // as the scene places them.
    void resize(float width, float height)
    {
        form.setSize(width, height);
        const float W = form.Width();
        const float H = form.Height();
        auto place = [&](const char* name, float left, float top) {
            tk::Image& image = form.image(QString::fromLatin1(name));
            image.setTop(top);
            image.setLeft(left);
        };
        const float corner = form.image(QStringLiteral("Image14")).Width();
        place("Image13", 0, 0);
        place("Image14", W - corner, 0);
        place("Image15", 0, H - corner);
        place("Image16", W - corner, H - corner);
        for (const auto& size : kReduced)
            placeReduced(size.name);
    }

    // Adds a hidden image holding a transparent picture of the given size in
    // pixels, as the window's built-in pictures are.
    tk::Image& addPicture(const QString& name, int width, int height, int index = -1)
    {
        tk::Image& image = form.addImage(name, index);
        QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        image.setPicture(picture);
        image.setVisible(false);
        return image;
    }
    tk::Image& addPicture(const PictureSize& size)
    {
        return addPicture(QString::fromLatin1(size.name), size.width, size.height);
    }

    // Puts a reduced picture where the scene puts it: against the right edge,
    // its bottom `gap` twips above the bottom-right ornament.
    void placeReduced(const char* name, float gap = 100)
    {
        tk::Image& reduced = image(name);
        const float corner = image("Image14").Width();
        reduced.setTop(form.Height() - corner - reduced.Height() - gap);
        reduced.setLeft(form.Width() - reduced.Width());
    }

    tk::Label& marker(int i) { return form.label(QStringLiteral("Label1"), i); }
    tk::Image& image(const char* name) { return form.image(QString::fromLatin1(name)); }

    // The height of one printed line in the window's font, in twips.
    float lineHeight() const { return tk::lineHeightTwips(form.font()); }

    // The persistent drawing's pixel at a point given in twips.
    QColor pixelAt(double xTwips, double yTwips) const
    {
        return pixel(px(xTwips), px(yTwips));
    }
    QColor pixel(int x, int y) const
    {
        const QImage& drawing = form.drawing();
        if (x < 0 || y < 0 || x >= drawing.width() || y >= drawing.height())
            return QColor(0, 0, 0, 0);
        return drawing.pixelColor(x, y);
    }
    // Whether anything is drawn in a rectangle given in pixels.
    bool anyInked(int x, int y, int width, int height) const
    {
        return player_test::anyInked(form.drawing(), x, y, width, height);
    }
    bool drawingBlank() const
    {
        return !anyInked(0, 0, form.drawing().width(), form.drawing().height());
    }
    // Whether text was printed in the band of one text line starting at
    // (x, y) twips and reaching `widthPx` pixels to the right.
    bool textIn(double x, double y, int widthPx) const
    {
        return anyInked(px(x), px(y), widthPx, px(lineHeight()));
    }

    tk::Scheduler scheduler{tk::Scheduler::Mode::Virtual};
    tk::Form form{QStringLiteral("frmStar"), scheduler};
};

} // namespace player_test
