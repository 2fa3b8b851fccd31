// The outline pictures: a fine engraved line drawing of the figure, drawn
// from the constellation's own star targets and figure segments so that the
// sketch and the stars that fly onto it agree.
//
// A soft body is grown around the figure's limbs, each limb swelling and
// bowing a little in its own way. Its silhouette is traced as smooth closed
// curves and drawn in the manner of an old star atlas: a thin contour with
// a companion stroke that parts from it and merges again, sparse hatching
// on the side turned away from a light in the upper left, curls where the
// figure ends freely, and a small ring where every star lands.

#include "assets/generator/outline_contour.h"
#include "assets/generator/paint_util.h"
#include "assets/generator/painters.h"

#include "player/record.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace picgen {

namespace {

using outline::BodyField;
using outline::Limb;
using outline::Stroke;

constexpr double kReach = 1.3;            // silhouette distance, in limb half-widths
constexpr double kStarMargin = 14.5;      // silhouette distance from a star, in pixels
constexpr double kTipMargin = 14.0;       // the same at a free end of the figure
constexpr double kRing = kMarkerSize * 0.68;
const QPointF kShadow(0.6, 0.8);          // the side turned away from the light

struct Ink {
    QColor contour;
    QColor companion;
    QColor hatch;
    QColor motif;
    QColor ring;
};

Ink inkFor(bool colour)
{
    if (!colour)
        return {Qt::white, Qt::white, Qt::white, Qt::white, Qt::white};
    return {QColor(255, 243, 222), QColor(196, 212, 255), QColor(176, 184, 238), QColor(255, 226, 188),
            QColor(170, 235, 255)};
}

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

QPointF unit(const QPointF& v)
{
    const double n = std::hypot(v.x(), v.y());
    return n > 1e-9 ? v / n : QPointF(1, 0);
}

double smoothstep(double lo, double hi, double x)
{
    const double t = std::clamp((x - lo) / (hi - lo), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QPen finePen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void drawPolyline(QPainter& painter, const std::vector<QPointF>& points, bool closed)
{
    if (points.size() < 2)
        return;
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    if (closed)
        path.closeSubpath();
    painter.drawPath(path);
}

// How far the companion stroke stands inside the contour at arc length `s`:
// it parts slowly and merges again, and parts wider on the shadow side.
struct Companion {
    double period = 90.0;
    double phase = 0.0;
    double gap(double s, double shade) const
    {
        const double wave = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * s / period + phase);
        return 3.4 * wave * wave * (0.3 + 0.7 * shade);
    }
};

double shadeOf(const QPointF& normal)
{
    return smoothstep(-0.2, 0.85, dot(normal, unit(kShadow)));
}

bool nearStar(const QPointF& p, const std::vector<QPointF>& stars, double distance)
{
    return std::any_of(stars.begin(), stars.end(), [&](const QPointF& star) {
        return std::hypot(p.x() - star.x(), p.y() - star.y()) < distance;
    });
}

// One curve of the silhouette: the contour, its companion and its hatching.
void drawSilhouette(QPainter& painter, const Stroke& stroke, const Companion& companion,
                    const std::vector<QPointF>& stars, const Ink& ink)
{
    const std::size_t n = stroke.point.size();
    painter.setPen(finePen(ink.contour, 1.2));
    drawPolyline(painter, stroke.point, true);

    // The companion, in runs where it stands clear of the contour.
    std::vector<double> gaps(n);
    for (std::size_t i = 0; i < n; ++i)
        gaps[i] = companion.gap(stroke.arc[i], shadeOf(stroke.normal[i])) * (stroke.hole ? 0.6 : 1.0);
    painter.setPen(finePen(ink.companion, 1.05));
    std::vector<QPointF> run;
    for (std::size_t k = 0; k <= n; ++k) {
        const std::size_t i = k % n;
        if (k < n && gaps[i] > 0.55) {
            run.push_back(stroke.point[i] - stroke.normal[i] * gaps[i]);
            continue;
        }
        drawPolyline(painter, run, false);
        run.clear();
    }

    // Hatching: short strokes from just inside the contour toward the body,
    // longer where the shadow is deepest, alternately long and short.
    if (stroke.hole)
        return;
    const double spacing = 5.4;
    const QPointF across = unit(QPointF(-0.35, -1.0));
    painter.setPen(finePen(ink.hatch, 1.05));
    int count = 0;
    for (double s = 0; s < stroke.length; s += spacing, ++count) {
        const std::size_t i = std::min<std::size_t>(
            n - 1, std::size_t(std::lower_bound(stroke.arc.begin(), stroke.arc.end(), s) - stroke.arc.begin()));
        const double shade = shadeOf(stroke.normal[i]);
        if (shade < 0.42)
            continue;
        const double depth = (shade - 0.42) / 0.58;
        const double length = (2.0 + 9.0 * std::pow(depth, 0.9)) * (count % 3 == 1 ? 0.75 : 1.0);
        const QPointF inward = unit(-stroke.normal[i] * 0.3 + across * 0.7);
        const QPointF from = stroke.point[i] - stroke.normal[i] * (gaps[i] + 2.4);
        const QPointF to = from + inward * length;
        if (nearStar(from, stars, kRing + 3) || nearStar(to, stars, kRing + 3))
            continue;
        painter.drawLine(from, to);
    }
}

// A tendril that leaves the silhouette at `tip` heading `heading` (radians)
// and winds into a curl toward `side` (+1 or -1). Returns its points.
std::vector<QPointF> tendril(const QPointF& tip, double heading, double side, double length)
{
    std::vector<QPointF> points{tip};
    const double step = 0.5;
    QPointF at = tip;
    for (double u = 0; u < length; u += step) {
        const double f = u / length;
        heading += side * (0.01 + 0.5 * std::pow(f, 2.4)) * step;
        at += QPointF(std::cos(heading), std::sin(heading)) * step;
        points.push_back(at);
    }
    return points;
}

// A tendril drawn with a width that thins toward its curl.
void drawTendril(QPainter& painter, const std::vector<QPointF>& points, const QColor& colour, double base)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double f = double(i) / points.size();
        painter.setPen(finePen(colour, base - 0.5 * f));
        painter.drawLine(points[i - 1], points[i]);
    }
}

// Curls where the figure ends freely: a tendril from the silhouette beyond
// every star with a single line, and a smaller one branching off it.
void drawFreeEnds(QPainter& painter, const BodyField& field, double level, const std::vector<QPointF>& stars,
                  const std::vector<std::vector<std::size_t>>& neighbours, const Ink& ink, Rng& rng)
{
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (neighbours[i].size() != 1)
            continue;
        const QPointF out = unit(stars[i] - stars[neighbours[i].front()]);
        QPointF tip = stars[i];
        for (int k = 0; k < 80 && field.value(tip) > level; ++k)
            tip += out * 0.5;
        const double heading = std::atan2(out.y(), out.x());
        const double length = rng.range(30, 44);
        const double bend = rng.range(0.15, 0.45);
        const double forkAt = rng.range(0.3, 0.45);
        const double branchLength = rng.range(0.35, 0.5);
        const double firstSide = rng.uniform() < 0.5 ? 1.0 : -1.0;
        // A curl must stay clear of the body and of other stars.
        auto clear = [&](const std::vector<QPointF>& points) {
            for (std::size_t k = 16; k < points.size(); ++k) {
                if (field.value(points[k]) > level * 0.7 || nearStar(points[k], stars, kRing + 4))
                    return false;
            }
            return true;
        };
        for (double side : {firstSide, -firstSide}) {
            const std::vector<QPointF> main = tendril(tip + out * 1.0, heading - side * bend, side, length);
            if (!clear(main))
                continue;
            drawTendril(painter, main, ink.motif, 1.45);
            const auto fork = std::size_t(double(main.size()) * forkAt);
            const QPointF dir = unit(main[fork + 1] - main[fork]);
            const std::vector<QPointF> branch =
                tendril(main[fork], std::atan2(dir.y(), dir.x()) - side * 0.6, -side, length * branchLength);
            if (clear(branch))
                drawTendril(painter, branch, ink.motif, 1.2);
            break;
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
    const Ink ink = inkFor(colour);
    Rng rng(0x5EC7C4u + std::uint64_t(record->Number) * 7919u);

    std::vector<QPointF> stars;
    for (const player::StarTarget& target : record->Targets)
        stars.push_back(markerCentre(target));
    std::vector<std::vector<std::size_t>> neighbours(stars.size());
    std::vector<Limb> limbs;
    std::vector<std::pair<std::size_t, std::size_t>> joins;
    for (const player::FigureSegment& segment : record->Segments) {
        const auto a = static_cast<std::size_t>(segment.MarkerA);
        const auto b = static_cast<std::size_t>(segment.MarkerB);
        if (a >= stars.size() || b >= stars.size() || a == b)
            continue;
        neighbours[a].push_back(b);
        neighbours[b].push_back(a);
        joins.emplace_back(a, b);
    }
    const double endRadius = kStarMargin / kReach;
    auto radiusAt = [&](std::size_t star) {
        return (neighbours[star].size() == 1 ? kTipMargin : kStarMargin) / kReach;
    };
    for (const auto& [a, b] : joins) {
        const double length = std::hypot(stars[b].x() - stars[a].x(), stars[b].y() - stars[a].y());
        Limb limb{stars[a], stars[b], radiusAt(a), radiusAt(b), endRadius, 0.5, 0.0};
        const double swell = std::min(rng.range(1.0, 12.0), length * 0.14);
        limb.midRadius = std::max(limb.radiusA, limb.radiusB) + swell / kReach;
        limb.peak = rng.range(0.35, 0.65);
        limb.bow = std::clamp(rng.range(-0.08, 0.08) * length, -9.0, 9.0);
        limb.ripple = std::clamp((length - 80) / 600, 0.0, 0.08) * rng.range(0.6, 1.0);
        limb.rippleCount = std::max(1.0, std::round(length / 170)) + 0.5;
        limb.ripplePhase = rng.range(0, 2 * std::numbers::pi);
        limbs.push_back(limb);
    }
    if (limbs.empty()) {
        // A figure without lines: a soft body around all of its stars.
        for (std::size_t i = 0; i < stars.size(); ++i) {
            limbs.push_back({stars[i], stars[i], endRadius * 1.1, endRadius * 1.1, endRadius * 1.1, 0.5, 0.0});
            neighbours[i].push_back(i);
        }
    }

    const BodyField field(info.width, info.height, 48, limbs);
    const double level = BodyField::levelForReach(kReach);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (const std::vector<QPointF>& loop : field.levelLoops(level)) {
            const Stroke stroke = outline::smoothLoop(loop, field, 6.0);
            if (stroke.area < 320)
                continue;  // a pinhole between limbs
            Companion companion;
            companion.period = rng.range(70, 110);
            companion.phase = rng.range(0, 2 * std::numbers::pi);
            drawSilhouette(painter, stroke, companion, stars, ink);
        }
        drawFreeEnds(painter, field, level, stars, neighbours, ink, rng);
    }

    // Rings where the stars land, each in a small clearing of its own: a
    // full ring for the stars of the figure, a dotted one for stars that
    // stand alone. A star that the story page names is ringed on its left
    // only, so that its name, printed just right of the star, stays clear.
    std::vector<bool> named(stars.size(), false);
    for (const player::MarkerCaption& caption : record->MarkerCaptions) {
        if (caption.marker >= 0 && std::size_t(caption.marker) < named.size())
            named[std::size_t(caption.marker)] = true;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        painter.drawEllipse(stars[i], kRing + 1.8, kRing + 1.8);
        if (named[i])  // room for the name: a band to the right of the star
            painter.drawRect(QRectF(stars[i].x(), stars[i].y() - kMarkerSize / 2, kMarkerSize * 1.5,
                                    kMarkerSize));
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    constexpr double kOpenHalfAngle = 50.0;  // degrees left open on the right of a named star
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const QRectF box(stars[i].x() - kRing, stars[i].y() - kRing, 2 * kRing, 2 * kRing);
        if (!neighbours[i].empty()) {
            painter.setPen(QPen(ink.ring, 1.3));
            if (named[i])
                painter.drawArc(box, int(kOpenHalfAngle * 16), int((360 - 2 * kOpenHalfAngle) * 16));
            else
                painter.drawEllipse(stars[i], kRing, kRing);
        } else {
            for (int k = 0; k < 12; ++k) {
                if (named[i] && (k <= 1 || k >= 11))
                    continue;  // the dots within the open side
                const double a = k * std::numbers::pi / 6;
                paintDot(painter, QPointF(stars[i].x() + kRing * std::cos(a), stars[i].y() + kRing * std::sin(a)),
                         ink.ring);
            }
        }
    }
    return image;
}

} // namespace picgen
