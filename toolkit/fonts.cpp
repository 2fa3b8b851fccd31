#include "toolkit/fonts.h"

#include "toolkit/units.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace tk {

// A paint device of exactly 96 dpi: text measured against it has the size it
// is drawn at on the form's 96-dpi drawing surface.
const QImage& logicalPaintDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return device;
}

void installFontSubstitutions()
{
    struct Mapping {
        const QString& face;
        const char* installed;
    };
    const Mapping mappings[] = {
        {FacePGothic, "IPAPGothic"},
        {FaceGothic, "IPAGothic"},
        {FacePMincho, "IPAPMincho"},
        {FaceMincho, "IPAMincho"},
    };
    for (const Mapping& m : mappings) {
        const QString installed = QString::fromLatin1(m.installed);
        if (!QFont::substitutes(m.face).contains(installed))
            QFont::insertSubstitution(m.face, installed);
    }
}

QFont makeFont(const QString& face, double points, bool bold)
{
    QFont font(face);
    font.setPointSizeF(points > 0 ? points : 1.0);
    font.setBold(bold);
    return font;
}

QSizeF measureCaption(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font, &logicalPaintDevice());
    const double width = text.isEmpty() ? 0.0 : metrics.horizontalAdvance(text) * TwipsPerPixel;
    return QSizeF(width, font.pointSizeF() * TwipsPerPoint);
}

float lineHeightTwips(const QFont& font)
{
    // Whole pixels, so that successive printed lines keep an even pitch.
    const QFontMetricsF metrics(font, &logicalPaintDevice());
    return static_cast<float>(std::round(metrics.lineSpacing()) * TwipsPerPixel);
}

QFont fontForDevice(const QFont& font, double deviceDpi)
{
    if (deviceDpi <= 0 || deviceDpi == LogicalDpi || font.pointSizeF() <= 0)
        return font;
    QFont scaled(font);
    scaled.setPointSizeF(font.pointSizeF() * LogicalDpi / deviceDpi);
    return scaled;
}

} // namespace tk
