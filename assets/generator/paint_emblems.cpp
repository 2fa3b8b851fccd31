// The reduced pictures (small oval cameos of the figure), the corner
// ornaments (golden filigree), the program icon and the version picture.

#include "assets/generator/names.h"
#include "assets/generator/paint_util.h"
#include "assets/generator/painters.h"
#include "assets/generator/sky/figure.h"

#include "player/record.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace picgen {

namespace {

// Maps the group code to the cameo's base colour. Any code other than 1 to 7, including zero or a
// negative code, takes the default colour. These values are separate from groupTint in
// paint_group.cpp, so changing one leaves the other as it is.
QColor cameoTint(int groupCode)
{
    switch (groupCode) {
    case 1: return {120, 80, 220};
    case 2: return {200, 60, 130};
    case 3: return {40, 160, 130};
    case 4: return {60, 110, 230};
    case 5: return {40, 160, 220};
    case 6: return {20, 140, 190};
    case 7: return {210, 140, 50};
    default: return {120, 100, 230};
    }
}

// Four stops along from -> to, light, dark, light, dark, give a metallic sheen. Callers pass a
// diagonal, so the bands run across the shape at an angle. Points beyond either end take the
// colour of the nearest end stop, as Qt's default pad spread does.
QLinearGradient goldGradient(const QPointF& from, const QPointF& to)
{
    QLinearGradient gold(from, to);
    gold.setColorAt(0.0, QColor(255, 244, 200));
    gold.setColorAt(0.35, QColor(232, 180, 80));
    gold.setColorAt(0.6, QColor(255, 226, 140));
    gold.setColorAt(1.0, QColor(170, 110, 35));
    return gold;
}

} // namespace

// Painting order matters. First comes the oval sky, then the dust, painting, lines and stars, all
// clipped to the oval. Last comes the unclipped gold rim, so the rim covers any soft edge left by
// the clip.
QImage paintReduced(const assets::PictureInfo& info, const sky::PlacedFigure& figure)
{
    const int width = info.width, height = info.height;
    QImage image = newCanvas(width, height);
    // Insetting the oval by 2.5 px on each side keeps half of the 2.2 px rim pen, plus its
    // antialiasing, inside the canvas. For example, a 100x100 picture gives a 95x95 oval.
    const QRectF oval(2.5, 2.5, width - 5.0, height - 5.0);
    const QPointF centre = oval.center();
    const QColor tint = cameoTint(groupOf(info.number));
    // The seed is derived from the picture number, so each cameo gets its own dust field, repeated
    // identically on every call.
    Rng rng(0xCA3E0u + static_cast<unsigned>(info.number) * 104729u);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addEllipse(oval);

    // The deep, tinted sky of the cameo.
    QRadialGradient sky(centre - QPointF(oval.width() * 0.15, oval.height() * 0.18),
                        std::max(oval.width(), oval.height()) * 0.75);
    // The gradient's centre sits 15% of the width and 18% of the height up and left of the oval's
    // middle, with a radius of three quarters of the longer side. This places the tinted glow
    // toward the top-left and the near-black stop toward the bottom-right.
    sky.setColorAt(0.0, mix(QColor(14, 20, 60), tint, 0.55));
    sky.setColorAt(0.6, mix(QColor(8, 12, 40), tint, 0.25));
    sky.setColorAt(1.0, QColor(4, 5, 18));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawPath(shape);

    // The save here pairs with the restore after the stars. That restore lifts the clip before the
    // rim is drawn.
    painter.save();
    painter.setClipPath(shape);
    // The dust count scales with the oval's area. A 95x95 oval gives 9025 / 160, which is 56
    // specks. They are scattered over the oval's bounding box, and the clip drops those that fall
    // in its corners.
    const int dust = int(oval.width() * oval.height() / 160);
    for (int i = 0; i < dust; ++i) {
        const QPointF p(rng.range(oval.left(), oval.right()), rng.range(oval.top(), oval.bottom()));
        const int level = int(110 + 120 * rng.uniform());
        // The blue channel sits 30 above red and green, capped at 255, which tints each speck
        // slightly blue.
        painter.setBrush(QColor(level, level, std::min(255, level + 30)));
        const double r = 0.3 + 0.5 * rng.uniform();
        painter.drawEllipse(p, r, r);
    }

    // The figure as the outline picture shows it, small: the painting in a
    // pale tint of the group's colour, its stars and lines over it. The
    // painting and the stars are framed together inside the oval.
    const player::ConstellationRecord* record = recordForNumber(info.number);
    // With no record for this number, stars stays empty. The painting's ink then decides the
    // framing alone, and the line block below is skipped.
    std::vector<QPointF> stars;
    if (record) {
        for (const player::StarTarget& target : record->Targets)
            stars.push_back(markerCentre(target));
    }
    QRectF bounds;
    auto include = [&](const QRectF& r) { bounds = bounds.isNull() ? r : bounds.united(r); };
    // Each star becomes a 0.01 px square rather than a point. A zero-size QRectF counts as null
    // and would be ignored when rectangles are united.
    for (const QPointF& star : stars)
        include(QRectF(star, QSizeF(0.01, 0.01)));
    const cv::Mat& art = figure.painting;
    cv::Mat ink;
    // The painting is read as single-channel 8-bit. Only pixels brighter than 40 count as ink for
    // the bounding box, so faint haze does not widen the frame.
    cv::threshold(art, ink, 40, 255, cv::THRESH_BINARY);
    const cv::Rect inkBox = cv::boundingRect(ink);
    // If there is neither ink nor stars, bounds stays empty. The std::max(1.0, ...) below then
    // avoids a division by zero, and the scale simply becomes the inner box size.
    if (inkBox.area() > 0)
        include(QRectF(inkBox.x, inkBox.y, inkBox.width, inkBox.height));
    // The figure is fitted into the middle 68% of the oval, clear of the rim. The smaller of the
    // two ratios keeps its aspect. For example, a 64.6 px inner box and 300x200 bounds give
    // min(0.215, 0.323), which is 0.215.
    const QRectF inner(centre.x() - oval.width() * 0.34, centre.y() - oval.height() * 0.34, oval.width() * 0.68,
                       oval.height() * 0.68);
    const double scale = std::min(inner.width() / std::max(1.0, bounds.width()),
                                  inner.height() / std::max(1.0, bounds.height()));
    // Maps picture coordinates so that the centre of the combined bounds lands on the oval's
    // centre. The painting and the stars both go through this map, so they stay aligned.
    auto place = [&](const QPointF& p) { return centre + (p - bounds.center()) * scale; };

    // Grey becomes alpha, boosted by 1.5, capped at 255, then cut to 85%. For example, grey 100
    // gives 150, then 127. The pixel must be premultiplied to match the image format.
    QImage painted(art.cols, art.rows, QImage::Format_ARGB32_Premultiplied);
    const QColor pale = mix(tint, QColor(235, 240, 255), 0.7);
    for (int y = 0; y < art.rows; ++y) {
        auto* out = reinterpret_cast<QRgb*>(painted.scanLine(y));
        const unsigned char* grey = art.ptr<unsigned char>(y);
        for (int x = 0; x < art.cols; ++x) {
            const int alpha = std::min(255, grey[x] * 3 / 2);
            out[x] = qPremultiply(qRgba(pale.red(), pale.green(), pale.blue(), alpha * 85 / 100));
        }
    }
    painter.save();
    // Translating to where the image origin maps, then scaling, puts painting pixel (x, y) exactly
    // at place(x, y). That is the same spot a star at (x, y) gets.
    painter.translate(place(QPointF(0, 0)));
    painter.scale(scale, scale);
    painter.drawImage(QPointF(0, 0), painted);
    painter.restore();

    if (!stars.empty()) {
        // A star counts as joined once any valid segment touches it. Lone stars are drawn smaller
        // (r 1.4 against 2.0).
        std::vector<bool> joined(stars.size(), false);
        // Lines and stars go on their own canvas so that a glow can be made from them alone and
        // laid underneath.
        QImage lines = newCanvas(width, height);
        {
            QPainter p(&lines);
            p.setRenderHint(QPainter::Antialiasing);
            for (const player::FigureSegment& segment : record->Segments) {
                const auto a = static_cast<std::size_t>(segment.MarkerA);
                const auto b = static_cast<std::size_t>(segment.MarkerB);
                // Segments naming a marker outside the star list are skipped rather than indexed.
                if (a >= stars.size() || b >= stars.size())
                    continue;
                joined[a] = joined[b] = true;
                // Each segment is drawn twice on the same line: a wide cyan stroke, then a thin
                // pale core over it.
                p.setPen(QPen(QColor(0, 200, 255), 1.8, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(place(stars[a]), place(stars[b]));
                p.setPen(QPen(QColor(170, 235, 255), 0.8, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(place(stars[a]), place(stars[b]));
            }
            for (std::size_t i = 0; i < stars.size(); ++i) {
                const double r = joined[i] ? 2.0 : 1.4;
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 236, 150));
                // A joined star (r 2.0) gets a four-pointed star with radii 3.4 and 1.4, and a
                // white core of radius 1.2 on top.
                p.drawPath(starPath(place(stars[i]), r * 1.7, r * 0.7, 4));
                p.setBrush(QColor(255, 255, 235));
                p.drawEllipse(place(stars[i]), r * 0.6, r * 0.6);
            }
        }
        // The blurred glow goes down first and the sharp lines over it.
        painter.drawImage(0, 0, glowOf(lines, 2, QColor(120, 200, 255), 0.9));
        painter.drawImage(0, 0, lines);
    }
    painter.restore();

    // The golden rim: a broad band and a hairline inside it.
    painter.setBrush(Qt::NoBrush);
    // The 2.2 px pen is centred on the oval's outline, and its gradient runs corner to corner of
    // the oval's box.
    painter.setPen(QPen(QBrush(goldGradient(oval.topLeft(), oval.bottomRight())), 2.2));
    painter.drawEllipse(oval);
    painter.setPen(QPen(QColor(230, 190, 110, 170), 0.7));
    painter.drawEllipse(oval.adjusted(4, 4, -4, -4));
    painter.end();
    return image;
}

// ---------------------------------------------------------------------------
// Corner ornaments.

namespace {

// A spiral volute around `centre`, from radius `r0` turning inward.
QPainterPath volute(const QPointF& centre, double r0, double startAngle, double turns, bool clockwise)
{
    // The volute has 61 points, since steps is inclusive. The angle sweeps turns * 2π, forward
    // when clockwise is set, which on Qt's y-down canvas turns clockwise on screen. The radius
    // shrinks linearly to 22% of r0; for example, r0 6.5 ends at 1.43. Starting with moveTo keeps
    // each volute its own subpath when added.
    QPainterPath path;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double a = startAngle + (clockwise ? 1 : -1) * t * turns * 2 * std::numbers::pi;
        const double r = r0 * (1.0 - 0.78 * t);
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

// Two quadratic curves run base -> tip -> base, with control points pushed ±width sideways at the
// midpoint. A quadratic reaches only half its control offset, so the leaf is about width wide in
// total.
QPainterPath leaf(const QPointF& base, double angle, double length, double width)
{
    const QPointF dir(std::cos(angle), std::sin(angle));
    const QPointF side(-dir.y(), dir.x());
    const QPointF tip = base + dir * length;
    QPainterPath path;
    path.moveTo(base);
    path.quadTo(base + dir * length * 0.5 + side * width, tip);
    path.quadTo(base + dir * length * 0.5 - side * width, base);
    return path;
}

// One arm of the top-left ornament, along the top edge; the other arm is its
// mirror image across the diagonal.
void paintArm(QPainterPath& strokes, QPainterPath& fills)
{
    // Border lines along the edge, meeting the other arm at the corner.
    strokes.moveTo(4, 4);
    // The arm uses fixed pixel coordinates that do not depend on the picture size.
    strokes.lineTo(101, 4);
    strokes.moveTo(10, 10);
    strokes.lineTo(92, 10);
    // A scroll from the corner rosette along the edge, curling twice.
    strokes.moveTo(24, 16);
    strokes.cubicTo(34, 26, 46, 10, 56, 16);
    // At 1.05π and r 6.5, the volute starts near (55.6, 19), just below the end of the scroll
    // curve at (56, 16).
    strokes.addPath(volute(QPointF(62, 20), 6.5, std::numbers::pi * 1.05, 1.1, false));
    strokes.moveTo(56, 16);
    strokes.cubicTo(66, 10, 78, 12, 86, 16);
    strokes.addPath(volute(QPointF(88, 20.5), 4.2, std::numbers::pi * 1.4, 1.0, false));
    // A small counter-curl under the first scroll.
    strokes.moveTo(40, 19.5);
    strokes.cubicTo(42, 26, 48, 27, 50, 24);
    fills.addEllipse(QPointF(50.5, 23.5), 1.2, 1.2);
    fills.addPath(leaf(QPointF(44, 15.5), -0.45, 9, 2.6));
    fills.addPath(leaf(QPointF(72, 13.5), 0.35, 8, 2.2));
    fills.addEllipse(QPointF(98, 10), 1.8, 1.8);
}

} // namespace

// The arm is drawn once, and its mirror across the diagonal supplies the left-edge arm. The
// rosette, ring, diagonal line and diagonal leaf already lie symmetric about the diagonal, so they
// are added after the mirroring.
QImage paintOrnament(const assets::PictureInfo& info)
{
    const int size = info.width;
    QImage corner = newCanvas(size, size);
    QPainterPath strokes, fills;
    paintArm(strokes, fills);
    // With m12 and m21 set to 1 and the rest 0, the transform maps (x, y) to (y, x). Each path
    // maps and appends only its current content, so repeating these two lines would double the arm
    // again.
    const QTransform diagonal(0, 1, 1, 0, 0, 0);
    strokes.addPath(diagonal.map(strokes));
    fills.addPath(diagonal.map(fills));
    // Corner rosette: a ring around a four-pointed star.
    QPainterPath rosette = starPath(QPointF(17, 17), 8.0, 2.2, 4, std::numbers::pi / 4);
    QPainterPath ring;
    ring.addEllipse(QPointF(17, 17), 10.5, 10.5);
    QPainterPath diagonalLine;
    // (24.4, 24.4) lies 7.4·√2 ≈ 10.47 from (17, 17), so the diagonal line starts on the ring of
    // radius 10.5.
    diagonalLine.moveTo(24.4, 24.4);
    diagonalLine.cubicTo(33, 33, 37, 33, 40, 40);
    fills.addPath(leaf(QPointF(40, 40), std::numbers::pi / 4, 9, 3.2));

    // The art is drawn on its own canvas so that the glow comes from it alone. The corner then
    // receives the glow first and the art over it.
    QImage art = newCanvas(size, size);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        const QLinearGradient gold = goldGradient(QPointF(0, 0), QPointF(size, size));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(gold), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(strokes);
        p.drawPath(diagonalLine);
        p.drawPath(ring);
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawPath(fills);
        p.drawPath(rosette);
        p.setBrush(QColor(255, 250, 225));
        p.drawEllipse(QPointF(17, 17), 2.0, 2.0);
    }
    {
        QPainter p(&corner);
        p.drawImage(0, 0, glowOf(art, 3, QColor(255, 170, 60), 0.9));
        p.drawImage(0, 0, art);
    }
    // 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    const bool flipX = info.number == 1 || info.number == 3;
    // The mirrored copies move the top-left design into the other corners. Numbers outside 0 to 3
    // get no flip, the same as 0.
    const bool flipY = info.number == 2 || info.number == 3;
    return corner.mirrored(flipX, flipY);
}

// ---------------------------------------------------------------------------
// The program icon: a golden star inside a tilted orbit ring.

QImage paintIcon()
{
    // The painter is moved to the centre and tilted by -24°, so the 29x11 orbit is a tilted
    // ellipse. The star is drawn with the tilt undone, so it stands upright.
    constexpr int kSize = 32;
    QImage image = newCanvas(kSize, kSize);
    const QPointF centre(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.rotate(-24);
    QLinearGradient ringColour(-15, 0, 15, 0);
    ringColour.setColorAt(0.0, QColor(60, 150, 255));
    ringColour.setColorAt(1.0, QColor(150, 235, 255));
    // The back half of the ring, then the star, then the front half.
    painter.setPen(QPen(QBrush(ringColour), 1.6));
    painter.setBrush(Qt::NoBrush);
    const QRectF orbit(-14.5, -5.5, 29, 11);
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. So 0
    // to 180·16 is the upper half, which passes behind the star, and the second arc is the lower,
    // front half.
    painter.drawArc(orbit, 0, 180 * 16);
    painter.rotate(24);
    QRadialGradient starFill(QPointF(-2, -3), 12);
    starFill.setColorAt(0.0, QColor(255, 252, 225));
    starFill.setColorAt(0.5, QColor(255, 220, 90));
    starFill.setColorAt(1.0, QColor(230, 150, 30));
    painter.setPen(QPen(QColor(120, 70, 10), 0.8));
    painter.setBrush(starFill);
    painter.drawPath(starPath(QPointF(0, 0.5), 11, 4.6, 5));
    painter.rotate(-24);
    painter.setPen(QPen(QBrush(ringColour), 1.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(orbit, 180 * 16, 180 * 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(235, 250, 255));
    // Within the tilted frame, (12.6, 2.6) lies almost exactly on the ring's lower front half:
    // (12.6/14.5)² + (2.6/5.5)² ≈ 0.98. The dot therefore reads as a bead on the orbit.
    painter.drawEllipse(QPointF(12.6, 2.6), 1.6, 1.6);
    painter.end();
    return image;
}

// ---------------------------------------------------------------------------
// The version picture: a planetarium dome under the stars.

QImage paintVersionPicture()
{
    // No newCanvas is used here. The sky fill covers every pixel, and the result is converted to
    // RGB888 at the end, which drops alpha.
    constexpr int kSize = 100;
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kSize);
    sky.setColorAt(0.0, QColor(3, 5, 22));
    sky.setColorAt(0.65, QColor(16, 24, 70));
    sky.setColorAt(1.0, QColor(40, 46, 100));
    painter.fillRect(image.rect(), sky);

    // A faint band of the Milky Way and the stars.
    QImage band = newCanvas(kSize, kSize);
    {
        // The glow is an ellipse 70x12, rotated -28° about (50, 40). Its radial gradient reaches
        // full transparency at 60, so the ends of the ellipse vanish before it is blurred.
        QPainter p(&band);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(50, 40);
        p.rotate(-28);
        QRadialGradient glow(QPointF(0, 0), 60);
        glow.setColorAt(0.0, QColor(150, 150, 220, 70));
        glow.setColorAt(1.0, QColor(150, 150, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(0, 0), 70, 12);
    }
    blur(band, 4);
    painter.drawImage(0, 0, band);
    // The fixed seed repeats the same stars on every run. Star y is limited to the top 70 rows,
    // above the wall top at 72 and the ground at 88.
    Rng rng(0xD0E5u);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 90; ++i) {
        const QPointF p(rng.range(0, kSize), rng.range(0, 70));
        const double m = rng.uniform();
        const int level = int(140 + 115 * m);
        painter.setBrush(QColor(level, level, std::min(255, level + 20)));
        // Size and brightness share the same m, so brighter stars are also larger. At m = 1, r is
        // 1.2 and the level is 255.
        const double r = 0.3 + m * m * 0.9;
        painter.drawEllipse(p, r, r);
    }
    painter.setBrush(QColor(255, 240, 180));
    painter.drawPath(starPath(QPointF(22, 18), 3.6, 1.0, 4));
    painter.drawPath(starPath(QPointF(76, 12), 2.6, 0.8, 4));
    // A crescent moon.
    QPainterPath moon;
    // Subtracting a 6.3 disc shifted 3 right and 2.5 up from the 7 disc leaves a crescent lit on
    // the lower left.
    moon.addEllipse(QPointF(82, 30), 7, 7);
    QPainterPath bite;
    bite.addEllipse(QPointF(85, 27.5), 6.3, 6.3);
    painter.setBrush(QColor(255, 245, 205));
    painter.drawPath(moon.subtracted(bite));

    // The ground and the building.
    painter.setBrush(QColor(8, 10, 22));
    painter.drawRect(QRectF(0, 88, kSize, 12));
    QLinearGradient wall(0, 0, kSize, 0);
    wall.setColorAt(0.0, QColor(70, 80, 110));
    wall.setColorAt(0.5, QColor(150, 160, 190));
    wall.setColorAt(1.0, QColor(60, 66, 95));
    painter.setBrush(wall);
    painter.drawRect(QRectF(20, 72, 60, 17));
    QRadialGradient dome(QPointF(40, 52), 40);
    dome.setColorAt(0.0, QColor(235, 240, 255));
    dome.setColorAt(0.55, QColor(160, 172, 205));
    dome.setColorAt(1.0, QColor(60, 68, 100));
    painter.setBrush(dome);
    // The upper half of the ellipse in (22, 46, 56, 52) has its centre at (50, 72) and radii
    // 28x26. Its flat edge sits on the wall top at y 72, and its crown at 46.
    painter.drawChord(QRectF(22, 46, 56, 52), 0, 180 * 16);
    // The open slit with a thin beam of light toward the sky.
    painter.setBrush(QColor(12, 14, 30));
    // The slit is centred on x 50 and runs from 2 px under the dome's crown down to the wall at
    // 72.
    painter.drawRect(QRectF(47.5, 48, 5, 24));
    QLinearGradient beam(50, 50, 62, 8);
    beam.setColorAt(0.0, QColor(255, 240, 170, 150));
    beam.setColorAt(1.0, QColor(255, 240, 170, 0));
    QPainterPath ray;
    // The beam starts 2 px wide inside the slit and widens to 8 px at y 6. Its gradient fades from
    // alpha 150 to 0 along roughly the same direction.
    ray.moveTo(49, 50);
    ray.lineTo(51, 50);
    ray.lineTo(66, 6);
    ray.lineTo(58, 6);
    ray.closeSubpath();
    painter.setBrush(beam);
    painter.drawPath(ray);
    // Door and windows.
    painter.setBrush(QColor(255, 214, 120));
    // The door is centred on x 50 and ends at y 88, where the ground begins.
    painter.drawRect(QRectF(47, 80, 6, 8));
    painter.drawRect(QRectF(29, 77, 4, 3));
    painter.drawRect(QRectF(67, 77, 4, 3));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

// ---------------------------------------------------------------------------

QImage paintPicture(const assets::PictureInfo& info, std::span<const sky::PlacedFigure> figures)
{
    // The figures span is indexed only for Outline and Reduced pictures. Their info.number is
    // taken as 1-based and must not exceed figures.size(). A kind not listed in the switch falls
    // through to an empty canvas.
    const auto figure = [&]() -> const sky::PlacedFigure& {
        return figures[static_cast<std::size_t>(info.number - 1)];
    };
    switch (info.kind) {
    case assets::PictureKind::Outline: return paintOutline(info, figure());
    case assets::PictureKind::Reduced: return paintReduced(info, figure());
    case assets::PictureKind::Title: return paintTitle(info);
    case assets::PictureKind::GroupPicture: return paintGroupPicture(info);
    case assets::PictureKind::GroupTitle: return paintGroupTitle(info);
    case assets::PictureKind::Ornament: return paintOrnament(info);
    }
    return newCanvas(info.width, info.height);
}

} // namespace picgen
