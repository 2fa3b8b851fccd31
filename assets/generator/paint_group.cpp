// The group pictures: a deep-blue starry vignette with a wheel of small
// medallions, one for every member of the group (the sign of a zodiac
// constellation, a miniature of a built figure, or the first letter of the
// name), each labelled with its name. The middle stays calm for the titles
// that stand over it, and the edge fades out into the sky behind.

#include "assets/generator/names.h"
#include "assets/generator/paint_util.h"
#include "assets/generator/painters.h"

#include "player/record.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace picgen {

namespace {

// Maps group codes 1 to 8 to colours, with every other code taking the default. The values differ
// from cameoTint in paint_emblems.cpp.
QColor groupTint(int code)
{
    switch (code) {
    case 1: return {150, 110, 255};
    case 2: return {230, 90, 170};
    case 3: return {70, 200, 160};
    case 4: return {90, 140, 255};
    case 5: return {80, 200, 255};
    case 6: return {40, 170, 210};
    case 7: return {240, 170, 70};
    case 8: return {160, 140, 255};
    default: return {255, 160, 80};
    }
}

// Shared by the medallion rims and the wheel rings and ticks.
const QColor kGoldLight(255, 230, 160);
const QColor kGoldDeep(200, 145, 55);

// `count` points spread evenly by arc length over an ellipse, the first at
// the top, going clockwise.
std::vector<QPointF> pointsOnEllipse(const QPointF& centre, double rx, double ry, int count)
{
    // The ellipse is sampled 3601 times from angle -π/2, the top, and at[i] holds the arc length
    // up to sample i. Because y points down, rising angle runs clockwise on screen. For each
    // target length, j advances to the last sample before it and never moves back, as the targets
    // rise. For example, four points on a circle fall at top, right, bottom, left. A count of 0
    // gives no points.
    constexpr int kSamples = 3600;
    std::vector<QPointF> samples;
    std::vector<double> at{0.0};
    for (int i = 0; i <= kSamples; ++i) {
        const double a = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / kSamples;
        samples.emplace_back(centre.x() + rx * std::cos(a), centre.y() + ry * std::sin(a));
        if (i > 0) {
            const QPointF d = samples[static_cast<std::size_t>(i)] - samples[static_cast<std::size_t>(i - 1)];
            at.push_back(at.back() + std::hypot(d.x(), d.y()));
        }
    }
    std::vector<QPointF> points;
    std::size_t j = 0;
    for (int k = 0; k < count; ++k) {
        const double want = at.back() * k / count;
        while (j + 1 < at.size() && at[j + 1] < want)
            ++j;
        points.push_back(samples[j]);
    }
    return points;
}

// A miniature of a built figure: its segments and stars fitted in a circle.
void paintMiniFigure(QPainter& painter, const player::ConstellationRecord& record, const QPointF& centre,
                     double radius)
{
    // The stars are framed the same way the cameo frames them. The longest side of their bounds is
    // scaled to 1.5 × radius, centred on centre. A lone star gives a tiny span and a huge scale,
    // but it still lands on the centre.
    QRectF bounds;
    std::vector<QPointF> stars;
    for (const player::StarTarget& target : record.Targets) {
        stars.push_back(markerCentre(target));
        bounds = bounds.isNull() ? QRectF(stars.back(), QSizeF(0.01, 0.01)) : bounds.united(QRectF(stars.back(), QSizeF(0.01, 0.01)));
    }
    const double span = std::max(bounds.width(), bounds.height());
    const double scale = span > 0 ? radius * 1.5 / span : 1.0;
    auto place = [&](const QPointF& p) { return centre + (p - bounds.center()) * scale; };
    painter.setPen(QPen(QColor(90, 220, 255), 1.0));
    for (const player::FigureSegment& segment : record.Segments) {
        const auto a = static_cast<std::size_t>(segment.MarkerA), b = static_cast<std::size_t>(segment.MarkerB);
        if (a < stars.size() && b < stars.size())
            painter.drawLine(place(stars[a]), place(stars[b]));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 170));
    for (const QPointF& star : stars)
        painter.drawEllipse(place(star), 1.3, 1.3);
}

// The medallion's symbol is chosen in order: a zodiac glyph for group 1 numbers 1 to 12, else a
// miniature when the record has stars, else the first character of the Japanese name. The disc and
// its two rims are painted first in every case.
void paintMedallion(QPainter& painter, int number, int groupCode, const QPointF& centre, double radius)
{
    const QColor tint = groupTint(groupCode);
    QRadialGradient fill(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    fill.setColorAt(0.0, mix(QColor(10, 16, 50), tint, 0.45));
    fill.setColorAt(1.0, mix(QColor(4, 6, 20), tint, 0.12));
    painter.setBrush(fill);
    QLinearGradient rim(centre.x() - radius, centre.y() - radius, centre.x() + radius, centre.y() + radius);
    rim.setColorAt(0.0, kGoldLight);
    rim.setColorAt(1.0, kGoldDeep);
    painter.setPen(QPen(QBrush(rim), 1.4));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(200, 160, 90, 140), 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius - 3, radius - 3);

    painter.setPen(Qt::NoPen);
    if (groupCode == 1 && number >= 1 && number <= 12) {
        // The signs of the zodiac, U+2648 to U+2653.
        const QString sign(QChar(0x2648 + number - 1));
        // The glyph is fitted into a square 1.2 × radius wide on the centre, so its size does not
        // depend on the font's metrics.
        const QPainterPath glyph = fitPath(textPath(symbolFont(radius * 1.2), sign),
                                           QRectF(centre.x() - radius * 0.6, centre.y() - radius * 0.6,
                                                  radius * 1.2, radius * 1.2));
        QLinearGradient gold(0, centre.y() - radius * 0.6, 0, centre.y() + radius * 0.6);
        gold.setColorAt(0.0, QColor(255, 248, 215));
        gold.setColorAt(1.0, QColor(235, 170, 60));
        painter.setBrush(gold);
        painter.drawPath(glyph);
        return;
    }
    if (const player::ConstellationRecord* record = recordForNumber(number); record && !record->Targets.empty()) {
        // Passing 0.72 × radius makes the figure's longest side about 1.08 × radius, inside the
        // inner hairline.
        paintMiniFigure(painter, *record, centre, radius * 0.72);
        return;
    }
    const QString japanese = QString::fromUtf8(constellationName(number).japanese);
    const QPainterPath initial = fitPath(textPath(mincho(radius), japanese.left(1)),
                                         QRectF(centre.x() - radius * 0.55, centre.y() - radius * 0.55,
                                                radius * 1.1, radius * 1.1));
    painter.setBrush(QColor(255, 236, 190));
    painter.drawPath(initial);
}

} // namespace

// An unknown group number yields a blank transparent canvas. The sky is painted unclipped, since
// it fades out within its own ellipse. The clip to the vignette then holds for everything drawn
// after it.
QImage paintGroupPicture(const assets::PictureInfo& info)
{
    const int width = info.width, height = info.height;
    const GroupInfo* group = groupInfo(info.number);
    QImage image = newCanvas(width, height);
    if (!group)
        return image;
    const QColor tint = groupTint(group->code);
    const QPointF centre(width / 2.0, height / 2.0);
    const double rx = width / 2.0 - 6, ry = height / 2.0 - 4;

    QPainterPath vignette;
    vignette.addEllipse(centre, rx, ry);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The sky of the vignette, darkening and fading out at its edge.
    {
        // Scaling y by ry / rx turns the circular gradient of radius rx into an ellipse rx x ry
        // that matches the vignette. The last two stops fade the edge to transparency.
        QImage sky = newCanvas(width, height);
        QPainter p(&sky);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(centre);
        p.scale(1.0, ry / rx);
        QRadialGradient gradient(QPointF(0, 0), rx);
        gradient.setColorAt(0.0, QColor(20, 32, 86));
        gradient.setColorAt(0.55, QColor(11, 18, 56));
        gradient.setColorAt(0.8, QColor(5, 9, 32));
        gradient.setColorAt(0.9, QColor(3, 5, 20, 200));
        gradient.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawEllipse(QPointF(0, 0), rx, rx);
        p.end();
        painter.drawImage(0, 0, sky);
    }
    painter.setClipPath(vignette);

    // Faint nebulae in the group's colour.
    Rng rng(0x5EEDu + static_cast<unsigned>(group->code) * 7919u);
    {
        // The nebulae and the stars draw from the one rng, in this order. Changing the nebula
        // count or its draws therefore moves every star as well.
        QImage nebula = newCanvas(width, height);
        QPainter p(&nebula);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 7; ++i) {
            const double a = rng.range(0, 2 * std::numbers::pi);
            const double d = rng.range(0.15, 0.75);
            const QPointF c(centre.x() + rx * d * std::cos(a), centre.y() + ry * d * std::sin(a));
            const double r = rng.range(60, 150);
            QColor colour = mix(tint, QColor(120, 160, 255), rng.uniform() * 0.5);
            colour.setAlpha(int(rng.range(22, 48)));
            QRadialGradient g(c, r);
            g.setColorAt(0.0, colour);
            colour.setAlpha(0);
            g.setColorAt(1.0, colour);
            p.setBrush(g);
            p.drawEllipse(c, r, r);
        }
        p.end();
        blur(nebula, 12);
        painter.drawImage(0, 0, nebula);
    }

    // Background stars.
    painter.setPen(Qt::NoPen);
    // Stars are scattered over the whole canvas, and the clip keeps those inside the vignette.
    // Above m 0.93 a star gets cross glints of 4r on each side. For example, m 0.95 gives r ≈ 1.34
    // and arms of 5.4 px.
    for (int i = 0; i < 420; ++i) {
        const QPointF p(rng.range(0, width), rng.range(0, height));
        const double m = rng.uniform();
        const double r = 0.35 + m * m * 1.1;
        const int level = int(120 + 135 * rng.uniform());
        QColor colour = mix(QColor(level, level, level), QColor(200, 215, 255), rng.uniform() * 0.6);
        painter.setBrush(colour);
        painter.drawEllipse(p, r, r);
        if (m > 0.93) {
            QColor glint = colour;
            glint.setAlpha(110);
            painter.setPen(QPen(glint, 0.6));
            painter.drawLine(p - QPointF(r * 4, 0), p + QPointF(r * 4, 0));
            painter.drawLine(p - QPointF(0, r * 4), p + QPointF(0, r * 4));
            painter.setPen(Qt::NoPen);
        }
    }

    // The wheel: two fine ellipses with ticks between them.
    const double wheelX = rx - 64, wheelY = ry - 58;
    // Medallions sit on the ellipse wheelX x wheelY. The two rings lie 30 px outside and 30 px
    // inside it.
    painter.setBrush(Qt::NoBrush);
    QColor ringColour = kGoldDeep;
    ringColour.setAlpha(170);
    painter.setPen(QPen(ringColour, 0.9));
    painter.drawEllipse(centre, wheelX + 30, wheelY + 30);
    painter.drawEllipse(centre, wheelX - 30, wheelY - 30);
    QColor tickColour = kGoldDeep;
    tickColour.setAlpha(120);
    painter.setPen(QPen(tickColour, 0.7));
    // There are 120 ticks at equal angles, with every tenth one 7 px instead of 3.5. Each tick
    // points from the outer ring toward the centre, normalised to its length.
    for (int k = 0; k < 120; ++k) {
        const double a = 2 * std::numbers::pi * k / 120;
        const double len = (k % 10 == 0) ? 7.0 : 3.5;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF outer(centre.x() + (wheelX + 30) * dir.x(), centre.y() + (wheelY + 30) * dir.y());
        const QPointF inward(-(wheelX + 30) * dir.x(), -(wheelY + 30) * dir.y());
        const double n = std::hypot(inward.x(), inward.y());
        painter.drawLine(outer, outer + inward / n * len);
    }
    // A calm centre: two faint circles.
    QColor faint = tint;
    // These circles have fixed sizes and do not scale with the picture.
    faint.setAlpha(55);
    painter.setPen(QPen(faint, 0.8));
    painter.drawEllipse(centre, 150.0, 112.0);
    painter.drawEllipse(centre, 95.0, 71.0);

    // The members.
    const int count = static_cast<int>(group->members.size());
    // Spacing is the shortest gap between neighbours, including the last to the first. With a
    // single member it stays at the maximum double, so the radius clamps to 30 and labels to 88
    // px.
    const std::vector<QPointF> places = pointsOnEllipse(centre, wheelX, wheelY, count);
    double spacing = std::numeric_limits<double>::max();
    for (int i = 0; i < count; ++i) {
        const QPointF d = places[static_cast<std::size_t>((i + 1) % count)] - places[static_cast<std::size_t>(i)];
        if (count > 1)
            spacing = std::min(spacing, std::hypot(d.x(), d.y()));
    }
    // For example, a spacing of 80 gives a radius of 20.8. The clamp keeps every medallion between
    // 14 and 30.
    const double radius = std::clamp(spacing * 0.26, 14.0, 30.0);
    for (int i = 0; i < count; ++i) {
        const int number = group->members[static_cast<std::size_t>(i)];
        const QPointF at = places[static_cast<std::size_t>(i)];
        paintMedallion(painter, number, group->code, at, radius);
        // The name under the medallion, toward the centre of the picture.
        const QString name = QString::fromUtf8(constellationName(number).japanese);
        // Labels are only ever shrunk, to fit min(0.92 × spacing, 88). For example, a 100 px name
        // with a spacing of 80 scales to 0.736.
        QPainterPath label = textPath(gothic(11), name);
        const double maxWidth = std::min(spacing * 0.92, 88.0);
        const QRectF lb = label.boundingRect();
        const double scale = std::min(1.0, maxWidth / lb.width());
        // Medallions in the upper band get the label beneath them, and the rest above, so the
        // label always falls toward the centre.
        const double below = at.y() < centre.y() - wheelY * 0.5 ? radius + 12 : -(radius + 5);
        QTransform t;
        t.translate(at.x(), at.y() + below);
        t.scale(scale, scale);
        // Applied to the path, these steps run in reverse: first it is shifted so its horizontal
        // centre is at 0, then scaled, then moved to the medallion. Only x is centred.
        t.translate(-lb.center().x(), 0);
        label = t.map(label);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(217, 210, 253));
        painter.drawPath(label);
    }

    // The group's Latin name over the middle, letter-spaced.
    QFont font = latinSerif(15);
    // The title's top edge is set 150 px above the centre, and its box is centred horizontally.
    // Its gradient then spans the title's own height.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 5.0);
    QPainterPath latin = textPath(font, QString::fromUtf8(group->latin).toUpper());
    const QRectF lb = latin.boundingRect();
    latin.translate(centre.x() - lb.center().x(), centre.y() - 150 - lb.top());
    QLinearGradient gold(0, latin.boundingRect().top(), 0, latin.boundingRect().bottom());
    gold.setColorAt(0.0, QColor(255, 245, 210));
    gold.setColorAt(1.0, QColor(225, 170, 80));
    painter.setBrush(gold);
    painter.drawPath(latin);
    painter.end();
    return image;
}

} // namespace picgen
