#pragma once

// Small drawing helpers shared by the picture painters.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace player {
struct ConstellationRecord;
struct StarTarget;
}

namespace picgen {

// A small deterministic random source (splitmix64), so that every build
// draws the same pictures.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();                       // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

// A transparent premultiplied ARGB canvas.
QImage newCanvas(int width, int height);

// Blurs a premultiplied ARGB image in place (three box passes, close to a
// Gaussian of about `radius`).
void blur(QImage& image, int radius);

// The alpha of `image`, blurred and tinted with `colour`: a soft glow.
QImage glowOf(const QImage& image, int radius, const QColor& colour, double strength);

// Fonts by role; the size is in pixels.
QFont mincho(double pixelSize, bool bold = false);
QFont gothic(double pixelSize, bool bold = false);
QFont latinSerif(double pixelSize, bool italic = false);
QFont symbolFont(double pixelSize);

// The outline of `text` in `font`, with its baseline origin at (0, 0).
QPainterPath textPath(const QFont& font, const QString& text);

// `path` scaled uniformly (never above `maxScale`) and moved so that it is
// centred in `box`.
QPainterPath fitPath(const QPainterPath& path, const QRectF& box, double maxScale = 1e9);

// A star polygon of `points` tips.
QPainterPath starPath(const QPointF& centre, double outer, double inner, int points = 5,
                      double rotation = 0.0);

// The centre, in picture pixels, of the star marker that lands on `target`.
QPointF markerCentre(const player::StarTarget& target);

// The record whose figure picture is the control `name`/`index`, or whose
// number is `number`; nullptr when none is built in.
const player::ConstellationRecord* recordForFigure(const char* name, int index);
const player::ConstellationRecord* recordForNumber(int number);

// Mixes two colours.
QColor mix(const QColor& a, const QColor& b, double t);

} // namespace picgen
