// The outline pictures: a fine line drawing of the figure, drawn from the
// constellation's own star targets and figure segments so that the sketch
// and the stars that fly onto it agree.
//
// The figure is treated as a soft field around its segments; the sketch
// traces level lines of that field: a silhouette around the figure, an inner
// contour that follows the limbs, and a dotted aura further out. Every star
// where a marker lands gets a small ring.

#include "assets/generator/paint_util.h"
#include "assets/generator/painters.h"

#include "player/record.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace picgen {

namespace {

struct Field {
    int width = 0;
    int height = 0;
    std::vector<float> value;

    float at(int x, int y) const
    {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return value[static_cast<std::size_t>(y) * width + x];
    }
};

// The sum of a Gaussian ridge along every segment. The ridge is a little
// wider in the middle of a segment than at its stars, so limbs swell softly.
// With `power` 1 the ridges add up, so that limbs merge into one soft body;
// with a larger power the field is close to the strongest single ridge, whose
// level lines follow each limb at an even distance.
Field segmentField(int width, int height, const std::vector<std::pair<QPointF, QPointF>>& segments,
                   double sigma, int power = 1)
{
    Field field;
    field.width = width;
    field.height = height;
    field.value.assign(static_cast<std::size_t>(width) * height, 0.0f);
    for (const auto& [a, b] : segments) {
        const double reach = sigma * 4.0;
        const int x0 = std::max(0, int(std::floor(std::min(a.x(), b.x()) - reach)));
        const int x1 = std::min(width - 1, int(std::ceil(std::max(a.x(), b.x()) + reach)));
        const int y0 = std::max(0, int(std::floor(std::min(a.y(), b.y()) - reach)));
        const int y1 = std::min(height - 1, int(std::ceil(std::max(a.y(), b.y()) + reach)));
        const double vx = b.x() - a.x(), vy = b.y() - a.y();
        const double len2 = std::max(1e-9, vx * vx + vy * vy);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const double wx = x + 0.5 - a.x(), wy = y + 0.5 - a.y();
                const double t = std::clamp((wx * vx + wy * vy) / len2, 0.0, 1.0);
                const double dx = wx - t * vx, dy = wy - t * vy;
                const double swell = 1.0 + 0.35 * std::sin(t * std::numbers::pi);
                const double s = sigma * swell;
                const double v = std::exp(-(dx * dx + dy * dy) / (2 * s * s));
                field.value[static_cast<std::size_t>(y) * width + x] += float(power == 1 ? v : std::pow(v, power));
            }
        }
    }
    if (power != 1) {
        for (float& v : field.value)
            v = float(std::pow(double(v), 1.0 / power));
    }
    return field;
}

// Coverage (0-1) of the level line `level` of the field, `halfWidth` pixels
// to either side of it.
std::vector<float> levelLine(const Field& field, double level, double halfWidth)
{
    std::vector<float> cover(field.value.size(), 0.0f);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const double f = field.at(x, y);
            const double gx = (field.at(x + 1, y) - field.at(x - 1, y)) * 0.5;
            const double gy = (field.at(x, y + 1) - field.at(x, y - 1)) * 0.5;
            const double g = std::sqrt(gx * gx + gy * gy);
            if (g < 1e-5)
                continue;
            const double distance = std::abs(f - level) / g;
            const double c = std::clamp(halfWidth + 0.5 - distance, 0.0, 1.0);
            if (c > 0)
                cover[static_cast<std::size_t>(y) * field.width + x] = float(c);
        }
    }
    return cover;
}

// Engraver's shading: fine diagonal hatching just inside the silhouette on
// the side turned away from a light in the upper left.
std::vector<float> hatching(const Field& field, double outerLevel, double innerLevel)
{
    std::vector<float> cover(field.value.size(), 0.0f);
    for (int y = 1; y < field.height - 1; ++y) {
        for (int x = 1; x < field.width - 1; ++x) {
            if ((x + y) % 5 != 0)
                continue;
            const double f = field.at(x, y);
            if (f < outerLevel || f > innerLevel)
                continue;
            const double gx = field.at(x + 1, y) - field.at(x - 1, y);
            const double gy = field.at(x, y + 1) - field.at(x, y - 1);
            const double g = std::sqrt(gx * gx + gy * gy);
            if (g < 1e-6)
                continue;
            // The outward normal is -grad; shade where it faces down-right.
            const double facing = (-gx * 0.6 - gy * 0.8) / g;
            const double depth = (innerLevel - f) / (innerLevel - outerLevel);  // 1 at the silhouette
            if (facing > 0.75 - 0.55 * depth)
                cover[static_cast<std::size_t>(y) * field.width + x] = 0.85f;
        }
    }
    return cover;
}

// Evenly spaced points along a level line (for a dotted contour).
std::vector<QPointF> dotsAlong(const Field& field, double level, double spacing)
{
    std::vector<QPointF> dots;
    const int cell = std::max(1, int(spacing));
    const int cols = field.width / cell + 2;
    const int rows = field.height / cell + 2;
    std::vector<std::vector<QPointF>> grid(static_cast<std::size_t>(cols) * rows);
    for (int y = 1; y < field.height - 1; ++y) {
        for (int x = 1; x < field.width - 1; ++x) {
            // A crossing between this pixel and its right or lower neighbour.
            const double f = field.at(x, y) - level;
            const double fr = field.at(x + 1, y) - level;
            const double fd = field.at(x, y + 1) - level;
            QPointF p;
            if ((f < 0) != (fr < 0))
                p = QPointF(x + 0.5 + f / (f - fr), y + 0.5);
            else if ((f < 0) != (fd < 0))
                p = QPointF(x + 0.5, y + 0.5 + f / (f - fd));
            else
                continue;
            const int cx = int(p.x()) / cell, cy = int(p.y()) / cell;
            bool near = false;
            for (int j = cy - 1; j <= cy + 1 && !near; ++j) {
                for (int i = cx - 1; i <= cx + 1 && !near; ++i) {
                    if (i < 0 || j < 0 || i >= cols || j >= rows)
                        continue;
                    for (const QPointF& q : grid[static_cast<std::size_t>(j) * cols + i]) {
                        const double dx = q.x() - p.x(), dy = q.y() - p.y();
                        if (dx * dx + dy * dy < spacing * spacing) {
                            near = true;
                            break;
                        }
                    }
                }
            }
            if (near)
                continue;
            grid[static_cast<std::size_t>(cy) * cols + cx].push_back(p);
            dots.push_back(p);
        }
    }
    return dots;
}

struct Layer {
    std::vector<float> cover;
    QColor colour;
};

void composeLayers(QImage& image, const std::vector<Layer>& layers)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * image.width() + x;
            double r = 0, g = 0, b = 0, a = 0;
            for (const Layer& layer : layers) {
                const double c = layer.cover[i] * layer.colour.alphaF();
                if (c <= a)
                    continue;
                a = c;
                r = layer.colour.redF() * c;
                g = layer.colour.greenF() * c;
                b = layer.colour.blueF() * c;
            }
            if (a > 0)
                line[x] = qRgba(int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5), int(a * 255 + 0.5));
        }
    }
}

// One dot of a dotted line: two pixels square, on the pixel grid, so that
// every dot keeps its shape in a two-colour picture.
void paintDot(QPainter& painter, const QPointF& at, const QColor& colour)
{
    painter.fillRect(QRect(int(std::floor(at.x() - 0.5)), int(std::floor(at.y() - 0.5)), 2, 2), colour);
}

// Small corner marks: the frame of a sketch that has no figure yet.
void paintBlank(QImage& image, const QColor& colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    const int w = image.width() - 1, h = image.height() - 1;
    const int m = 3, len = 14;
    painter.drawLine(m, m, m + len, m);
    painter.drawLine(m, m, m, m + len);
    painter.drawLine(w - m, m, w - m - len, m);
    painter.drawLine(w - m, m, w - m, m + len);
    painter.drawLine(m, h - m, m + len, h - m);
    painter.drawLine(m, h - m, m, h - m - len);
    painter.drawLine(w - m, h - m, w - m - len, h - m);
    painter.drawLine(w - m, h - m, w - m, h - m - len);
}

} // namespace

QImage paintOutline(const assets::PictureInfo& info)
{
    QImage image = newCanvas(info.width, info.height);
    const bool colour = !info.twoColour;
    const player::ConstellationRecord* record = recordForFigure(info.name, info.index);
    if (!record || record->Targets.empty()) {
        paintBlank(image, colour ? QColor(200, 190, 240) : QColor(Qt::white));
        return image;
    }

    std::vector<QPointF> stars;
    for (const player::StarTarget& target : record->Targets)
        stars.push_back(markerCentre(target));
    std::vector<std::pair<QPointF, QPointF>> segments;
    std::vector<bool> joined(stars.size(), false);
    std::vector<double> lengths;
    for (const player::FigureSegment& segment : record->Segments) {
        const auto a = static_cast<std::size_t>(segment.MarkerA);
        const auto b = static_cast<std::size_t>(segment.MarkerB);
        if (a >= stars.size() || b >= stars.size())
            continue;
        segments.emplace_back(stars[a], stars[b]);
        joined[a] = joined[b] = true;
        lengths.push_back(std::hypot(stars[b].x() - stars[a].x(), stars[b].y() - stars[a].y()));
    }

    // The width of the body follows the figure's own scale.
    double sigma = 18.0;
    if (!lengths.empty()) {
        std::sort(lengths.begin(), lengths.end());
        sigma = std::clamp(lengths[lengths.size() / 2] * 0.2, 13.0, 26.0);
    }

    std::vector<Layer> layers;
    if (!segments.empty()) {
        const Field field = segmentField(info.width, info.height, segments, sigma);
        const QColor outer = colour ? QColor(255, 236, 190) : QColor(Qt::white);
        const QColor inner = colour ? QColor(190, 200, 255) : QColor(Qt::white);
        layers.push_back({levelLine(field, 0.42, 0.85), outer});
        const Field limbs = segmentField(info.width, info.height, segments, sigma, 6);
        layers.push_back({levelLine(limbs, 0.8, 0.5), inner});
        layers.push_back({hatching(field, 0.42, 0.62), inner});
        composeLayers(image, layers);
        QPainter painter(&image);
        const QColor dotColour = colour ? QColor(200, 170, 255) : QColor(Qt::white);
        for (const QPointF& dot : dotsAlong(field, 0.07, 9.0))
            paintDot(painter, dot, dotColour);
    } else {
        // A figure without lines: a dotted contour around its stars.
        std::vector<std::pair<QPointF, QPointF>> points;
        for (const QPointF& star : stars)
            points.emplace_back(star, star);
        const Field field = segmentField(info.width, info.height, points, 22.0);
        QPainter painter(&image);
        const QColor dotColour = colour ? QColor(200, 170, 255) : QColor(Qt::white);
        for (const QPointF& dot : dotsAlong(field, 0.2, 8.0))
            paintDot(painter, dot, dotColour);
    }

    // Rings where the stars land: a full ring for the stars of the figure,
    // a dotted one for stars that stand alone.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const double ring = kMarkerSize * 0.68;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const QColor ringColour = colour ? QColor(170, 235, 255) : QColor(Qt::white);
        if (joined[i]) {
            painter.setPen(QPen(ringColour, 1.3));
            painter.drawEllipse(stars[i], ring, ring);
        } else {
            for (int k = 0; k < 12; ++k) {
                const double a = k * std::numbers::pi / 6;
                paintDot(painter, QPointF(stars[i].x() + ring * std::cos(a), stars[i].y() + ring * std::sin(a)),
                         ringColour);
            }
        }
    }
    return image;
}

} // namespace picgen
