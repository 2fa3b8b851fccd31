/*
 * Implements the shared drawing helpers: a seeded random source, transparent canvases, a float box
 * blur and the glow built on it, role-based fonts, text and star paths, path fitting, and lookups
 * of constellation records in the catalogue. The blur works on a float copy of the image in four
 * interleaved channels and writes it back premultiplied, so glowOf first turns the input's alpha
 * into a tinted layer and then blurs it. Each font role supplies only its family list and style,
 * while one helper sets size, antialiasing and hinting.
 */
#include "assets/generator/paint_util.h"

#include "assets/generator/sky/fit.h"

#include "catalogue/catalogue.h"
#include "player/record.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace picgen {

std::uint64_t Rng::next()
{
    // The state advances by the same fixed step on every call, and the xor-shift and multiply
    // rounds scramble it, so the sequence depends only on the seed.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform()
{
    // The shift keeps the top 53 bits, which a double holds exactly, and the scaling keeps the
    // result below 1.
    return double(next() >> 11) * (1.0 / 9007199254740992.0);
}

QImage newCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

namespace {

// One horizontal or vertical box pass over four interleaved channels.
void boxPass(std::vector<float>& data, int width, int height, int radius, bool horizontal)
{
    const int length = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    // Each line is copied out before any output is written, because the running sum still needs
    // the original values of pixels that the loop has already overwritten.
    std::vector<float> line(static_cast<std::size_t>(length) * 4);
    const float norm = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float* {
            const int x = horizontal ? i : l;
            const int y = horizontal ? l : i;
            return &data[(static_cast<std::size_t>(y) * width + x) * 4];
        };
        for (int i = 0; i < length; ++i)
            std::memcpy(&line[static_cast<std::size_t>(i) * 4], at(i), sizeof(float) * 4);
        float sum[4] = {0, 0, 0, 0};
        // Samples beyond the ends count as zero, so the alpha near the image border falls off
        // instead of the edge pixel being repeated.
        auto sample = [&](int i, int c) -> float {
            if (i < 0 || i >= length)
                return 0.0f;
            return line[static_cast<std::size_t>(i) * 4 + c];
        };
        for (int i = -radius; i <= radius; ++i)
            for (int c = 0; c < 4; ++c)
                sum[c] += sample(i, c);
        // Sliding window: each output is the current sum, then the sum gains the pixel entering on
        // the right and loses the one leaving on the left. With radius 1 the first output is (0 +
        // p0 + p1) / 3.
        for (int i = 0; i < length; ++i) {
            float* out = at(i);
            for (int c = 0; c < 4; ++c) {
                out[c] = sum[c] * norm;
                sum[c] += sample(i + radius + 1, c) - sample(i - radius, c);
            }
        }
    }
}

} // namespace

void blur(QImage& image, int radius)
{
    // A radius below 1 leaves the image untouched.
    if (radius < 1)
        return;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    std::vector<float> data(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            float* p = &data[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = float(qRed(line[x]));
            p[1] = float(qGreen(line[x]));
            p[2] = float(qBlue(line[x]));
            p[3] = float(qAlpha(line[x]));
        }
    }
    // Three box passes of about radius / sqrt(3) approximate a Gaussian.
    const int box = std::max(1, int(std::lround(radius / 1.7)));
    // Horizontal and vertical passes alternate, three of each. With radius 5 the box radius is
    // round(5 / 1.7) = 3.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, width, height, box, true);
        boxPass(data, width, height, box, false);
    }
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float* p = &data[(static_cast<std::size_t>(y) * width + x) * 4];
            const int a = std::clamp(int(std::lround(p[3])), 0, 255);
            // Colour channels are clamped to the alpha, so the result stays valid premultiplied
            // data after rounding.
            auto channel = [a](float v) { return std::clamp(int(std::lround(v)), 0, a); };
            line[x] = qRgba(channel(p[0]), channel(p[1]), channel(p[2]), a);
        }
    }
}

QImage glowOf(const QImage& image, int radius, const QColor& colour, double strength)
{
    QImage glow = newCanvas(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(glow.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(in[x]);
            // Only the input's alpha is used. The colour is premultiplied by it, so alpha 128 with
            // a red of 255 stores a red of 128.
            out[x] = qRgba(colour.red() * a / 255, colour.green() * a / 255, colour.blue() * a / 255, a);
        }
    }
    blur(glow, radius);
    if (strength != 1.0) {
        for (int y = 0; y < glow.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(glow.scanLine(y));
            for (int x = 0; x < glow.width(); ++x) {
                const QRgb p = line[x];
                // Strength scales alpha and colour alike, capped at 255 and with colour kept at or
                // below alpha. With strength 1.6, an alpha of 100 becomes 160.
                auto s = [strength](int v) { return std::clamp(int(v * strength), 0, 255); };
                const int a = s(qAlpha(p));
                line[x] = qRgba(std::min(s(qRed(p)), a), std::min(s(qGreen(p)), a), std::min(s(qBlue(p)), a), a);
            }
        }
    }
    return glow;
}

namespace {

QFont makeFont(const QStringList& families, double pixelSize)
{
    QFont font;
    // The families are tried in list order, and the pixel size is rounded and kept at least 1.
    font.setFamilies(families);
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

QFont mincho(double pixelSize, bool bold)
{
    QFont font = makeFont({QStringLiteral("IPAPMincho"), QStringLiteral("IPAMincho"),
                           QStringLiteral("Noto Serif CJK JP")},
                          pixelSize);
    font.setBold(bold);
    return font;
}

QFont gothic(double pixelSize, bool bold)
{
    QFont font = makeFont({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                           QStringLiteral("Noto Sans CJK JP")},
                          pixelSize);
    font.setBold(bold);
    return font;
}

QFont latinSerif(double pixelSize, bool italic)
{
    QFont font = makeFont({QStringLiteral("P052"), QStringLiteral("C059"), QStringLiteral("DejaVu Serif")},
                          pixelSize);
    font.setItalic(italic);
    return font;
}

QFont symbolFont(double pixelSize)
{
    return makeFont({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols")}, pixelSize);
}

QPainterPath textPath(const QFont& font, const QString& text)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath fitPath(const QPainterPath& path, const QRectF& box, double maxScale)
{
    const QRectF bounds = path.boundingRect();
    // An empty bounding rectangle, including one of zero width or height, is returned unmoved,
    // which also avoids dividing by zero.
    if (bounds.isEmpty())
        return path;
    // One factor for both axes keeps the proportions. Bounds of 200 x 50 in a 100 x 100 box give
    // min(0.5, 2) = 0.5.
    const double scale = std::min({box.width() / bounds.width(), box.height() / bounds.height(), maxScale});
    QTransform t;
    // The transforms apply to the path last to first: its centre goes to the origin, it is scaled,
    // then it moves to the box's centre.
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t.map(path);
}

QPainterPath starPath(const QPointF& centre, double outer, double inner, int points, double rotation)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // There are 2 * points vertices, alternating outer and inner radii and starting straight
        // up plus the rotation. With 4 points they lie 45 degrees apart.
        const double a = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPointF markerCentre(const player::StarTarget& target)
{
    const std::complex<double> centre = sky::markerCentre(target);
    return {centre.real(), centre.imag()};
}

const player::ConstellationRecord* recordForFigure(const char* name, int index)
{
    // Linear scan that returns the first match and skips null entries.
    for (const player::ConstellationRecord* record : catalogue::allRecords()) {
        if (record && record->FigurePicture.index == index && std::strcmp(record->FigurePicture.name, name) == 0)
            return record;
    }
    return nullptr;
}

const player::ConstellationRecord* recordForNumber(int number)
{
    for (const player::ConstellationRecord* record : catalogue::allRecords()) {
        if (record && record->Number == number)
            return record;
    }
    return nullptr;
}

// Each channel, alpha included, is interpolated linearly: t = 0 gives a and t = 1 gives b. t
// itself is not clamped.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace picgen
